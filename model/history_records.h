#pragma once

// What the game remembers of every finished hand and game, for the player's statistics.
// The engine fills these in and hands them to the port; the statistics file keeps them
// one record a line.

#include <array>
#include <string>

namespace ridavez {

inline constexpr int kHistoryTeams = 2;
// A game that ended without a winner: a new game was started or the program left.
inline constexpr int kAbandonedGame = -1;
// A hand that ended without anyone going out (the stockpile ran out, or it was aborted).
inline constexpr int kNobodyWentOut = 0;

// One partnership's points in a hand, split as the end-of-hand box shows them.
struct HandSplit {
    int melds = 0;            // points of the cards laid
    int naturalRidavezs = 0;  // how many
    int mixedRidavezs = 0;
    int ridavezBonus = 0;  // points for them
    int redThrees = 0;     // points for red threes (negative when unmelded)
    int goingOut = 0;      // bonus for going out, concealed or not
    int cardsLeft = 0;     // points of the cards left in hand (negative)
    int permissionPenalty = 0;
    int score = 0;  // the hand's total
    int total = 0;  // the running total after the hand
    int pileTakes = 0;
    bool operator==(const HandSplit&) const = default;
};

struct HandHistory {
    std::string when;  // local time, "YYYY-MM-DDTHH:MM:SS"
    int players = 4;
    int playStyle = 1;
    std::string options;  // the rules in force, e.g. "decks=2 dealt=11 jokers=1 ..."
    int humanTeam = 0;
    int wentOut = kNobodyWentOut;  // the seat that went out
    int wentOutTeam = kAbandonedGame;
    bool concealed = false;
    int handNumber = 0;  // within its game, from 1
    int target = 5000;   // the winning score
    std::array<HandSplit, kHistoryTeams> teams{};
    bool operator==(const HandHistory&) const = default;
};

struct GameHistory {
    std::string when;  // when the game ended
    int players = 4;
    int playStyle = 1;
    int humanTeam = 0;
    int winner = kAbandonedGame;  // the winning partnership
    int hands = 0;
    int durationSeconds = 0;
    int target = 5000;
    std::array<int, kHistoryTeams> totals{};
    bool operator==(const GameHistory&) const = default;
};

}  // namespace ridavez
