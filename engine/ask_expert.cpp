#include "engine/ask_expert.h"

#include "computer/discard_choice.h"
#include "computer/pile_decision.h"
#include "engine/pile_taking.h"
#include "engine/rule_text.h"
#include "expert/expert_player.h"
#include "model/hands.h"
#include "model/headless_port.h"
#include "model/pile_facts.h"
#include "model/port.h"
#include "model/table_state.h"

namespace ridavez {

namespace {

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

}  // namespace

std::string expertAdviceForHuman(GameState& g, Port& port) {
    const int seat = g.playerCount;
    const int phase = g.turn.humanTurnPhase;
    if (g.currentPlayer != seat || phase == kHumanNotWaiting) return {};
    // The Expert thinks on a copy: its counters, and the table, stay as they were.
    GameState thinking = g;
    const expert::KeepAlive keepAlive = [&port] { port.pump(); };
    if (phase == kHumanDrawPhase)
        return expert::expertAdvice(thinking, seat, true, pileTakeable(g, seat), 0, keepAlive);
    return expert::expertAdvice(thinking, seat, false, false, chooseDiscard(thinking, seat),
                                keepAlive);
}

void askTheExpert(GameState& g, Port& port) {
    port.setBusyPointer(true);
    const std::string advice = expertAdviceForHuman(g, port);
    port.setBusyPointer(false);
    port.messageBox(
        advice.empty() ? kAskExpertNotNowText : joinLines({"The Expert says:", "", advice}),
        kAskExpertTitle, MessageButtons::ok, MessageIcon::information);
}

}  // namespace ridavez
