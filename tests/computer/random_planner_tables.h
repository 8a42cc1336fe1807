#pragma once

// Random mid-hand tables for the planner's tests, one per seed: the seed also picks the
// seats, the hand size, the melds on the table and the rules that steer the planner.

#include <cstdint>

#include "model/hands.h"
#include "model/table_state.h"
#include "random_table.h"

namespace ridavez::testing {

// Cards a random table may need: the seat's hand, melds of up to nine cards, up to
// thirteen cards in every other hand, the discard pile and a stockpile.
inline int cardsNeeded(const RandomTableOptions& o) {
    constexpr int kLargestMeld = 9;
    constexpr int kLargestOtherHand = 13;
    constexpr int kSomeStock = 10;
    return o.handCards + o.melds * kLargestMeld + (o.players - 1) * kLargestOtherHand +
           o.pileCards + kSomeStock;
}

inline RandomTableOptions optionsFor(std::uint64_t seed) {
    static constexpr int kHandSizes[] = {2, 4, 7, 11, 15, 30};
    static constexpr int kMeldCounts[] = {0, 2, 4, 10};
    static constexpr int kDeckCards = 108;
    RandomTableOptions o;
    o.seed = seed;
    o.players = 2 + static_cast<int>(seed % 5);
    o.handCards = kHandSizes[seed % 6];
    o.melds = kMeldCounts[(seed / 6) % 4];
    // The deck holds 108 cards: a table that would need more gets fewer seats and melds.
    while (cardsNeeded(o) > kDeckCards && o.melds > 0)
        --o.melds;
    while (cardsNeeded(o) > kDeckCards && o.players > 2)
        --o.players;
    o.player = 1 + static_cast<int>(seed % static_cast<std::uint64_t>(o.players - 1));
    return o;
}

inline GameState tableFor(std::uint64_t seed) {
    GameState g = makeRandomTable(optionsFor(seed));
    g.settings.exactSevenRidavez = seed % 3 == 0 ? kTrue : kFalse;
    g.settings.mustAskPartner = seed % 4 == 1 ? kTrue : kFalse;
    g.settings.ridavezsToGoOut = 1 + static_cast<int>(seed % 2);
    // Some partnerships still have their first meld to make.
    if (seed % 5 == 2) g.teams.teamHasMelded[teamOf(g.currentPlayer)] = 0;
    return g;
}

}  // namespace ridavez::testing
