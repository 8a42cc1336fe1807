#pragma once

// The card options dialog FormCanE without its window: the typed numbers and their checks,
// the text naming the two partnerships, and Continue's steps over the game. A change of
// the number of players or of the wild card during a game starts a new game by restarting
// the program.

#include <optional>
#include <string>

#include "model/settings.h"

namespace ridavez {

struct GameState;
class Port;

inline constexpr char kCardOptionsCaption[] = "Card Options";
inline constexpr int kCardOptionsHelpTopic = 390;
inline constexpr int kMinPlayers = 2;
inline constexpr int kMaxPlayers = 6;
// One card dealt is allowed: the set-up file reader takes it as well.
inline constexpr int kMinCardsDealt = 1;
inline constexpr int kMaxCardsDealt = 20;
inline constexpr int kMaxWinningScore = 9999;
inline constexpr int kWinningScoreSmallStep = 10;
inline constexpr int kWinningScoreLargeStep = 500;
inline constexpr int kCardsDealtLargeStep = 2;
// The scroll bar of the cards dealt starts one above the text box's lowest value.
inline constexpr int kCardsDealtBarMin = 2;

// The four numbers, by the index their text box and scroll bar carry.
enum class CardOptionNumber { ridavezs = 0, players = 1, cardsDealt = 2, winningScore = 3 };

struct NumberRange {
    int low;
    int high;
};
NumberRange typedRange(CardOptionNumber number);

// The number a text starts with (leading blanks skipped, a sign allowed); 0 when it
// starts with anything else, and 0 for 32000 or more.
int typedValue(const std::string& text);

struct Refusal {
    std::string text;
    std::string title;
};
// The warning for a typed value outside its range; empty when it is accepted.
std::optional<Refusal> refusalFor(CardOptionNumber number, int value);

// 13 for up to three players, 11 above.
int defaultCardsDealtFor(int players);
// The same as the dialog writes it.
std::string defaultCardsDealt(int players);
// The two partnerships for n players, the human last of its side, with the default deal.
std::string teamText(const Settings& settings, int players);
// The team text as shown when it must be cut to stay clear of the label below it.
std::string cutTeamText(const std::string& text);

// What the dialog's controls hold when Continue is pressed.
struct CardOptionsChoice {
    int playerCount = 0;
    int cardsDealt = 0;
    int ridavezsToGoOut = 0;
    int winningScore = 0;
    int playStyle = 0;
    int acesWild = 0;
    int showPileCounts = 0;
    int showFirstMeldTarget = 0;
    int drawTwo = 0;
    int pileCountsForFirstMeld = 0;
    int cardSize = 0;
    int ridavezSign = 0;
    // The Expert level, our own choice beside the three styles: kept in its own file, with
    // the boldest style in the set-up file for the decisions it leaves to the computer.
    bool expert = false;
};

// The play-style choice's entry for the Expert.
inline constexpr int kExpertPlayStyleChoice = 3;
inline constexpr int kExpertFallbackPlayStyle = 2;

CardOptionsChoice choiceFromSettings(const Settings& settings);
// The play-style entry to show checked: the Expert's when it is chosen.
int playStyleShown(const GameState& g);

enum class CardOptionsOutcome {
    keepOpen,  // a new-game question was answered No: nothing stored
    closed,    // stored and saved
    restarted  // stored and saved, a new instance started; this one is ending
};

// Continue: the questions, storing, the table brought up to date, saving, and the restart.
CardOptionsOutcome continueCardOptions(GameState& g, Port& port, const CardOptionsChoice& c);

}  // namespace ridavez
