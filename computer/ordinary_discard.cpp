/*
 * Picks a discard by trying four passes in turn under each filter setting, strictest first, so a
 * card found by an earlier pass or a stricter setting wins over a cheaper one that would turn up
 * later. Each pass reads the same candidate list without changing it and answers with a slot; 0
 * means nothing suitable and sends control on to the next pass, so a real slot must not be 0. When
 * all settings fail, the last resort drops the filters and the meld tests, and only there can a
 * wild card be chosen.
 */
#include "computer/ordinary_discard.h"

#include <array>
#include <climits>
#include <optional>

#include "model/meld_record.h"
#include "model/table_state.h"

namespace ridavez {

namespace {

// A count of natural cards, not a rank.
constexpr int kPairRank = 2;
// Either bonus lifts a score above kLoneCardCount, so passThree cannot settle on such a card as
// its best: 1 + 20 and 1 + 10 both miss the limit of 1.
constexpr int kSetBonus = 20;
constexpr int kPairAndWildBonus = 10;
// Passes 1 and 3 take their best card only when it has at most one companion of its rank.
constexpr int kLoneCardCount = 1;
// The test against this is a strict greater-than, so a meld needs at least seven cards to count in
// passFour.
constexpr int kFullMeld = 6;

struct Filters {
    bool keepSets;   // A: no card of a natural set of the hand
    bool keepPairs;  // B: no card the next player holds two of
};

// Both on, then B off, then A off with B on, then both off.
constexpr std::array<Filters, 4> kRelaxations{
    {{true, true}, {true, false}, {false, true}, {false, false}}};

// The natural test holds under all four settings; only the other two can be switched off.
bool passesFilters(const DiscardCandidate& c, Filters f) {
    return c.natural && !(f.keepSets && c.setMember) && !(f.keepPairs && !c.safe);
}

bool eligible(const DiscardCandidate& c, Filters f) {
    return passesFilters(c, f) && c.fitsNoMeld();
}

// Keeps the lowest value seen; the first card wins ties.
struct Lowest {
    std::optional<DiscardCandidate> card;

    void offer(const DiscardCandidate& c) {
        if (!card || c.value < card->value) card = c;
    }
    int slot() const { return card ? card->slot : 0; }
};

// Skips set members even when keepSets is off. The lowest sameRankCount wins and value only breaks
// ties; if that lowest count is 2, the pass gives up.
int passOne(const std::vector<DiscardCandidate>& hand, Filters f) {
    const DiscardCandidate* best = nullptr;
    for (const DiscardCandidate& c : hand) {
        if (!eligible(c, f) || c.setMember || c.pileHasPair) continue;
        if (best == nullptr || c.sameRankCount < best->sameRankCount ||
            (c.sameRankCount == best->sameRankCount && c.value < best->value)) {
            best = &c;
        }
    }
    return best != nullptr && best->sameRankCount <= kLoneCardCount ? best->slot : 0;
}

// A recently refused card ends the search at once, whatever its value or pileHasPair.
int passTwo(const std::vector<DiscardCandidate>& hand, Filters f) {
    Lowest lowest;
    for (const DiscardCandidate& c : hand) {
        if (!eligible(c, f)) continue;
        if (c.recentlyRefused) return c.slot;
        if (!c.pileHasPair) lowest.offer(c);
    }
    return lowest.slot();
}

int passThreeScore(const DiscardCandidate& c, const std::vector<DiscardCandidate>& hand,
                   bool handHasWild) {
    int naturals = 0;
    for (const DiscardCandidate& other : hand) {
        if (other.rank == c.rank) ++naturals;
    }
    if (naturals >= kMinMeldSize) return c.sameRankCount + kSetBonus;
    if (naturals == kPairRank && handHasWild) return c.sameRankCount + kPairAndWildBonus;
    return c.sameRankCount;
}

// Reached only when every eligible card has pileHasPair set, since passTwo would have returned any
// other.
int passThree(const std::vector<DiscardCandidate>& hand, Filters f) {
    bool handHasWild = false;
    for (const DiscardCandidate& c : hand)
        handHasWild = handHasWild || !c.natural;
    int bestScore = INT_MAX;
    const DiscardCandidate* best = nullptr;
    for (const DiscardCandidate& c : hand) {
        if (!eligible(c, f)) continue;
        const int score = passThreeScore(c, hand, handHasWild);
        if (c.recentlyRefused && score <= bestScore) return c.slot;
        if (best == nullptr || score < bestScore || (score == bestScore && c.value < best->value)) {
            best = &c;
            bestScore = score;
        }
    }
    return best != nullptr && bestScore <= kLoneCardCount ? best->slot : 0;
}

// Has no lone-card limit, so it can take what passThree turned down. A card that fits a meld is
// used only when no free card passes the filters.
int passFour(const GameState& g, const std::vector<DiscardCandidate>& hand, Filters f) {
    Lowest free;
    Lowest onFullMeld;
    for (const DiscardCandidate& c : hand) {
        if (!passesFilters(c, f)) continue;
        if (c.fitsNoMeld()) {
            if (c.recentlyRefused) return c.slot;
            free.offer(c);
        } else if (c.ownMeld != 0 && parseMeld(g, c.ownMeld).cardCount > kFullMeld) {
            onFullMeld.offer(c);
        }
    }
    return free.slot() != 0 ? free.slot() : onFullMeld.slot();
}

// Falls back on the first entry only when the hand holds no natural card.
int lastResort(const std::vector<DiscardCandidate>& hand) {
    Lowest lowest;
    for (const DiscardCandidate& c : hand) {
        if (!c.natural) continue;
        if (c.recentlyRefused) return c.slot;
        lowest.offer(c);
    }
    if (lowest.slot() != 0) return lowest.slot();
    return hand.empty() ? 0 : hand.front().slot;
}

}  // namespace

int ordinaryDiscard(const GameState& g, const std::vector<DiscardCandidate>& hand) {
    for (Filters f : kRelaxations) {
        if (const int slot = passOne(hand, f); slot != 0) return slot;
        if (const int slot = passTwo(hand, f); slot != 0) return slot;
        if (const int slot = passThree(hand, f); slot != 0) return slot;
        if (const int slot = passFour(g, hand, f); slot != 0) return slot;
    }
    return lastResort(hand);
}

}  // namespace ridavez
