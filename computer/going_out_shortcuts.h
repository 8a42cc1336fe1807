#pragma once

// Two ways out for a hand that runs short: melding the black threes when they are all
// that is left besides wild cards, and melding a hand of exactly three cards whole.

#include <string>
#include <vector>

namespace ridavez {

struct GameState;
class Port;

// With more than two cards, no natural card but black threes, at least three of those,
// and the partnership holding its ridavezs: takes the threes out of the hand (each slot
// keeps the card's trace) and asks goOutCheck (empty plan, keeping a discard). When that
// allows going out: kTrue, the threes stay out and `slots` lists them for the caller's
// plan, which puts the hand back as planners do. Otherwise kFalse with the hand as found.
// For the human's seat goOutPermission keeps the value it had.
int meldBlackThreesToGoOut(GameState& g, Port& port, int player, std::vector<int>& slots,
                           int readyAnswer);

// For the player whose turn it is, holding exactly three cards with the partnership's
// ridavezs made, and free to go out (mustAskPartner off, or no permission given or
// refused this turn): the plan that melds all three, or "" when there is none.
std::string goOutWithThreeCards(GameState& g, Port& port);

}  // namespace ridavez
