/*
 * Checks the running table from a repeating timer: a tick either inspects the human's cards and
 * labels when the human may move, or now and then presses a card key while a computer seat plays.
 * Both paths go from a hand slot to its card code and on to a sprite index, then look at where the
 * window shows that sprite. Mismatches are gathered as texts and the run goes on, so a caller
 * reads them afterwards. One drag with the real pointer is tried per run; it waits inside a tick,
 * so busy_ keeps later ticks out meanwhile.
 */
#include "tests/app/table_inspector.h"

#include <QApplication>
#include <QGraphicsItem>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <array>

#include "model/hands.h"
#include "model/table_state.h"
#include "table/control_names.h"
#include "table/hand_display.h"
#include "table/qt/form_can.h"
#include "table/qt/label_item.h"
#include "table/qt/sprite_item.h"
#include "table/qt/table_scene.h"
#include "table/qt/table_view.h"
#include "table/sprites.h"
#include "tests/app/hand_player.h"

namespace ridavez {

namespace {

constexpr int kStepMs = 15;
// Layout sizes and the left and top of a sprite are divided by this to get scene units: a card
// width of 1065 becomes 71.
constexpr double kTwips = 15.0;
// The rank at a card's top left, and the part of its height a row above another shows.
constexpr double kCornerWidthShare = 0.15;
constexpr double kCornerHeightShare = 0.10;
// Keys pressed while the computer seats play: every card key in turn, then S and D.
constexpr std::array<Qt::Key, 14> kCardKeys{
    Qt::Key_F1, Qt::Key_F2, Qt::Key_F3,  Qt::Key_F4,  Qt::Key_F5,  Qt::Key_F6, Qt::Key_F7,
    Qt::Key_F8, Qt::Key_F9, Qt::Key_F10, Qt::Key_F11, Qt::Key_F12, Qt::Key_S,  Qt::Key_D};
constexpr int kTicksBetweenKeys = 7;
// The drag by the lower edge: how far above the card's bottom the press is, and the steps.
constexpr int kLowerEdgeInset = 4;
constexpr int kDragSteps = 5;
const QPoint kDragStep(4, -10);
constexpr int kSettleMs = 60;
// The pointer rests on the card first, long enough for its tool tip to show.
constexpr int kHoverMs = 1500;

}  // namespace

TableInspector::TableInspector(GameState& g, FormCan& window, QtPort& port, HandPlayer& player)
    : g_(g), window_(window), port_(port), player_(player) {
    connect(&timer_, &QTimer::timeout, this, &TableInspector::step);
}

void TableInspector::start() {
    timer_.start(kStepMs);
}

// The list stops at 40 entries, so 40 faults means 40 or more.
void TableInspector::fault(const QString& what) {
    if (faults_.size() < 40) faults_.append(what);
}

// A picked card or a pressed button means a card may be away from its place in the fan, which
// checkCard would report, so all of these must be clear before the table is measured.
bool TableInspector::humanMayMove() const {
    const HumanInput& in = g_.input;
    return g_.turn.humanTurnPhase != kHumanNotWaiting && in.pickedCard == 0 &&
           in.tableLocked == kFalse && in.engineBusy == 0 && !player_.busy() &&
           QApplication::mouseButtons() == Qt::NoButton;
}

void TableInspector::step() {
    // The drag waits with QTest::qWait, which runs the event loop and lets the timer call step()
    // again; busy_ turns those nested calls away.
    if (busy_ || QApplication::activeModalWidget() != nullptr) return;
    if (g_.gameState != GameStateCode::play || !g_.layout.spritesReady) return;
    busy_ = true;
    const int human = g_.playerCount;
    if (humanMayMove()) {
        const int cards = handCount(g_, human);
        // The table is checked again only after the play counter or the hand size has changed.
        // Both remembered values start at -1, so the first chance passes.
        if (g_.record.cardsPlayedCounter != lastCheckedEntries_ || cards != lastCheckedCards_) {
            lastCheckedEntries_ = g_.record.cardsPlayedCounter;
            lastCheckedCards_ = cards;
            checkTable();
        }
        if (!dragTried_ && g_.turn.humanTurnPhase != kHumanDrawPhase && cards >= 4)
            dragByLowerEdge();
    } else if (g_.input.tableLocked != kFalse && g_.currentPlayer != human &&
               ++keyTurn_ % kTicksBetweenKeys == 0) {
        pressKeyDuringComputerTurn();
    }
    // Reached on every path once busy_ is set; a return added above it would stop all later ticks.
    busy_ = false;
}

void TableInspector::checkTable() {
    ++counts_.tablesChecked;
    const int human = g_.playerCount;
    int shown = 0;
    for (int position = 1; position <= g_.hands.handCapacity; ++position) {
        const int slot = slotAtDisplayPosition(g_, position);
        if (slot == 0 || !slotHoldsCard(g_, human, slot)) continue;
        ++shown;
        checkCard(slot, position);
    }
    if (shown != handCount(g_, human))
        fault(QStringLiteral("%1 of %2 cards have a display position")
                  .arg(shown)
                  .arg(handCount(g_, human)));
    checkLabels();
}

// The card stands at its position of the fan, inside the window, its index corner under no
// other card.
void TableInspector::checkCard(int slot, int position) {
    const int human = g_.playerCount;
    const int sprite = cardSpriteIndex(g_, handCode(g_, human, slot));
    const QString name = QString::fromStdString(spriteCardName(g_, sprite));
    SpriteItem& card = window_.sprite(sprite);
    if (!card.isVisible()) fault(name + QStringLiteral(" is hidden"));
    const Point expected = fanPosition(g_, position, g_.layout.handFanSlots);
    if (card.left() != expected.left || card.top() != expected.top)
        fault(QStringLiteral("%1 stands away from position %2").arg(name).arg(position));
    const QRect onScreen = window_.view().mapFromScene(card.sceneBoundingRect()).boundingRect();
    if (!window_.view().viewport()->rect().contains(onScreen))
        fault(QStringLiteral("%1 runs off the window at (%2, %3)")
                  .arg(name)
                  .arg(onScreen.right())
                  .arg(onScreen.bottom()));
    const QRectF corner(card.scenePos(),
                        QSizeF(g_.layout.cardWidth / kTwips * kCornerWidthShare,
                               g_.layout.cardHeight / kTwips * kCornerHeightShare));
    // The search also returns the card itself and items that are not sprites; the loop skips
    // those, and a card at the same z value is not counted as covering.
    for (QGraphicsItem* item : window_.scene().items(corner, Qt::IntersectsItemBoundingRect)) {
        const auto* over = dynamic_cast<SpriteItem*>(item);
        if (over == nullptr || over == &card || !over->isVisible()) continue;
        if (over->zValue() > card.zValue())
            fault(QStringLiteral("%1 covers the index corner of %2")
                      .arg(QString::fromStdString(spriteCardName(g_, over->index())), name));
    }
}

// Each label shown stands inside the window, under the card of its position.
void TableInspector::checkLabels() {
    const QRect viewport = window_.view().viewport()->rect();
    // Label i belongs to key F(i + 1) and display position i + 1, so label 0 is checked against
    // the first card.
    for (int i = 0; i < kFKeyLabelCount; ++i) {
        LabelItem* label = window_.findLabel(controlName(kFKeyLabel, i));
        if (label == nullptr || !label->isVisible()) continue;
        const QRect onScreen =
            window_.view().mapFromScene(label->sceneBoundingRect()).boundingRect();
        if (!viewport.contains(onScreen))
            fault(QStringLiteral("F%1 is cut off at (%2, %3)")
                      .arg(i + 1)
                      .arg(onScreen.right())
                      .arg(onScreen.bottom()));
        const int slot = slotAtDisplayPosition(g_, i + 1);
        if (slot == 0 || !slotHoldsCard(g_, g_.playerCount, slot)) continue;
        const SpriteItem& card =
            window_.sprite(cardSpriteIndex(g_, handCode(g_, g_.playerCount, slot)));
        const QRectF below = card.sceneBoundingRect();
        const QPointF at = label->sceneBoundingRect().topLeft();
        // Only the label's left edge is compared, and only sideways, against the full card width
        // including any part a neighbour covers.
        if (at.x() < below.left() || at.x() > below.right())
            fault(QStringLiteral("F%1 does not stand under the card its key picks").arg(i + 1));
    }
}

// Keyed by sprite rather than slot, so reordering slots alone is no difference, while a card
// gained, lost or moved makes two maps unequal.
std::map<int, Point> TableInspector::humanCardPlaces() const {
    std::map<int, Point> places;
    const int human = g_.playerCount;
    for (int slot = 1; slot <= g_.hands.handCapacity; ++slot) {
        if (!slotHoldsCard(g_, human, slot)) continue;
        const int sprite = cardSpriteIndex(g_, handCode(g_, human, slot));
        places[sprite] = Point{window_.sprite(sprite).left(), window_.sprite(sprite).top()};
    }
    return places;
}

void TableInspector::pressKeyDuringComputerTurn() {
    const std::map<int, Point> before = humanCardPlaces();
    // Press 0 takes F1, press 12 takes S, press 13 takes D and press 14 starts over at F1.
    const Qt::Key key =
        kCardKeys[static_cast<size_t>(counts_.keysDuringComputerTurns) % kCardKeys.size()];
    QTest::keyClick(&window_, key);
    ++counts_.keysDuringComputerTurns;
    if (humanCardPlaces() != before)
        fault(QStringLiteral("a key during a computer's turn moved the human's cards"));
}

// Gives false when the program is not found or exits with an error. QProcess::execute blocks, so
// Qt gets to handle the pointer event only in the wait that follows.
bool TableInspector::xdotool(const QStringList& arguments) const {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (program.isEmpty()) return false;
    const bool done = QProcess::execute(program, arguments) == 0;
    QTest::qWait(kSettleMs);
    return done;
}

// The card at the second position lies under the third; it is pressed a few pixels above
// its bottom edge where it shows, and dragged with the real pointer.
void TableInspector::dragByLowerEdge() {
    // Set before any check, so a run that finds no usable card or no xdotool does not try again.
    dragTried_ = true;
    const int human = g_.playerCount;
    const int slot = slotAtDisplayPosition(g_, 2);
    if (slot == 0 || !slotHoldsCard(g_, human, slot)) return;
    const int sprite = cardSpriteIndex(g_, handCode(g_, human, slot));
    SpriteItem& card = window_.sprite(sprite);
    const QRectF box = card.sceneBoundingRect();
    QPointF press;
    for (qreal x = box.left() + 2; x < box.right() - 2 && press.isNull(); x += 2) {
        const QPointF point(x, box.bottom() - kLowerEdgeInset);
        const QList<QGraphicsItem*> items =
            window_.scene().items(point, Qt::IntersectsItemShape, Qt::DescendingOrder);
        for (QGraphicsItem* item : items) {
            if (!item->isVisible()) continue;
            if (item == &card) press = point;
            break;
        }
    }
    if (press.isNull()) return;
    const Point home{card.left(), card.top()};
    const QPoint start = window_.view().viewport()->mapToGlobal(window_.view().mapFromScene(press));
    const auto moveTo = [this](QPoint p) {
        return xdotool(
            {QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())});
    };
    player_.hold(true);
    if (!moveTo(start)) {
        player_.hold(false);
        return;
    }
    QTest::qWait(kHoverMs);
    xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    for (int i = 1; i <= kDragSteps; ++i)
        moveTo(start + kDragStep * i);
    // Measured while the button is still down. Dividing by 15 gives scene units and the view's
    // scale gives pixels: at scale 1, a shift of (300, -750) is (20, -50).
    const QPointF moved = QPointF(card.left() - home.left, card.top() - home.top) / kTwips *
                          window_.view().transform().m11();
    const QPointF wanted = QPointF(kDragStep * kDragSteps);
    if ((moved - wanted).manhattanLength() > 2)
        fault(QStringLiteral("pressed near its lower edge, the card moved by (%1, %2) "
                             "instead of (%3, %4)")
                  .arg(moved.x())
                  .arg(moved.y())
                  .arg(wanted.x())
                  .arg(wanted.y()));
    // The pointer returns to the press point before the button is released, so the card is let go
    // where it was picked up.
    moveTo(start);
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    player_.hold(false);
    ++counts_.lowerEdgeDrags;
}

}  // namespace ridavez
