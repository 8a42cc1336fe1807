#include "tests/app/feel_inspector.h"

#include <QApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QGraphicsItem>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <map>
#include <vector>

#include "model/hands.h"
#include "model/meld_record.h"
#include "model/table_state.h"
#include "table/control_names.h"
#include "table/knock_button.h"
#include "table/meld_display.h"
#include "table/qt/form_can.h"
#include "table/qt/label_item.h"
#include "table/qt/sprite_item.h"
#include "table/qt/table_scene.h"
#include "table/qt/table_view.h"
#include "table/sprites.h"
#include "tests/app/hand_player.h"

namespace ridavez {

namespace {

constexpr int kStepMs = 10;
constexpr double kTwips = 15.0;  // a layout pixel
constexpr int kMostFaults = 40;
// The part of a card that shows its rank and suit, from its top-left corner.
constexpr double kCornerWidthShare = 0.15;
constexpr double kCornerHeightShare = 0.085;
// Rectangles that only touch, or meet by a rounding pixel, do not overlap.
constexpr double kTouchPixels = 1.0;
// A knock button out of step with the rule on this many checks in a row is a fault; one
// check may fall between the rule's change and the button's.
constexpr int kKnockMismatchesAllowed = 1;

bool overlap(const QRectF& a, const QRectF& b) {
    return a.adjusted(kTouchPixels, kTouchPixels, -kTouchPixels, -kTouchPixels).intersects(b);
}

QString rectText(const QRectF& r) {
    return QStringLiteral("(%1,%2 %3x%4)")
        .arg(r.left(), 0, 'f', 0)
        .arg(r.top(), 0, 'f', 0)
        .arg(r.width(), 0, 'f', 0)
        .arg(r.height(), 0, 'f', 0);
}

}  // namespace

FeelInspector::FeelInspector(GameState& g, FormCan& window, HandPlayer& player)
    : g_(g), window_(window), player_(player) {
    connect(&timer_, &QTimer::timeout, this, &FeelInspector::step);
}

void FeelInspector::start() {
    timer_.start(kStepMs);
}

void FeelInspector::fault(const QString& what) {
    if (faults_.size() >= kMostFaults || faults_.contains(what)) return;
    faults_.append(what);
    // The screen at the first fault, when a folder is named for it.
    const QString shots = qEnvironmentVariable("RIDAVEZ_FEEL_FAULT_SHOT");
    if (faults_.size() == 1 && !shots.isEmpty())
        QGuiApplication::primaryScreen()->grabWindow(0).save(shots);
}

QRectF FeelInspector::onScreen(const QRectF& sceneRect) const {
    return window_.view().mapFromScene(sceneRect).boundingRect();
}

// A check after every move (the play record, the human's hand, the seat or the phase
// changed) and after every message box closed.
void FeelInspector::step() {
    const bool modal = QApplication::activeModalWidget() != nullptr;
    if (modal) {
        if (!modalBefore_) ++counts_.boxesSeen;
        modalBefore_ = true;
        return;
    }
    if (g_.gameState != GameStateCode::play || !g_.layout.spritesReady) return;
    if (QApplication::mouseButtons() != Qt::NoButton || player_.busy()) return;
    const int human = g_.playerCount;
    const bool moved = g_.record.cardsPlayedCounter != lastEntries_ ||
                       handCount(g_, human) != lastHumanCards_ || g_.currentPlayer != lastPlayer_ ||
                       g_.turn.humanTurnPhase != lastPhase_;
    checkKnockButton();
    // The table is judged where it stands still: while the human may move.
    const HumanInput& in = g_.input;
    const bool still = g_.turn.humanTurnPhase != kHumanNotWaiting && in.pickedCard == 0 &&
                       in.engineBusy == 0 && in.tableLocked == kFalse;
    if (!still || (!moved && !modalBefore_)) return;
    modalBefore_ = false;
    lastEntries_ = g_.record.cardsPlayedCounter;
    lastHumanCards_ = handCount(g_, human);
    lastPlayer_ = g_.currentPlayer;
    const bool newTurn = g_.turn.humanTurnPhase != lastPhase_;
    lastPhase_ = g_.turn.humanTurnPhase;
    checkAll();
    saveFirstTurnPictures();
    if (newTurn && lastPhase_ == kHumanDrawPhase && g_.meldCount > 0 && !lateShot_.isEmpty()) {
        const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
        if (!screen.save(lateShot_)) fault(QStringLiteral("cannot save ") + lateShot_);
    }
}

namespace {

// The help's pictures: the whole screen, brought to a width a help page shows whole.
constexpr int kHelpPictureWidth = 800;

void saveHelpPicture(const QString& folder, const QString& name) {
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    screen.scaledToWidth(kHelpPictureWidth, Qt::SmoothTransformation)
        .save(QDir(folder).filePath(name));
}

}  // namespace

void FeelInspector::saveFirstTurnPictures() {
    if (firstTurnFolder_.isEmpty()) return;
    if (!drawShot_ && g_.turn.humanTurnPhase == kHumanDrawPhase) {
        drawShot_ = true;
        saveHelpPicture(firstTurnFolder_, QStringLiteral("first-turn-pick.png"));
        // The inspector draws this once, so the next picture shows the meld phase before
        // the player has laid anything; the player waits meanwhile.
        player_.hold(true);
        const SpriteItem& stock = window_.sprite(stockpileSprite(g_));
        QTest::mouseClick(window_.view().viewport(), Qt::LeftButton, {},
                          window_.view().mapFromScene(stock.sceneBoundingRect().center()));
    } else if (!heldShot_ && g_.turn.humanTurnPhase == kHumanMeldPhase) {
        heldShot_ = true;
        showHeldCard();
    }
}

// A card of the hand pressed and held over the discard pile, pictured, then let go back
// over the hand, where it only goes home.
void FeelInspector::showHeldCard() {
    const int human = g_.playerCount;
    int sprite = 0;
    for (int slot = g_.hands.handCapacity; slot >= 1 && sprite == 0; --slot) {
        if (slotHoldsCard(g_, human, slot)) sprite = cardSpriteIndex(g_, handCode(g_, human, slot));
    }
    if (sprite == 0) {
        player_.hold(false);
        return;
    }
    const SpriteItem& card = window_.sprite(sprite);
    QWidget* viewport = window_.view().viewport();
    const QPointF grab(card.sceneBoundingRect().width() / 2, card.sceneBoundingRect().height() / 4);
    const QPoint from = window_.view().mapFromScene(card.scenePos() + grab);
    const Point pile = g_.layout.discardPile;
    const QPoint over = window_.view().mapFromScene(QPointF(pile.left / kTwips, pile.top / kTwips) +
                                                    grab + QPointF(12, 12));
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    constexpr int kSteps = 6;
    for (int i = 1; i <= kSteps; ++i)
        QTest::mouseMove(viewport, from + (over - from) * i / kSteps);
    QApplication::processEvents();
    saveHelpPicture(firstTurnFolder_, QStringLiteral("first-turn-discard.png"));
    for (int i = kSteps - 1; i >= 0; --i)
        QTest::mouseMove(viewport, from + (over - from) * i / kSteps);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, from);
    player_.hold(false);
}

void FeelInspector::checkAll() {
    ++counts_.checks;
    checkMelds();
    checkLabels();
    checkCounters();
}

void FeelInspector::checkKnockButton() {
    QPushButton* knock = window_.findButton(kKnockButton);
    if (knock == nullptr) return;
    ++counts_.knockChecks;
    const bool allowed = knockButtonAllowed(g_);
    if (knock->isEnabled() == allowed) {
        knockMismatches_ = 0;
        return;
    }
    if (++knockMismatches_ <= kKnockMismatchesAllowed) return;
    fault(QStringLiteral("the knock button is %1 with %2 players, seat %3 to play, phase %4, "
                         "a card laid before asking %5")
              .arg(knock->isEnabled() ? "enabled" : "disabled")
              .arg(g_.playerCount)
              .arg(g_.currentPlayer)
              .arg(g_.turn.humanTurnPhase)
              .arg(g_.turn.laidCardBeforeAsking));
}

void FeelInspector::checkMelds() {
    const int human = g_.playerCount;
    std::vector<const SpriteItem*> hand;
    for (int slot = 1; slot <= g_.hands.handCapacity; ++slot) {
        if (!slotHoldsCard(g_, human, slot)) continue;
        const SpriteItem& card = window_.sprite(cardSpriteIndex(g_, handCode(g_, human, slot)));
        if (card.isVisible()) hand.push_back(&card);
    }
    std::map<int, std::vector<const SpriteItem*>> columns;
    for (int meld = 1; meld <= g_.meldCount; ++meld) {
        for (const MeldEntry& entry : meldEntries(g_.meldRecords[meld])) {
            const SpriteItem& card = window_.sprite(cardSpriteIndex(g_, entry.ownCode()));
            if (card.isVisible()) columns[meld].push_back(&card);
        }
    }
    const double cornerWidth = g_.layout.cardWidth / kTwips * kCornerWidthShare;
    const double cornerHeight = g_.layout.cardHeight / kTwips * kCornerHeightShare;
    for (const auto& [meld, cards] : columns) {
        for (const SpriteItem* card : cards) {
            ++counts_.meldCardsChecked;
            const QRectF r = card->sceneBoundingRect();
            for (const SpriteItem* held : hand) {
                if (overlap(r, held->sceneBoundingRect()) && card->zValue() > held->zValue())
                    fault(QStringLiteral("a meld card lies over the human's card at %1")
                              .arg(rectText(onScreen(held->sceneBoundingRect()))));
            }
            for (const auto& [other, otherCards] : columns) {
                if (other == meld) continue;
                for (const SpriteItem* under : otherCards) {
                    const QRectF corner(under->scenePos(), QSizeF(cornerWidth, cornerHeight));
                    if (card->zValue() > under->zValue() && overlap(r, corner))
                        fault(QStringLiteral("meld %1 covers an index corner of meld %2 at %3")
                                  .arg(meld)
                                  .arg(other)
                                  .arg(rectText(onScreen(corner))));
                }
            }
        }
    }
}

// Every label shown with a text stands inside the window, and no two of them meet nor lie
// under a card; the meld captions lie under the cards of their area by design and are only
// kept inside the window.
void FeelInspector::checkLabels() {
    const QRectF viewport = window_.view().viewport()->rect();
    std::vector<std::pair<QString, QRectF>> shown;
    for (QGraphicsItem* item : window_.scene().items()) {
        const auto* label = dynamic_cast<LabelItem*>(item);
        if (label == nullptr || !label->isVisible() || label->text().trimmed().isEmpty()) continue;
        const QString name = QString::fromStdString(label->name());
        ++counts_.labelsChecked;
        const QRectF r = onScreen(label->mapRectToScene(label->textRect()));
        if (!viewport.adjusted(-kTouchPixels, -kTouchPixels, kTouchPixels, kTouchPixels)
                 .contains(r))
            fault(QStringLiteral("%1 \"%2\" runs off the window at %3")
                      .arg(name, label->text(), rectText(r)));
        if (name.startsWith(QLatin1String(kMeldCaption))) continue;
        for (const auto& [otherName, other] : shown) {
            if (overlap(r, other))
                fault(QStringLiteral("%1 \"%2\" meets %3 at %4")
                          .arg(name, label->text(), otherName, rectText(r)));
        }
        shown.emplace_back(name, r);
        // The count of a squared ridavez is written on its card by design.
        if (name.startsWith(QLatin1String(kRidavezCount))) continue;
        // The letters' bodies: a descender may reach the cards of the seat the name names.
        const QRectF body =
            label->textRect().adjusted(0, 0, 0, -QFontMetricsF(label->font()).descent());
        const QRectF scene = label->mapRectToScene(body);
        for (QGraphicsItem* item : window_.scene().items(scene)) {
            const auto* card = dynamic_cast<SpriteItem*>(item);
            if (card != nullptr && card->isVisible() && overlap(card->sceneBoundingRect(), scene))
                fault(QStringLiteral("%1 \"%2\" lies under a card at %3")
                          .arg(name, label->text(), rectText(r)));
        }
    }
    for (const char* button : {kKnockButton, kReviewButton}) {
        QPushButton* b = window_.findButton(button);
        if (b == nullptr || !b->isVisible()) continue;
        const QRectF r = b->geometry();
        for (const auto& [otherName, other] : shown) {
            if (overlap(r, other))
                fault(QStringLiteral("%1 meets the button %2 at %3")
                          .arg(otherName, QString::fromLatin1(button), rectText(r)));
        }
    }
}

// Shown, with a number, inside the window and over no card.
void FeelInspector::checkCounters() {
    const QRectF viewport = window_.view().viewport()->rect();
    for (const char* name : {kStockpileCounter, kDiscardPileCounter}) {
        LabelItem* counter = window_.findLabel(name);
        if (counter == nullptr || !counter->isVisible()) {
            fault(QStringLiteral("%1 is not shown").arg(QString::fromLatin1(name)));
            continue;
        }
        if (counter->text().isEmpty() && g_.turn.humanTurnPhase != kHumanNotWaiting)
            fault(QString::fromLatin1(name) + " is empty in the human's turn");
        const QRectF scene = counter->mapRectToScene(counter->textRect());
        if (!viewport.contains(onScreen(scene)))
            fault(QString::fromLatin1(name) + " runs off the window");
        for (QGraphicsItem* item : window_.scene().items(scene)) {
            const auto* card = dynamic_cast<SpriteItem*>(item);
            if (card != nullptr && card->isVisible() && overlap(card->sceneBoundingRect(), scene))
                fault(QStringLiteral("%1 lies under a card at %2")
                          .arg(QString::fromLatin1(name), rectText(onScreen(scene))));
        }
    }
}

}  // namespace ridavez
