// How long a card movement takes on a real clock: the pacing is bound to the 20 ms each
// picture stays on screen, not to the machine, so a 21-step movement (the human's cards
// at the default speed) shows 10 pictures in a little over 200 ms.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "model/headless_port.h"
#include "model/table_state.h"
#include "table/card_movement.h"
#include "table/layout_geometry.h"
#include "table/seat_backs.h"
#include "table/sprites.h"
#include "table/window_layout.h"

namespace ridavez {
namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kSteps = 21;
constexpr int kCardSprite = 40;

// The headless port with the machine's clock: sleeps really sleep, and pump() notes every
// movement picture that is on show.
class RealClockPort : public HeadlessPort {
  public:
    std::int64_t tickCount() override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start_).count();
    }
    void pump() override {
        for (int frame = 0; frame <= kMovingFrameCount; ++frame) {
            if (spriteVisible(movingFrameSprite(frame)) && frame != lastFrame_) {
                lastFrame_ = frame;
                ++pictures_;
            }
        }
    }
    void sleepMs(int milliseconds) override {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }
    int takePictures() {
        const int shown = pictures_;
        pictures_ = 0;
        lastFrame_ = -1;
        return shown;
    }

  private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start_ = Clock::now();
    int pictures_ = 0;
    int lastFrame_ = -1;
};

void movementTime(benchmark::State& state) {
    GameState g;
    RealClockPort port;
    setUpNewGame(g);
    g.gameState = GameStateCode::play;
    computeScale(g.layout, 1024 * kTwipsPerPixel, 768 * kTwipsPerPixel, kTwipsPerPixel,
                 kTwipsPerPixel);
    layOutWindow(g, port);
    newbackcolor(g, port);
    std::vector<double> times;
    int pictures = 0;
    bool forward = true;
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        moveCard(g, port, kCardSprite, forward ? 9000 : 600, forward ? 6000 : 600, kSteps);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
                .count();
        times.push_back(ms);
        pictures = port.takePictures();
        forward = !forward;
    }
    std::sort(times.begin(), times.end());
    state.counters["pictures"] = pictures;
    if (times.empty()) return;
    state.counters["fastest_ms"] = times.front();
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["slowest_ms"] = times.back();
}

BENCHMARK(movementTime)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);

}  // namespace
}  // namespace ridavez
