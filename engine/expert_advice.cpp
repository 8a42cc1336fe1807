#include "engine/expert_advice.h"

#include "computer/discard_choice.h"
#include "computer/pile_decision.h"
#include "engine/expert_going_out.h"
#include "engine/expert_lay_choice.h"
#include "engine/melding.h"
#include "engine/pile_taking.h"
#include "expert/discard_reason.h"
#include "expert/expert_player.h"
#include "expert/lean_from_game.h"
#include "expert/pile_reason.h"
#include "model/hands.h"
#include "model/headless_port.h"
#include "model/pile_facts.h"
#include "model/port.h"
#include "model/table_state.h"
#include "review/suggest_meld.h"

namespace ridavez {

namespace {

constexpr char kLastCardReason[] = "it is your last card, and it takes you out";

// Whether the computer's own rules and planner would let the seat take the pile; tried on
// a copy of the table, quietly, so no refusal is shown and nothing moves.
bool pileTakeable(const GameState& g, int seat) {
    GameState trial = g;
    HeadlessPort quiet;
    trial.humanSeatPlaysAsComputer = true;
    computePileFrozen(trial, seat);
    if (trial.deck.discardEmpty() || !pileFitsHand(trial, seat) ||
        !tryTakeDiscardPile(trial, quiet, seat))
        return false;
    PilePlan plan;
    return decideTakePile(trial, quiet, seat, plan) == trial.deck.deckSize;
}

// Take the pile or draw: the Expert weighs only a pile the computer's planner would take,
// and with the stockpile spent there is nothing to weigh.
void advisePile(GameState& thinking, int seat, const expert::KeepAlive& keepAlive,
                ExpertAdvice& advice) {
    const bool takeable = pileTakeable(thinking, seat);
    advice.takePile = takeable && (thinking.deck.stockCount == 0 ||
                                   expert::expertTakesPile(thinking, seat, keepAlive));
    advice.pileReason = advice.takePile ? expert::takeReason(thinking, seat)
                                        : expert::drawReason(thinking, seat, takeable);
}

// Choosing what to lay is the Expert's only where nothing obliges the seat to meld now: its
// partnership has melded, no pile waits to be melded and no leave to go out was asked.
bool mayHoldBack(const GameState& g, int seat) {
    return g.teams.teamHasMelded[static_cast<size_t>(teamOf(seat))] != 0 &&
           g.turn.pickedUpUpcard == 0 && g.turn.goOutQuestionSettled != kTrue &&
           g.turn.lastStockRedThree != kTrue;
}

// The melds to lay: where the Expert may choose, its own choice among the computer's plan,
// the plan's parts and the lay-offs; elsewhere the plan the computer's planner makes for the
// human's seat, as Suggest a Meld shows it. Holding back is advised when the Expert would
// lay nothing of a plan there is.
void advisePlan(GameState& g, GameState& thinking, Port& port, const expert::KeepAlive& keepAlive,
                ExpertAdvice& advice) {
    const int seat = g.playerCount;
    advice.plan = planSuggestion(g, port).plan;
    if (!mayHoldBack(thinking, seat)) return;
    const std::string chosen = expertChosenPlan(thinking, seat, keepAlive);
    if (chosen.empty())
        advice.holdBack = !advice.plan.empty();
    else
        advice.plan = chosen;
}

// The table once the plan is laid, for what comes after it: going out and the discard.
GameState tableAfterPlan(const GameState& thinking, int seat, const std::string& plan) {
    GameState after = thinking;
    if (plan.empty()) return after;
    HeadlessPort quiet;
    after.humanSeatPlaysAsComputer = true;
    computerMeldPlan(after, quiet, seat, plan);
    return after;
}

// Whether the plan goes out, and what the rules of asking the partner say about it.
GoingOutAdvice adviseGoingOut(const GameState& g, const GameState& after, int seat) {
    if (handCount(after, seat) > 1) return GoingOutAdvice::none;
    if (!expert::mayGoOut(expert::leanTableOf(after), seat)) return GoingOutAdvice::shortOfRidavezs;
    if (g.playerCount <= 2) return GoingOutAdvice::noAsking;
    if (g.turn.goOutPermission == seat) return GoingOutAdvice::granted;
    if (g.turn.goOutPermission == kPermissionRefused || g.turn.goOutBarredThisTurn == kTrue)
        return GoingOutAdvice::barred;
    if (g.settings.mustAskPartner == 0) return GoingOutAdvice::noAsking;
    return g.turn.laidCardBeforeAsking == kTrue ? GoingOutAdvice::barred : GoingOutAdvice::askFirst;
}

// Where the seat may go out and has not been given leave yet, the Expert weighs going out
// now against keeping a card and playing on; playing on lays only the part it keeps to.
void weighGoingOut(GameState& thinking, int seat, const expert::KeepAlive& keepAlive,
                   ExpertAdvice& advice, GameState& after) {
    if (advice.goingOut != GoingOutAdvice::askFirst && advice.goingOut != GoingOutAdvice::noAsking)
        return;
    GameState copy = thinking;
    HeadlessPort quiet;
    copy.humanSeatPlaysAsComputer = true;
    const ExpertGoingOutView view = expertGoingOutView(copy, quiet, seat, keepAlive);
    if (!view.planGoesOut || view.goesOut) return;
    advice.goingOut = GoingOutAdvice::playOn;
    advice.plan = view.keptPlan;
    after = tableAfterPlan(thinking, seat, advice.plan);
}

// The card to throw from the hand the plan leaves, and why.
void adviseDiscard(GameState& after, int seat, const expert::KeepAlive& keepAlive,
                   ExpertAdvice& advice) {
    if (handCount(after, seat) == 0) return;
    const int slot = expert::expertDiscardSlot(after, seat, chooseDiscard(after, seat), keepAlive);
    if (!slotHoldsCard(after, seat, slot)) return;
    advice.discard = handCode(after, seat, slot);
    if (goesOut(advice.goingOut)) {
        advice.discardReason = kLastCardReason;
        return;
    }
    advice.discardReason = expert::discardReason(after, seat, slot);
    advice.keepReason = expert::keepReason(after, seat, slot);
}

void adviseAfterDraw(GameState& g, GameState& thinking, Port& port,
                     const expert::KeepAlive& keepAlive, ExpertAdvice& advice) {
    const int seat = g.playerCount;
    advisePlan(g, thinking, port, keepAlive, advice);
    GameState after = tableAfterPlan(thinking, seat, advice.holdBack ? "" : advice.plan);
    if (!advice.holdBack) advice.goingOut = adviseGoingOut(g, after, seat);
    weighGoingOut(thinking, seat, keepAlive, advice, after);
    // A plan that would empty a hand that may not go out is held back, the discard with it.
    if (keepsCards(advice.goingOut)) after = thinking;
    adviseDiscard(after, seat, keepAlive, advice);
}

}  // namespace

bool expertAdviceForHuman(GameState& g, Port& port, ExpertAdvice& advice) {
    const int seat = g.playerCount;
    const int phase = g.turn.humanTurnPhase;
    if (g.currentPlayer != seat || phase == kHumanNotWaiting) return false;
    advice = ExpertAdvice{};
    advice.beforeDraw = phase == kHumanDrawPhase;
    // The Expert thinks on a copy: its counters, and the table, stay as they were.
    GameState thinking = g;
    const expert::KeepAlive keepAlive = [&port] { port.pump(); };
    if (advice.beforeDraw)
        advisePile(thinking, seat, keepAlive, advice);
    else
        adviseAfterDraw(g, thinking, port, keepAlive, advice);
    return true;
}

}  // namespace ridavez
