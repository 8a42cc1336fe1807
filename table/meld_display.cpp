/*
 * Lays out melds as columns of card sprites, working from the meld records, which hold each
 * column's left position and its cards. layoutMeld is the centre: it sorts the record, places the
 * rows, squeezes columns that overflow, sets the sign and puts the hand back on top. Once columns
 * overlap, it and restackMelds call each other, with the mode keeping that to one level. Left
 * positions and g.layout.meldColumnSpacing depend on each other, so a compression changes both by
 * matching amounts. Row steps are worked out afresh from the card count and the room above the
 * human's hand.
 */
#include "table/meld_display.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/meld_record.h"
#include "model/play_record.h"
#include "model/port.h"
#include "model/table_state.h"
#include "table/control_names.h"
#include "table/hand_display.h"
#include "table/layout_geometry.h"
#include "table/sprites.h"

namespace ridavez {

namespace {

constexpr double kFirstRowOffset = 50.0;  // design twips below the meld area's top
constexpr double kRowStep = 150.0;
constexpr double kColumnGap = 100.0;  // between columns, beyond a card's width
constexpr double kFirstColumnInset = 40.0;
// Two left positions no further apart than this, once scaled, count as the same column.
constexpr double kColumnNearness = 100.0;
// Added to the excess, so that a compressed team ends a little inside its area and not exactly on
// the edge.
constexpr int kOverflowMarginPx = 4;
// Columns end this far above the human's hand.
constexpr int kHandClearancePx = 2;
// The count on a squared-up ridavez: large bold figures in the right-hand part of its top
// card, beside the sign, with the words in its tool tip.
constexpr double kCountDropShare = 0.4;
constexpr double kCountHeightShare = 0.22;
constexpr double kCountLeftShare = 0.62;
constexpr double kCountFontShare = 0.13;  // of the card's height in pixels, as points
const char* const kCountFont = "Arial";
// Each compression leaves the area fitting; the bound only guards against odd records.
constexpr int kMaxCompressions = 64;

// Compared with settings.ridavezSign; a value other than these two gives the small sign.
constexpr int kSignNone = 0;
constexpr int kSignLarge = 1;
constexpr double kSmallSignDrop = 100.0;
const char* const kSignFile = "43.crd";
constexpr PixelRect kLargeSignMixed{0, 0, 32, 206};
constexpr PixelRect kLargeSignNatural{32, 0, 32, 206};
constexpr PixelRect kSmallSignMixed{0, 206, 70, 138};
constexpr PixelRect kSmallSignNatural{68, 206, 70, 138};
const char* const kMixedSignTip = "Black Ridavez Made";
const char* const kNaturalSignTip = "Red Ridavez Made";
const char* const kMeldTipMiddle = " card meld, ";

// The first entry speaks for the whole meld. An empty record gives -1, which matches no team, so
// such a meld drops out of teamMelds.
int meldTeam(const std::string& record) {
    const std::vector<MeldEntry> entries = meldEntries(record);
    return entries.empty() ? -1 : entries.front().team;
}

// Melds count from 1, so slot 0 is refused. Both limits are tested because the record vector may
// be shorter than meldCount says.
bool validMeld(const GameState& g, int meld) {
    return meld >= 1 && meld <= g.meldCount && meld < static_cast<int>(g.meldRecords.size());
}

int leftOf(const GameState& g, int meld) {
    return meldLeftPosition(g.meldRecords[meld]);
}

std::vector<int> teamMelds(const GameState& g, int team) {
    std::vector<int> melds;
    for (int meld = 1; meld <= g.meldCount && meld < static_cast<int>(g.meldRecords.size());
         ++meld) {
        if (meldTeam(g.meldRecords[meld]) == team) melds.push_back(meld);
    }
    return melds;
}

// Melds with the same left position keep their record order, so the drawing order stays the same
// from one call to the next.
std::vector<int> teamMeldsByLeft(const GameState& g, int team) {
    std::vector<int> melds = teamMelds(g, team);
    std::stable_sort(melds.begin(), melds.end(),
                     [&g](int a, int b) { return leftOf(g, a) < leftOf(g, b); });
    return melds;
}

// At a spacing of one card's width or less there is no gap left between neighbours, and from then
// on the order in which columns are raised matters.
bool columnsOverlap(const GameState& g, int team) {
    return g.layout.meldColumnSpacing[team] <= g.layout.cardWidth;
}

int spriteOf(const GameState& g, const MeldEntry& entry) {
    return cardSpriteIndex(g, entry.ownCode());
}

// Gives 0 when no meld holds the card, which restackMelds takes as nothing to do.
int meldHolding(const GameState& g, CardCode card) {
    for (int meld = 1; validMeld(g, meld); ++meld) {
        for (const MeldEntry& entry : meldEntries(g.meldRecords[meld])) {
            if (entry.ownCode() == card) return meld;
        }
    }
    return 0;
}

// Sprites already in place are not moved again. Raising runs from the first row down, so each card
// comes to lie over the one above it.
void placeRows(GameState& g, Port& port, const std::vector<MeldEntry>& entries, int left,
               bool raise) {
    const int cards = static_cast<int>(entries.size());
    for (size_t k = 0; k < entries.size(); ++k) {
        const int sprite = spriteOf(g, entries[k]);
        const int top = meldRowTopIn(g, static_cast<int>(k), cards);
        if (port.spriteTop(sprite) != top || port.spriteLeft(sprite) != left)
            port.moveSprite(sprite, left, top);
        if (raise) port.raiseSprite(sprite);
    }
}

// Compresses the team's columns once; gives the shift of the given meld.
int compressTeam(GameState& g, Port& port, int team, int meld, const std::vector<int>& melds,
                 int rightmost) {
    TableLayout& layout = g.layout;
    const Rect& area = layout.meldArea[team];
    // How far the rightmost column's right edge passes the area's right edge, in twips, with the
    // margin added.
    const double excess =
        rightmost + layout.cardWidth - area.left - area.width + kOverflowMarginPx * layout.tppX;
    // The excess is shared among the gaps between columns, one fewer than the melds; the caller
    // passes at least two, so the divisor is not zero. With three melds and an excess of 300, d is
    // 150: the second column moves 150 left and the third 300.
    const int d = static_cast<int>(std::nearbyint(excess / static_cast<double>(melds.size() - 1)));
    if (d <= 0) return 0;
    const int spacing = layout.meldColumnSpacing[team];
    int shift = 0;
    for (int each : melds) {
        const int left = leftOf(g, each);
        // The column's slot, counted from the area's left edge: with a spacing of 1000, a column
        // 1040 from the edge is in slot 1. Slot 0 stays where it is.
        const int k =
            spacing > 0 ? static_cast<int>(std::floor((left - area.left) / double(spacing))) : 0;
        if (k <= 0) continue;
        moveMeldColumn(g, port, each, left - k * d);
        if (each == meld) shift += k * d;
    }
    const bool overlappedBefore = columnsOverlap(g, team);
    // The spacing shrinks by the same d as each slot, so slot numbers still come out right next
    // time: 1040 becomes 890, the spacing 850, and the column is still in slot 1.
    layout.meldColumnSpacing[team] -= d;
    // The drawing order starts to matter at the moment the columns first overlap, so the whole
    // team is raised once here. The restack mode runs no overflow check and cannot lead back into
    // a compression.
    if (!overlappedBefore && columnsOverlap(g, team)) restackMelds(g, port, team, 0);
    return shift;
}

// Compresses one team per round and then measures again from the first team, since positions have
// changed. The result adds up the moves of the given meld alone, over all rounds.
int overflowCheck(GameState& g, Port& port, int meld) {
    int shift = 0;
    for (int round = 0; round < kMaxCompressions; ++round) {
        bool compressed = false;
        for (int team = 0; team < kTeamCount && !compressed; ++team) {
            const std::vector<int> melds = teamMelds(g, team);
            // A single column has no gap to shrink, and compressTeam divides by the number of
            // melds less one.
            if (melds.size() < 2) continue;
            int rightmost = 0;
            for (int each : melds)
                rightmost = std::max(rightmost, leftOf(g, each));
            const Rect& area = g.layout.meldArea[team];
            if (rightmost - area.left + g.layout.cardWidth <= area.width) continue;
            shift += compressTeam(g, port, team, meld, melds, rightmost);
            compressed = true;
        }
        if (!compressed) break;
    }
    return shift;
}

// Centres the sign on the column: a picture 32 pixels wide at 15 twips a pixel is 480 wide, so on
// a card of 1080 it starts 300 from the left. Both teams take their height from the first team's
// area.
Point signPosition(const GameState& g, int meld, const PixelRect& picture, bool large) {
    const TableLayout& layout = g.layout;
    const int signWidth = picture.width * layout.tppX;
    const int top = layout.meldArea[0].top;
    return {leftOf(g, meld) + (layout.cardWidth - signWidth) / 2,
            large ? top : roundTwips(top + kSmallSignDrop * layout.scaleY)};
}

}  // namespace

// Rows of both teams are measured from the first team's area. At a scale of 1, row 2 lies 50 + 2 *
// 150 = 350 twips below its top.
int meldRowTop(const GameState& g, int row) {
    const TableLayout& layout = g.layout;
    return roundTwips(layout.meldArea[0].top + kFirstRowOffset * layout.scaleY +
                      row * kRowStep * layout.scaleY);
}

namespace {

int normalRowStep(const GameState& g) {
    return roundTwips(kRowStep * g.layout.scaleY);
}

// The room a column's steps have: from its first row down to a card's height above the
// human's hand.
int roomForSteps(const GameState& g) {
    const TableLayout& layout = g.layout;
    // At least one fan slot is asked for, even when the layout has none yet.
    const int handTop = fanPosition(g, 1, std::max(1, layout.handFanSlots)).top;
    const int limit = handTop - kHandClearancePx * layout.tppY;
    return limit - meldRowTop(g, 0) - layout.cardHeight;
}

// A column of n cards has n - 1 steps; one card or none has no step, and the early answer avoids
// dividing by zero. The result may be zero or negative when there is no room, so callers must
// compare or clamp it before use.
int fittingStep(const GameState& g, int cards) {
    return cards <= 1 ? normalRowStep(g) : roomForSteps(g) / (cards - 1);
}

// The smallest step that still shows each card's rank. It is held to the normal step because
// std::clamp in meldRowStep needs a lower bound no greater than the upper one.
int rankIndexStep(const GameState& g) {
    return std::min(normalRowStep(g),
                    static_cast<int>(std::lround(kRankIndexShare * g.layout.cardHeight)));
}

}  // namespace

// With room for 1500 twips of steps and a rank index step of 120, 13 cards get 125 and stay
// spread, while 14 would get 115 and are squared up. A column too short to be a ridavez stays
// spread even if it does not fit.
bool meldSquaredUp(const GameState& g, int cards) {
    return cards >= kRidavezSize && fittingStep(g, cards) < rankIndexStep(g);
}

// The squared case must be settled first, as the clamp would lift its step back to the rank index.
int meldRowStep(const GameState& g, int cards) {
    if (meldSquaredUp(g, cards)) return 0;
    return std::clamp(fittingStep(g, cards), rankIndexStep(g), normalRowStep(g));
}

// Unlike meldRowTop, this uses the step fitted to the number of cards, so adding or removing a
// card can move every row. A step of 0 puts all cards on the first row.
int meldRowTopIn(const GameState& g, int row, int cards) {
    return meldRowTop(g, 0) + row * meldRowStep(g, cards);
}

// Spacing starts wider than a card, so columns stand clear until a compression narrows them.
void resetMeldColumnSpacing(GameState& g) {
    const int spacing = roundTwips(g.layout.cardWidth + kColumnGap * g.layout.scaleX);
    g.layout.meldColumnSpacing = {spacing, spacing};
}

void moveMeldColumn(GameState& g, Port& port, int meld, int left) {
    if (!validMeld(g, meld)) return;
    std::string& record = g.meldRecords[meld];
    const std::vector<MeldEntry> entries = meldEntries(record);
    // The record is rewritten before the sign is drawn, because the sign reads its left position
    // from there.
    record = composeMeldRecord(entries, left);
    for (const MeldEntry& entry : entries) {
        const int sprite = spriteOf(g, entry);
        // The column moves sideways only; each card keeps its present top.
        port.moveSprite(sprite, left, port.spriteTop(sprite));
    }
    if (static_cast<int>(entries.size()) >= kRidavezSize && g.settings.ridavezSign != kSignNone)
        showRidavezSign(g, port, meld);
    moveMeldColumnInRecord(g, meld, left);
}

// A meld number out of range does nothing and gives 0. The record may be rewritten on the way,
// both by the sort and by a compression moving this column.
int layoutMeld(GameState& g, Port& port, int meld, int mode) {
    if (!validMeld(g, meld)) return 0;
    std::string& record = g.meldRecords[meld];
    std::vector<MeldEntry> entries = meldEntries(record);
    const int left = meldLeftPosition(record);
    const int team = entries.empty() ? -1 : entries.front().team;
    if (mode != kMeldOverflowOnly) {
        // Highest card code first. The left position is written back unchanged.
        std::stable_sort(
            entries.begin(), entries.end(),
            [](const MeldEntry& a, const MeldEntry& b) { return a.ownCode() > b.ownCode(); });
        record = composeMeldRecord(entries, left);
    }
    if (mode == kMeldPlace || mode == kMeldRestack) {
        const bool overlapping = team >= 0 && team < kTeamCount && columnsOverlap(g, team);
        if (mode == kMeldPlace && overlapping) {
            // A card just laid lies over everything; every column from this one rightwards is
            // laid again so that lower rows lie over upper ones and each column over its
            // left neighbour, leaving every index corner in sight.
            placeRows(g, port, entries, left, false);
            // The team is valid here, so the meld has a first entry, and its code lets
            // restackMelds find this column. The calls that come back use kMeldRestack, which
            // takes the other branch and raises the cards, so this goes no deeper.
            restackMelds(g, port, team, entries.front().ownCode());
        } else {
            placeRows(g, port, entries, left, true);
        }
    }
    int shift = 0;
    // kMeldRestack must stay out of this test, since a compression itself restacks melds.
    if (mode == kMeldPlace || mode == kMeldOverflowOnly) shift = overflowCheck(g, port, meld);
    // Comes after the overflow check, which may have moved the column, and after the cards were
    // raised, which would otherwise cover the sign.
    showRidavezSign(g, port, meld);
    // Long columns reach down into the hand on wide screens: the human's cards stay on top,
    // where they can be read and picked.
    if (mode == kMeldPlace || mode == kMeldRestack) restackHand(g, port, 0);
    return shift;
}

// A card other than 0 decides the team, and the team argument is then ignored. A card that lies in
// no meld leaves the table as it is.
void restackMelds(GameState& g, Port& port, int team, CardCode card) {
    const int start = card != 0 ? meldHolding(g, card) : 0;
    if (card != 0) {
        if (start == 0) return;
        team = meldTeam(g.meldRecords[start]);
    }
    if (team < 0 || team >= kTeamCount) return;
    // Columns that stand clear cannot cover each other, so the card's own meld is enough, and with
    // card 0 there is nothing to do.
    if (!columnsOverlap(g, team)) {
        if (start != 0) layoutMeld(g, port, start, kMeldRestack);
        return;
    }
    const std::vector<int> melds = teamMeldsByLeft(g, team);
    auto from = melds.begin();
    if (start != 0) from = std::find(melds.begin(), melds.end(), start);
    // Left to right, so each column is raised over its left neighbour.
    for (auto it = from; it != melds.end(); ++it)
        layoutMeld(g, port, *it, kMeldRestack);
}

// Starts at the first column's place and jumps one spacing past any meld standing there. With a
// spacing of 1100 and melds at 40 and 1140, it tries 40, then 1140, and settles on 2240. The limit
// stops the search but does not hold back the result, which may lie beyond it.
int nextMeldColumnLeft(const GameState& g, int team) {
    if (team < 0 || team >= kTeamCount) return 0;
    const TableLayout& layout = g.layout;
    const int limit = team == 0 ? layout.screenWidth / 2 : layout.screenWidth;
    const int spacing = layout.meldColumnSpacing[team];
    const double nearness = kColumnNearness * layout.scaleX;
    int candidate = roundTwips(layout.meldArea[team].left + kFirstColumnInset * layout.scaleX);
    const std::vector<int> melds = teamMelds(g, team);
    for (size_t tries = 0; tries <= melds.size() && candidate <= limit && spacing > 0; ++tries) {
        const auto taken = std::find_if(melds.begin(), melds.end(), [&](int meld) {
            return std::abs(leftOf(g, meld) - candidate) <= nearness;
        });
        if (taken == melds.end()) break;
        candidate = leftOf(g, *taken) + spacing;
    }
    return candidate;
}

// The candidate is free of melds close to it, but one may still stand within a column's width to
// its right. Such melds are pushed along in turn: with a candidate of 40 and a spacing of 1100, a
// meld at 600 goes to 1140, then one at 1700 to 2240. No overflow is checked here; layoutMeld does
// that in kMeldPlace mode.
int newMeldColumn(GameState& g, Port& port, int team) {
    if (team < 0 || team >= kTeamCount) return 0;
    const int spacing = g.layout.meldColumnSpacing[team];
    const std::vector<int> melds = teamMelds(g, team);
    const int candidate = nextMeldColumnLeft(g, team);
    int w = candidate;
    for (size_t pushes = 0; pushes < melds.size() && spacing > 0; ++pushes) {
        bool moved = false;
        for (int meld : melds) {
            const int left = leftOf(g, meld);
            // A meld just moved to the new w is not greater than w, so the next pass leaves it
            // alone.
            if (left > w && left < w + spacing) {
                moveMeldColumn(g, port, meld, w + spacing);
                moved = true;
            }
        }
        if (!moved) break;
        w += spacing;
    }
    return candidate;
}

void setMeldToolTips(GameState& g, Port& port, int meld) {
    if (g.settings.toolTipsOn == 0 || !validMeld(g, meld)) return;
    const std::vector<MeldEntry> entries = meldEntries(g.meldRecords[meld]);
    for (size_t k = 0; k < entries.size(); ++k) {
        const int sprite = spriteOf(g, entries[k]);
        std::string tip = spriteCardName(g, sprite);
        // The last card carries the size, such as "5 card meld, " before its name. The others get
        // their plain name, which also clears the prefix from a card that used to be last.
        if (k + 1 == entries.size()) tip = std::to_string(entries.size()) + kMeldTipMiddle + tip;
        port.setSpriteToolTip(sprite, tip);
    }
}

void clearMeldToolTip(GameState& g, Port& port, CardCode card) {
    if (g.settings.toolTipsOn == 0) return;
    const int sprite = cardSpriteIndex(g, card);
    if (sprite != 0) port.setSpriteToolTip(sprite, spriteCardName(g, sprite));
}

namespace {

// A ridavez squared into one stack shows how many cards it holds on its top card.
void showSquaredCount(GameState& g, Port& port, int meld) {
    const std::string label = controlName(kRidavezCount, meld);
    // An invalid meld counts as no cards, which is not squared up, so its label is hidden below.
    const int cards =
        validMeld(g, meld) ? static_cast<int>(meldEntries(g.meldRecords[meld]).size()) : 0;
    if (!meldSquaredUp(g, cards)) {
        port.showControl(label, false);
        return;
    }
    const TableLayout& layout = g.layout;
    const auto share = [](double part, int whole) {
        return static_cast<int>(std::lround(part * whole));
    };
    const int left = leftOf(g, meld) + share(kCountLeftShare, layout.cardWidth);
    const int top = meldRowTop(g, 0) + share(kCountDropShare, layout.cardHeight);
    // A card of 1440 twips at 15 twips a pixel is 96 pixels high, giving figures of about 12.5
    // points.
    port.setControlFont(
        label, FontSpec{kCountFont, kCountFontShare * layout.cardHeight / layout.tppY, true});
    port.setControlText(label, std::to_string(cards));
    port.setControlToolTip(label, std::to_string(cards) + " cards in this Ridavez");
    // The width is what remains of the card to the right of the starting point, so the label ends
    // at the card's edge.
    port.setControlGeometry(label, left, top,
                            layout.cardWidth - share(kCountLeftShare, layout.cardWidth),
                            share(kCountHeightShare, layout.cardHeight));
    port.setControlAlignment(label, TextAlign::centre);
    port.showControl(label, true);
}

}  // namespace

void showRidavezSign(GameState& g, Port& port, int meld) {
    // The count is brought up to date before the sign setting is looked at, so it works with signs
    // switched off.
    showSquaredCount(g, port, meld);
    if (g.settings.ridavezSign == kSignNone || !validMeld(g, meld)) return;
    const std::vector<MeldEntry> entries = meldEntries(g.meldRecords[meld]);
    const int sprite = ridavezSignSprite(meld);
    // A meld that has shrunk below the size loses its sign here.
    if (static_cast<int>(entries.size()) < kRidavezSize) {
        port.showSprite(sprite, false);
        return;
    }
    // One wild card is enough to make the ridavez mixed.
    const bool mixed = std::any_of(entries.begin(), entries.end(),
                                   [](const MeldEntry& e) { return e.isWildCard(); });
    const bool large = g.settings.ridavezSign == kSignLarge;
    const PixelRect& picture = large ? (mixed ? kLargeSignMixed : kLargeSignNatural)
                                     : (mixed ? kSmallSignMixed : kSmallSignNatural);
    port.setSpritePicture(
        sprite, PictureClip{kSignFile, picture.x, picture.y, picture.width, picture.height});
    const Point at = signPosition(g, meld, picture, large);
    port.moveSprite(sprite, at.left, at.top);
    port.raiseSprite(sprite);
    port.showSprite(sprite, true);
    // With tool tips off, an empty text replaces whatever tip the sign had before.
    port.setSpriteToolTip(sprite, g.settings.toolTipsOn != 0
                                      ? (mixed ? kMixedSignTip : kNaturalSignTip)
                                      : std::string());
}

// Runs over every possible sign and not just the present melds, so signs left from melds no longer
// in the records go too.
void hideRidavezSigns(GameState& /*g*/, Port& port) {
    for (int meld = 1; meld <= kMaxRidavezSigns; ++meld) {
        port.showSprite(ridavezSignSprite(meld), false);
        port.showControl(controlName(kRidavezCount, meld), false);
    }
}

// Everything is hidden first, then the counts are set for all melds whatever the sign setting, and
// last come the signs of melds that are large enough.
void showAllRidavezSigns(GameState& g, Port& port) {
    hideRidavezSigns(g, port);
    for (int meld = 1; validMeld(g, meld); ++meld)
        showSquaredCount(g, port, meld);
    if (g.settings.ridavezSign == kSignNone) return;
    for (int meld = 1; validMeld(g, meld); ++meld) {
        if (static_cast<int>(meldEntries(g.meldRecords[meld]).size()) >= kRidavezSize)
            showRidavezSign(g, port, meld);
    }
}

}  // namespace ridavez
