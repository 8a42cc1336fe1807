/*
 * Gets the cards and the table's pictures ready for a screen size and a set of rules.
 * chooseClassAndPrepareTable turns the window's pixels into a screen class and passes its nominal
 * size to setUpCardSprites, which checks the card supply, starts a new game if one is due, and
 * then fills the layout and cuts the pictures. Each of those steps reads what the one before it
 * left in the game state, so their order matters. The result passed back up tells the caller that
 * the number of cards dealt was lowered.
 */
#include "table/table_setup.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "model/hands.h"
#include "model/port.h"
#include "model/table_state.h"
#include "table/card_sheets.h"
#include "table/control_names.h"
#include "table/hand_display.h"
#include "table/layout_geometry.h"
#include "table/meld_display.h"
#include "table/screen_class.h"
#include "table/seat_backs.h"
#include "table/sprites.h"
#include "table/window_layout.h"

namespace ridavez {

namespace {

// Cards held back from the deal when checkCardSupply works out a smaller hand.
constexpr int kReservedCards = 20;
const char* const kNotEnoughCards =
    "You do not have enough cards to play with this many players.   I will decrease the "
    "number of cards dealt to each player.";
const char* const kNotEnoughCardsTitle = "not much fun with no cards to pick up!";
const char* const kStockpileTip = "Stockpile";
const char* const kJokerTip = "Joker";
constexpr int kFirstRankIndex = 2;
constexpr int kLastRankIndex = 14;
constexpr int kFirstSeatBackOrder[] = {kSeatTop, kSeatLeft, kSeatRight, kSeatUpperLeft,
                                       kSeatUpperRight};

bool toolTipsOn(const GameState& g) {
    return g.settings.toolTipsOn != 0;
}

// Every card picture with its sheet cell and the name its tool tip gives.
template <typename Visit>
void forEachCardPicture(const GameState& g, Visit visit) {
    const int packs = g.settings.deckCount;
    for (int pack = 0; pack < packs; ++pack) {
        for (int suit = kSpades; suit <= kHearts; ++suit) {
            for (int rankIndex = kFirstRankIndex; rankIndex <= kLastRankIndex; ++rankIndex) {
                // The sheet and the rules number the ace differently: the cell is looked up with
                // the raw index, while the sprite and the name need kAceRank.
                const int rank = rankIndex == kHighAceRank ? kAceRank : rankIndex;
                visit(cardSpriteIndex(g, rank, suit, pack), faceCell(rankIndex, suit),
                      rankName(rank) + " of " + suitName(suit));
            }
        }
        if (g.settings.jokersInUse == 0) continue;
        for (int suit : {kFirstJokerSuit, kSecondJokerSuit})
            visit(cardSpriteIndex(g, kWildRank, suit, pack), kJokerCell, std::string(kJokerTip));
    }
    // Outside the pack loop, since the two stockpile sprites exist once however many packs are in
    // use. They share one picture and one tip.
    visit(stockpileSprite(g), kStockBackCell, std::string(kStockpileTip));
    visit(secondStockpileSprite(g), kStockBackCell, std::string(kStockpileTip));
}

void cutFaces(GameState& g, Port& port) {
    forEachCardPicture(g, [&](int sprite, int cell, const std::string& tip) {
        port.setSpritePicture(sprite, cellClip(g.layout.sheet, cell));
        // With tips off an empty text is written rather than nothing, so that a tip set earlier
        // does not linger.
        port.setSpriteToolTip(sprite, toolTipsOn(g) ? tip : std::string());
    });
}

void cutBacksAndButtons(GameState& g, Port& port) {
    const CardSheet& sheet = g.layout.sheet;
    for (int seat : kFirstSeatBackOrder) {
        const int sprite = backSprite(seat, 0);
        // A back that is on screen at this moment keeps its present picture.
        if (!port.spriteVisible(sprite)) port.setSpritePicture(sprite, seatBackClip(sheet, seat));
    }
    port.setControlPicture(kReplayForward, rectClip(sheet, sheet.forward));
    port.setControlPicture(kReplayReverse, rectClip(sheet, sheet.reverse));
    port.setControlPicture(kReplayStop, rectClip(sheet, sheet.stop));
}

}  // namespace

// Repeats until the supply is enough, showing the message once per round. A player count of 0
// skips the loop, which also protects the division inside it.
bool checkCardSupply(GameState& g, Port& port) {
    Settings& s = g.settings;
    bool changed = false;
    const int cards = s.deckCount * kCardsPerPack;
    while (s.playerCount > 0 && !cardSupplyEnough(s)) {
        port.messageBox(kNotEnoughCards, kNotEnoughCardsTitle, MessageButtons::ok,
                        MessageIcon::critical);
        const int fewer = static_cast<int>(
            std::nearbyint(static_cast<double>(cards - kReservedCards) / s.playerCount));
        // Too few packs for even one card each: the loop stops rather than ask again.
        const int next = std::max(1, std::min(fewer, s.cardsDealt - 1));
        if (next == s.cardsDealt) break;
        s.cardsDealt = next;
        changed = true;
    }
    return changed;
}

void setTableToolTips(GameState& g, Port& port) {
    forEachCardPicture(g, [&](int sprite, int, const std::string& tip) {
        port.setSpriteToolTip(sprite, toolTipsOn(g) ? tip : std::string());
    });
    setButtonToolTips(g, port);
}

bool chooseClassAndPrepareTable(GameState& g, Port& port, bool windowLoad) {
    TableLayout& layout = g.layout;
    const ScreenChoice choice = chooseScreenClass(layout.widthPx, layout.heightPx);
    layout.resolutionClass = choice.resolutionClass;
    // The allowance is given in pixels but kept in twips: 28 pixels at 15 twips each become 420.
    if (windowLoad)
        layout.taskbarAllowance = static_cast<int>(
            std::lround(choice.taskbarAllowancePx * static_cast<double>(layout.tppY)));
    return setUpCardSprites(g, port, choice.nominalWidth, choice.nominalHeight);
}

bool setUpCardSprites(GameState& g, Port& port, int nominalWidth, int nominalHeight) {
    // Has to precede setUpNewGame, so that a new game starts from the lowered number of cards.
    const bool settingsChanged = checkCardSupply(g, port);
    if (g.gameState == GameStateCode::newGame) {
        setUpNewGame(g);
        resetHandDisplayOrder(g);
        resetHandFan(g, false);
    }
    // Done after the new game is set up, so the seats follow the player count as it then stands.
    fillSeatMap(g.layout, g.playerCount);
    const CardSheet* sheet = sheetFor(nominalWidth, nominalHeight, g.settings.cardSize);
    // Without a matching sheet the layout keeps its former sheet and card size, and spritesReady
    // is left as it was. The supply check may still have changed the settings, so its result is
    // passed on.
    if (sheet == nullptr) return settingsChanged;
    TableLayout& layout = g.layout;
    layout.sheet = *sheet;
    // Cell sizes are in pixels and the layout works in twips: 71 pixels at 15 twips each give
    // 1065. This must be done before computeRegions, which works from the layout filled in here.
    layout.cardWidth = sheet->cellWidth * layout.tppX;
    layout.cardHeight = sheet->cellHeight * layout.tppY;
    computeRegions(layout);
    cutBacksAndButtons(g, port);
    cutFaces(g, port);
    setButtonToolTips(g, port);
    layout.spritesReady = true;
    return settingsChanged;
}

}  // namespace ridavez
