#include "review/replay_hand.h"

#include <algorithm>
#include <vector>

#include "model/hands.h"
#include "model/meld_record.h"
#include "model/play_record.h"
#include "model/port.h"
#include "model/table_state.h"
#include "review/replay_controls.h"
#include "review/replay_steps.h"
#include "table/card_movement.h"
#include "table/hand_display.h"
#include "table/meld_display.h"
#include "table/red_threes.h"
#include "table/seat_backs.h"
#include "table/sort_commands.h"
#include "table/sprites.h"
#include "table/status_labels.h"
#include "table/table_redraw.h"

namespace ridavez {

namespace {

constexpr char kNothingPlayed[] = "No cards have\r\n been played in\r\n    this hand yet !!!";
constexpr int kFanSpare = 2;
constexpr int kPollMs = 10;
constexpr int kByte = 256;
constexpr int kSnapshotHead = 2;  // discardTop, stockCount
constexpr int kSnapshotSlotFields = 3;
// A red-three place is indexed by the team's count before the card * 10 + the team.
constexpr int kRedThreeCountFactor = 10;

// What the table shows during the replay, apart from the game: the picture in each of
// the human's slots and how many backs each computer player holds.
struct ReplayTable {
    std::vector<int> humanPicture;  // by slot
    std::vector<int> backCount;     // by player
};

int human(const GameState& g) {
    return g.playerCount;
}

bool isHand(int kind) {
    return kind >= 1 && kind <= kMaxSeats;
}

int snapshotValue(const std::string& snapshot, size_t at) {
    return at < snapshot.size() ? static_cast<unsigned char>(snapshot[at]) : 0;
}

size_t snapshotSlotAt(const GameState& g, int seat, int slot) {
    return kSnapshotHead + static_cast<size_t>(kSnapshotSlotFields) *
                               static_cast<size_t>((seat - 1) * g.hands.handCapacity + slot - 1);
}

CardCode snapshotUpcard(const GameState& g) {
    const std::string& snapshot = g.record.dealSnapshot;
    const size_t deck = snapshotSlotAt(g, g.playerCount + 1, 1);
    const size_t last = deck + 2 * static_cast<size_t>(g.deck.deckSize - 1);
    return static_cast<CardCode>(snapshotValue(snapshot, last) * kByte +
                                 snapshotValue(snapshot, last + 1));
}

bool nothingPlayedYet(const GameState& g) {
    return g.gameState == GameStateCode::mainMenuFirstTime ||
           g.gameState == GameStateCode::dealing || g.record.cardsPlayedCounter < 1;
}

void switchToNoSorting(GameState& g) {
    g.settings.handOrder = handOrderAfter(g.settings.handOrder, SortCommand::noSort);
}

// The table as it was dealt: the human's cards, the first upcard, full fans of backs.
void showDealtTable(GameState& g, Port& port, ReplayTable& table) {
    for (int sprite = 1; sprite <= g.deck.deckSize; ++sprite)
        port.showSprite(cardSprite(sprite), false);
    port.pump();
    if (g.layout.handFanSlots < g.settings.cardsDealt) {
        g.layout.handFanSlots = g.settings.cardsDealt + kFanSpare;
        placeFKeyLabels(g, port);
    }
    switchToNoSorting(g);
    const std::string& snapshot = g.record.dealSnapshot;
    for (int slot = 1; slot <= g.hands.handCapacity; ++slot) {
        const size_t at = snapshotSlotAt(g, human(g), slot);
        const int rank = snapshotValue(snapshot, at);
        if (rank == 0) continue;
        const int sprite = cardSpriteIndex(g, rank, snapshotValue(snapshot, at + 1),
                                           snapshotValue(snapshot, at + 2));
        const Point where = handPosition(g, port, slot, kSlot);
        port.moveSprite(sprite, where.left, where.top);
        port.showSprite(sprite, true);
        port.raiseSprite(sprite);
        table.humanPicture[static_cast<size_t>(slot)] = sprite;
    }
    const int upcard = cardSpriteIndex(g, snapshotUpcard(g));
    port.moveSprite(upcard, g.layout.discardPile.left, g.layout.discardPile.top);
    port.showSprite(upcard, true);
    port.raiseSprite(upcard);
    for (int player = 1; player < g.playerCount; ++player) {
        table.backCount[static_cast<size_t>(player)] = g.settings.cardsDealt;
        showBacks(g, port, player, g.settings.cardsDealt);
    }
}

// The table as it stands, with the human's hand shown slot by slot.
void showTableAsItStands(GameState& g, Port& port, ReplayTable& table) {
    for (int player = 1; player < g.playerCount; ++player)
        table.backCount[static_cast<size_t>(player)] = handCount(g, player);
    for (int slot = 1; slot <= g.hands.handCapacity; ++slot) {
        table.humanPicture[static_cast<size_t>(slot)] =
            slotHoldsCard(g, human(g), slot) ? cardSpriteIndex(g, handCode(g, human(g), slot)) : 0;
    }
    switchToNoSorting(g);
    sortHand(g, port);
}

Point placePosition(GameState& g, Port& port, const ReplayTable& table, int place, int entry) {
    const int kind = placeKind(place);
    const int index = placeIndex(place);
    const PlayRecord& record = g.record;
    if (kind == human(g)) return handPosition(g, port, index, kSlot);
    if (isHand(kind)) return computerHandPoint(g, kind, table.backCount[static_cast<size_t>(kind)]);
    switch (kind) {
        case kPlaceMeld:
            return {record.playRecord(kRowX, entry), record.playRecord(kRowY, entry)};
        case kPlaceDiscardPile:
            return g.layout.discardPile;
        case kPlaceStockpile:
            return g.layout.stockpile;
        case kPlaceRedThreeRow:
            return redThreePosition(g, index % kRedThreeCountFactor, index / kRedThreeCountFactor);
        default:
            return {};
    }
}

bool insideMeldAreas(const GameState& g, int top) {
    const Rect& area = g.layout.meldArea[0];
    return top >= area.top && top <= area.bottom();
}

// The cards standing in a meld column are packed into its rows in record order.
void restackColumn(GameState& g, Port& port, int left) {
    int row = 0;
    for (int meld = 1; meld <= g.meldCount && meld < static_cast<int>(g.meldRecords.size());
         ++meld) {
        for (const MeldEntry& entry : meldEntries(g.meldRecords[meld])) {
            const int sprite = cardSpriteIndex(g, entry.ownCode());
            if (!port.spriteVisible(sprite) || port.spriteLeft(sprite) != left ||
                !insideMeldAreas(g, port.spriteTop(sprite))) {
                continue;
            }
            port.moveSprite(sprite, left, meldRowTop(g, row++));
            port.raiseSprite(sprite);
        }
    }
}

void raiseHumanPictures(const GameState& g, Port& port, const ReplayTable& table, int slot) {
    for (int each = slot; each <= g.hands.handCapacity; ++each) {
        const int sprite = table.humanPicture[static_cast<size_t>(each)];
        if (sprite != 0) port.raiseSprite(sprite);
    }
}

// Makes one step; gives the kind of place the card arrived at.
int makeStep(GameState& g, Port& port, ReplayTable& table, int entry, bool forward) {
    const PlayRecord& record = g.record;
    const int sprite = record.playRecord(kRowSprite, entry);
    const int destination = record.playRecord(kRowDestination, entry);
    const int source = record.playRecord(kRowSource, entry);
    const int from = forward ? source : destination;
    const int to = forward ? destination : source;
    int backsChanged = 0;
    if (placeKind(from) == human(g)) {
        table.humanPicture[static_cast<size_t>(placeIndex(from))] = 0;
    } else if (isHand(placeKind(from))) {
        --table.backCount[static_cast<size_t>(placeKind(from))];
        backsChanged = placeKind(from);
    }
    if (placeKind(to) == human(g)) {
        table.humanPicture[static_cast<size_t>(placeIndex(to))] = sprite;
    } else if (isHand(placeKind(to))) {
        ++table.backCount[static_cast<size_t>(placeKind(to))];
        backsChanged = placeKind(to);
    }
    const Point start = placePosition(g, port, table, from, entry);
    const Point end = placePosition(g, port, table, to, entry);
    port.moveSprite(sprite, start.left, start.top);
    port.showSprite(sprite, true);
    moveCard(g, port, sprite, end.left, end.top, replayMoveSteps(g.settings.cardSpeed));
    const int arrived = placeKind(to);
    if (arrived == kPlaceMeld) {
        restackColumn(g, port, end.left);
        if (sprite > g.deck.deckSize) port.showSprite(sprite, false);
    }
    if (arrived == human(g)) raiseHumanPictures(g, port, table, placeIndex(to));
    port.pump();
    if (isHand(arrived) && arrived != human(g)) port.showSprite(sprite, false);
    if (arrived == kPlaceDiscardPile) port.raiseSprite(sprite);
    if (arrived == kPlaceStockpile) port.showSprite(sprite, false);
    if (backsChanged != 0) {
        showBacks(g, port, backsChanged, table.backCount[static_cast<size_t>(backsChanged)]);
    }
    return arrived;
}

bool replayInterrupted(const GameState& g) {
    const HumanInput& in = g.input;
    return in.quitRequested || in.mainMenuRequested != kFalse || in.dealAgainRequested != kFalse ||
           in.loadGameRequested != kFalse;
}

void pause(GameState& g, Port& port, const ReplayPauseFacts& facts) {
    const double start = port.timer();
    for (;;) {
        const double now = port.timer();
        if (now < start || replayInterrupted(g)) return;
        if (!replayPauseGoesOn(g.replay, facts, now - start)) return;
        port.pump();
        port.sleepMs(kPollMs);
    }
}

void runSteps(GameState& g, Port& port, ReplayTable& table, bool lastSixOnly,
              const ReplayWatch& watch) {
    ReplayCursor cursor = startReplayCursor(g.record.cardsPlayedCounter, lastSixOnly);
    for (;;) {
        const ReplayStep step = nextReplayStep(cursor, g.replay);
        if (step.message != nullptr) setCentreMessage(g, port, step.message);
        if (step.done || replayInterrupted(g)) return;
        if (watch) watch(step, false);
        const int arrived = makeStep(g, port, table, step.entry, step.forward);
        if (watch) watch(step, true);
        ReplayPauseFacts facts;
        facts.rewinding = cursor.rewinding;
        facts.lastEntry = step.entry == cursor.entries;
        facts.lastEntryForward = facts.lastEntry && step.forward;
        facts.ontoDiscardPile = arrived == kPlaceDiscardPile;
        pause(g, port, facts);
    }
}

// The second card of the discard pile lies under the upcard; the cards below are hidden.
void restoreDiscardPile(GameState& g, Port& port) {
    if (g.deck.discardCount() < 2) return;
    const int second = cardSpriteIndex(g, g.deck.deckArray[g.deck.discardTop + 1]);
    port.moveSprite(second, g.layout.discardPile.left, g.layout.discardPile.top);
    port.showSprite(second, true);
}

// The pile's cards on view lie in pile order, the upcard on top. (Cards turned over the
// first upcard at the deal stay on view until the first turn ends.)
void stackDiscardPile(GameState& g, Port& port) {
    for (int position = g.deck.deckSize; position >= g.deck.discardTop; --position) {
        const int sprite = cardSpriteIndex(g, g.deck.deckArray[position]);
        if (port.spriteVisible(sprite)) port.raiseSprite(sprite);
    }
}

bool handIsOver(const GameState& g) {
    return g.gameState == GameStateCode::endOfHandBox ||
           g.gameState == GameStateCode::reshowEndOfHand;
}

// After the hand the computer hands are shown as they were left: face up when the player
// asked to see them, else as backs.
void showHandsAsScored(GameState& g, Port& port) {
    for (int player = 1; player < g.playerCount; ++player) {
        if (g.settings.showAllCardsAfterHand == kFlagOn) {
            misscrn(g, port, player);
        } else {
            showBacks(g, port, player, handCount(g, player));
        }
    }
}

// What the table showed before the replay that the replay itself changes.
struct SpritePlace {
    int left = 0;
    int top = 0;
    bool visible = false;
};

// A sprite shown before the replay and its level in the drawing order then.
struct StackedSprite {
    double level = 0;
    int sprite = 0;
    bool operator<(const StackedSprite& other) const {
        return level < other.level || (level == other.level && sprite < other.sprite);
    }
};

struct TableBefore {
    int handOrder = 0;
    int handFanSlots = 0;
    Grid<int> handDisplayOrder;
    std::string message;
    // Every card sprite, by index.
    std::vector<SpritePlace> cards;
    // The cards, the stockpile and the seats' backs that showed, lowest first.
    std::vector<StackedSprite> stacking;
};

std::vector<StackedSprite> shownStacking(const GameState& g, Port& port) {
    std::vector<int> sprites;
    for (int card = 1; card <= g.deck.deckSize; ++card)
        sprites.push_back(cardSprite(card));
    sprites.push_back(stockpileSprite(g));
    sprites.push_back(secondStockpileSprite(g));
    for (int seat = 1; seat <= g.playerCount; ++seat) {
        for (int j = 0; j <= kMaxBacksShown; ++j)
            sprites.push_back(backSprite(seat, j));
    }
    std::vector<StackedSprite> stacking;
    for (int sprite : sprites) {
        if (port.spriteVisible(sprite)) stacking.push_back({port.spriteStackLevel(sprite), sprite});
    }
    std::sort(stacking.begin(), stacking.end());
    return stacking;
}

// Where cards overlap (a crowded meld column over the hand, a computer seat's card over
// the backs), the table is drawn again in the order it was seen in before the replay.
void restoreStacking(Port& port, const std::vector<StackedSprite>& stacking) {
    for (const StackedSprite& shown : stacking) {
        if (port.spriteVisible(shown.sprite)) port.raiseSprite(shown.sprite);
    }
}

std::vector<SpritePlace> cardPlaces(const GameState& g, Port& port) {
    std::vector<SpritePlace> places(static_cast<size_t>(g.deck.deckSize) + 1);
    for (size_t sprite = 1; sprite < places.size(); ++sprite) {
        const int index = cardSprite(static_cast<int>(sprite));
        places[sprite] = {port.spriteLeft(index), port.spriteTop(index), port.spriteVisible(index)};
    }
    return places;
}

// The rebuild draws the table from the game's tables. Where the table showed a card
// elsewhere (a card drawn this turn stands where the card it replaced stood until the
// turn's end redraws the hand), the card goes back to where it was seen.
void putCardsBack(const GameState& g, Port& port, const std::vector<SpritePlace>& before) {
    const std::vector<SpritePlace> now = cardPlaces(g, port);
    for (size_t sprite = 1; sprite < before.size() && sprite < now.size(); ++sprite) {
        const SpritePlace& was = before[sprite];
        const SpritePlace& is = now[sprite];
        const int index = cardSprite(static_cast<int>(sprite));
        if (was.left == is.left && was.top == is.top && was.visible == is.visible) continue;
        // Such a card came last to where it stands, so it lay on top there.
        port.moveSprite(index, was.left, was.top);
        port.showSprite(index, was.visible);
        port.raiseSprite(index);
    }
}

void rebuildTable(GameState& g, Port& port, const TableBefore& before) {
    port.showReplayPanel(false, replaySpeedValue(g.replay.replayDelay));
    setCentreMessage(g, port, before.message);
    g.settings.handOrder = before.handOrder;
    // The fan widened for the dealt hand goes back to the width the hand was shown in.
    if (g.layout.handFanSlots != before.handFanSlots) {
        g.layout.handFanSlots = before.handFanSlots;
        placeFKeyLabels(g, port);
    }
    // The hand comes back in the order it was shown in: a card drawn this turn stays at
    // the right end until the turn's end sorts it, as it did before the replay.
    g.layout.handDisplayOrder = before.handDisplayOrder;
    for (int sprite = 1; sprite <= g.deck.deckSize; ++sprite)
        port.showSprite(cardSprite(sprite), false);
    redrawTable(g, port, kRedrawAll);
    redrawTable(g, port, kRedrawMelds);
    // Crowded meld columns overlap; they are stacked from left to right as in play.
    for (int team = 0; team < kTeamCount; ++team)
        restackMelds(g, port, team, 0);
    // As in play, the human's cards lie over the long columns that reach down to them.
    restackHand(g, port, 0);
    showRedThrees(g, port);
    restoreDiscardPile(g, port);
    if (handIsOver(g)) showHandsAsScored(g, port);
    if (g.meldCount >= 1) layoutMeld(g, port, 1, kMeldOverflowOnly);
    putCardsBack(g, port, before.cards);
    stackDiscardPile(g, port);
    restoreStacking(port, before.stacking);
}

}  // namespace

void replayHand(GameState& g, Port& port, bool lastSixOnly, const ReplayWatch& watch) {
    ReplayFigures& figures = g.replay;
    if (replayStopped(figures)) figures.replayDelay -= kReplayStopped;
    figures.replayBackSteps = 0;
    hideRidavezSigns(g, port);
    TableBefore before;
    before.handOrder = g.settings.handOrder;
    before.handFanSlots = g.layout.handFanSlots;
    before.handDisplayOrder = g.layout.handDisplayOrder;
    before.cards = cardPlaces(g, port);
    before.stacking = shownStacking(g, port);
    before.message = g.centreMessage;
    if (nothingPlayedYet(g)) {
        port.showMessage(kNothingPlayed);
        return;
    }
    figures.running = true;
    ReplayTable table;
    table.humanPicture.assign(static_cast<size_t>(g.hands.handCapacity) + 1, 0);
    table.backCount.assign(static_cast<size_t>(g.playerCount) + 1, 0);
    if (lastSixOnly) {
        figures.replayBackSteps = -kLastSixRewinds;
        showTableAsItStands(g, port, table);
    } else {
        showDealtTable(g, port, table);
    }
    const int speed = replaySpeedValue(figures.replayDelay);
    setReplaySpeed(figures, speed);
    port.showReplayPanel(true, speed);
    setCentreMessage(g, port, kReplayingCards);
    runSteps(g, port, table, lastSixOnly, watch);
    rebuildTable(g, port, before);
    figures.running = false;
}

}  // namespace ridavez
