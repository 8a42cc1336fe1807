#include "computer/discard_facts.h"

#include <algorithm>
#include <array>
#include <optional>

#include "computer/hand_evaluation.h"
#include "computer/recently_refused.h"
#include "computer/record_facts_cache.h"
#include "model/hands.h"
#include "model/table_state.h"

namespace ridavez {

namespace {

// The next player may take the pile with two natural cards of the upcard's rank.
constexpr int kCardsToTakePile = 2;
constexpr int kCardsForSet = 3;
constexpr int kKnownCardRankFactor = 10;

}  // namespace

int nextPlayerOf(const GameState& g, int player) {
    return nextSeat(player, g.playerCount);
}

int opponentTeamOf(int player) {
    return 1 - teamOf(player);
}

bool isNaturalSlot(const GameState& g, int player, int slot) {
    const int rank = g.hands.handRank(slot, player);
    return rank != 0 && !isWildRank(rank);
}

bool isWildSlot(const GameState& g, int player, int slot) {
    return isWildRank(g.hands.handRank(slot, player));
}

bool isBlackThreeSlot(const GameState& g, int player, int slot) {
    return isBlackThree(g.hands.handRank(slot, player), g.hands.handSuit(slot, player));
}

bool setMember(const GameState& g, int player, int slot) {
    const int rank = g.hands.handRank(slot, player);
    if (rank == kThreeRank) return false;
    return naturalsOfRank(g, player, rank) >= kCardsForSet;
}

int nextHolds(const GameState& g, int player, int rank) {
    const int next = nextPlayerOf(g, player);
    const Grid<int>& known = g.hands.knownCards;
    int count = 0;
    for (int cell = 1; cell <= known.rows(); ++cell) {
        const int value = known(cell, next);
        if (value != 0 && value / kKnownCardRankFactor == rank) ++count;
    }
    return count;
}

bool isSafeDiscard(const GameState& g, int player, int slot) {
    return nextHolds(g, player, g.hands.handRank(slot, player)) < kCardsToTakePile;
}

int opponentMeld(const GameState& g, int player, int slot) {
    return findMeldForCard(g, player, slot, opponentTeamOf(player));
}

int ownMeld(const GameState& g, int player, int slot) {
    return findMeldForCard(g, player, slot, teamOf(player));
}

bool pileHasPair(const GameState& g, int player, int slot) {
    const int rank = g.hands.handRank(slot, player);
    int count = 0;
    for (int position = g.deck.discardTop; position <= g.deck.deckSize; ++position) {
        if (cardRank(g, position) == rank) ++count;
    }
    return count >= kCardsToTakePile;
}

int sameRankCount(const GameState& g, int player, int slot) {
    const int rank = g.hands.handRank(slot, player);
    if (rank == 0) return 0;
    int count = 0;
    for (int other = 1; other <= g.hands.handCapacity; ++other) {
        if (other != slot && g.hands.handRank(other, player) == rank) ++count;
    }
    return count;
}

namespace {

// The hand's cards: their slots in order with their ranks, and how many of each rank.
struct HandRanks {
    std::array<int, kWildRank + 1> count{};
    std::array<int, kMaxHandCapacity> slots;  // the first `cards` are the hand's
    std::array<int, kMaxHandCapacity> ranks;
    int cards = 0;

    bool counts(int rank) const { return rank > 0 && rank <= kWildRank; }
    int cardsOf(int rank) const { return count[static_cast<size_t>(rank)]; }
};

// The next player's known cards and the discard pile, counted by rank in one pass each.
struct RankCounts {
    std::array<int, kWildRank + 1> nextHolds{};
    std::array<int, kWildRank + 1> inPile{};

    static bool counts(int rank) { return rank >= 0 && rank <= kWildRank; }
};

RankCounts rankCountsOf(const GameState& g, int player) {
    RankCounts counts;
    const int next = nextPlayerOf(g, player);
    const Grid<int>& known = g.hands.knownCards;
    for (int cell = 1; cell <= known.rows(); ++cell) {
        const int value = known(cell, next);
        if (value == 0) continue;
        const int rank = value / kKnownCardRankFactor;
        if (RankCounts::counts(rank)) ++counts.nextHolds[static_cast<size_t>(rank)];
    }
    for (int position = g.deck.discardTop; position <= g.deck.deckSize; ++position) {
        const int rank = cardRank(g, position);
        if (RankCounts::counts(rank)) ++counts.inPile[static_cast<size_t>(rank)];
    }
    return counts;
}

// One pass down the seat's column finds the hand's cards for every later question.
HandRanks handRanksOf(const GameState& g, int player) {
    HandRanks held;
    const int* ranks = g.hands.handRank.columnData(player);
    const size_t stride = g.hands.handRank.rowStride();
    const int capacity = std::min(g.hands.handCapacity, kMaxHandCapacity);
    for (int slot = 1; slot <= capacity; ++slot) {
        const int rank = ranks[static_cast<size_t>(slot) * stride];
        if (rank == 0) continue;
        held.slots[static_cast<size_t>(held.cards)] = slot;
        held.ranks[static_cast<size_t>(held.cards)] = rank;
        ++held.cards;
        if (held.counts(rank)) ++held.count[static_cast<size_t>(rank)];
    }
    return held;
}

}  // namespace

std::vector<DiscardCandidate> describeHand(const GameState& g, int player, RecordFactsCache* facts,
                                           WildMelds wildMelds) {
    // The table stands still while the hand is described: the records' ranks are read once
    // for all the natural cards and both partnerships.
    NaturalMelds naturalMelds(g, facts);
    // So are the hand's cards of each rank, for the set and same-rank questions.
    const HandRanks held = handRanksOf(g, player);
    // And the ranks the next player turned down lately, holds, and the pile holds.
    const RefusedRanks refused =
        facts != nullptr ? facts->refusedRanks(g, player) : recentlyRefusedRanks(g, player);
    const RankCounts rankCounts = rankCountsOf(g, player);
    const auto describe = [&](int slot, int rank) {
        DiscardCandidate c;
        c.rank = rank;
        c.natural = !isWildRank(rank);
        const bool counted = held.counts(rank);
        c.setMember = counted
                          ? rank != kThreeRank && c.natural && held.cardsOf(rank) >= kCardsForSet
                          : setMember(g, player, slot);
        const bool rankCounted = RankCounts::counts(rank);
        c.safe = rankCounted ? rankCounts.nextHolds[static_cast<size_t>(rank)] < kCardsToTakePile
                             : isSafeDiscard(g, player, slot);
        if (c.natural) {
            c.ownMeld = naturalMelds.meldFor(rank, teamOf(player));
            c.opponentMeld = naturalMelds.meldFor(rank, opponentTeamOf(player));
        } else if (wildMelds == WildMelds::found) {
            c.ownMeld = findMeldForWild(g, player, teamOf(player), held.count, facts);
            c.opponentMeld = findMeldForWild(g, player, opponentTeamOf(player), held.count, facts);
        }
        c.pileHasPair = rankCounted
                            ? rankCounts.inPile[static_cast<size_t>(rank)] >= kCardsToTakePile
                            : pileHasPair(g, player, slot);
        // The slot holds a card of the rank; the others are the rest of that rank.
        c.sameRankCount = counted ? held.cardsOf(rank) - 1 : sameRankCount(g, player, slot);
        c.recentlyRefused = c.natural && refused.has(rank);
        return c;
    };
    // Everything but the value depends on the card's rank alone (a wild card's meld on
    // the hand as a whole), so each rank is looked at once.
    std::array<std::optional<DiscardCandidate>, kWildRank + 1> byRank;
    std::vector<DiscardCandidate> hand;
    hand.reserve(static_cast<size_t>(held.cards));
    for (int i = 0; i < held.cards; ++i) {
        const int slot = held.slots[static_cast<size_t>(i)];
        const int rank = held.ranks[static_cast<size_t>(i)];
        DiscardCandidate c;
        if (rank > 0 && rank <= kWildRank) {
            std::optional<DiscardCandidate>& known = byRank[static_cast<size_t>(rank)];
            if (!known) known = describe(slot, rank);
            c = *known;
        } else {
            c = describe(slot, rank);
        }
        c.slot = slot;
        c.value = handCardPoints(g, player, slot);
        hand.push_back(c);
    }
    return hand;
}

}  // namespace ridavez
