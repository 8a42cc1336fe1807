#pragma once

// Laying cards on the table. The human melds card by card as cards are dropped into the
// meld band: a card joins the meld at the drop point or starts a new one, the first meld
// of a partnership must be able to reach its target, and a card laid this turn may be
// taken back. A computer seat melds the plan its planner made, group by group.

#include <string>

namespace ridavez {

struct GameState;
class Port;

// --- The human -------------------------------------------------------------------------

// The first meld of the partnership must be within reach: the planner is run on the
// human's hand. Refused: the card goes back and the message is shown. Allowed:
// firstMeldMode becomes 1.
bool humanFirstMeldPreCheck(GameState& g, Port& port, int slot);

// The human's card in `slot` lies where it was dropped in the meld band: it joins the
// meld at that place or starts a new meld, or goes back to the hand (with the message of
// the rule that refused it). Gives true when it was laid.
bool humanDropOnMeldBand(GameState& g, Port& port, int slot);
// The same for a meld named by the player rather than by the drop point (0: a new meld).
bool humanLayOnMeld(GameState& g, Port& port, int slot, int meld);

// Lays the human's card at once as the first card of a new meld (the upcard just taken).
void layHumanCardAsNewMeld(GameState& g, Port& port, int slot);
// The upcard taken with the pile joins the partnership's meld of its rank when it may,
// and starts a new meld otherwise.
void layTakenUpcard(GameState& g, Port& port, int slot);

// The human's last card would go onto the table: the partnership needs its ridavezs and,
// where the rules ask for it, the partner's permission. Shows the refusal's message.
bool humanMayMeldOut(GameState& g, Port& port);

// A card the human laid on a meld in this turn, which the human may move again.
bool humanLaidThisTurn(const GameState& g, int sprite);
// Puts a card the human laid on a meld this turn back into the slot that holds its trace,
// taking it out of its meld; gives that slot (0 when the sprite is on no meld) and the
// meld it left through `fromMeld`.
int takeBackIntoHand(GameState& g, Port& port, int sprite, int* fromMeld = nullptr);

// The all-wild and same-rank tests over the partnership's melds, run before the human's
// discard when a meld was started this turn. Shows the refusal's message.
bool humanMeldsWellFormed(GameState& g, Port& port);

// Logs the human's card laid on the meld at that row top; a card the full play record
// cannot log is still remembered as laid this turn, so it can be taken back.
void logHumanMeldMove(GameState& g, int sprite, int meld, int slot, int top);

// The card's sprite flies back to where the human picked it up.
void returnPickedCard(GameState& g, Port& port, int sprite);

// --- A computer seat --------------------------------------------------------------------

// Melds the plan (computer/plan_text.h) for the seat: each "," group a new meld, each ";"
// entry onto the meld findMeldForCard names (a wild card where redirectWild sends it).
// With finishFirstMeldOnly, melding stops before the next group or entry once the
// partnership's table points are no longer above 0 and below its first-meld target.
void computerMeldPlan(GameState& g, Port& port, int seat, const std::string& plan,
                      bool finishFirstMeldOnly = false);

// Lays one card of a computer seat onto a meld (the meld is not normalised here).
void computerLayCard(GameState& g, Port& port, int seat, int slot, int meld);

// The seat takes a natural card back from its partnership's melds to keep a discard
// (reclaimForDiscard): the card flies to the hand, the move is logged and the meld closes
// up. Gives the meld a wild card should go onto, as reclaimForDiscard does.
int computerReclaimForDiscard(GameState& g, Port& port, int seat);

// A new, empty meld of the seat's partnership in a fresh column; gives its index.
int computerStartMeld(GameState& g, Port& port, int seat);

// The partnership's points on the table (meldPointsForTeam over every meld).
int teamTablePoints(const GameState& g, int seat);

}  // namespace ridavez
