/*
 * Decides by simulation: every option of a decision is played to the end on copies of the same
 * sampled table, so luck in the deal weighs on all options alike. Each sample is dealt into a base
 * table that is copied before an option changes it. The sums of the seat's partnership values are
 * then compared, without dividing, because each option gets one playout per sample. The real game
 * state is only read for cards and slots here; moves are made on the lean copies.
 */
#include "expert/expert_player.h"

#include <vector>

#include "expert/rollout.h"
#include "expert/thinking.h"
#include "model/cards.h"
#include "model/hands.h"
#include "model/table_state.h"

namespace ridavez::expert {

namespace {

constexpr int kMaxCandidates = kKindCount;

}  // namespace

bool expertTakesPile(GameState& g, int seat, const KeepAlive& keepAlive) {
    Thinking thinking(g, seat, keepAlive);
    const int team = teamOf(seat);
    const bool makingFirstMeld = !thinking.view().known.teamHasMelded(team);
    double take = 0;
    double draw = 0;
    const int samples = thinking.samplesFor(2);
    LeanTable base;
    for (int s = 0; thinking.moreSamples(s, samples); ++s) {
        thinking.sample(base);
        // True leaves the caller's choice to take the pile standing. It is returned at once,
        // whatever was summed so far, when the sampled table gives no basis for a comparison; an
        // empty stockpile does the same below.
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
    // A tie goes to taking the pile, and so does a run without samples, where both sums are still
    // 0.
    return take >= draw;
}

bool expertMeldsNow(GameState& g, int seat, const KeepAlive& keepAlive) {
    Thinking thinking(g, seat, keepAlive);
    const auto meld = [](LeanTable& t) {
        finishLeanTurn(t, false);
        playOut(t);
    };
    const auto hold = [seat](LeanTable& t) {
        const int kind = policyDiscard(t, seat);
        // The last card is not thrown: with the melds held back, that discard would empty the
        // hand.
        if (kind >= 0 && t.hands[static_cast<size_t>(seat)].cards > 1) discardLean(t, seat, kind);
        playOut(t);
    };
    return thinking.firstDoesAsWell(thinking.samplesFor(2), meld, hold);
}

int expertDiscardSlot(GameState& g, int seat, int fallbackSlot, const KeepAlive& keepAlive) {
    if (!slotHoldsCard(g, seat, fallbackSlot) || handCount(g, seat) < 2) return fallbackSlot;
    // Slots count from 1, so 0 means the kind has not been met. Equal cards are thus played out
    // once, not once per copy.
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
    // If the fallback's kind wins, the caller gets back the very slot it proposed, not the first
    // slot holding that kind.
    slotOfKind[static_cast<size_t>(fallbackKind)] = fallbackSlot;
    if (kinds.size() < 2) return fallbackSlot;
    Thinking thinking(g, seat, keepAlive);
    const int team = teamOf(seat);
    std::array<double, kMaxCandidates> value{};
    const int samples = thinking.samplesFor(static_cast<int>(kinds.size()));
    LeanTable base;
    for (int s = 0; thinking.moreSamples(s, samples); ++s) {
        thinking.sample(base);
        for (const int kind : kinds) {
            LeanTable t = base;
            discardLean(t, seat, kind);
            playOut(t);
            value[static_cast<size_t>(kind)] += valueFor(t, team);
        }
    }
    int best = fallbackKind;
    for (const int kind : kinds) {
        // Strictly greater, so on a tie the fallback's kind stays, and with no samples run it is
        // returned unchanged.
        if (value[static_cast<size_t>(kind)] > value[static_cast<size_t>(best)]) best = kind;
    }
    return slotOfKind[static_cast<size_t>(best)];
}

}  // namespace ridavez::expert
