// Whole hands through the rollout engine, from the deal to the end, on one core: the rate the
// Expert's thinking rests on (the goal is 10,000 hands a second or more).

#include <benchmark/benchmark.h>

#include <vector>

#include "expert/lean_table.h"
#include "expert/rollout.h"
#include "model/hands.h"
#include "model/settings.h"

namespace ridavez::expert {
namespace {

void wholeHands(benchmark::State& state) {
    Settings settings;
    settings.playerCount = static_cast<int>(state.range(0));
    std::vector<Kind> cards;
    for (const CardCode code : deckCards(settings))
        cards.push_back(static_cast<Kind>(kindOf(code)));
    LeanRandom random(1);
    LeanTable t;
    t.rules.players = settings.playerCount;
    t.firstMeldTarget = {50, 50};
    long long turns = 0;
    long long wentOut = 0;
    int dealer = 1;
    for (auto _ : state) {
        dealLeanHand(t, cards, settings.cardsDealt, dealer, random);
        dealer = leanNextSeat(dealer, settings.playerCount);
        for (int turn = 0; turn < kLeanMaxTurns && !t.ended; ++turn, ++turns)
            playLeanTurn(t);
        benchmark::DoNotOptimize(scoreLeanHand(t));
        wentOut += t.hands[static_cast<size_t>(t.lastPlayer)].cards == 0 ? 1 : 0;
    }
    const double hands = static_cast<double>(state.iterations());
    state.counters["turns/hand"] = static_cast<double>(turns) / hands;
    state.counters["went out"] = static_cast<double>(wentOut) / hands;
    state.counters["hands/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(wholeHands)->Arg(2)->Arg(4)->Arg(6);

}  // namespace
}  // namespace ridavez::expert
