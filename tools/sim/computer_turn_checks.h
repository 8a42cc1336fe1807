#pragma once

// Checks of the computer seats' turns that the table alone cannot show: a seat that
// announced it is going out goes out in that turn or was refused by its partner in it, no
// turn speaks of going out twice, and every card a computer seat discards is one the play
// record shows in its hand (a card moved without an entry would come from nowhere).

#include <string>
#include <vector>

namespace ridavez {
struct GameState;
struct ShownMessage;
}  // namespace ridavez

namespace ridavez::sim {

class ComputerTurnChecks {
  public:
    // Each gives the problem found, "" when there is none.
    std::string turnStarted(const GameState& g);
    std::string afterMove(const GameState& g);
    std::string turnEnded(const GameState& g);
    void messageShown(const GameState& g, const ShownMessage& box);

  private:
    // What the play record says a slot of a computer seat holds.
    enum Held : int { kEmpty = 0, kSomeCard = -1 };

    // A full record stops logging: then nothing is checked.
    std::string readRecord(const GameState& g);
    void startHand(const GameState& g);
    std::string readEntry(const GameState& g, int entry);

    // Per seat and slot: kEmpty, kSomeCard (a card the record does not name) or the sprite.
    std::vector<std::vector<int>> held_;
    int wordsThisTurn_ = 0;
    bool announcedThisTurn_ = false;
    bool refusedThisTurn_ = false;
    std::string firstWord_;
};

}  // namespace ridavez::sim
