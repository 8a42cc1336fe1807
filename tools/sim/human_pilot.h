#pragma once

// Plays the human's seat through the real input path: when the game waits for a pick,
// the pilot moves a card to a drop point and sets pickedCard, as the window's mouse
// handlers would. The autopilot draws, melds what the planner suggests card by card and
// discards; the monkey picks random cards, drops them anywhere and answers boxes at
// random, then makes a legal discard so every turn ends.

#include <cstdint>
#include <deque>

#include "engine/port.h"
#include "engine/random.h"
#include "sim_options.h"

namespace ridavez {
struct GameState;
class HeadlessPort;
}  // namespace ridavez

namespace ridavez::sim {

class HumanPilot {
  public:
    HumanPilot(GameState& g, HeadlessPort& port, PilotKind kind, std::uint64_t seed);

    // Runs at every poll of the game loop.
    void onPump();
    MessageAnswer answer(const std::string& title, MessageButtons buttons);

    // Picks made in the current turn; a turn that needs too many is stuck.
    int picksThisTurn() const { return picksThisTurn_; }
    // Hands the pilot abandoned because it could not finish its turn.
    int handsGivenUp() const { return handsGivenUp_; }

  private:
    struct Drop {
        int sprite = 0;
        int left = 0;
        int top = 0;
    };

    void startTurnIfNew();
    void pick(const Drop& drop);
    void drawPhaseMove();
    void meldPhaseMove();
    void planMelds();
    bool mayGoOut();
    void keepCardsUnlessGoingOut();
    bool nextPlannedDrop(Drop& drop);
    bool mergeShortMeld(Drop& drop);
    bool recallBrokenMeld(Drop& drop);
    Drop discardDrop();
    Drop randomDrop();
    Drop dropOnMeldBand(int sprite, int meld);

    GameState& g_;
    HeadlessPort& port_;
    PilotKind kind_;
    Random random_;
    bool busy_ = false;
    int turnSeen_ = -1;
    int picksThisTurn_ = 0;
    int handsGivenUp_ = 0;
    int randomMovesLeft_ = 0;
    bool planned_ = false;
    bool askedThisTurn_ = false;
    std::deque<int> plannedSlots_;  // slots in plan order; 0 marks the start of a new meld
    int newMeldFor_ = 0;            // meld started for the current group
};

}  // namespace ridavez::sim
