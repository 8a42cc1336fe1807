#pragma once

// Plays the human's seat of the real program through real mouse and key events: it
// clicks the stockpile (or presses S), drags natural sets of three or more into the meld
// band once the partnership may meld, drags a card (or presses its F-key) onto the
// discard pile, answers every box with its default button, and closes the window when
// the end-of-hand box shows.

#include <QObject>
#include <QPoint>
#include <QTimer>

#include <set>
#include <vector>

namespace ridavez {

struct GameState;
class FormCan;
class QtPort;

struct PlayedHand {
    int draws = 0;
    int keysUsed = 0;
    int cardsDraggedToMelds = 0;
    int cardsMelded = 0;  // dragged into the meld band and taken onto a meld
    int discards = 0;
    int boxesAnswered = 0;
    bool endOfHandShown = false;
};

class HandPlayer : public QObject {
    Q_OBJECT
  public:
    HandPlayer(GameState& g, FormCan& window, QtPort& port);

    void start();
    const PlayedHand& played() const { return played_; }

  private:
    struct PlannedCard {
        int sprite = 0;
        int rank = 0;
    };

    void step();
    bool answerBox();
    bool humanMayMove() const;
    void drawCard();
    void meldOrDiscard();
    void planMelds();
    void discard();
    int newMeldLeft(int team) const;
    void drag(int sprite, int left, int top);
    QPoint pressPoint(int sprite) const;
    bool inHumanHand(int sprite) const;

    GameState& g_;
    FormCan& window_;
    QtPort& port_;
    QTimer timer_;
    PlayedHand played_;
    bool busy_ = false;
    int phaseSeen_ = 0;
    bool planned_ = false;
    std::vector<PlannedCard> melds_;
    std::set<int> refused_;
    int lastDiscard_ = 0;
    int lastMelded_ = 0;
};

}  // namespace ridavez
