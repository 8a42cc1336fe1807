/*
 * Answers questions about a hand or the discard pile by scanning the table state, which it leaves
 * unchanged. Hand slots count from 1, so a slot result of 0 means that no card was found. Wild
 * cards share one rank, and the suit tells jokers from the others.
 */
#include "computer/hand_evaluation.h"

#include "model/hands.h"
#include "model/table_state.h"

namespace ridavez {

namespace {

// An ace outranks the king when the best card of a hand is looked for.
constexpr int kAceRankingValue = 20;
// A trace keeps rank * 10 + suit in handSuit; a live suit digit is below this.
constexpr int kTraceBase = 10;

int rankingValue(int rank) {
    return rank == kAceRank ? kAceRankingValue : rank;
}

bool isJokerSlot(const GameState& g, int player, int slot) {
    return g.hands.handSuit(slot, player) >= kFirstJokerSuit;
}

}  // namespace

// The rank comes from the caller and only the suit from the slot, so a card already lifted from
// the hand can still be valued: a trace of 32 yields suit 2.
int cardPointsAsRank(const GameState& g, int rank, int player, int slot) {
    if (slot < 1 || slot > g.hands.handCapacity) return 0;
    const int suit = g.hands.handSuit(slot, player);
    return meldCardPoints(rank, suit >= kTraceBase ? suit % kTraceBase : suit);
}

// The count runs on from the first pass into the second. With a joker in slot 2, other wild cards
// in slots 5 and 7, and jokersFirst off, n = 2 gives slot 7 and n = 3 gives slot 2; n = 4 gives 0.
int nthWildSlot(const GameState& g, int player, int n, int jokersFirst) {
    if (n < 1) return 0;
    const bool jokersPass[2] = {jokersFirst != kFalse, jokersFirst == kFalse};
    int seen = 0;
    for (const bool jokers : jokersPass) {
        for (int slot = 1; slot <= g.hands.handCapacity; ++slot) {
            if (g.hands.handRank(slot, player) != kWildRank) continue;
            if (isJokerSlot(g, player, slot) != jokers) continue;
            if (++seen == n) return slot;
        }
    }
    return 0;
}

namespace {

// highestCardSlot over the slots `forEachSlot` visits in ascending order.
template <typename ForEachSlot>
int highestCardSlotOf(const GameState& g, int player, int allowWild, ForEachSlot forEachSlot) {
    int best = 0;
    int bestValue = 0;
    int firstDeuce = 0;
    int firstJoker = 0;
    forEachSlot([&](int slot) {
        const int rank = g.hands.handRank(slot, player);
        if (rank == 0) return;
        if (isWildRank(rank)) {
            int& first = isJokerSlot(g, player, slot) ? firstJoker : firstDeuce;
            if (first == 0) first = slot;
            return;
        }
        // Strictly greater, so among equal ranks the slot visited first wins.
        if (rankingValue(rank) > bestValue) {
            best = slot;
            bestValue = rankingValue(rank);
        }
    });
    // A wild card is returned only when there is no natural card and allowWild is exactly 1.
    if (best != 0 || allowWild != 1) return best;
    // nthWildSlot(g, player, 1, kFalse): the other wild cards before jokers.
    return firstDeuce != 0 ? firstDeuce : firstJoker;
}

}  // namespace

int highestCardSlot(const GameState& g, int player, int allowWild) {
    return highestCardSlotOf(g, player, allowWild, [&](auto visit) {
        for (int slot = 1; slot <= g.hands.handCapacity; ++slot)
            visit(slot);
    });
}

// The slots must be valid and in ascending order, or ties and the choice of wild card could differ
// from the whole-hand scan.
int highestCardSlot(const GameState& g, int player, int allowWild, std::span<const int> slots) {
    return highestCardSlotOf(g, player, allowWild, [&](auto visit) {
        for (const int slot : slots)
            visit(slot);
    });
}

// The pile occupies the positions from discardTop through deckSize; with discardTop past deckSize
// nothing is read and the answer is kFalse.
int pileHoldsWildOrRedThree(const GameState& g) {
    for (int position = g.deck.discardTop; position <= g.deck.deckSize; ++position) {
        const int rank = cardRank(g, position);
        if (isWildRank(rank) || isRedThree(rank, cardSuit(g, position))) return kTrue;
    }
    return kFalse;
}

}  // namespace ridavez
