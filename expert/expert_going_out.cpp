#include "expert/expert_going_out.h"

#include "expert/rollout.h"
#include "expert/thinking.h"

namespace ridavez::expert {

namespace {

LeanHand& handOf(LeanTable& t, int seat) {
    return t.hands[static_cast<size_t>(seat)];
}

bool takesWild(const LeanMeld& meld) {
    return meld.wilds < kLeanMaxWilds;
}

// Where the policy lays a wild card: the partnership's largest meld below a ridavez that may
// take one more, -1 when there is none.
int meldForWild(const LeanTable& t, int team) {
    int best = -1;
    for (int m = 0; m < t.meldCount; ++m) {
        const LeanMeld& meld = t.melds[static_cast<size_t>(m)];
        if (meld.team != team || !takesWild(meld) || meld.cards() >= kLeanRidavezSize) continue;
        if (best < 0 || meld.cards() > t.melds[static_cast<size_t>(best)].cards()) best = m;
    }
    return best;
}

// The meld a card added by a plan goes onto, -1 when the table has none for it.
int meldForAddition(const LeanTable& t, int team, const PlannedAddition& addition) {
    if (!isWildKind(addition.kind)) return t.openMeldOf(team, addition.kind);
    const int target = addition.targetRank > 0 ? t.openMeldOf(team, addition.targetRank) : -1;
    if (target >= 0 && takesWild(t.melds[static_cast<size_t>(target)])) return target;
    return meldForWild(t, team);
}

bool holds(const LeanHand& hand, const PlannedMeld& meld) {
    return hand.of(meld.rank) >= meld.naturals && hand.of(kWildKind) >= meld.wildCards &&
           hand.of(kJokerKind) >= meld.jokers;
}

void layPlannedMeld(LeanTable& t, int seat, const PlannedMeld& planned) {
    LeanHand& hand = handOf(t, seat);
    if (!holds(hand, planned) || t.meldCount >= kLeanMaxMelds) return;
    LeanMeld meld;
    meld.team = static_cast<std::int8_t>(leanTeamOf(seat));
    meld.rank = static_cast<std::int8_t>(planned.rank);
    meld.naturals = static_cast<std::int8_t>(planned.naturals);
    meld.wilds = static_cast<std::int8_t>(planned.wildCards + planned.jokers);
    for (int k = 0; k < planned.naturals; ++k)
        hand.remove(planned.rank);
    for (int k = 0; k < planned.wildCards; ++k)
        hand.remove(kWildKind);
    for (int k = 0; k < planned.jokers; ++k)
        hand.remove(kJokerKind);
    meld.points = static_cast<std::int16_t>(planned.naturals * kindPoints(planned.rank) +
                                            planned.wildCards * kindPoints(kWildKind) +
                                            planned.jokers * kindPoints(kJokerKind));
    t.melds[static_cast<size_t>(t.meldCount++)] = meld;
    t.laidThisTurn = true;
}

// The seat throws a card and keeps at least one.
void throwKeepingACard(LeanTable& t, int seat, int preferredKind) {
    const LeanHand& hand = handOf(t, seat);
    if (hand.cards < 2) return;
    const int kind =
        preferredKind >= 0 && hand.of(preferredKind) > 0 ? preferredKind : policyDiscard(t, seat);
    if (kind >= 0) discardLean(t, seat, kind);
}

// The asker's cards but one of keptKind (-1: none) go to the table as its partnership's:
// onto the meld of their rank where there is one, wild cards where the policy lays them;
// the rest add their points to the partnership's first meld, for the asker would not ask
// with cards it cannot lay.
void meldAsker(LeanTable& t, int asker, int keptKind) {
    const int team = leanTeamOf(asker);
    LeanHand& hand = handOf(t, asker);
    LeanHand kept;
    if (keptKind >= 0 && hand.of(keptKind) > 0) {
        hand.remove(keptKind);
        kept.add(keptKind);
    }
    int leftover = 0;
    for (int kind = 1; kind < kKindCount; ++kind) {
        while (hand.of(kind) > 0) {
            const int meld = meldForAddition(t, team, PlannedAddition{kind, 0});
            if (meld >= 0) {
                layOnMeld(t, asker, meld, kind);
                continue;
            }
            leftover += kindPoints(kind);
            hand.remove(kind);
        }
    }
    for (int m = 0; m < t.meldCount && leftover != 0; ++m) {
        LeanMeld& meld = t.melds[static_cast<size_t>(m)];
        if (meld.team != team) continue;
        meld.points = static_cast<std::int16_t>(meld.points + leftover);
        leftover = 0;
    }
    hand = kept;
    t.laidThisTurn = true;
}

// The card a refused asker keeps: one the partnership's melds take, as the last part of a
// going-out plan given back is; else the policy's least useful card.
int cardKeptBack(const LeanTable& t, int asker) {
    const LeanHand& hand = t.hands[static_cast<size_t>(asker)];
    for (int kind = 1; kind < kKindCount; ++kind) {
        if (hand.of(kind) > 0 &&
            meldForAddition(t, leanTeamOf(asker), PlannedAddition{kind, 0}) >= 0)
            return kind;
    }
    return policyDiscard(t, asker);
}

}  // namespace

void layTurnPlan(LeanTable& t, int seat, const TurnPlan& plan) {
    const int team = leanTeamOf(seat);
    for (const PlannedMeld& meld : plan.melds)
        layPlannedMeld(t, seat, meld);
    for (const PlannedAddition& addition : plan.additions) {
        if (handOf(t, seat).of(addition.kind) == 0) continue;
        const int meld = meldForAddition(t, team, addition);
        if (meld >= 0) layOnMeld(t, seat, meld, addition.kind);
    }
    if (plan.discardKind >= 0 && handOf(t, seat).of(plan.discardKind) > 0)
        discardLean(t, seat, plan.discardKind);
}

bool expertGoesOutNow(GameState& g, int seat, const TurnPlan& goingOut,
                      const TurnPlan& keepingACard, const KeepAlive& keepAlive) {
    Thinking thinking(g, seat, keepAlive);
    const auto out = [&](LeanTable& t) {
        layTurnPlan(t, seat, goingOut);
        playOut(t);
    };
    const auto on = [&](LeanTable& t) {
        TurnPlan kept = keepingACard;
        kept.discardKind = -1;
        layTurnPlan(t, seat, kept);
        throwKeepingACard(t, seat, keepingACard.discardKind);
        playOut(t);
    };
    // Going out is scored where it stands: only playing on is played forward.
    return thinking.firstDoesAsWell(thinking.samplesFor(1), out, on);
}

bool expertGrantsGoingOut(GameState& g, int partner, int asker, const KeepAlive& keepAlive) {
    Thinking thinking(g, partner, keepAlive);
    const auto granted = [asker](LeanTable& t) {
        meldAsker(t, asker, -1);
        endLeanTurn(t);
    };
    // Refused, the asker throws, keeps a card back from its plan and lays the rest.
    const auto refused = [asker](LeanTable& t) {
        throwKeepingACard(t, asker, -1);
        meldAsker(t, asker, cardKeptBack(t, asker));
        playOut(t);
    };
    return thinking.firstDoesAsWell(thinking.samplesFor(1), granted, refused);
}

}  // namespace ridavez::expert
