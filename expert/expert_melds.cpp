/*
 * Picks which of several ways of laying a turn's cards plays out best for a seat. Each candidate
 * is first tried on a copy of the table as the seat knows it, and those that cannot be laid or
 * break the meld rules drop out. The rest are laid on copies of the same sampled tables, the turn
 * is ended with the policy's discard, and the results are summed per candidate. The answer is an
 * index into the caller's list, 0 being the fallback.
 */
#include "expert/expert_melds.h"

#include "expert/rollout.h"
#include "model/table_state.h"

namespace ridavez::expert {

namespace {

bool takeFromHand(LeanHand& hand, int kind) {
    if (hand.of(kind) == 0) return false;
    hand.remove(kind);
    return true;
}

// Lays the moves on the lean table; false when they cannot be laid there as they stand.
bool layMoves(LeanTable& t, int seat, const LayMoves& moves, const std::vector<int>& leanMeld) {
    LeanHand& hand = t.hands[static_cast<size_t>(seat)];
    const int team = leanTeamOf(seat);
    for (const std::vector<CardCode>& cards : moves.newMelds) {
        if (t.meldCount >= kLeanMaxMelds) return false;
        LeanMeld meld;
        meld.team = static_cast<std::int8_t>(team);
        for (const CardCode code : cards) {
            const int kind = kindOf(code);
            if (!takeFromHand(hand, kind)) return false;
            if (isWildKind(kind)) {
                ++meld.wilds;
            } else {
                // The first natural fixes the rank, wherever wild cards stand in the list: Joker,
                // 9, 9 gives rank 9 with one wild, while 9, 10 is refused.
                if (meld.naturals > 0 && meld.rank != kind) return false;
                meld.rank = static_cast<std::int8_t>(kind);
                ++meld.naturals;
            }
            meld.points = static_cast<std::int16_t>(meld.points + kindPoints(kind));
        }
        t.melds[static_cast<size_t>(t.meldCount++)] = meld;
    }
    // New melds were appended at the end, so the indices in leanMeld still point at the melds that
    // were there before.
    for (const CardOnMeld& on : moves.onMelds) {
        const int kind = kindOf(on.card);
        const int m = on.meld >= 0 && on.meld < static_cast<int>(leanMeld.size())
                          ? leanMeld[static_cast<size_t>(on.meld)]
                          : -1;
        if (m < 0 || t.melds[static_cast<size_t>(m)].team != team) return false;
        const LeanMeld& target = t.melds[static_cast<size_t>(m)];
        if (!isWildKind(kind) && kind != target.rank) return false;
        if (hand.of(kind) == 0) return false;
        layOnMeld(t, seat, m, kind);
    }
    t.laidThisTurn = t.laidThisTurn || !moves.newMelds.empty() || !moves.onMelds.empty();
    return true;
}

int cardsLaid(const LayMoves& moves) {
    size_t cards = moves.onMelds.size();
    for (const std::vector<CardCode>& meld : moves.newMelds)
        cards += meld.size();
    return static_cast<int>(cards);
}

// Every meld of the partnership stands by the rules once the moves are laid, and the hand
// keeps a card to throw.
bool legalAfter(const LeanTable& t, int seat) {
    // Counted after laying but before the discard, so a candidate that empties the hand is
    // refused.
    const int left = t.hands[static_cast<size_t>(seat)].cards;
    if (left < 1) return false;
    for (int m = 0; m < t.meldCount; ++m) {
        const LeanMeld& meld = t.melds[static_cast<size_t>(m)];
        if (meld.team == leanTeamOf(seat) &&
            !meldLegal(t.rules, meld.rank, meld.naturals, meld.wilds, left))
            return false;
    }
    return true;
}

// The turn ends as the rollout policy ends it: a card thrown, the last one kept unless the
// partnership may go out.
void throwAndPlayOut(LeanTable& t, int seat) {
    const LeanHand& hand = t.hands[static_cast<size_t>(seat)];
    if (!t.lastStockRedThree && (hand.cards > 1 || mayGoOut(t, seat))) {
        const int kind = policyDiscard(t, seat);
        if (kind >= 0) discardLean(t, seat, kind);
    }
    playOut(t);
}

}  // namespace

size_t expertLayChoice(GameState& g, int seat, const std::vector<LayMoves>& candidates,
                       const KeepAlive& keepAlive) {
    if (candidates.size() < 2) return 0;
    const std::vector<int> leanMeld = leanMeldIndices(g);
    const LeanTable known = seatViewOf(g, seat).known;
    // A candidate the lean rules refuse, or whose cards the hand does not hold, is not laid.
    std::vector<bool> allowed(candidates.size(), false);
    int offered = 0;
    for (size_t c = 0; c < candidates.size(); ++c) {
        LeanTable trial = known;
        allowed[c] = layMoves(trial, seat, candidates[c], leanMeld) && legalAfter(trial, seat);
        if (allowed[c]) ++offered;
    }
    // Candidate 0 must be playable, for the comparison below starts from its sum.
    if (offered < 2 || !allowed[0]) return 0;
    Thinking thinking(g, seat, keepAlive);
    std::vector<double> value(candidates.size(), 0.0);
    const int samples = thinking.samplesFor(offered);
    LeanTable base;
    for (int s = 0; thinking.moreSamples(s, samples); ++s) {
        thinking.sample(base);
        for (size_t c = 0; c < candidates.size(); ++c) {
            if (!allowed[c]) continue;
            // Each candidate gets its own copy of one sample, so differences come from the laying
            // and not from the deal. All share the sample count, so plain sums compare as averages
            // would.
            LeanTable t = base;
            layMoves(t, seat, candidates[c], leanMeld);
            throwAndPlayOut(t, seat);
            value[c] += valueFor(t, thinking.team());
        }
    }
    size_t best = 0;
    for (size_t c = 1; c < candidates.size(); ++c) {
        if (!allowed[c]) continue;
        // On equal sums, five cards laid beat three; with equal cards too, the earlier candidate
        // stays.
        const bool tie =
            value[c] == value[best] && cardsLaid(candidates[c]) > cardsLaid(candidates[best]);
        if (value[c] > value[best] || tie) best = c;
    }
    return best;
}

}  // namespace ridavez::expert
