/*
 * Plays by timer ticks, each of which does at most one thing: answer a modal box, deal with the
 * end-of-hand box or make a move. In the draw phase the table is captured if wanted, last turn's
 * plan is cleared and a card is drawn. In the other phase one planned card is dragged per tick,
 * and a discard follows once the plan is used up. What a move achieved is read from the game state
 * on a later tick, never assumed from the mouse events.
 */
#include "tests/app/hand_player.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGraphicsItem>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <map>

#include "model/cards.h"
#include "model/hands.h"
#include "model/meld_record.h"
#include "model/table_state.h"
#include "table/hand_display.h"
#include "table/qt/end_of_hand_box.h"
#include "table/qt/form_can.h"
#include "table/qt/qt_port.h"
#include "table/qt/scroll_message.h"
#include "table/qt/sprite_item.h"
#include "table/qt/table_scene.h"
#include "table/qt/table_view.h"
#include "table/qt/twips.h"
#include "table/sprites.h"

namespace ridavez {

namespace {

constexpr int kStepMs = 40;
// Layout and sprite positions are in twips while the mouse works in pixels, so 300 twips become 20
// pixels.
constexpr int kTwips = 15;
constexpr int kDragSteps = 8;
// The human keeps at least this many cards after melding, so it never has to go out.
constexpr int kCardsKept = 2;
constexpr int kFunctionKeys = 12;
// Hands played at most while waiting for a table with melds.
constexpr int kMostHands = 4;

// Wild cards and threes never count towards a planned set, and neither does rank 0.
bool isNaturalForMeld(int rank) {
    return rank != kWildRank && rank != kThreeRank && rank != 0;
}

}  // namespace

HandPlayer::HandPlayer(GameState& g, FormCan& window, QtPort& port)
    : g_(g), window_(window), port_(port) {
    connect(&timer_, &QTimer::timeout, this, &HandPlayer::step);
}

void HandPlayer::start() {
    timer_.start(kStepMs);
}

void HandPlayer::step() {
    // Ticks that arrive while a move is still running, or while the player is held, are dropped
    // and not queued.
    if (busy_ || held_) return;
    busy_ = true;
    if (!answerBox()) {
        auto* box = window_.findChild<EndOfHandBox*>();
        if (box != nullptr && box->isVisible()) {
            endOfHand(box);
        } else if (humanMayMove()) {
            // A drag may be turned down, so the card counts as melded only when it has left the
            // hand by the next tick on which the human may move. Clearing the field keeps it from
            // being counted twice.
            if (lastMelded_ != 0 && !inHumanHand(lastMelded_)) ++played_.cardsMelded;
            lastMelded_ = 0;
            const int phase = g_.turn.humanTurnPhase;
            if (phase == kHumanDrawPhase) {
                // The capture comes before the draw, so the picture shows the table as the turn
                // began.
                capture();
                drawCard();
            } else {
                meldOrDiscard();
            }
            phaseSeen_ = phase;
        }
    }
    busy_ = false;
}

// The first hand's box ends the program, unless a table with melds is still wanted: then
// its OK deals the next hand.
void HandPlayer::endOfHand(QWidget* box) {
    // The mark sits on the box itself, so later ticks that find it still visible do not count the
    // same hand again.
    if (box->property("seen").toBool()) return;
    box->setProperty("seen", true);
    played_.endOfHandShown = true;
    ++played_.hands;
    // The count already includes this hand: after the fourth, 4 < 4 fails and the window is closed
    // even if no melds were captured.
    if (wantMelds_ && melded_.picture.isNull() && played_.hands < kMostHands) {
        QTest::mouseClick(static_cast<EndOfHandBox*>(box)->okButton(), Qt::LeftButton);
        return;
    }
    // The player has seen the account; the close box ends the program.
    QTimer::singleShot(kStepMs * 10, &window_, [this] { window_.close(); });
}

void HandPlayer::capture() {
    // A later turn with melds on the table overwrites the earlier picture and its rectangles, so
    // both belong to the latest capture.
    if (!wantMelds_ || g_.meldCount == 0) return;
    melded_.picture = window_.snapshot();
    melded_.topMeldCards.clear();
    for (int meld = 1; meld <= g_.meldCount; ++meld) {
        // The lowest card of a column lies on top of the others.
        QRect lowest;
        for (const MeldEntry& entry : meldEntries(g_.meldRecords[meld])) {
            const SpriteItem& card = window_.sprite(cardSpriteIndex(g_, entry.ownCode()));
            // Where the view shows the sprite, in the picture's (device) pixels.
            const qreal ratio = melded_.picture.devicePixelRatio();
            // Scene positions go through the view first and are then scaled to the picture: with a
            // ratio of 2, a card shown at x 100 lies at x 200 in the image.
            const QRectF shown =
                window_.view().mapFromScene(card.sceneBoundingRect()).boundingRect();
            const QRect where(QPointF(shown.topLeft() * ratio).toPoint(),
                              QSizeF(shown.size() * ratio).toSize());
            if (lowest.isNull() || where.top() > lowest.top()) lowest = where;
        }
        if (!lowest.isNull()) melded_.topMeldCards.push_back(lowest);
    }
}

// Gives true whenever a modal window was up, which keeps the rest of that tick from touching the
// table behind it.
bool HandPlayer::answerBox() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return false;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        QAbstractButton* button = box->defaultButton();
        if (button == nullptr && !box->buttons().isEmpty()) button = box->buttons().front();
        if (button != nullptr) QTest::mouseClick(button, Qt::LeftButton);
    } else if (auto* scroll = qobject_cast<ScrollMessage*>(modal)) {
        if (!scrollShot_.isEmpty()) {
            QApplication::processEvents();
            const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
            if (!screen.save(scrollShot_))
                qWarning("cannot write the scroll's picture to %s", qPrintable(scrollShot_));
            // Clearing the name limits this to the first scroll, even when the file could not be
            // written.
            scrollShot_.clear();
        }
        QTest::mouseClick(scroll->okButton(), Qt::LeftButton);
    } else {
        modal->close();
    }
    ++played_.boxesAnswered;
    return true;
}

bool HandPlayer::humanMayMove() const {
    const HumanInput& in = g_.input;
    return g_.turn.humanTurnPhase != kHumanNotWaiting && in.pickedCard == 0 &&
           in.tableLocked == kFalse && in.engineBusy == 0;
}

// A draw starts a new turn, so the meld plan and the memory of refused discards are dropped before
// anything is clicked.
void HandPlayer::drawCard() {
    planned_ = false;
    melds_.clear();
    refused_.clear();
    lastDiscard_ = 0;
    if (!scrollShot_.isEmpty() && !pileTried_) {
        // A pile frozen at the deal refuses the human with a message scroll; clicking it
        // once brings one up to capture, and the turn goes on from the stockpile.
        pileTried_ = true;
        const auto& pile = g_.layout.discardPile;
        const QPointF middle(
            (pile.left + g_.layout.cardWidth / 2) / static_cast<double>(kTwipsPerPixel),
            (pile.top + g_.layout.cardHeight / 2) / static_cast<double>(kTwipsPerPixel));
        QTest::mouseClick(window_.view().viewport(), Qt::LeftButton, {},
                          window_.view().mapFromScene(middle));
        // The attempt is not counted as a draw. If the human is still to draw on a later tick,
        // pileTried_ leads on to the stockpile.
        return;
    }
    // The first draw uses the key and later ones the mouse, so one hand covers both ways.
    if (played_.draws == 0) {
        QTest::keyClick(&window_, Qt::Key_S);
        ++played_.keysUsed;
    } else {
        const int stock = stockpileSprite(g_);
        QTest::mouseClick(window_.view().viewport(), Qt::LeftButton, {},
                          window_.view().mapFromScene(pressPoint(stock)));
    }
    ++played_.draws;
}

void HandPlayer::meldOrDiscard() {
    // The flag tells a turn not yet planned from one whose plan is empty or used up; only the
    // latter goes on to the discard.
    if (!planned_) planMelds();
    if (melds_.empty()) {
        discard();
        return;
    }
    const PlannedCard card = melds_.front();
    melds_.erase(melds_.begin());
    const int team = teamOf(g_.playerCount);
    // The first card of a set opens a new meld; the rest go onto it.
    int left = newMeldLeft(team);
    // Looked up afresh for each card: once the first card has opened the meld, the next one finds
    // that record by its rank and is dropped on its column.
    for (int meld = 1; meld <= g_.meldCount; ++meld) {
        const std::string& record = g_.meldRecords[meld];
        if (meldBelongsTo(record, team) && naturalRankOf(record) == card.rank) {
            left = meldLeftPosition(record);
        }
    }
    const Rect area = g_.layout.meldArea[team];
    drag(card.sprite, left, area.top + area.height / 3);
    ++played_.cardsDraggedToMelds;
    lastMelded_ = card.sprite;
}

// Natural sets of three or more, laid only when they make the first meld's minimum (or
// the partnership has melded) and leave cards in hand.
void HandPlayer::planMelds() {
    // Set before the early return below, so a hand that misses the target is not planned again
    // this turn.
    planned_ = true;
    const int human = g_.playerCount;
    std::map<int, std::vector<int>> slotsByRank;
    for (int slot = 1; slot <= g_.hands.handCapacity; ++slot) {
        if (!slotHoldsCard(g_, human, slot)) continue;
        const int rank = g_.hands.handRank(slot, human);
        if (isNaturalForMeld(rank)) slotsByRank[rank].push_back(slot);
    }
    int points = 0;
    int cards = 0;
    std::vector<PlannedCard> planned;
    for (const auto& [rank, sameRank] : slotsByRank) {
        if (sameRank.size() < static_cast<std::size_t>(kMinMeldSize)) continue;
        // With 8 cards in hand and 2 kept, the limit is 6: after a set of three, a set of four
        // would make 7. The loop then stops altogether, so higher ranks are not tried.
        if (cards + static_cast<int>(sameRank.size()) > handCount(g_, human) - kCardsKept) break;
        for (int slot : sameRank) {
            const CardCode code = handCode(g_, human, slot);
            planned.push_back(PlannedCard{cardSpriteIndex(g_, code), rank});
            points += meldCardPoints(rank, suitOf(code));
            ++cards;
        }
    }
    const int team = teamOf(human);
    // The points of all planned sets count together. Below the target, melds_ stays empty and the
    // turn goes straight to the discard.
    if (g_.teams.teamHasMelded[team] == 0 && points < g_.teams.firstMeldTarget[team]) return;
    melds_ = planned;
}

void HandPlayer::discard() {
    const int human = g_.playerCount;
    // Being here again in the same turn means the last discard did not end it, so that card is set
    // aside and another is chosen.
    if (lastDiscard_ != 0) refused_.insert(lastDiscard_);
    struct Candidate {
        int slot;
        int sprite;
        bool wild;
        int points;
    };
    std::vector<Candidate> candidates;
    for (int slot = 1; slot <= g_.hands.handCapacity; ++slot) {
        if (!slotHoldsCard(g_, human, slot)) continue;
        const CardCode code = handCode(g_, human, slot);
        const int sprite = cardSpriteIndex(g_, code);
        if (refused_.count(sprite) != 0) continue;
        candidates.push_back({slot, sprite, isWild(code), handCardPoints(g_, human, slot)});
    }
    // When every card has been refused the list starts over, and the next tick tries again.
    if (candidates.empty()) refused_.clear();
    if (candidates.empty()) return;
    // Natural cards go before wild ones, and within each group the higher points go first: a
    // natural 10, a natural 5, then a wild 20. Equal cards keep their slot order.
    std::stable_sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
        return a.wild != b.wild ? !a.wild : a.points > b.points;
    });
    const Candidate chosen = candidates.front();
    lastDiscard_ = chosen.sprite;
    ++played_.discards;
    // The first discard goes by its F-key when it has one.
    if (played_.discards == 1) {
        // Position 1 is F1 and position 12 is F12. A card shown further along has no key and is
        // dragged instead.
        for (int position = 1; position <= kFunctionKeys; ++position) {
            if (slotAtDisplayPosition(g_, position) != chosen.slot) continue;
            QTest::keyClick(&window_, static_cast<Qt::Key>(Qt::Key_F1 + position - 1));
            ++played_.keysUsed;
            return;
        }
    }
    drag(chosen.sprite, g_.layout.discardPile.left, g_.layout.discardPile.top);
}

// A left edge in the partnership's meld area with no meld column near it.
int HandPlayer::newMeldLeft(int team) const {
    const Rect area = g_.layout.meldArea[team];
    const int width = g_.layout.cardWidth;
    const int step = std::max(g_.layout.meldColumnSpacing[team], width);
    // Scans from the right edge in half-card steps. With a step of 1000, a column at 5000 rules
    // out every left edge from 4000 to 6000. If nothing is clear, the right edge is used.
    for (int left = area.right() - width; left >= area.left; left -= width / 2) {
        bool clear = true;
        for (int meld = 1; meld <= g_.meldCount; ++meld) {
            if (std::abs(meldLeftPosition(g_.meldRecords[meld]) - left) <= step) clear = false;
        }
        if (clear) return left;
    }
    return area.right() - width;
}

void HandPlayer::drag(int sprite, int left, int top) {
    QWidget* viewport = window_.view().viewport();
    const QPoint from = pressPoint(sprite);
    const QPoint grab =
        from - QPoint(port_.spriteLeft(sprite) / kTwips, port_.spriteTop(sprite) / kTwips);
    // Adding the grab offset makes the card's corner, not the pointer, land on the target: a card
    // at (100, 200) pressed at (106, 206) and meant for (300, 50) is released at (306, 56).
    const QPoint to = QPoint(left / kTwips, top / kTwips) + grab;
    // The mouse moves over the window's pixels, where the view shows the table's points.
    const QPoint screenFrom = window_.view().mapFromScene(from);
    const QPoint screenTo = window_.view().mapFromScene(to);
    QTest::mousePress(viewport, Qt::LeftButton, {}, screenFrom);
    for (int i = 1; i <= kDragSteps; ++i)
        QTest::mouseMove(viewport, screenFrom + (screenTo - screenFrom) * i / kDragSteps);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, screenTo);
}

bool HandPlayer::inHumanHand(int sprite) const {
    const int human = g_.playerCount;
    for (int slot = 1; slot <= g_.hands.handCapacity; ++slot) {
        if (slotHoldsCard(g_, human, slot) &&
            cardSpriteIndex(g_, handCode(g_, human, slot)) == sprite)
            return true;
    }
    return false;
}

// A point of the card that no other card covers, in the table's (scene) pixels.
QPoint HandPlayer::pressPoint(int sprite) const {
    const QPoint corner(port_.spriteLeft(sprite) / kTwips, port_.spriteTop(sprite) / kTwips);
    // Each offset is tested from the topmost item down. Hidden items and items that are not
    // sprites are skipped, and the first visible sprite decides: if it is another card, the next
    // offset is tried.
    for (const QPoint offset : {QPoint(6, 6), QPoint(4, 20), QPoint(4, 40), QPoint(12, 6),
                                QPoint(20, 20), QPoint(2, 2)}) {
        const QPoint point = corner + offset;
        const QList<QGraphicsItem*> items =
            window_.scene().items(QPointF(point), Qt::IntersectsItemShape, Qt::DescendingOrder);
        for (QGraphicsItem* item : items) {
            if (!item->isVisible()) continue;
            const auto* card = dynamic_cast<SpriteItem*>(item);
            if (card == nullptr) continue;
            if (card->index() == sprite) return point;
            break;
        }
    }
    return corner + QPoint(6, 6);
}

}  // namespace ridavez
