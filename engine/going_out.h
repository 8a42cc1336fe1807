#pragma once

// Going out: the partnership's ridavezs, the human asking the partner through the knock
// button, a computer seat's last card, and the word to the table after a computer seat
// went out.

#include <string>

namespace ridavez {

struct GameState;
class Port;

// The partnership holds the ridavezs the rules ask for going out.
bool hasRidavezsToGoOut(GameState& g, int seat);

// A computer seat may go out now: the partnership holds its ridavezs; where the partner
// must be asked, the seat holds leave; and no partner refused it this turn.
bool computerMayGoOut(GameState& g, int seat);

// With the stockpile empty the going-out check lets a seat play on without asking anyone.
// A computer seat whose computer partner must give leave asks it before it lays a card of
// a plan that goes out, as the rules ask; false when the partner refused.
bool askComputerPartnerBeforeGoingOut(GameState& g, int seat);

// A going-out plan the rules refuse for this turn (or that the seat chooses not to carry
// out) cut back, part by part from its end, until the hand keeps a card besides the
// discard (discardSlot, 0 for none): the melds short of going out still go down. Only once
// the first meld stands, which the plan's parts need not reach alone; else "".
std::string planKeepingACard(const GameState& g, int seat, const std::string& plan,
                             int discardSlot);

// The knock button: the question, the partner's answer and its message. The button is
// disabled while asking; a No enables it again, a refusal leaves it disabled.
void askPartnerToGoOut(GameState& g, Port& port);

// The partner the human asks: the lowest-numbered seat of the human's partnership.
int humansAskedPartner(const GameState& g);

// A computer seat about to discard its chosen card: the partnership meld the card goes
// onto instead (a lay-off while going out with permission, or the last card of a
// two-player game), 0 to discard it.
int layOffInsteadOfDiscard(GameState& g, int seat, int slot);

// The last steps of a computer seat's turn with the chosen slot: a last card may be kept
// (no discard), an empty choice is made again, "... is going out" is shown, the card is
// discarded. Gives true when a card was discarded.
bool computerDiscardStep(GameState& g, Port& port, int seat, int slot, bool plannerNamedDiscard);

// After a turn in which a computer seat went out (its hand is empty).
void showComputerWentOutMessage(GameState& g, Port& port, int seat);

}  // namespace ridavez
