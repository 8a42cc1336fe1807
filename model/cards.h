#pragma once

// The card code and everything that reads one: a card is the integer
// rank * 100 + suit digit * 10 + units digit, so hands, piles, meld records and
// saved hands can all hold it as plain numbers.

#include <string>

namespace ridavez {

using CardCode = int;

inline constexpr int kWildRank = 17;
inline constexpr int kAceRank = 1;
inline constexpr int kDeuceRank = 2;
inline constexpr int kThreeRank = 3;
inline constexpr int kKingRank = 13;
inline constexpr int kHighAceRank = 14;

inline constexpr int kSpades = 1;
inline constexpr int kClubs = 2;
inline constexpr int kDiamonds = 3;
inline constexpr int kHearts = 4;
inline constexpr int kFirstJokerSuit = 5;
inline constexpr int kSecondJokerSuit = 6;

// A wild deuce or ace carries 5 + pack in its units digit, which is how it is told
// apart from a joker (units digit = pack) among cards of rank 17.
inline constexpr int kWildUnitsOffset = 5;
// Units digit of a wild card written in substitute form in a meld record; no card has it.
inline constexpr int kSubstituteUnits = 9;
inline constexpr int kWildDeuceBase = 1705;
inline constexpr int kFirstJokerBase = 1750;
inline constexpr int kSecondJokerBase = 1760;

inline constexpr int kCardsPerPack = 52;
inline constexpr int kJokersPerPack = 2;
inline constexpr int kSuitCount = 4;
inline constexpr int kRanksPerSuit = 13;

// What cardRank gives for a deck position past the discard pile: a rank no card has.
inline constexpr int kNoRank = 9999;

inline constexpr int kJokerPoints = 50;
inline constexpr int kWildDeucePoints = 20;
inline constexpr int kAceOrDeucePoints = 20;
inline constexpr int kHighCardPoints = 10;
inline constexpr int kLowCardPoints = 5;
inline constexpr int kRedThreePoints = 100;

constexpr int rankOf(CardCode code) {
    return code / 100;
}
constexpr int suitOf(CardCode code) {
    return (code / 10) % 10;
}
constexpr int unitsDigit(int n) {
    return n % 10;
}
constexpr CardCode makeCode(int rank, int suit, int units) {
    return rank * 100 + suit * 10 + units;
}
constexpr int roundDownTo(int a, int b) {
    return (a / b) * b;
}

constexpr bool isWildRank(int rank) {
    return rank == kWildRank;
}
constexpr bool isWild(CardCode code) {
    return rankOf(code) == kWildRank;
}
constexpr bool isJoker(CardCode code) {
    return isWild(code) && suitOf(code) >= kFirstJokerSuit;
}
constexpr bool isRedThree(int rank, int suit) {
    return rank == kThreeRank && suit > kClubs;
}
constexpr bool isBlackThree(int rank, int suit) {
    return rank == kThreeRank && suit >= kSpades && suit <= kClubs;
}
constexpr bool isRedThree(CardCode code) {
    return isRedThree(rankOf(code), suitOf(code));
}
constexpr bool isBlackThree(CardCode code) {
    return isBlackThree(rankOf(code), suitOf(code));
}

// Points of a card by its rank and suit digit; the same values count in a hand and in a meld.
int meldCardPoints(int rank, int suitDigit);

std::string rankName(int rank);
std::string suitName(int suitDigit);
// "Queen of Hearts", "Joker", and for a wild deuce or ace (which one depends on the
// game's setting, not on the code) "The 2 of Clubs" or "The Ace of Spades".
std::string cardDescription(CardCode code, bool acesWild);

}  // namespace ridavez
