#pragma once

// Plays the human's seat of the real program through real mouse and key events: it
// clicks the stockpile (or presses S), drags natural sets of three or more into the meld
// band once the partnership may meld, drags a card (or presses its F-key) onto the
// discard pile, answers every box with its default button, and closes the window when
// the end-of-hand box shows.

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QRect>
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
    int hands = 0;
};

// The table as the human saw it at the start of a turn with melds on it, and where the
// top card of each meld lies (pixels).
struct MeldedTable {
    QImage picture;
    std::vector<QRect> topMeldCards;
};

class HandPlayer : public QObject {
    Q_OBJECT
  public:
    HandPlayer(GameState& g, FormCan& window, QtPort& port);

    void start();
    // Keeps playing hands until a turn of the human finds melds on the table, and
    // captures that table.
    void captureMeldedTable() { wantMelds_ = true; }
    // Writes the whole screen to this PNG file the first time a message scroll stands on
    // the table, before it is answered.
    void captureScroll(const QString& file) { scrollShot_ = file; }
    const PlayedHand& played() const { return played_; }
    // Whether a step of the player is under way (a drag or a key).
    bool busy() const { return busy_; }
    // While held the player makes no move: another hand is on the mouse.
    void hold(bool on) { held_ = on; }
    const MeldedTable& meldedTable() const { return melded_; }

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
    void endOfHand(QWidget* box);
    void capture();

    GameState& g_;
    FormCan& window_;
    QtPort& port_;
    QTimer timer_;
    PlayedHand played_;
    bool busy_ = false;
    bool held_ = false;
    int phaseSeen_ = 0;
    bool planned_ = false;
    std::vector<PlannedCard> melds_;
    std::set<int> refused_;
    int lastDiscard_ = 0;
    int lastMelded_ = 0;
    bool wantMelds_ = false;
    QString scrollShot_;
    bool pileTried_ = false;
    MeldedTable melded_;
};

}  // namespace ridavez
