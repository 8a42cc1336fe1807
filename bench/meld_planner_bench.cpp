// How long one planning call takes with its restarts, on realistic mid-hand tables: a
// hand of 11, 15 or 30 cards, 4 or 10 melds on the table. The port's clock is virtual, so
// every call runs all the orderings it may (six unless a perfect plan ends it early):
// the worst case the time budget allows.

#include <benchmark/benchmark.h>

#include <string>

#include "computer/meld_planner.h"
#include "engine/headless_port.h"
#include "engine/table_state.h"
#include "random_table.h"

namespace ridavez {
namespace {

constexpr int kPlanningSeat = 1;
constexpr std::uint64_t kTableSeed = 20261213;

void planMeldsWithRestartsOnMidHandTable(benchmark::State& state) {
    testing::RandomTableOptions options;
    options.seed = kTableSeed;
    options.players = 4;
    options.player = kPlanningSeat;
    options.handCards = static_cast<int>(state.range(0));
    options.melds = static_cast<int>(state.range(1));
    GameState g = testing::makeRandomTable(options);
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
