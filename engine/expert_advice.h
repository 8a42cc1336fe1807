#pragma once

// The Expert's advice for the human's move, one piece at a time: take the pile or draw,
// which melds to lay (or to hold them all back), whether going out needs the partner's
// leave, and which card to throw and why. Each piece has a function of its own, so a better
// choice for one piece can take its place without touching the others. Everything is
// thought through on copies of the table: the game itself does not change.

#include <string>

#include "model/cards.h"

namespace ridavez {

struct GameState;
class Port;

// What the advice says about going out with the plan.
enum class GoingOutAdvice {
    none,             // the plan keeps cards in the hand
    askFirst,         // the rules want the partner asked, and there is still time to ask
    noAsking,         // the seat may go out without asking
    granted,          // the partner has already given leave
    barred,           // the plan would empty the hand, but the seat may not go out this turn
    shortOfRidavezs,  // the same, for want of the partnership's ridavezs
    playOn,           // the seat may go out, but the Expert would keep a card and play on
};

// Advice that goes out with the plan.
constexpr bool goesOut(GoingOutAdvice a) {
    return a == GoingOutAdvice::askFirst || a == GoingOutAdvice::noAsking ||
           a == GoingOutAdvice::granted;
}
// Advice that holds the plan back so that a card stays in the hand.
constexpr bool keepsCards(GoingOutAdvice a) {
    return a == GoingOutAdvice::barred || a == GoingOutAdvice::shortOfRidavezs;
}

struct ExpertAdvice {
    bool beforeDraw = false;
    bool takePile = false;
    std::string pileReason;
    // The plan (computer/plan_text.h) for the human's hand as it stands; "" when nothing.
    std::string plan;
    // The Expert would rather lay none of the plan this turn.
    bool holdBack = false;
    GoingOutAdvice goingOut = GoingOutAdvice::none;
    // 0 when the hand is spent on the table.
    CardCode discard = 0;
    std::string discardReason;
    std::string keepReason;
};

// The advice for the human's move now; false when the human has no move to make.
bool expertAdviceForHuman(GameState& g, Port& port, ExpertAdvice& advice);

}  // namespace ridavez
