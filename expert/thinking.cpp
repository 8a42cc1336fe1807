#include "expert/thinking.h"

#include <algorithm>

#include "expert/rollout.h"
#include "model/table_state.h"

namespace ridavez::expert {

namespace {

// Whole-hand rollouts the budget buys per millisecond, measured on one core; a fixed rate
// keeps a decision the same for the same seed on any machine.
constexpr int kRolloutsPerMs = 200;
// What deciding the game is worth against the points of one hand.
constexpr double kGameValue = 3000.0;
constexpr std::uint64_t kDecisionMix = 0xd1b54a32d192ed03ULL;
// How often the window is served while the Expert thinks.
constexpr double kKeepAliveSeconds = 0.04;

}  // namespace

Thinking::Thinking(GameState& game, int seat, const KeepAlive& keepAlive)
    : g_(game),
      seat_(seat),
      keepAlive_(keepAlive),
      view_(seatViewOf(game, seat)),
      random_(game.expert.seed ^ (kDecisionMix * ++game.expert.decisions)) {}

Thinking::~Thinking() {
    const std::chrono::duration<double> spent = Clock::now() - began_;
    g_.expert.decisionSeconds.push_back(spent.count());
}

int Thinking::samplesFor(int candidates) const {
    const int rollouts = g_.expert.budgetMs * kRolloutsPerMs;
    return std::max(kMinSamples, rollouts / std::max(1, candidates));
}

bool Thinking::moreSamples(int s, int samples) {
    if (s >= samples) return false;
    return !(pastCap() && s >= kMinSamples);
}

bool Thinking::pastCap() {
    const Clock::time_point now = Clock::now();
    if (keepAlive_ && std::chrono::duration<double>(now - served_).count() > kKeepAliveSeconds) {
        keepAlive_();
        served_ = Clock::now();
    }
    return std::chrono::duration<double>(now - began_).count() > kThinkingCapSeconds;
}

// On equal totals partnership 1 wins, as at the real table.
double valueFor(const LeanTable& t, int team) {
    const LeanScore score = scoreLeanHand(t);
    const int mine = score.points[static_cast<size_t>(team)];
    const int theirs = score.points[static_cast<size_t>(1 - team)];
    double value = mine - theirs;
    const int totalMine = t.totals[static_cast<size_t>(team)] + mine;
    const int totalTheirs = t.totals[static_cast<size_t>(1 - team)] + theirs;
    const int winning = t.rules.winningScore;
    if (totalMine >= winning || totalTheirs >= winning) {
        const bool won = totalMine > totalTheirs || (totalMine == totalTheirs && team == 1);
        value += won ? kGameValue : -kGameValue;
    }
    return value;
}

void playOut(LeanTable& t) {
    if (!t.ended) endLeanTurn(t);
    playLeanHand(t);
}

}  // namespace ridavez::expert
