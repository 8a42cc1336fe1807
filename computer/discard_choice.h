#pragma once

// Which card a computer seat discards at the end of its turn. The planner also asks it
// which card its plan should keep back. It reads the hand, the melds, the discard pile,
// the cards the next player is known to hold and his recent moves; it changes nothing.

namespace ridavez {

struct GameState;
class RecordFactsCache;

// The hand slot to discard, 0 when the hand is empty.
// With `facts`, the records are read through that cache.
int chooseDiscard(const GameState& g, int player, RecordFactsCache* facts = nullptr);

// Under exactSevenRidavez: a card of the rank of a seven-card meld on the table (either
// partnership), which can no longer be melded and so is safe to throw. Best is a lone
// card beside a meld of six or seven natural cards. 0 when there is none or the rule is off.
int deadCardForExactSeven(const GameState& g, int player);

}  // namespace ridavez
