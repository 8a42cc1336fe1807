/*
 * Links the table's plan texts and hand slots to the Expert's own terms. A plan is parsed into
 * parts and counted into a TurnPlan, and the Expert weighs the whole plan against a version that
 * keeps a card. expertGoingOutView runs that path from the planner to the question of asking the
 * partner. The other functions settle which seat answers for an asker and whether the Expert or
 * partnerAnswer gives the answer. Slots are looked up in the hand as it stands, so a plan must be
 * translated before it is laid.
 */
#include "engine/expert_going_out.h"

#include <vector>

#include "computer/going_out.h"
#include "computer/hand_evaluation.h"
#include "computer/meld_planner.h"
#include "computer/partner_permission.h"
#include "computer/partnership_state.h"
#include "computer/plan_text.h"
#include "engine/going_out.h"
#include "model/cards.h"
#include "model/hands.h"
#include "model/meld_record.h"
#include "model/table_state.h"

namespace ridavez {

namespace {

constexpr int kPartnerlessPlayers = 2;
// At a table of three, seat 2 has nobody to ask.
constexpr int kPartnerlessSeatPlayers = 3;
constexpr int kPartnerlessSeat = 2;

// Counts the group by kind of card: two naturals and a joker give naturals 2, jokers 1, wildCards
// 0. Jokers are tested first so that they stay out of wildCards. The rank comes from a natural
// card, so a group without one has no rank set. Slots that no longer hold a card are skipped.
expert::PlannedMeld plannedMeldOf(const GameState& g, int seat, const PlanPart& part) {
    expert::PlannedMeld meld;
    for (const int slot : part.slots) {
        if (!slotHoldsCard(g, seat, slot)) continue;
        const CardCode code = handCode(g, seat, slot);
        if (isJoker(code)) {
            ++meld.jokers;
        } else if (isWild(code)) {
            ++meld.wildCards;
        } else {
            ++meld.naturals;
            meld.rank = expert::kindOf(code);
        }
    }
    return meld;
}

// A wild card goes where the engine would lay it: onto the meld findMeldForCard names.
expert::PlannedAddition plannedAdditionOf(const GameState& g, int seat, int slot) {
    const CardCode code = handCode(g, seat, slot);
    expert::PlannedAddition addition{expert::kindOf(code), 0};
    if (!isWild(code)) return addition;
    // A result of 0 means no meld was found for the wild card, and targetRank then stays 0.
    const int meld = findMeldForCard(g, seat, slot, teamOf(seat));
    if (meld != 0) addition.targetRank = naturalRankOf(g.meldRecords[static_cast<size_t>(meld)]);
    return addition;
}

bool holdsBlackThree(const GameState& g, int seat, const PlanPart& part) {
    for (const int slot : part.slots) {
        const CardCode code = handCode(g, seat, slot);
        if (slotHoldsCard(g, seat, slot) && isBlackThree(rankOf(code), suitOf(code))) return true;
    }
    return false;
}

}  // namespace

// Groups become melds and each card of an add part becomes an addition of its own; parts with
// another mark are passed over. The discard is left unset when the slot is 0 or holds no card.
expert::TurnPlan expertTurnPlanOf(const GameState& g, int seat, const std::string& plan,
                                  int discardSlot) {
    expert::TurnPlan turn;
    for (const PlanPart& part : parsePlan(plan)) {
        if (part.mark == kPlanGroupMark) {
            const expert::PlannedMeld meld = plannedMeldOf(g, seat, part);
            // Without a natural card the meld has no rank to give the Expert.
            if (meld.naturals > 0) turn.melds.push_back(meld);
            continue;
        }
        if (part.mark != kPlanAddMark) continue;
        for (const int slot : part.slots) {
            if (slotHoldsCard(g, seat, slot))
                turn.additions.push_back(plannedAdditionOf(g, seat, slot));
        }
    }
    if (discardSlot != 0 && slotHoldsCard(g, seat, discardSlot))
        turn.discardKind = expert::kindOf(handCode(g, seat, discardSlot));
    return turn;
}

int answeringPartner(const GameState& g, int asker) {
    if (g.playerCount <= kPartnerlessPlayers) return 0;
    if (g.playerCount == kPartnerlessSeatPlayers && asker == kPartnerlessSeat) return 0;
    // The human sits in the last seat, and that seat's partner comes from humansAskedPartner
    // rather than from the seat order below.
    if (asker == g.playerCount) return humansAskedPartner(g);
    for (const int seat : seatsOfTeam(g, teamOf(asker))) {
        if (seat != asker) return seat;
    }
    return 0;
}

bool expertAnswersFor(const GameState& g, int asker) {
    const int partner = answeringPartner(g, asker);
    return partner != 0 && expertPlaysSeat(g, partner);
}

// With no partner there is nobody to refuse, so the answer is yes without the Expert being
// consulted.
bool expertPartnerGrants(GameState& g, int asker, const expert::KeepAlive& keepAlive) {
    const int partner = answeringPartner(g, asker);
    return partner == 0 || expert::expertGrantsGoingOut(g, partner, asker, keepAlive);
}

int expertPartnerAnswer(GameState& g, int asker, const expert::KeepAlive& keepAlive) {
    if (expertPartnerGrants(g, asker, keepAlive)) return kTrue;
    // Only a No is recorded, which is why this differs from expertPartnerGrants, a plain question.
    notePartnerRefused(g, asker);
    return kFalse;
}

int partnerAnswerAtTable(GameState& g, int asker, const expert::KeepAlive& keepAlive) {
    if (expertAnswersFor(g, asker)) return expertPartnerAnswer(g, asker, keepAlive);
    return partnerAnswer(g, asker);
}

bool planGoesOutByRules(const GameState& g, Port& port, int seat, const std::string& plan) {
    // The check may write to the table it is given, so it gets a copy of its own.
    GameState trial = g;
    return goOutCheck(trial, port, seat, plan, kModeKeepDiscard, kTrue) == kGoesOut;
}

bool computerPartnerAnswers(const GameState& g, int seat) {
    return !humanAnswersForPartnership(g, seat) && g.playerCount > kPartnerlessSeatPlayers;
}

bool computerPartnerIsAsked(const GameState& g, int seat) {
    return partnerGivesLeave(g, seat) && computerPartnerAnswers(g, seat);
}

std::string expertPlanKeepingACard(const GameState& g, int seat, const std::string& plan,
                                   int discardSlot) {
    std::vector<PlanPart> parts = parsePlan(plan);
    // Melds of black threes come out before planKeepingACard runs, so that it works out the kept
    // card from what can really be laid. The slots in the text still point at the same hand cards.
    std::erase_if(parts, [&](const PlanPart& part) {
        return part.mark == kPlanGroupMark && holdsBlackThree(g, seat, part);
    });
    return planKeepingACard(g, seat, composePlan(parts), discardSlot);
}

bool expertGoesOutWithPlan(GameState& g, int seat, const std::string& plan, int discardSlot,
                           const expert::KeepAlive& keepAlive) {
    const std::string kept = expertPlanKeepingACard(g, seat, plan, discardSlot);
    // Both plans are translated from the same hand and with the same discard, so they differ only
    // in the cards laid.
    return expert::expertGoesOutNow(g, seat, expertTurnPlanOf(g, seat, plan, discardSlot),
                                    expertTurnPlanOf(g, seat, kept, discardSlot), keepAlive);
}

ExpertGoingOutView expertGoingOutView(GameState& copy, Port& port, int seat,
                                      const expert::KeepAlive& keepAlive) {
    ExpertGoingOutView view;
    int cardsLeft = 0;
    int discardSlot = 0;
    int discardValue = 0;
    std::string plan;
    planMeldsWithRestarts(copy, port, seat, cardsLeft, discardSlot, discardValue, plan);
    // A missing plan, cards left over or a refusal by the rules ends here with all of the view's
    // flags false. The rules check comes last because it copies the whole table.
    if (plan.empty() || cardsLeft != 0 || !planGoesOutByRules(copy, port, seat, plan)) return view;
    view.planGoesOut = true;
    view.goesOut = expertGoesOutWithPlan(copy, seat, plan, discardSlot, keepAlive);
    // keptPlan is filled only when the plan could go out but the Expert plays on.
    if (!view.goesOut) view.keptPlan = expertPlanKeepingACard(copy, seat, plan, discardSlot);
    view.asksPartner =
        view.goesOut && (computerPartnerIsAsked(copy, seat) || goOutQuestionPending(copy, seat));
    return view;
}

}  // namespace ridavez
