// The discard choice on realistic mid-hand tables: 11, 15 and 30 cards in the hand, 4 and
// 10 melds on the table, a dozen cards in the discard pile, the last rounds in the play
// record. Each run cycles through many seeded tables so no single hand decides the time.

#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "computer/discard_choice.h"
#include "model/table_state.h"
#include "random_table.h"

namespace ridavez {
namespace {

constexpr int kTablesPerCase = 64;
constexpr int kPileCards = 12;

std::vector<GameState> tables(int handCards, int melds) {
    std::vector<GameState> all;
    for (int k = 0; k < kTablesPerCase; ++k) {
        testing::RandomTableOptions o;
        o.seed = static_cast<std::uint64_t>(k) + 1;
        o.handCards = handCards;
        o.melds = melds;
        o.pileCards = kPileCards;
        all.push_back(testing::makeRandomTable(o));
    }
    return all;
}

void BM_ChooseDiscard(benchmark::State& state) {
    const std::vector<GameState> all =
        tables(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    size_t k = 0;
    for (auto _ : state) {
        const GameState& g = all[k];
        benchmark::DoNotOptimize(chooseDiscard(g, g.currentPlayer));
        k = (k + 1) % all.size();
    }
}

BENCHMARK(BM_ChooseDiscard)
    ->ArgNames({"cards", "melds"})
    ->ArgsProduct({{11, 15, 30}, {4, 10}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ridavez
