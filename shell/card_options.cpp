/*
 * Turns the player's card options into checked numbers, stored settings and, where the change
 * demands it, a new game. Typed text becomes a number in typedValue, and refusalFor holds it
 * against typedRange and gives back the message to show or nothing. continueCardOptions then
 * compares the whole choice with the settings still in force, asks before giving up a hand,
 * stores, resizes the cards, saves, and restarts the program last. It does not check the ranges
 * itself, so the refusals must have been dealt with before it is called.
 */
#include "shell/card_options.h"

#include <cctype>
#include <cmath>

#include "model/port.h"
#include "model/table_state.h"
#include "persistence/expert_choice_file.h"
#include "persistence/settings_file.h"
#include "shell/command_line.h"
#include "table/hand_display.h"
#include "table/seat_backs.h"
#include "table/sprites.h"
#include "table/table_redraw.h"
#include "table/table_setup.h"
#include "table/window_layout.h"

namespace ridavez {

namespace {

// A typed number this large counts as nothing at all.
constexpr long kTypedValueLimit = 32000;
constexpr int kMaxRidavezsToGoOut = 2;
constexpr int kCardsPerPack = 52;
// Cards kept back from the deal: the stockpile must still hold some after it.
constexpr int kSpareCards = 10;
// Larger than kSpareCards, so a corrected deal still passes the check after its share per player
// has been rounded up.
constexpr int kReservedCards = 20;
constexpr int kSmallTableDeal = 13;
constexpr int kLargeTableDeal = 11;
constexpr int kSmallTablePlayers = 3;

constexpr char kPlayersRefused[] = "Sorry, there must be between 2 and 6 players.";
constexpr char kCardsRefused[] =
    "Sorry, the cards per player must be between 1 and 20 to fit on the screen.";
constexpr char kPlayersTitle[] = "You wouldn't want to play with yourself..";
constexpr char kRidavezsRefused[] = "Sorry, you must specify either 1 or 2 Ridavezs.";
constexpr char kRidavezsTitle[] = "You don't want it too hard do you?";
constexpr char kScoreRefused[] = "Sorry, the winning score must be between 1 and 9999.";
constexpr char kScoreTitle[] = "You want a good game, don't you?";

constexpr char kPlayersChanged[] =
    "You have changed the number of players, so I will have to start a new game.   Do you "
    "want to do this?";
constexpr char kWildCardChanged[] =
    "You have changed the type of wild card, so I will have to start a new game.   Do you "
    "want to do this?";
constexpr char kNewGameTitle[] = "Yeh or Nah";
constexpr char kNotEnoughCards[] =
    "You do not have enough cards to play with this many players.   I will decrease the "
    "number of cards dealt to each player.";
constexpr char kNotEnoughCardsTitle[] = "not much fun with no cards to pick up!";

bool gameUnderWay(const GameState& g) {
    return g.gameState != GameStateCode::newGame;
}

// Asks before a change that needs a new game; false when the player declined.
bool newGameAgreed(GameState& g, Port& port, const char* question, bool& restart) {
    if (port.messageBox(question, kNewGameTitle, MessageButtons::yesNo, MessageIcon::question) !=
        MessageAnswer::yes)
        return false;
    // Set at once so that gameUnderWay turns false and a second change in the same choice asks no
    // second question. The caller must put the old state back if the restart fails.
    g.gameState = GameStateCode::newGame;
    restart = true;
    return true;
}

// Leaves out the card size and the ridavezSign, which continueCardOptions stores itself; the card
// size must first be compared with the old one.
void storeChoice(Settings& s, const CardOptionsChoice& c) {
    s.playerCount = c.playerCount;
    s.cardsDealt = c.cardsDealt;
    s.winningScore = c.winningScore;
    s.ridavezsToGoOut = c.ridavezsToGoOut;
    // The expert choice is kept apart from the settings, so the play style stored here is only the
    // one to fall back on.
    s.playStyle = c.expert ? kExpertFallbackPlayStyle : c.playStyle;
    s.acesWild = c.acesWild;
    s.showPileCounts = c.showPileCounts;
    s.showFirstMeldTarget = c.showFirstMeldTarget;
    s.drawTwo = c.drawTwo;
    s.pileCountsForFirstMeld = c.pileCountsForFirstMeld;
}

// The new size reaches the table at once: the sprites are cut again from the sheet of
// that size, and a hand in play is laid out again with them.
void applyCardSize(GameState& g, Port& port) {
    releaseSizedSprites(g, port);
    for (int seat = 0; seat < kSeatCount; ++seat)
        port.showSprite(backSprite(seat, 0), false);
    chooseClassAndPrepareTable(g, port, false);
    placePileOutlines(g, port);
    placeFKeyLabels(g, port);
    // With no hand dealt there are no cards to lay out again, and the prepared table is enough.
    if (g.gameState == GameStateCode::newGame || g.record.dealSnapshot.empty()) return;
    newbackcolor(g, port);
    redrawTable(g, port, kRedrawAll);
    redrawTable(g, port, kRedrawMelds);
}

void correctCardsDealt(GameState& g, Port& port) {
    Settings& s = g.settings;
    const int cards = kCardsPerPack * s.deckCount;
    if (cards >= s.playerCount * s.cardsDealt + kSpareCards) return;
    port.messageBox(kNotEnoughCards, kNotEnoughCardsTitle, MessageButtons::ok,
                    MessageIcon::critical);
    // With 2 packs, 6 players and 17 cards each, 102 + 10 is more than 104, so the deal becomes
    // (104 - 20) / 6 = 14. Rounding adds at most half a card per player, which the reserve covers.
    s.cardsDealt = static_cast<int>(
        std::nearbyint(static_cast<double>(cards - kReservedCards) / s.playerCount));
    saveFile(g, port);
}

}  // namespace

NumberRange typedRange(CardOptionNumber number) {
    switch (number) {
        case CardOptionNumber::ridavezs:
            return {1, kMaxRidavezsToGoOut};
        case CardOptionNumber::players:
            return {kMinPlayers, kMaxPlayers};
        case CardOptionNumber::cardsDealt:
            return {kMinCardsDealt, kMaxCardsDealt};
        case CardOptionNumber::winningScore:
            return {1, kMaxWinningScore};
    }
    return {0, 0};
}

// Reads leading blanks, one sign and then digits up to the first other character: "12abc" gives
// 12, and text without digits gives 0.
int typedValue(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    long value = 0;
    // Stopping at the limit keeps a long row of digits from overflowing. "31999" is kept, while
    // "32000" and "99999" both end as 0.
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) &&
           value < kTypedValueLimit) {
        value = value * 10 + (text[i] - '0');
        ++i;
    }
    if (value >= kTypedValueLimit) return 0;
    return static_cast<int>(negative ? -value : value);
}

// Both ends of the range are accepted, and an empty result means the value may stand.
std::optional<Refusal> refusalFor(CardOptionNumber number, int value) {
    const NumberRange range = typedRange(number);
    if (value >= range.low && value <= range.high) return std::nullopt;
    switch (number) {
        case CardOptionNumber::players:
            return Refusal{kPlayersRefused, kPlayersTitle};
        case CardOptionNumber::cardsDealt:
            return Refusal{kCardsRefused, kPlayersTitle};
        case CardOptionNumber::ridavezs:
            return Refusal{kRidavezsRefused, kRidavezsTitle};
        case CardOptionNumber::winningScore:
            return Refusal{kScoreRefused, kScoreTitle};
    }
    return std::nullopt;
}

int defaultCardsDealtFor(int players) {
    return players > kSmallTablePlayers ? kLargeTableDeal : kSmallTableDeal;
}

std::string defaultCardsDealt(int players) {
    return std::to_string(defaultCardsDealtFor(players));
}

// Computer seats are split by odd and even number, and the human counts as the last seat. Four
// players with names A, B, C give "A, C" against "B, You."; five with A to D give "A, C, You"
// against "B, D."
std::string teamText(const Settings& settings, int players) {
    std::string odd;
    std::string even;
    for (int seat = 1; seat < players && seat <= kComputerNameCount; ++seat)
        (seat % 2 == 1 ? odd : even) += settings.configuredNames[seat] + ", ";
    const bool humanOdd = players % 2 == 1;
    if (humanOdd) {
        odd += "You";
        // The size test keeps size() - 2 from wrapping round when a side has no names.
        if (even.size() >= 2) even.replace(even.size() - 2, 2, ".");
    } else {
        even += "You.";
        if (odd.size() >= 2) odd.erase(odd.size() - 2);
    }
    return "\nThe two teams will consist of\n" + odd + "\nplaying against\n" + even +
           "\n\nThe default number of dealt cards is " + defaultCardsDealt(players) + ".";
}

std::string cutTeamText(const std::string& text) {
    return !text.empty() && text.front() == '\n' ? text.substr(1) : text;
}

// The values are matched by position, so their order must follow the fields of CardOptionsChoice;
// two swapped flags would still compile. The expert flag is not filled from here.
CardOptionsChoice choiceFromSettings(const Settings& s) {
    return CardOptionsChoice{s.playerCount,     s.cardsDealt,
                             s.ridavezsToGoOut, s.winningScore,
                             s.playStyle,       s.acesWild,
                             s.showPileCounts,  s.showFirstMeldTarget,
                             s.drawTwo,         s.pileCountsForFirstMeld,
                             s.cardSize,        s.ridavezSign};
}

// The stored style is only the fallback while expert is chosen, so that choice is looked up first.
int playStyleShown(const GameState& g) {
    return expertChosen(g) ? kExpertPlayStyleChoice : g.settings.playStyle;
}

CardOptionsOutcome continueCardOptions(GameState& g, Port& port, const CardOptionsChoice& c) {
    Settings& s = g.settings;
    const GameStateCode stateBefore = g.gameState;
    bool restart = false;
    // Declining returns before anything is stored, so the old settings stay whole.
    if (c.playerCount != s.playerCount && gameUnderWay(g) &&
        !newGameAgreed(g, port, kPlayersChanged, restart))
        return CardOptionsOutcome::keepOpen;
    if (c.acesWild != s.acesWild && gameUnderWay(g) &&
        !newGameAgreed(g, port, kWildCardChanged, restart))
        return CardOptionsOutcome::keepOpen;
    // Must be worked out before storeChoice overwrites the old player count.
    const bool playersChanged = c.playerCount != s.playerCount;
    storeChoice(s, c);
    if (playersChanged && !restart) {
        if (layOutWindow(g, port)) saveFile(g, port);
    }
    if (c.cardSize != s.cardSize) {
        s.cardSize = c.cardSize;
        // A new instance lays its table out anyway; this one keeps the hand it holds.
        if (!restart) applyCardSize(g, port);
    }
    s.ridavezSign = c.ridavezSign;
    saveFile(g, port);
    if (c.expert != expertChosen(g)) saveExpertChoice(g, c.expert);
    // Runs after the new player count is stored and before the restart, so the corrected deal is
    // already saved when a new instance is asked for.
    correctCardsDealt(g, port);
    if (!restart) return CardOptionsOutcome::closed;
    if (!port.restartProgram(kNewGameMarker)) {
        // Without a new instance the hand in play goes on; the next hand is dealt for the
        // new settings.
        g.gameState = stateBefore;
        return CardOptionsOutcome::closed;
    }
    // This instance asks to quit only once the restart call has succeeded.
    g.input.quitRequested = true;
    return CardOptionsOutcome::restarted;
}

}  // namespace ridavez
