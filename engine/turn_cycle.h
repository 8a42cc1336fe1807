#pragma once

// The steps around every turn and every hand that the game loop runs in order: a hand's
// set-up, a turn's start and end, and a hand's end with its scoring and the end-of-hand box.

namespace ridavez {

struct GameState;
class Port;
class GameObserver;
struct SavedHand;

// How a turn ended, for the loop to decide what comes next.
enum class TurnOutcome {
    next,     // the next seat plays
    handEnds  // the stockpile ran out, a red three was the last card, or a player went out
};

// Deals a new hand, or the saved hand when one is given.
void startNewHand(GameState& g, Port& port, const SavedHand* saved = nullptr);
void startTurn(GameState& g, Port& port);
// After the seat's turn: red threes, the pile notice, the going-out message, the pacing.
TurnOutcome endTurn(GameState& g, Port& port);
// Scores the hand (unless a kept game was scored already), shows the report and waits for
// the box; then the dealer moves on and the game end is tested.
void endHand(GameState& g, Port& port, GameObserver* observer, bool scored = false);

}  // namespace ridavez
