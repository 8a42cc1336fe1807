// How long one planning call takes with its restarts, on realistic mid-hand tables: a
// hand of 11, 15 or 30 cards, 4 or 10 melds on the table. The port's clock is virtual, so
// every call runs all the orderings it may (six unless a perfect plan ends it early):
// the worst case the time budget allows. A hand of 30 cards leaves too few cards of the
// 108 for four seats, so that table has two players and a short discard pile.

#include <benchmark/benchmark.h>

#include <string>

#include "computer/meld_planner.h"
#include "model/hands.h"
#include "model/headless_port.h"
#include "model/table_state.h"
#include "random_table.h"

namespace ridavez {
namespace {

constexpr int kPlanningSeat = 1;
constexpr std::uint64_t kTableSeed = 20261213;
constexpr int kPlayers = 4;
constexpr int kLargestFourSeatHand = 15;
constexpr int kPlayersBesideABigHand = 2;
constexpr int kPileBesideABigHand = 3;

void planMeldsWithRestartsOnMidHandTable(benchmark::State& state) {
    testing::RandomTableOptions options;
    options.seed = kTableSeed;
    options.handCards = static_cast<int>(state.range(0));
    options.melds = static_cast<int>(state.range(1));
    const bool bigHand = options.handCards > kLargestFourSeatHand;
    options.players = bigHand ? kPlayersBesideABigHand : kPlayers;
    options.pileCards = bigHand ? kPileBesideABigHand : options.pileCards;
    options.player = kPlanningSeat;
    GameState g = testing::makeRandomTable(options);
    if (g.deck.stockCount < 1 || g.deck.discardEmpty() || g.meldCount != options.melds ||
        handCount(g, kPlanningSeat) != options.handCards) {
        state.SkipWithError("the deck is too small for this table");
        return;
    }
    const TurnState turn = g.turn;
    const TeamTables teams = g.teams;
    HeadlessPort port;
    int cardsLeft = 0;
    int discardSlot = 0;
    int discardValue = 0;
    std::string plan;
    for (auto _ : state) {
        // A question settled in one call would change the next one; every call starts the
        // same turn.
        g.turn = turn;
        g.teams = teams;
        benchmark::DoNotOptimize(planMeldsWithRestarts(g, port, kPlanningSeat, cardsLeft,
                                                       discardSlot, discardValue, plan));
        port.clearMessages();
    }
}

BENCHMARK(planMeldsWithRestartsOnMidHandTable)
    ->ArgNames({"hand", "melds"})
    ->ArgsProduct({{11, 15, 30}, {4, 10}})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);

}  // namespace
}  // namespace ridavez
