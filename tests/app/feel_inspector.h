#pragma once

// Watches the real program's table the way a new player meets it, while a HandPlayer
// plays: after every move and every message box it reads the live sprites and controls
// and checks that the knock button is enabled exactly when the rule allows asking the
// partner, that no meld card lies over a card of the human's hand or over the index
// corner of another column's card (a squared-up ridavez stacks its own cards), that every
// label stands inside the window and clear of the others, and that the pile counters
// can be read (shown, inside the window, over no card). It can also save the screen at
// each turn of the human, the last one showing the table late in the hand.

#include <QObject>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTimer>

namespace ridavez {

struct GameState;
class FormCan;
class HandPlayer;

struct FeelCounts {
    int checks = 0;
    int knockChecks = 0;
    int boxesSeen = 0;
    int meldCardsChecked = 0;
    int labelsChecked = 0;
};

class FeelInspector : public QObject {
    Q_OBJECT
  public:
    FeelInspector(GameState& g, FormCan& window, HandPlayer& player);

    void start();
    // Saves the screen to this file at every turn of the human that finds melds.
    void saveLateTableTo(const QString& file) { lateShot_ = file; }
    // Saves the pictures of the help's "Your first turn" into this folder: the table at
    // the human's first draw, and a card held over the discard pile with its place marked.
    void saveFirstTurnTo(const QString& folder) { firstTurnFolder_ = folder; }
    const QStringList& faults() const { return faults_; }
    const FeelCounts& counts() const { return counts_; }

  private:
    void step();
    void checkAll();
    void checkKnockButton();
    void checkMelds();
    void checkLabels();
    void checkCounters();
    QRectF onScreen(const QRectF& sceneRect) const;
    void fault(const QString& what);

    GameState& g_;
    FormCan& window_;
    HandPlayer& player_;
    QTimer timer_;
    QStringList faults_;
    FeelCounts counts_;
    bool modalBefore_ = false;
    int lastEntries_ = -1;
    int lastHumanCards_ = -1;
    int lastPlayer_ = -1;
    int lastPhase_ = -1;
    int knockMismatches_ = 0;
    void saveFirstTurnPictures();
    void showHeldCard();

    QString lateShot_;
    QString firstTurnFolder_;
    bool drawShot_ = false;
    bool heldShot_ = false;
};

}  // namespace ridavez
