#include "pilot_plan.h"

#include <algorithm>
#include <map>
#include <vector>

#include "computer/meld_planner.h"
#include "computer/pile_decision.h"
#include "computer/plan_adjustments.h"
#include "computer/plan_text.h"
#include "model/hands.h"
#include "model/headless_port.h"
#include "model/pile_facts.h"
#include "model/table_state.h"

namespace ridavez::sim {

namespace {

constexpr int kSmallestMeld = 3;

// Reads a plan text against the seat's hand; its "," groups are numbered from 1.
PilotPlan planFromText(const GameState& g, int seat, const std::string& text) {
    PilotPlan plan;
    int group = 0;
    for (const PlanPart& part : parsePlan(text)) {
        // Swap parts are passed over, so they neither lay a card nor use up a group number.
        if (part.mark == kPlanSwapMark) continue;
        const bool newMeld = part.mark == kPlanGroupMark;
        if (newMeld) ++group;
        for (int slot : part.slots) {
            // Slots that hold no card are skipped; a part without the group mark goes in as group
            // 0, a lay-off.
            if (slotHoldsCard(g, seat, slot))
                plan.push_back(PlannedCard{handCode(g, seat, slot), newMeld ? group : 0});
        }
    }
    return plan;
}

// The pile planner's verdict for the seat, with the plan of the trial that allowed the take
// (the verdict itself keeps the main trial's plan when a keeping trial decides).
bool pileTrialAllows(GameState& g, Port& port, int seat, PilePlan& plan) {
    const int team = teamOf(seat);
    const int target = g.teams.firstMeldTarget[team];
    PileTrialOutcome outcome = PileTrialOutcome::taken;
    const int taken = pickUpDiscardPile1(g, port, seat, plan, &outcome);
    // Once the side has melded, the first-meld target no longer matters and a take the trial
    // allows is enough.
    if (g.teams.teamHasMelded[team] != 0) return taken != 0;
    if (taken != 0 && plan.pointsGained >= target) return true;
    // The keeping trials below are for a take that fell short of the first-meld points; a refusal
    // for another reason ends here.
    if (taken == 0 && outcome != PileTrialOutcome::firstMeldShort) return false;
    PilePlan kept;
    // Keeping two cards is tried only if keeping one fails, and the separate plan leaves the
    // caller's untouched when both fail.
    const bool allowed =
        (tryKeepingOneCard(g, port, seat, kept) == kTrue && kept.pointsGained >= target) ||
        (tryKeepingTwoCards(g, port, seat, kept) == kTrue && kept.pointsGained >= target);
    if (allowed) plan = kept;
    return allowed;
}

bool inHand(const GameState& g, int seat, CardCode code) {
    for (int slot = 1; slot <= g.hands.handCapacity; ++slot) {
        if (slotHoldsCard(g, seat, slot) && handCode(g, seat, slot) == code) return true;
    }
    return false;
}

int cardsFromHand(const GameState& g, const PilotPlan& plan) {
    return static_cast<int>(std::count_if(plan.begin(), plan.end(), [&](const PlannedCard& card) {
        return inHand(g, g.playerCount, card.code);
    }));
}

int cardPoints(CardCode code) {
    return meldCardPoints(rankOf(code), suitOf(code));
}

// The meld a plan group makes: its cards, and the upcard taken with the pile when the group
// holds it or will join it (the upcard starts a meld of its own, which a group of its rank
// joins).
struct GroupMeld {
    int cards = 0;
    int naturals = 0;
    int wilds = 0;
    bool withUpcard = false;
};

GroupMeld groupMeld(const GameState& g, const PilotPlan& plan, int group) {
    const CardCode upcard = g.turn.pickedUpUpcard != 0 ? g.turn.upcardTakenCode : 0;
    GroupMeld meld;
    int rank = 0;
    for (const PlannedCard& card : plan) {
        if (card.group != group) continue;
        ++meld.cards;
        if (isWild(card.code)) {
            ++meld.wilds;
        } else {
            ++meld.naturals;
            rank = rankOf(card.code);
        }
        if (card.code == upcard) meld.withUpcard = true;
    }
    const bool upcardPlanned = std::any_of(plan.begin(), plan.end(), [&](const PlannedCard& c) {
        return c.group != 0 && c.code == upcard;
    });
    if (upcard != 0 && !upcardPlanned && !isWild(upcard) && rank == rankOf(upcard)) {
        ++meld.cards;
        ++meld.naturals;
        meld.withUpcard = true;
    }
    return meld;
}

// The planned card may stay in the hand and its group still makes a meld that meets what
// taking the pile obliges: three cards, two natural ones (three with the upcard when the
// take needed a natural pair), and the wild card the take needed.
bool spareInPlan(const GameState& g, const PilotPlan& plan, const PlannedCard& card) {
    if (card.group == 0) return true;
    const GroupMeld meld = groupMeld(g, plan, card.group);
    const bool wild = isWild(card.code);
    const int naturalsLeft = meld.naturals - (wild ? 0 : 1);
    const int wildsLeft = meld.wilds - (wild ? 1 : 0);
    int naturalsNeeded = kNaturalPair;
    if (meld.withUpcard && g.turn.pileRankCount > 0) naturalsNeeded = kNaturalPair + 1;
    if (meld.withUpcard && g.turn.pileNeedsWild != 0 && wildsLeft == 0) return false;
    return meld.cards - 1 >= kSmallestMeld && naturalsLeft >= naturalsNeeded;
}

// Leaves out the planned hand card worth least whose group still makes its meld without it
// (the last of equals); false when every card is needed.
bool leaveOutSpareCard(const GameState& g, PilotPlan& plan) {
    int chosen = -1;
    for (int at = 0; at < static_cast<int>(plan.size()); ++at) {
        const PlannedCard& card = plan[static_cast<size_t>(at)];
        if (!inHand(g, g.playerCount, card.code) || !spareInPlan(g, plan, card)) continue;
        if (chosen < 0 ||
            cardPoints(card.code) <= cardPoints(plan[static_cast<size_t>(chosen)].code))
            chosen = at;
    }
    if (chosen < 0) return false;
    plan.erase(plan.begin() + chosen);
    return true;
}

}  // namespace

PilotPlan humanMeldPlan(const GameState& g) {
    GameState copy = g;
    HeadlessPort scratch;
    int cardsLeft = 0;
    int discardSlot = 0;
    int discardValue = 0;
    std::string text;
    planMeldsWithRestarts(copy, scratch, copy.playerCount, cardsLeft, discardSlot, discardValue,
                          text);
    return planFromText(g, g.playerCount, text);
}

PilotPlan humanPilePlan(const GameState& g) {
    GameState copy = g;
    HeadlessPort scratch;
    const int human = copy.playerCount;
    PilePlan plan;
    if (copy.deck.discardEmpty() || !pileTrialAllows(copy, scratch, human, plan)) return {};
    // The plan numbers the slots as the take leaves them: every pile card, from the upcard
    // down, in the hand's first empty slot.
    for (int position = copy.deck.discardTop; position <= copy.deck.deckSize; ++position)
        addToHand(copy, human, copy.deck.deckArray[position]);
    // Read against the copy, because the slots that the pile cards fill there are not filled in g.
    return planFromText(copy, human, plan.upcardMeldPlan + plan.extraMeldPlan);
}

bool computerTakesPile(const GameState& g) {
    GameState copy = g;
    HeadlessPort scratch;
    const int human = copy.playerCount;
    if (copy.deck.discardEmpty() || !pileFitsHand(copy, human)) return false;
    computePileFrozen(copy, human);
    PilePlan plan;
    return decideTakePile(copy, scratch, human, plan) == copy.deck.deckSize;
}

// The single melds the engine lays one at a time, each rank once.
std::string singleMeldsPlan(const GameState& g, int seat, const TurnPlanContext& context) {
    if (!mayMeldOneAtATime(g, seat)) return {};
    std::string text;
    std::vector<bool> used(static_cast<size_t>(g.hands.handCapacity) + 1, false);
    for (int slot = 1; slot <= g.hands.handCapacity; ++slot) {
        if (used[static_cast<size_t>(slot)]) continue;
        const std::string group = singleMeldPlan(g, seat, slot, context);
        if (group.empty()) continue;
        // Marks the whole group, so a meld found from slot 2 with cards in 5 and 9 is not added
        // again when the loop reaches those slots.
        for (const int planned : planSlots(group))
            used[static_cast<size_t>(planned)] = true;
        text += group;
    }
    return text;
}

PilotPlan computerTurnPlan(const GameState& g, const TurnPlanContext& context) {
    GameState copy = g;
    HeadlessPort scratch;
    const int human = copy.playerCount;
    int cardsLeft = 0;
    int discardSlot = 0;
    int discardValue = 0;
    std::string text;
    planMeldsWithRestarts(copy, scratch, human, cardsLeft, discardSlot, discardValue, text);
    if (text.empty()) return {};
    const AdjustedPlan adjusted = adjustMeldPlan(copy, scratch, human, text, context);
    switch (adjusted.action) {
        case MeldPlanAction::meldWhole:
            return planFromText(g, human, adjusted.plan);
        case MeldPlanAction::oneMeldAtATime:
            // The single melds are worked out on the copy, in the state the adjustments left it,
            // and not on g.
            return planFromText(g, human, singleMeldsPlan(copy, human, context));
        case MeldPlanAction::layOffOnly:
        case MeldPlanAction::dropped:
            break;
    }
    return {};
}

int computerLayOffMeld(const GameState& g, int slot, const TurnPlanContext& context) {
    GameState copy = g;
    HeadlessPort scratch;
    const LayOffDecision decision = layOffDecision(copy, scratch, copy.playerCount, slot, context);
    return decision.action == LayOffAction::layOff ? decision.meld : 0;
}

void keepCardsInHand(const GameState& g, PilotPlan& plan, int keep) {
    const int hand = handCount(g, g.playerCount);
    // A card a group can spare goes first: whole melds left out cost the first meld its
    // points.
    while (!plan.empty() && hand - cardsFromHand(g, plan) < keep) {
        if (!leaveOutSpareCard(g, plan)) plan.pop_back();
    }
    std::map<int, GroupMeld> melds;
    for (const PlannedCard& card : plan) {
        if (card.group != 0 && melds.count(card.group) == 0)
            melds[card.group] = groupMeld(g, plan, card.group);
    }
    std::erase_if(plan, [&](const PlannedCard& card) {
        const GroupMeld& meld = melds[card.group];
        return card.group != 0 && meld.cards < kSmallestMeld && !meld.withUpcard;
    });
}

}  // namespace ridavez::sim
