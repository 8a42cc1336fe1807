#pragma once

// A coach looks over the human's shoulder during a guided hand: it is told each time the
// turn waits for a move, and it may refuse a pick, the knock button or Auto Meld before
// the rules see them (it puts the card back and says what to do instead). With no coach
// the human's turn is the game's own.

namespace ridavez {

struct GameState;
class Port;

class HumanTurnCoach {
  public:
    virtual ~HumanTurnCoach() = default;
    virtual void waitingForMove(GameState& g, Port& port) = 0;
    // False: the pick is refused and the card is back where it was.
    virtual bool allowPick(GameState& g, Port& port, int sprite) = 0;
    virtual bool allowKnock(GameState& g, Port& port) = 0;
    virtual bool allowAutoMeld(GameState& g, Port& port) = 0;
};

// The coach of the hand being played, nullptr in an ordinary game.
void setHumanTurnCoach(HumanTurnCoach* coach);
HumanTurnCoach* humanTurnCoach();

}  // namespace ridavez
