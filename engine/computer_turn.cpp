#include "engine/computer_turn.h"

#include <string>

#include "computer/decision_counts.h"
#include "computer/discard_choice.h"
#include "computer/going_out.h"
#include "computer/going_out_shortcuts.h"
#include "computer/hand_evaluation.h"
#include "computer/meld_planner.h"
#include "computer/partner_permission.h"
#include "computer/pile_decision.h"
#include "computer/plan_adjustments.h"
#include "computer/plan_text.h"
#include "engine/drawing.h"
#include "engine/expert_going_out.h"
#include "engine/expert_lay_choice.h"
#include "engine/game_loop.h"
#include "engine/going_out.h"
#include "engine/melding.h"
#include "engine/pile_taking.h"
#include "engine/polling.h"
#include "expert/expert_player.h"
#include "model/hands.h"
#include "model/meld_record.h"
#include "model/pile_facts.h"
#include "model/table_state.h"
#include "table/meld_display.h"
#include "table/table_redraw.h"

namespace ridavez {

namespace {

// Guards against a plan that keeps coming back; a real turn needs a handful of rounds.
constexpr int kMaxLayOffRounds = 40;
// Planning passes in one turn: the first, the one after the pile's cards made the first
// meld, and one to spare.
constexpr int kMaxPlanningPasses = 3;
// A hand this small melds what it can: holding back would only risk its going out.
constexpr int kHoldBackFromCards = 4;

struct ComputerTurn {
    GameState& g;
    Port& port;
    GameObserver* observer;
    int seat;
    TurnPlanContext context;
    std::string extraPlan;
    int plannedDiscard = 0;

    int team() const { return teamOf(seat); }
    void moved() const {
        if (observer != nullptr) observer->afterMove(g);
    }
};

// The human lays cards one at a time and the status follows only some of its moves: a
// computer seat decides on the ridavezs the records hold.
void freshRidavezStatus(GameState& g) {
    for (int seat = 1; seat <= kTeamCount && seat <= g.playerCount; ++seat)
        teamRidavezStatus(g, seat);
}

void layCard(ComputerTurn& t, int slot, int meld) {
    computerLayCard(t.g, t.port, t.seat, slot, meld);
    normaliseMeld(t.g, meld);
    layoutMeld(t.g, t.port, meld, kMeldPlace);
}

// How one pass of planning and melding ended.
enum class PassEnd { wholePlan, partial };

bool expertPlays(const ComputerTurn& t) {
    return t.g.expert.playsSeat(t.seat);
}

// The window keeps being served while the Expert thinks, under the hourglass.
expert::KeepAlive keepAlive(ComputerTurn& t) {
    t.port.setBusyPointer(true);
    return [&port = t.port] { port.pump(); };
}

// The partner's answer once an Expert seat has decided to go out, for the going-out check
// to act on as on any partner's: the Expert's where it plays the partner, else the
// partner's own style's; kTrue where the seat decides alone.
int expertReadyAnswer(ComputerTurn& t) {
    if (!computerPartnerIsAsked(t.g, t.seat)) return kTrue;
    const bool granted = expertAnswersFor(t.g, t.seat)
                             ? expertPartnerGrants(t.g, t.seat, keepAlive(t))
                             : partnerAnswer(t.g, t.seat) == kTrue;
    if (!granted) return kFalse;
    t.g.turn.partnerGrantedGoOut = kTrue;
    return kTrue;
}

// A seat of a play style asks a partner the Expert plays: the Expert answers, where the
// going-out check would ask a computer partner at all. kAskPartner otherwise.
int expertPartnersAnswer(ComputerTurn& t, const std::string& plan) {
    if (!expertAnswersFor(t.g, t.seat) || !computerPartnerAnswers(t.g, t.seat) ||
        !planGoesOutByRules(t.g, t.port, t.seat, plan))
        return kAskPartner;
    return expertPartnerGrants(t.g, t.seat, keepAlive(t)) ? kTrue : kFalse;
}

// An Expert seat whose partner must give leave goes out only with the leave it asked for:
// a road to going out that would lay its last card without it is not taken.
bool expertMayEmptyHand(const ComputerTurn& t) {
    return !expertPlays(t) || !computerPartnerIsAsked(t.g, t.seat) ||
           t.g.turn.partnerGrantedGoOut == kTrue;
}

int expertDiscard(ComputerTurn& t, int fallbackSlot) {
    return expert::expertDiscardSlot(t.g, t.seat, fallbackSlot, keepAlive(t));
}

// The Expert may choose what to lay when nothing obliges the seat to meld now: the
// partnership has melded, the pile was not taken, and no partner was asked about going out
// this turn (a leave asked for and not used costs points).
bool expertMayChoose(const ComputerTurn& t) {
    if (!expertPlays(t)) return false;
    if (t.g.turn.goOutQuestionSettled == kTrue || t.g.turn.partnerGrantedGoOut == kTrue)
        return false;
    if (t.context.pileTaken() || t.g.teams.teamHasMelded[static_cast<size_t>(t.team())] == 0)
        return false;
    return t.g.turn.lastStockRedThree != kTrue && handCount(t.g, t.seat) >= kHoldBackFromCards;
}

// The Expert lays what the plan would lay or holds it all back. A plan that goes out may be
// held back too: going out now is one of the choices the Expert plays out.
bool expertHoldsBack(ComputerTurn& t, const AdjustedPlan& adjusted) {
    if (adjusted.action == MeldPlanAction::dropped || !expertMayChoose(t)) return false;
    if (expert::expertMeldsNow(t.g, t.seat, keepAlive(t))) return false;
    if (t.observer != nullptr) t.observer->expertHeldBack(t.g);
    return true;
}

// With no plan, or a plan melded whole that keeps cards besides the discard, the Expert
// chooses among the plan's parts and laying off.
bool expertChoosesParts(const ComputerTurn& t, const std::string& plan,
                        const AdjustedPlan& adjusted) {
    if (!expertMayChoose(t)) return false;
    if (plan.empty()) return true;
    return adjusted.action == MeldPlanAction::meldWhole && !adjusted.untilFirstMeldComplete &&
           handCount(t.g, t.seat) - planSlotCount(adjusted.plan) >= kCardsToKeep;
}

// Melds the Expert's choice; a choice that lays nothing ends the pass as a plan held back.
PassEnd meldExpertChoice(ComputerTurn& t, const AdjustedPlan& adjusted) {
    const std::string chosen =
        expertLayPlan(t.g, t.seat, adjusted.plan, t.plannedDiscard, keepAlive(t));
    if (chosen.empty()) {
        if (!adjusted.plan.empty() && t.observer != nullptr) t.observer->expertHeldBack(t.g);
        t.moved();
        return PassEnd::partial;
    }
    computerMeldPlan(t.g, t.port, t.seat, chosen);
    t.moved();
    return PassEnd::wholePlan;
}

// The discard chooser's slot, which the Expert may change for another card of the hand.
int discardChoice(ComputerTurn& t) {
    const int slot = chooseDiscard(t.g, t.seat);
    if (!expertPlays(t) || slot < 1 || slot > t.g.hands.handCapacity) return slot;
    return expertDiscard(t, slot);
}

bool handEmpty(const ComputerTurn& t) {
    return handCount(t.g, t.seat) == 0;
}

bool firstMeldStillShort(const ComputerTurn& t) {
    const int points = teamTablePoints(t.g, t.seat);
    return points > 0 && points < t.g.teams.firstMeldTarget[t.team()];
}

// Slots that received the pile, in the order takeDiscardPile filled them.
void notePileSlots(ComputerTurn& t, const std::vector<int>& emptyBefore, int cards) {
    for (int i = 0; i < cards && i < static_cast<int>(emptyBefore.size()); ++i) {
        if (i == 0)
            t.context.upcardSlot = emptyBefore[0];
        else
            t.context.buriedSlots.push_back(emptyBefore[i]);
    }
}

std::vector<int> emptySlots(const GameState& g, int seat) {
    std::vector<int> slots;
    for (int slot = 1; slot <= g.hands.handCapacity; ++slot) {
        if (!slotHoldsCard(g, seat, slot)) slots.push_back(slot);
    }
    return slots;
}

void takePile(ComputerTurn& t, const PilePlan& plan) {
    const int cards = t.g.deck.discardCount();
    notePileSlots(t, emptySlots(t.g, t.seat), cards);
    takeDiscardPile(t.g, t.port, t.seat);
    t.moved();
    computerMeldPlan(t.g, t.port, t.seat, plan.upcardMeldPlan);
    computerMeldPlan(t.g, t.port, t.seat, plan.extraMeldPlan);
    t.extraPlan = plan.extraPlan;
    t.moved();
}

// The cards the seat keeps once the pile is in its hand and the pile plan is melded (the
// pile's red threes go to the table).
int cardsLeftAfterPilePlan(const GameState& g, int seat, const PilePlan& plan) {
    int pileCards = 0;
    for (int position = g.deck.discardTop; position <= g.deck.deckSize; ++position) {
        if (!isRedThree(g.deck.deckArray[position])) ++pileCards;
    }
    return handCount(g, seat) + pileCards - planSlotCount(plan.upcardMeldPlan) -
           planSlotCount(plan.extraMeldPlan);
}

bool decidesToTakePile(ComputerTurn& t, PilePlan& plan) {
    return pileFitsHand(t.g, t.seat) &&
           decideTakePile(t.g, t.port, t.seat, plan) == t.g.deck.deckSize &&
           !t.g.deck.discardEmpty();
}

// A partner's No the engine asked for, on the table as any partner's refusal is. Written
// here rather than left to the going-out check: a leave the planners counted on in
// thought stands as the seat's permission, which the check takes as given.
void notePartnersNo(ComputerTurn& t) {
    notePartnerRefused(t.g, t.seat);
    t.g.turn.goOutPermission = kPermissionRefused;
    t.g.turn.goOutRefusalUnsaid = t.g.settings.mustAskPartner != kFalse ? kTrue : kFalse;
}

// An Expert seat takes a pile to go out with it only as its own decision (its take was
// played out going out): its computer partner is asked before a card of the pile is laid,
// and a No leaves the table as any partner's refusal does.
bool expertPartnerLetsPileGoOut(ComputerTurn& t) {
    if (expertMayEmptyHand(t)) return true;
    if (expertReadyAnswer(t) == kTrue) return true;
    notePartnersNo(t);
    return false;
}

// A pile plan that leaves no card beyond a discard goes out, and the human partner must
// be asked before the pile's cards are melded: its No would strand the upcard or a meld of
// two in mid-plan. After a No the seat decides again, knowing it: the trial gives back the
// cards it can spare, or the seat draws. Gives whether the seat still takes the pile.
bool askedBeforeTakingPile(ComputerTurn& t, PilePlan& plan) {
    if (cardsLeftAfterPilePlan(t.g, t.seat, plan) >= kCardsToKeep) return true;
    const bool asked = expertPartnerLetsPileGoOut(t) &&
                       (!goOutQuestionPending(t.g, t.seat) || sayGoingOut(t.g, t.port, t.seat));
    if (asked) return true;
    return decidesToTakePile(t, plan) && cardsLeftAfterPilePlan(t.g, t.seat, plan) >= kCardsToKeep;
}

// Phases 2 to 4: the pile or the stockpile. Gives false when the hand ends instead.
bool drawOrTakePile(ComputerTurn& t) {
    GameState& g = t.g;
    computePileFrozen(g, t.seat);
    PilePlan plan;
    bool take = decidesToTakePile(t, plan);
    // The Expert may leave a pile the computer would take (it never takes one the computer's
    // planner found no plan for); with the stockpile empty there is nothing else to do.
    if (take && expertPlays(t) && g.deck.stockCount > 0) {
        take = expert::expertTakesPile(g, t.seat, keepAlive(t));
    }
    if (take) take = askedBeforeTakingPile(t, plan);
    sayGoingOutRefused(g, t.port, t.seat);
    if (take) {
        takePile(t, plan);
        return true;
    }
    if (g.deck.stockCount == 0) return false;
    drawFromStockpile(g, t.port, t.seat);
    t.moved();
    return true;
}

// The seat keeps a card to discard and one more when it lays a card only for its first meld.
bool mayLayForFirstMeld(const ComputerTurn& t) {
    return handCount(t.g, t.seat) > kCardsToKeep;
}

// The last resort of a first meld still short: a natural card that a partnership meld takes.
void finishFirstMeldWithNaturals(ComputerTurn& t) {
    for (int slot = 1; slot <= t.g.hands.handCapacity; ++slot) {
        if (!firstMeldStillShort(t) || !mayLayForFirstMeld(t)) return;
        if (!slotHoldsCard(t.g, t.seat, slot) || isWild(handCode(t.g, t.seat, slot))) continue;
        const int meld = findMeldForCard(t.g, t.seat, slot, t.team());
        if (meld != 0) layCard(t, slot, meld);
    }
}

// Part of the turn after melding stopped short: wild cards finish a first meld. A wild card
// the fit of findMeldForCard finds no room for goes where the pile trial counted it (the
// pile's buried cards of a meld's rank leave it none under the exact-seven rule), and natural
// cards come last: the first meld is never left below its target while the hand can reach it.
void finishFirstMeldWithWilds(ComputerTurn& t, int preferredMeld) {
    for (int round = 0; round < kMaxLayOffRounds && firstMeldStillShort(t); ++round) {
        const int wild = nthWildSlot(t.g, t.seat, 1, kTrue);
        if (wild == 0) break;
        int meld = preferredMeld;
        if (meld == 0 && handCount(t.g, t.seat) == 2) {
            meld = computerReclaimForDiscard(t.g, t.port, t.seat);
            t.moved();
        }
        if (meld == 0) meld = findMeldForCard(t.g, t.seat, wild, t.team());
        if (meld == 0 && mayLayForFirstMeld(t)) meld = meldTakingAnotherWild(t.g, t.seat);
        if (meld == 0) break;
        layCard(t, wild, meld);
    }
    finishFirstMeldWithNaturals(t);
}

void layOffSingleCards(ComputerTurn& t) {
    for (int slot = 1; slot <= t.g.hands.handCapacity && !handEmpty(t); ++slot) {
        if (!slotHoldsCard(t.g, t.seat, slot)) continue;
        const LayOffDecision decision = layOffDecision(t.g, t.port, t.seat, slot, t.context);
        if (decision.action == LayOffAction::stop) return;
        if (decision.action == LayOffAction::layOff && decision.meld != 0)
            layCard(t, slot, decision.meld);
    }
}

void meldOneAtATime(ComputerTurn& t) {
    if (!mayMeldOneAtATime(t.g, t.seat)) return;
    for (int slot = 1; slot <= t.g.hands.handCapacity && !handEmpty(t); ++slot) {
        if (!slotHoldsCard(t.g, t.seat, slot)) continue;
        const std::string plan = singleMeldPlan(t.g, t.seat, slot, t.context);
        if (!plan.empty()) computerMeldPlan(t.g, t.port, t.seat, plan);
    }
}

enum class PlanVerdict { meld, drop, planAgain };

std::string planKeepingACard(const ComputerTurn& t, const std::string& plan) {
    return planKeepingACard(t.g, t.seat, plan, t.plannedDiscard);
}

// The Expert weighs a plan that goes out before anyone is asked: going out now, or keeping a
// card and playing on (a leave asked for and not used would cost points). A plan the rules
// would not let go out is no choice of the Expert's.
enum class ExpertGoOut { notExpert, playsOn, goesOut };

ExpertGoOut expertGoOutChoice(ComputerTurn& t, const std::string& plan) {
    // A leave already given this turn was asked for on the Expert's own decision.
    if (!expertPlays(t) || t.g.turn.partnerGrantedGoOut == kTrue ||
        !planGoesOutByRules(t.g, t.port, t.seat, plan))
        return ExpertGoOut::notExpert;
    if (expertGoesOutWithPlan(t.g, t.seat, plan, t.plannedDiscard, keepAlive(t)))
        return ExpertGoOut::goesOut;
    if (t.observer != nullptr) t.observer->expertPlayedOn(t.g);
    return ExpertGoOut::playsOn;
}

// Steps 6 and 7: the planner's plan, when it may be melded at all. A plan that goes out
// puts the question to the human partner first, where the rules ask for it; after a No,
// the human's or a computer partner's, the planner is asked again, knowing it.
PlanVerdict judgePlan(ComputerTurn& t, std::string& plan, int score, int cardsLeft,
                      int discardValue) {
    GameState& g = t.g;
    if (plan.empty()) return PlanVerdict::drop;
    if (cardsLeft == 0 && t.observer != nullptr)
        t.observer->goingOutPlanned(g, plan, t.plannedDiscard);
    if (g.teams.teamHasMelded[t.team()] == 0 && !t.context.pileTaken()) {
        const int kept = score + (t.plannedDiscard != 0 ? discardValue : 0);
        if (handPoints(g, t.seat) - kept < g.teams.firstMeldTarget[t.team()])
            return PlanVerdict::drop;
    }
    if (cardsLeft != 0) return PlanVerdict::meld;
    int readyAnswer = kAskPartner;
    switch (expertGoOutChoice(t, plan)) {
        case ExpertGoOut::playsOn:
            plan = expertPlanKeepingACard(g, t.seat, plan, t.plannedDiscard);
            return plan.empty() ? PlanVerdict::drop : PlanVerdict::meld;
        case ExpertGoOut::goesOut:
            readyAnswer = expertReadyAnswer(t);
            break;
        case ExpertGoOut::notExpert:
            if (!expertPlays(t)) readyAnswer = expertPartnersAnswer(t, plan);
            break;
    }
    if (readyAnswer == kFalse) {
        notePartnersNo(t);
        return PlanVerdict::planAgain;
    }
    if (goOutCheck(g, t.port, t.seat, plan, kModeKeepDiscard, readyAnswer) != kGoesOut) {
        // A partner's No is an ordinary answer: the seat plays its turn on without going
        // out, and the planner, told of it, keeps cards in hand.
        if (g.turn.goOutPermission == kPermissionRefused) return PlanVerdict::planAgain;
        plan = planKeepingACard(t, plan);
        return plan.empty() ? PlanVerdict::drop : PlanVerdict::meld;
    }
    // After a red three as the last stockpile card there is no discard: a plan keeping one
    // for it does not go out, and a hand it empties asks when its last card is laid.
    const bool discardFollows = g.turn.lastStockRedThree != kTrue;
    if (discardFollows && goOutQuestionPending(g, t.seat) && !sayGoingOut(g, t.port, t.seat))
        return PlanVerdict::planAgain;
    if (!askComputerPartnerBeforeGoingOut(g, t.seat)) return PlanVerdict::planAgain;
    return PlanVerdict::meld;
}

// Steps 5 to 7: plan, and judge the plan. The question is put once a turn, so the
// planner runs at most twice.
bool plannedMelds(ComputerTurn& t, std::string& plan) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        int cardsLeft = 0;
        int discardValue = 0;
        const int score = planMeldsWithRestarts(t.g, t.port, t.seat, cardsLeft, t.plannedDiscard,
                                                discardValue, plan);
        const PlanVerdict verdict = judgePlan(t, plan, score, cardsLeft, discardValue);
        if (verdict != PlanVerdict::planAgain) return verdict == PlanVerdict::meld;
    }
    return false;
}

int fixedDiscardSlot(ComputerTurn& t) {
    if (!slotHoldsCard(t.g, t.seat, t.plannedDiscard)) return discardChoice(t);
    if (!expertPlays(t) || handCount(t.g, t.seat) < 2) return t.plannedDiscard;
    return expertDiscard(t, t.plannedDiscard);
}

bool oneRidavezShort(const ComputerTurn& t) {
    const int status = t.g.teams.teamMeldStatus[t.team()];
    const int needed = t.g.settings.ridavezsToGoOut;
    return status == needed + kRidavezStatusBase - 1 ||
           (needed == 1 && status < kRidavezStatusBase);
}

void layOffToCompleteRidavez(ComputerTurn& t) {
    if (!expertMayEmptyHand(t)) return;
    std::string slots;
    if (canAddMakesRidavez(t.g, t.seat, slots) != kTrue) return;
    computerMeldPlan(t.g, t.port, t.seat, slots);
}

// The last steps of a turn whose cards end on the table or in the discard.
void goOutWithThreeIfPossible(ComputerTurn& t) {
    if (!expertMayEmptyHand(t)) return;
    const std::string plan = goOutWithThreeCards(t.g, t.port);
    if (!plan.empty()) computerMeldPlan(t.g, t.port, t.seat, plan);
}

void discardAfterWholePlan(ComputerTurn& t, int slot) {
    if (handEmpty(t)) return;
    computerDiscardStep(t.g, t.port, t.seat, slot, t.plannedDiscard != 0);
}

// Step 9: a plan was melded whole.
void afterWholePlan(ComputerTurn& t) {
    if (handEmpty(t)) return;
    int slot = fixedDiscardSlot(t);
    int ridavezMeld = 0;
    if (t.context.pileTaken()) ridavezMeld = check7CardRidavezError(t.g, t.seat);
    if (t.plannedDiscard != 0 && handCount(t.g, t.seat) == 1 && oneRidavezShort(t)) {
        layOffToCompleteRidavez(t);
    }
    finishFirstMeldWithWilds(t, ridavezMeld);
    goOutWithThreeIfPossible(t);
    if (!slotHoldsCard(t.g, t.seat, slot)) slot = discardChoice(t);
    discardAfterWholePlan(t, slot);
}

// Step 10 and the discard that follows when no plan was melded whole.
void discardAfterPartialPlay(ComputerTurn& t) {
    finishFirstMeldWithWilds(t, 0);
    for (int round = 0; round < kMaxLayOffRounds && !handEmpty(t); ++round) {
        const int slot = discardChoice(t);
        if (slot == 0 || slot > t.g.hands.handCapacity) {
            redrawTable(t.g, t.port, kRedrawBacks, t.seat);
            return;
        }
        if (const int meld = layOffInsteadOfDiscard(t.g, t.seat, slot); meld != 0) {
            layCard(t, slot, meld);
            layOffSingleCards(t);
            continue;
        }
        const std::string plan =
            expertMayEmptyHand(t) ? goOutWithThreeCards(t.g, t.port) : std::string();
        if (!plan.empty()) {
            computerMeldPlan(t.g, t.port, t.seat, plan);
            continue;
        }
        computerDiscardStep(t.g, t.port, t.seat, slot, t.plannedDiscard != 0);
        return;
    }
}

// Steps 5 to 8 and 10's melding: plan, adjust, meld the plan whole or in parts, lay off.
PassEnd planAndMeld(ComputerTurn& t) {
    std::string plan;
    if (!plannedMelds(t, plan)) plan.clear();
    if (!plan.empty() && t.context.pileTaken() && !t.extraPlan.empty()) {
        plan = checkForFirstMeldPoints(t.g, t.seat, t.extraPlan, plan, t.context);
    }
    AdjustedPlan adjusted =
        plan.empty() ? AdjustedPlan{} : adjustMeldPlan(t.g, t.port, t.seat, plan, t.context);
    if (expertChoosesParts(t, plan, adjusted)) return meldExpertChoice(t, adjusted);
    if (expertHoldsBack(t, adjusted)) {
        adjusted = AdjustedPlan{};
        plan.clear();
    }
    if (adjusted.action == MeldPlanAction::meldWhole) {
        computerMeldPlan(t.g, t.port, t.seat, adjusted.plan, adjusted.untilFirstMeldComplete);
        t.moved();
        if (!adjusted.untilFirstMeldComplete) return PassEnd::wholePlan;
    } else if (adjusted.action == MeldPlanAction::oneMeldAtATime) {
        meldOneAtATime(t);
    }
    if (adjusted.action != MeldPlanAction::dropped || !plan.empty()) layOffSingleCards(t);
    t.moved();
    return PassEnd::partial;
}

// After the pile was taken, what was melded sends the turn back to planning: the pile's
// cards often complete the first meld with a plan of their own, and the hand's other melds
// should not wait a turn for it. Only a pass that laid a card from the hand goes round
// again, and nothing comes back into the hand between passes, so the passes end by the
// time the hand is spent; kMaxPlanningPasses bounds the planning time besides.
bool planAgain(const ComputerTurn& t, int handBefore, PassEnd end) {
    if (!t.context.pileTaken() || handEmpty(t)) return false;
    if (handCount(t.g, t.seat) >= handBefore) return false;
    return end == PassEnd::partial || check7CardRidavezError(t.g, t.seat) == 0;
}

// Steps 5 to 10: plan, adjust, meld, discard.
void meldAndDiscard(ComputerTurn& t, bool mayDiscard) {
    PassEnd end = PassEnd::partial;
    for (int pass = 1; pass <= kMaxPlanningPasses; ++pass) {
        const int handBefore = handCount(t.g, t.seat);
        end = planAndMeld(t);
        if (!planAgain(t, handBefore, end)) break;
    }
    sayGoingOutRefused(t.g, t.port, t.seat);
    if (!mayDiscard || handEmpty(t)) return;
    if (end == PassEnd::wholePlan) {
        afterWholePlan(t);
    } else {
        discardAfterPartialPlay(t);
    }
}

}  // namespace

void planMeldAndDiscard(GameState& g, Port& port, int seat, const TurnPlanContext& context,
                        const std::string& extraPlan) {
    ComputerTurn t{g, port, nullptr, seat, context, extraPlan, 0};
    meldAndDiscard(t, true);
}

TurnOutcome playComputerTurn(GameState& g, Port& port, GameObserver* observer) {
    ComputerTurn t{g, port, observer, g.currentPlayer, {}, {}, 0};
    t.context.makingFirstMeld = g.teams.teamHasMelded[t.team()] == 0;
    freshRidavezStatus(g);
    port.setBusyPointer(true);
    replaceRedThreesAtTurnStart(g, port, t.seat);
    if (g.turn.lastStockRedThree != kTrue && !drawOrTakePile(t)) return TurnOutcome::handEnds;
    const bool lastRedThree = g.turn.lastStockRedThree == kTrue;
    if (lastRedThree && !lastRedThreeLetsSeatMeld(g)) return TurnOutcome::handEnds;
    waitSinceTurnStart(g, port, 0.5 * g.settings.displayDelay);
    meldAndDiscard(t, !lastRedThree);
    sayGoingOutRefused(g, port, t.seat);
    t.moved();
    return TurnOutcome::next;
}

}  // namespace ridavez
