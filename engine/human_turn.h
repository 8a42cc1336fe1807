#pragma once

// The human's turn: the game loop waits for a picked card, first to draw, then to meld
// or discard, and hands each move to the rules that judge it.

#include "engine/turn_cycle.h"

namespace ridavez {

struct GameState;
class Port;
class GameObserver;

TurnOutcome playHumanTurn(GameState& g, Port& port, GameObserver* observer);
// The hand slot of the human's card with this sprite, 0 when the sprite is no hand card.
int humanSlotOfSprite(const GameState& g, int sprite);

}  // namespace ridavez
