/*
 * Walks the play record backwards from its newest entry to find the ranks the next player turned
 * down, either by discarding such a card or by drawing from the stock when a discard lay before
 * the draw. forEachRefusal does the walk and hands each rank to a callback: recentlyRefused stops
 * at the first match, recentlyRefusedRanks collects them all. The record is only read.
 */
#include "computer/recently_refused.h"

#include "computer/discard_facts.h"
#include "model/play_record.h"
#include "model/table_state.h"

namespace ridavez {

namespace {

// How far back the next player's moves count: this many, less the play style.
constexpr int kRefusalMemory = 6;
constexpr int kJokerSpritesPerPack = 2;
constexpr int kNaturalSpritesPerPack = kCardsPerPack;
// Within a suit's run of sprites the ace sits last, after the deuce .. king.
constexpr int kAceSpriteInSuit = kRanksPerSuit;

int entryField(const GameState& g, int row, int entry) {
    return g.record.playRecord(row, entry);
}

bool isMoveOf(const GameState& g, int entry, int seat) {
    return placeKind(entryField(g, kRowDestination, entry)) == seat ||
           placeKind(entryField(g, kRowSource, entry)) == seat;
}

bool isDiscard(const GameState& g, int entry) {
    return placeKind(entryField(g, kRowDestination, entry)) == kPlaceDiscardPile;
}

bool isStockDrawOf(const GameState& g, int entry, int seat) {
    return placeKind(entryField(g, kRowSource, entry)) == kPlaceStockpile &&
           placeKind(entryField(g, kRowDestination, entry)) == seat;
}

int spriteRankAt(const GameState& g, int entry) {
    return rankOfSprite(g, entryField(g, kRowSprite, entry));
}

// The discard the seat's draws (one, or two with drawTwo) answered: the entry before them.
int discardBeforeDraws(const GameState& g, int drawEntry, int seat) {
    int entry = drawEntry - 1;
    // With a discard at entry 7 and the seat's draws at 8 and 9, both draws lead back to 7. Any
    // other entry before them gives 0.
    while (entry >= 1 && isStockDrawOf(g, entry, seat))
        --entry;
    return entry >= 1 && isDiscard(g, entry) ? entry : 0;
}

}  // namespace

int rankOfSprite(const GameState& g, int sprite) {
    const int packSize = kNaturalSpritesPerPack + kJokerSpritesPerPack * g.settings.jokersInUse;
    if (sprite < 1 || sprite > g.deck.deckSize || packSize <= 0) return 0;
    // Shifting to zero-based and back keeps a pack's last sprite at packSize instead of 0.
    const int inPack = (sprite - 1) % packSize + 1;
    if (inPack > kNaturalSpritesPerPack) return kWildRank;
    const int inSuit = (inPack - 1) % kRanksPerSuit + 1;
    // The first sprite of a suit gives rank 2, the last one the ace.
    const int rank = inSuit == kAceSpriteInSuit ? kAceRank : inSuit + 1;
    const int wildRank = g.settings.acesWild != 0 ? kAceRank : kDeuceRank;
    // Either aces or deuces are wild, not both, and they share kWildRank with the jokers, so
    // callers must ask for wild cards by that rank.
    return rank == wildRank ? kWildRank : rank;
}

namespace {

// Calls refused(rank) for each rank the next player turned down, newest first, while it
// gives true.
template <typename Refused>
void forEachRefusal(const GameState& g, int player, Refused refused) {
    const int next = nextPlayerOf(g, player);
    // A play style of 2 leaves 4 moves; 6 or more leaves none and the loop does not run.
    const int memory = kRefusalMemory - g.settings.playStyle;
    int seen = 0;
    for (int entry = g.record.cardsPlayedCounter; entry >= 1 && seen < memory; --entry) {
        if (!isMoveOf(g, entry, next)) continue;
        // Every entry that moves a card to or from the next player uses up memory, even when it
        // shows no refusal; a two-card draw uses two.
        ++seen;
        if (isDiscard(g, entry) && placeKind(entryField(g, kRowSource, entry)) == next) {
            if (!refused(spriteRankAt(g, entry))) return;
            continue;
        }
        if (isStockDrawOf(g, entry, next)) {
            const int declined = discardBeforeDraws(g, entry, next);
            if (declined != 0 && !refused(spriteRankAt(g, declined))) return;
        }
    }
}

}  // namespace

bool recentlyRefused(const GameState& g, int player, int rank) {
    bool found = false;
    forEachRefusal(g, player, [&](int refusedRank) {
        found = refusedRank == rank;
        return !found;
    });
    return found;
}

RefusedRanks recentlyRefusedRanks(const GameState& g, int player) {
    RefusedRanks ranks;
    forEachRefusal(g, player, [&](int refusedRank) {
        // Rank 0, given for a sprite outside the deck, passes this check and marks index 0.
        if (refusedRank >= 0 && refusedRank <= kWildRank) ranks.refused[refusedRank] = true;
        return true;
    });
    return ranks;
}

}  // namespace ridavez
