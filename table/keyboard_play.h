#pragma once

// Playing the table with the keys alone: a focus that Left and Right move over the hand's
// cards, marks that Space sets and clears, M to lay the marked cards (Up and Down choose
// the meld when more than one fits), D or Enter to discard the focused card, K to knock
// and Ctrl+Z to take back the last card laid. Like every input handler these never play
// a move: they set the human-input flags the game loop polls. In the draw phase D keeps
// its written meaning (take the discard pile) and is left to the card keys.

#include <string>
#include <vector>

namespace ridavez {

struct GameState;
class Port;

class KeyboardPlay {
  public:
    KeyboardPlay(GameState& g, Port& port) : g_(g), port_(port) {}

    // A key pressed on the table (codes of key_codes.h, shift bits of table_events.h);
    // true when it was used here.
    bool keyPressed(int key, int shift);

    // After the game moved cards: the focus stays at its place in the fan (the nearest one
    // left), and marks stay only on cards still in the hand.
    void settle();

    // The human's hand cards, left to right as shown.
    std::vector<int> handSprites() const;
    int focusedSprite() const { return focus_; }
    const std::vector<int>& markedSprites() const { return marked_; }
    bool isMarked(int sprite) const;
    // While M waits for Up, Down and M (or Enter) to name the meld: the meld offered now
    // (0 for a new meld); -1 when no choice is open.
    int offeredMeld() const;
    // What a screen reader says of the focused card: "Queen of Hearts, in your hand,
    // marked, card 3 of 11".
    std::string focusedCardName() const;
    // The line shown while a meld is being chosen; empty otherwise.
    std::string choicePrompt() const;

  private:
    bool mayPlay() const;
    bool inMeldPhase() const;
    void moveFocus(int step);
    void toggleMark();
    void meldMarked();
    void layOnOffered();
    void discardFocused();
    void knock();
    std::vector<int> cardsToLay() const;

    GameState& g_;
    Port& port_;
    int focus_ = 0;
    int focusIndex_ = 0;
    std::vector<int> marked_;
    std::vector<int> choice_;
    int chosen_ = -1;
};

}  // namespace ridavez
