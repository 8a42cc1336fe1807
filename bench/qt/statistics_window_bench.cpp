// Opening the statistics window over a long record (reading the history file, working out
// the summary, drawing the charts) and adding a hand to it. Run offscreen:
//   QT_QPA_PLATFORM=offscreen build/bench/statistics_bench

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "history_fixture.h"
#include "shell/qt/statistics_window.h"

namespace {

void openWindow(benchmark::State& state) {
    QTemporaryDir folder;
    const int hands = static_cast<int>(state.range(0));
    constexpr int kHandsPerGame = 8;
    const auto file = ridavez::testing::writeFixtureHistory(
        std::filesystem::path(folder.path().toStdString()) / "history.jsonl", hands / kHandsPerGame,
        kHandsPerGame, true);
    for (auto _ : state) {
        ridavez::StatisticsWindow window(file, 1.0, nullptr);
        window.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.games().size());
    }
    state.counters["hands"] = hands;
}
BENCHMARK(openWindow)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The end of a hand over a long record: the file is read and checked, and written again
// whole beside itself before it replaces the old one.
void addHand(benchmark::State& state) {
    QTemporaryDir folder;
    const int hands = static_cast<int>(state.range(0));
    const auto file = ridavez::testing::writeFixtureHistory(
        std::filesystem::path(folder.path().toStdString()) / "history.jsonl", hands / 8, 8, true);
    const ridavez::HandHistory hand = ridavez::testing::fixtureHand(1, 1, 0, 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(ridavez::appendHistory(file, hand).written);
}
BENCHMARK(addHand)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
