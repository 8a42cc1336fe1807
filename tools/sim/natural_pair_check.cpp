/*
 * Checks that a computer seat which took a pile needing a natural pair laid at least three natural
 * cards of the upcard's rank. The partnership's melded cards of that rank are noted at the start
 * of the turn and compared with those at its end. Call turnStarted, then afterMove following each
 * move, then turnEnded, which returns the problem or an empty string.
 */
#include "natural_pair_check.h"

#include "model/meld_record.h"
#include "model/table_state.h"

namespace ridavez::sim {

namespace {

constexpr int kUpcardAndPair = 3;

std::set<CardCode> meldedOfRank(const GameState& g, int team, int rank) {
    std::set<CardCode> codes;
    for (int meld = 1; meld <= g.meldCount; ++meld) {
        for (const MeldEntry& entry : meldEntries(g.meldRecords[meld])) {
            // Wild cards standing in for the rank are left out.
            if (entry.team == team && !entry.isSubstitute() && rankOf(entry.code) == rank)
                codes.insert(entry.code);
        }
    }
    return codes;
}

}  // namespace

void NaturalPairCheck::turnStarted(const GameState& g) {
    seat_ = g.currentPlayer;
    upcard_ = g.deck.discardEmpty() ? 0 : g.deck.deckArray[g.deck.discardTop];
    pairNeeded_ = false;
    meldedBefore_.clear();
    if (upcard_ != 0) meldedBefore_ = meldedOfRank(g, teamOf(seat_), rankOf(upcard_));
}

// Only taking the pile empties it in a computer seat's turn; the pile's freezing for the
// turn is known by then.
void NaturalPairCheck::afterMove(const GameState& g) {
    if (upcard_ == 0 || !g.deck.discardEmpty()) return;
    pairNeeded_ = g.turn.pileFrozen != 0 || g.settings.twoNaturalsAlways != 0;
}

std::string NaturalPairCheck::turnEnded(const GameState& g) const {
    if (isHuman(g, seat_) || !pairNeeded_) return {};
    int laid = 0;
    // Cards melded in earlier turns don't count: two before and five now means three laid, which
    // passes.
    for (const CardCode code : meldedOfRank(g, teamOf(seat_), rankOf(upcard_))) {
        if (meldedBefore_.count(code) == 0) ++laid;
    }
    if (laid >= kUpcardAndPair) return {};
    return "seat " + std::to_string(seat_) + " took a pile that needed a natural pair and laid " +
           std::to_string(laid) + " cards of the upcard's rank (" + std::to_string(upcard_) + ")";
}

}  // namespace ridavez::sim
