#pragma once

// One decision of the Expert in the making: what the seat may know, the Expert's own
// generator, the sampling budget and the hard cap, and the window served while it thinks.
// Every decision samples tables from the view, plays its candidates forward on the same
// samples and compares them by valueFor.

#include <chrono>
#include <functional>

#include "expert/lean_from_game.h"
#include "expert/lean_random.h"
#include "expert/lean_table.h"

namespace ridavez {
struct GameState;
}

namespace ridavez::expert {

// Called now and then while the Expert thinks, so the window stays responsive.
using KeepAlive = std::function<void()>;

// The hard cap of one decision: sampling stops here whatever the budget asked.
inline constexpr double kThinkingCapSeconds = 0.45;
// Every decision looks at this many sampled tables at least, whatever the clock says.
inline constexpr int kMinSamples = 4;

class Thinking {
  public:
    // Counts the decision and seeds its samples from the Expert's own stream.
    Thinking(GameState& game, int seat, const KeepAlive& keepAlive);
    // Notes the time the decision took, for the simulator's report.
    ~Thinking();
    Thinking(const Thinking&) = delete;
    Thinking& operator=(const Thinking&) = delete;

    const SeatView& view() const { return view_; }
    LeanRandom& random() { return random_; }
    int seat() const { return seat_; }
    int team() const { return leanTeamOf(seat_); }
    // Samples the budget buys for that many candidates, each played out on every sample.
    int samplesFor(int candidates) const;
    // Whether to look at sample number s: within the budget, and within the cap once the
    // minimum is seen. Serves the window when it is due.
    bool moreSamples(int s, int samples);
    // Deals one table the view allows into out.
    void sample(LeanTable& out) { sampleTable(view_, random_, out); }
    // Plays two choices forward on the same sampled tables, each choice finishing its own
    // table (played out, or the hand ended); true when the first does at least as well for
    // the partnership.
    template <typename First, typename Second>
    bool firstDoesAsWell(int samples, First first, Second second);

  private:
    using Clock = std::chrono::steady_clock;
    bool pastCap();

    GameState& g_;
    int seat_;
    const KeepAlive& keepAlive_;
    SeatView view_;
    LeanRandom random_;
    Clock::time_point began_ = Clock::now();
    Clock::time_point served_ = Clock::now();
};

// The partnership's value of a hand played out: its points less the other side's, and the
// game when the totals after the hand end it.
double valueFor(const LeanTable& t, int team);
// Ends the turn in progress, if any, and plays the hand to its end by the default policy.
void playOut(LeanTable& t);

template <typename First, typename Second>
bool Thinking::firstDoesAsWell(int samples, First first, Second second) {
    double firstValue = 0;
    double secondValue = 0;
    LeanTable base;
    for (int s = 0; moreSamples(s, samples); ++s) {
        sample(base);
        LeanTable one = base;
        first(one);
        firstValue += valueFor(one, team());
        LeanTable other = base;
        second(other);
        secondValue += valueFor(other, team());
    }
    return firstValue >= secondValue;
}

}  // namespace ridavez::expert
