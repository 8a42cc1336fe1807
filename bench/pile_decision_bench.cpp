// How long a computer seat takes to decide on a 30-card discard pile. The decision runs up
// to four trials on the live table; the worst case is a partnership still needing its
// first meld, whose upcard trial falls short and goes on to the whole-pile trial, twice
// (once to decide, once for the plan it takes).

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <vector>

#include "computer/pile_decision.h"
#include "model/hands.h"
#include "model/headless_port.h"
#include "model/meld_record.h"
#include "model/table_state.h"
#include "test_game.h"

namespace ridavez {
namespace {

constexpr int kPlayer = 1;
constexpr int kPileCards = 30;
constexpr int kFirstMeldTarget = 120;

constexpr CardCode c(int rank, int suit, int pack = 0) {
    return makeCode(rank, suit, pack);
}

// Thirty cards under a king: every rank but threes, from both packs, no wild card.
void fillPile(GameState& g) {
    std::vector<CardCode> pile{c(kKingRank, 3)};
    for (int pack = 0; static_cast<int>(pile.size()) < kPileCards; pack = 1 - pack) {
        for (int rank = 4; rank <= 12 && static_cast<int>(pile.size()) < kPileCards; ++rank)
            pile.push_back(c(rank, 1 + (rank + pack) % 4, pack));
    }
    g.deck.discardTop = g.deck.deckSize - kPileCards + 1;
    for (int i = 0; i < kPileCards; ++i)
        g.deck.deckArray[g.deck.discardTop + i] = pile[static_cast<size_t>(i)];
}

GameState pileTable(bool melded) {
    GameState g = testing::makeGame(4, 11);
    g.currentPlayer = kPlayer;
    g.deck.stockCount = 30;
    g.teams.firstMeldTarget = {kFirstMeldTarget, kFirstMeldTarget};
    for (int seat = 2; seat <= 4; ++seat) {
        for (int slot = 1; slot <= 11; ++slot)
            setHandCard(g, seat, slot, c(4 + slot % 5, 1, 1));
    }
    testing::giveHand(g, kPlayer,
                      {c(kKingRank, 1), c(kKingRank, 2), c(12, 1), c(12, 2), kFirstJokerBase,
                       c(5, 1), c(6, 2), c(7, 3), c(9, 4), c(10, 1), c(11, 2)});
    if (melded) {
        testing::addMeld(g, 0, {c(9, 1, 1), c(9, 2, 1), c(9, 3, 1)});
        teamRidavezStatus(g, kPlayer);
    }
    g.turn.pileFrozen = kTrue;
    fillPile(g);
    return g;
}

void decide(benchmark::State& state, bool melded) {
    GameState g = pileTable(melded);
    HeadlessPort port;
    PilePlan plan;
    for (auto _ : state) {
        g.turn.goOutPermission = 0;
        g.turn.pileNeedsWild = 0;
        benchmark::DoNotOptimize(decideTakePile(g, port, kPlayer, plan));
    }
    if (plan.pointsGained == 0 && !melded) state.SkipWithError("the pile was not taken");
}

void BM_PileDecisionFirstMeldWholePile(benchmark::State& state) {
    decide(state, false);
}
void BM_PileDecisionMeldedPartnership(benchmark::State& state) {
    decide(state, true);
}

BENCHMARK(BM_PileDecisionFirstMeldWholePile)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PileDecisionMeldedPartnership)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace ridavez
