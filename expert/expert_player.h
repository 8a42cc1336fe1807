#pragma once

// The Expert's decisions, by determinized sampling: for each decision it deals the cards the
// seat cannot see at random (consistent with what the seat knows), plays every candidate
// forward with the rollout engine's policy on the same sampled tables, and keeps the
// candidate with the best average for its partnership: the hand's points, and the game
// itself once a partnership would reach the winning score. It reads only what the seat may
// know (expert/lean_from_game.h) and draws from its own generator.

#include "expert/thinking.h"

namespace ridavez {
struct GameState;
}

namespace ridavez::expert {

// The computer's own decision takes the pile: whether the Expert agrees (true) or draws.
bool expertTakesPile(GameState& g, int seat, const KeepAlive& keepAlive = {});
// After the draw, with the partnership's first meld made and nothing owed to the pile:
// whether to lay what can be laid this turn (true) or hold it all back for a later turn.
bool expertMeldsNow(GameState& g, int seat, const KeepAlive& keepAlive = {});
// The slot to throw, among the seat's cards; fallbackSlot is the computer's own choice,
// kept when the Expert finds nothing better or has no choice to make.
int expertDiscardSlot(GameState& g, int seat, int fallbackSlot, const KeepAlive& keepAlive = {});

}  // namespace ridavez::expert
