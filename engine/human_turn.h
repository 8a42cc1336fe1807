#pragma once

// The human's turn: the game loop waits for a picked card, first to draw, then to meld
// or discard, and hands each move to the rules that judge it.

#include "engine/turn_cycle.h"

namespace ridavez {

struct GameState;
class Port;
class GameObserver;

// Where the turn begins: at its start, or, for a game kept in the middle of the turn, at
// the wait for the draw or for a meld or discard, with the turn's state as it was kept.
enum class HumanTurnEntry { start, drawWait, meldWait };

TurnOutcome playHumanTurn(GameState& g, Port& port, GameObserver* observer,
                          HumanTurnEntry entry = HumanTurnEntry::start);
// The hand slot of the human's card with this sprite, 0 when the sprite is no hand card.
int humanSlotOfSprite(const GameState& g, int sprite);

}  // namespace ridavez
