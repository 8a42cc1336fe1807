#include "expert/expert_player.h"

#include <chrono>
#include <vector>

#include "expert/lean_from_game.h"
#include "expert/rollout.h"
#include "model/cards.h"
#include "model/hands.h"
#include "model/table_state.h"

namespace ridavez::expert {

namespace {

// Whole-hand rollouts the budget buys per millisecond, measured on one core; a fixed rate
// keeps a decision the same for the same seed on any machine.
constexpr int kRolloutsPerMs = 200;
constexpr int kMinSamples = 4;
constexpr int kMaxCandidates = kKindCount;
// What deciding the game is worth against the points of one hand.
constexpr double kGameValue = 3000.0;
constexpr std::uint64_t kDecisionMix = 0xd1b54a32d192ed03ULL;
// How often the window is served while the Expert thinks.
constexpr double kKeepAliveSeconds = 0.04;

using Clock = std::chrono::steady_clock;

struct Thinking {
    GameState& g;
    int seat;
    const KeepAlive& keepAlive;
    SeatView view;
    LeanRandom random;
    Clock::time_point began = Clock::now();
    Clock::time_point served = Clock::now();

    Thinking(GameState& game, int who, const KeepAlive& alive)
        : g(game),
          seat(who),
          keepAlive(alive),
          view(seatViewOf(game, who)),
          random(game.expert.seed ^ (kDecisionMix * ++game.expert.decisions)) {}
    ~Thinking() {
        const std::chrono::duration<double> spent = Clock::now() - began;
        g.expert.decisionSeconds.push_back(spent.count());
    }
    Thinking(const Thinking&) = delete;
    Thinking& operator=(const Thinking&) = delete;

    int samplesFor(int candidates) const {
        const int rollouts = g.expert.budgetMs * kRolloutsPerMs;
        return std::max(kMinSamples, rollouts / std::max(1, candidates));
    }
    // Serves the window when it is due; true once the thinking cap is reached.
    bool pastCap() {
        const Clock::time_point now = Clock::now();
        if (keepAlive && std::chrono::duration<double>(now - served).count() > kKeepAliveSeconds) {
            keepAlive();
            served = Clock::now();
        }
        return std::chrono::duration<double>(now - began).count() > kThinkingCapSeconds;
    }
};

// The partnership's value of a hand played out: its points less the other side's, and the
// game when the totals after the hand end it (on equal totals partnership 1 wins).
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

}  // namespace

bool expertTakesPile(GameState& g, int seat, const KeepAlive& keepAlive) {
    Thinking thinking(g, seat, keepAlive);
    const int team = teamOf(seat);
    const bool makingFirstMeld = !thinking.view.known.teamHasMelded(team);
    double take = 0;
    double draw = 0;
    const int samples = thinking.samplesFor(2);
    LeanTable base;
    for (int s = 0; s < samples && !(thinking.pastCap() && s >= kMinSamples); ++s) {
        sampleTable(thinking.view, thinking.random, base);
        if (!pileTakeAllowed(base, seat) || !upcardMeldable(base, seat)) return true;
        LeanTable taken = base;
        takeLeanPile(taken, seat);
        finishLeanTurn(taken, makingFirstMeld);
        playOut(taken);
        take += valueFor(taken, team);
        LeanTable drawn = base;
        if (!drawLeanCard(drawn, seat)) return true;
        if (drawn.rules.drawTwo && !drawn.lastStockRedThree) drawLeanCard(drawn, seat);
        finishLeanTurn(drawn, makingFirstMeld);
        playOut(drawn);
        draw += valueFor(drawn, team);
    }
    return take >= draw;
}

bool expertMeldsNow(GameState& g, int seat, const KeepAlive& keepAlive) {
    Thinking thinking(g, seat, keepAlive);
    const int team = teamOf(seat);
    double meld = 0;
    double hold = 0;
    const int samples = thinking.samplesFor(2);
    LeanTable base;
    for (int s = 0; s < samples && !(thinking.pastCap() && s >= kMinSamples); ++s) {
        sampleTable(thinking.view, thinking.random, base);
        LeanTable melded = base;
        finishLeanTurn(melded, false);
        playOut(melded);
        meld += valueFor(melded, team);
        LeanTable held = base;
        const int kind = policyDiscard(held, seat);
        if (kind >= 0 && held.hands[static_cast<size_t>(seat)].cards > 1)
            discardLean(held, seat, kind);
        playOut(held);
        hold += valueFor(held, team);
    }
    return meld >= hold;
}

int expertDiscardSlot(GameState& g, int seat, int fallbackSlot, const KeepAlive& keepAlive) {
    if (!slotHoldsCard(g, seat, fallbackSlot) || handCount(g, seat) < 2) return fallbackSlot;
    std::array<int, kKindCount> slotOfKind{};
    std::vector<int> kinds;
    for (int slot = 1; slot <= g.hands.handCapacity; ++slot) {
        if (!slotHoldsCard(g, seat, slot)) continue;
        const int kind = kindOf(handCode(g, seat, slot));
        if (kind == kRedThreeKind || slotOfKind[static_cast<size_t>(kind)] != 0) continue;
        slotOfKind[static_cast<size_t>(kind)] = slot;
        kinds.push_back(kind);
    }
    const int fallbackKind = kindOf(handCode(g, seat, fallbackSlot));
    slotOfKind[static_cast<size_t>(fallbackKind)] = fallbackSlot;
    if (kinds.size() < 2) return fallbackSlot;
    Thinking thinking(g, seat, keepAlive);
    const int team = teamOf(seat);
    std::array<double, kMaxCandidates> value{};
    const int samples = thinking.samplesFor(static_cast<int>(kinds.size()));
    LeanTable base;
    for (int s = 0; s < samples && !(thinking.pastCap() && s >= kMinSamples); ++s) {
        sampleTable(thinking.view, thinking.random, base);
        for (const int kind : kinds) {
            LeanTable t = base;
            discardLean(t, seat, kind);
            playOut(t);
            value[static_cast<size_t>(kind)] += valueFor(t, team);
        }
    }
    int best = fallbackKind;
    for (const int kind : kinds) {
        if (value[static_cast<size_t>(kind)] > value[static_cast<size_t>(best)]) best = kind;
    }
    return slotOfKind[static_cast<size_t>(best)];
}

std::string expertAdvice(GameState& g, int seat, bool beforeDraw, bool pileTakeable,
                         int fallbackSlot, const KeepAlive& keepAlive) {
    if (beforeDraw) {
        if (!pileTakeable || g.deck.stockCount == 0)
            return pileTakeable ? "Take the Discard Pile." : "Draw from the Stockpile.";
        return expertTakesPile(g, seat, keepAlive) ? "Take the Discard Pile."
                                                   : "Draw from the Stockpile.";
    }
    if (!slotHoldsCard(g, seat, fallbackSlot)) return "Meld what you can: keep your cards.";
    const int slot = expertDiscardSlot(g, seat, fallbackSlot, keepAlive);
    return "Discard " + cardDescription(handCode(g, seat, slot), g.settings.acesWild != 0) + ".";
}

}  // namespace ridavez::expert
