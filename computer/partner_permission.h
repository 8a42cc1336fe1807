#pragma once

// The partner's side of going out: whether he lets the asker go, whether going out now is
// worth it at all, and the two measures his answer rests on (what laying off could still
// make of the partnership's melds, and how many wild cards they can still take).

#include <string>

namespace ridavez {

struct GameState;
class RecordFactsCache;

// kTrue when the partner grants the player leave to go out, kFalse when he refuses; a
// refusal sets refusedPlayer of the partnership and, under mustAskPartner, bars going
// out for the rest of the turn. The table window asks it for the human's knock too.
int partnerAnswer(GameState& g, int player);

// What a partner's No does to the table: refusedPlayer of the partnership is the asker and,
// under mustAskPartner, going out is barred for the rest of the turn.
void notePartnerRefused(GameState& g, int player);

// A seat the Expert plays: its partner is asked only once the seat has decided to go out,
// so the planners count on the partner's leave in thought.
bool expertPlaysSeat(const GameState& g, int player);

// Under mustAskPartner a seat with a partner goes out only on the partner's leave; any
// other going out is the seat's own decision and no leave is given or counted.
bool partnerGivesLeave(const GameState& g, int player);

// kTrue when a computer seat (mustAskPartner off) should go out at once: the opponents
// are about to make a ridavez, or hold many cards while its partners hold few.
int goOutNowAttractive(const GameState& g, int player);

// kTrue when laying off the player's cards onto the partnership's melds (natural cards
// where findMeldForCard puts them, then wild cards, jokers first, onto the largest meld
// below seven) would raise the partnership's ridavez count. laidOff receives the slots it
// would lay off as ";" entries. The hand, the melds and teamMeldStatus are put back.
int canAddMakesRidavez(GameState& g, int player, std::string& laidOff);
int canAddMakesRidavez(GameState& g, int player);

// How many more wild cards the partnership's melds can take (three per meld; under
// exactSevenRidavez no more than the meld's room below seven).
// With `facts`, the records are read through that cache.
int wildRoom(const GameState& g, int player, RecordFactsCache* facts = nullptr);

}  // namespace ridavez
