#pragma once

// Whether a pile plan melds the upcard. The whole-pile trial names no cards for the upcard:
// its melds reach the first-meld target with the pile's other cards, and the upcard is left
// to join a meld of its rank, or to make one with the natural pair the plan leaves in the
// hand. When neither can be, the human, who must meld it, could never finish the turn.

namespace ridavez {

struct GameState;
struct PilePlan;

bool pilePlanMeldsUpcard(const GameState& g, int seat, const PilePlan& plan);

}  // namespace ridavez
