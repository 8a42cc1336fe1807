/*
 * Works out whether a seat may take the discard pile and on what terms, by scanning deckArray from
 * discardTop, the upcard, to deckSize. computePileFrozen stores its verdict in g.turn.pileFrozen,
 * which naturalPairNeeded and through it checkFilledRidavezOnPickup read, so it has to run for the
 * seat before either is asked. The card counts are taken afresh on each call.
 */
#include "model/pile_facts.h"

#include "model/hands.h"
#include "model/meld_record.h"
#include "model/table_state.h"

namespace ridavez {

namespace {

// Under exact-seven a meld of five or six cards may take the pile only when the cards in
// reach would finish it and start another meld of the rank.
constexpr int kCardsToFinishAndStartMeld = 10;
constexpr int kFinishingMeldMin = 5;
constexpr int kFinishingMeldMax = 6;

// An empty pile, with discardTop past deckSize, skips the loop and gives false.
bool pileHoldsWildOrRedThreeCard(const GameState& g) {
    for (int p = g.deck.discardTop; p <= g.deck.deckSize; ++p) {
        const CardCode code = g.deck.deckArray[p];
        if (isWild(code) || isRedThree(code)) return true;
    }
    return false;
}

int pileCountWhere(const GameState& g, bool (*match)(CardCode, int), int rank) {
    int count = 0;
    for (int p = g.deck.discardTop; p <= g.deck.deckSize; ++p) {
        if (match(g.deck.deckArray[p], rank)) ++count;
    }
    return count;
}

bool hasRank(CardCode code, int rank) {
    return rankOf(code) == rank;
}
bool isWildCode(CardCode code, int) {
    return isWild(code);
}

int handCountWhere(const GameState& g, int seat, bool (*match)(CardCode, int), int rank) {
    int count = 0;
    for (int slot = 1; slot <= g.hands.handCapacity; ++slot) {
        if (slotHoldsCard(g, seat, slot) && match(handCode(g, seat, slot), rank)) ++count;
    }
    return count;
}

}  // namespace

void computePileFrozen(GameState& g, int seat) {
    const bool noMeld = teamRidavezStatus(g, seat) == 0;
    g.turn.pileFrozen = noMeld || pileHoldsWildOrRedThreeCard(g) ? kTrue : kFalse;
}

bool naturalPairNeeded(const GameState& g) {
    return g.turn.pileFrozen == kTrue || g.settings.twoNaturalsAlways != 0;
}

int pileCardsOfRank(const GameState& g, int rank) {
    return pileCountWhere(g, hasRank, rank);
}

int checkFilledRidavezOnPickup(GameState& g, int seat) {
    if (g.settings.exactSevenRidavez == 0 || !naturalPairNeeded(g)) return kTrue;
    const int rank = cardRank(g, g.deck.discardTop);
    const int team = teamOf(seat);
    for (int meld = 1; meld <= g.meldCount; ++meld) {
        if (!meldBelongsTo(g.meldRecords[meld], team)) continue;
        const MeldInfo info = parseMeld(g, meld);
        if (info.meldRank != rank) continue;
        if (info.cardCount == kRidavezSize) return kFalse;
        // Melds below five cards decide nothing: the search goes on, and the take is allowed if no
        // later meld of the rank refuses it.
        if (info.cardCount >= kFinishingMeldMin && info.cardCount <= kFinishingMeldMax) {
            // Wild cards count towards the supply, and the upcard is already in the pile's count.
            // A meld of five needs 10 - 5 = 5 cards, two to reach seven and three for the new
            // meld; a meld of six needs 4.
            const int supply =
                handCountWhere(g, seat, hasRank, rank) + pileCountWhere(g, hasRank, rank) +
                handCountWhere(g, seat, isWildCode, 0) + pileCountWhere(g, isWildCode, 0);
            return supply >= kCardsToFinishAndStartMeld - info.cardCount ? kTrue : kFalse;
        }
    }
    return kTrue;
}

}  // namespace ridavez
