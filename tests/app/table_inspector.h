#pragma once

// Watches the real program's table while a HandPlayer plays: whenever the human may move,
// it reads the sprite table and checks that every card of the human's hand shows inside
// the window with its index corner in sight, that each F-key label stands under the card
// its key picks, and that the labels are on screen. While the computer seats play it
// presses card keys, which must leave the human's cards where they are. Once per run it
// drags a partly covered hand card by a point near its lower edge with real X pointer
// events (xdotool), and checks that the card follows the pointer.

#include <QObject>
#include <QPoint>
#include <QStringList>
#include <QTimer>

#include <map>

#include "model/table_layout.h"

namespace ridavez {

struct GameState;
class FormCan;
class HandPlayer;
class QtPort;

struct InspectorCounts {
    int tablesChecked = 0;
    int keysDuringComputerTurns = 0;
    int lowerEdgeDrags = 0;
};

class TableInspector : public QObject {
    Q_OBJECT
  public:
    TableInspector(GameState& g, FormCan& window, QtPort& port, HandPlayer& player);

    void start();
    const QStringList& faults() const { return faults_; }
    const InspectorCounts& counts() const { return counts_; }

  private:
    void step();
    bool humanMayMove() const;
    void checkTable();
    void checkCard(int slot, int position);
    void checkLabels();
    void pressKeyDuringComputerTurn();
    void dragByLowerEdge();
    bool xdotool(const QStringList& arguments) const;
    std::map<int, Point> humanCardPlaces() const;
    void fault(const QString& what);

    GameState& g_;
    FormCan& window_;
    QtPort& port_;
    HandPlayer& player_;
    QTimer timer_;
    QStringList faults_;
    InspectorCounts counts_;
    int lastCheckedEntries_ = -1;
    int lastCheckedCards_ = -1;
    int keyTurn_ = 0;
    bool busy_ = false;
    bool dragTried_ = false;
};

}  // namespace ridavez
