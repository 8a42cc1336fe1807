#pragma once

// The four sprite arrays of the table share the port's one index space: each array has
// its own base. Card sprites keep base 0, so the index the play record stores is the
// port's index too.

#include <string>

#include "model/cards.h"

namespace ridavez {

struct GameState;

// vcCard 1..deckSize (+2 stockpile backs), vcBack seat*100+j, vcMovingCard 0..66,
// vcRidavez by meld number.
inline constexpr int kCardSpriteBase = 0;
inline constexpr int kBackSpriteBase = 1000;
inline constexpr int kMovingFrameBase = 2000;
inline constexpr int kRidavezSignBase = 3000;

inline constexpr int kBacksPerSeatIndex = 100;  // back number = seat*100 + j
inline constexpr int kMaxBacksShown = 13;
inline constexpr int kMovingFrameCount = 66;  // frames 1..66 besides frame 0
inline constexpr int kMaxCardSprite = 324;    // six packs with jokers
inline constexpr int kMaxRidavezSigns = 26;

constexpr int cardSprite(int vcCardIndex) {
    return kCardSpriteBase + vcCardIndex;
}
// vcBack index seat*100 + j.
constexpr int backNumber(int seat, int j) {
    return seat * kBacksPerSeatIndex + j;
}
constexpr int backSprite(int seat, int j) {
    return kBackSpriteBase + backNumber(seat, j);
}
constexpr int movingFrameSprite(int frame) {
    return kMovingFrameBase + frame;
}
constexpr int ridavezSignSprite(int meld) {
    return kRidavezSignBase + meld;
}

int packSize(const GameState& g);
// The vcCard index of a card (rank 1..13 or 17, suit digit, units digit of the code).
int cardSpriteIndex(const GameState& g, int rank, int suit, int copy);
int cardSpriteIndex(const GameState& g, CardCode code);
// The name a card sprite's tool tip gives: "Ace of Spades", "10 of Hearts", "Joker".
std::string spriteCardName(const GameState& g, int vcCardIndex);
// The first and second stockpile backs: deckSize + 1 and deckSize + 2.
int stockpileSprite(const GameState& g);
int secondStockpileSprite(const GameState& g);

}  // namespace ridavez
