/*
 * Turns the state of a KeyboardPlay into outline items laid over the table's scene. The items are
 * made once, start hidden and are reused; show places them again from where the card sprites stand
 * at that moment, so it has to be called again after cards move or the keys change something. The
 * same call passes the focus on to screen readers.
 */
#include "table/qt/card_focus_marks.h"

#include <QAccessible>
#include <QBrush>
#include <QPainterPath>
#include <QPen>

#include "model/meld_record.h"
#include "model/table_state.h"
#include "table/keyboard_play.h"
#include "table/qt/form_can.h"
#include "table/qt/sprite_item.h"
#include "table/qt/table_scene.h"
#include "table/sprites.h"

namespace ridavez {

namespace {

// Above every card, label and outline of the table.
constexpr double kMarksZ = 1e9;
constexpr int kFocusPenPx = 3;
constexpr int kMarkPenPx = 3;
constexpr int kMarkLiftPx = 7;
constexpr int kPointerPx = 9;
constexpr int kPromptGapPx = 28;
constexpr int kPromptPadPx = 4;
const QColor kFocusColour(40, 200, 255);
const QColor kMarkColour(255, 196, 0);
const QColor kPromptBack(0, 0, 0, 190);

// The scene takes ownership of the item, so the class keeps plain pointers and does not delete
// them.
template <typename Item>
Item* onTop(FormCan& window, Item* item) {
    item->setZValue(kMarksZ);
    item->setVisible(false);
    window.scene().addItem(item);
    return item;
}

}  // namespace

CardFocusMarks::CardFocusMarks(const GameState& g, FormCan& window)
    : g_(g),
      window_(window),
      focus_(onTop(window, new QGraphicsPathItem)),
      offer_(onTop(window, new QGraphicsRectItem)),
      prompt_(onTop(window, new QGraphicsSimpleTextItem)),
      promptBack_(onTop(window, new QGraphicsRectItem)) {
    focus_->setPen(QPen(kFocusColour, kFocusPenPx));
    focus_->setBrush(Qt::NoBrush);
    offer_->setPen(QPen(kFocusColour, kFocusPenPx, Qt::DashLine));
    prompt_->setBrush(Qt::white);
    // One level above the other marks, so the text lies over its own background.
    prompt_->setZValue(kMarksZ + 1);
    promptBack_->setBrush(kPromptBack);
    promptBack_->setPen(Qt::NoPen);
}

// Gives a null rectangle for sprite 0, for a sprite the window does not have and for a hidden one.
// Callers take that as a sign to draw nothing.
QRectF CardFocusMarks::cardRect(int sprite) const {
    if (sprite == 0 || !window_.hasSprite(sprite)) return {};
    const SpriteItem& item = window_.sprite(sprite);
    if (!item.isVisible()) return {};
    return item.sceneBoundingRect();
}

void CardFocusMarks::show(const KeyboardPlay& keys) {
    showFocus(keys);
    showMarks(keys);
    showOffer(keys);
    tellScreenReader(keys);
}

// The items stay in the scene and spoken_ is kept, so a later show with the same focus does not
// announce it again.
void CardFocusMarks::hide() {
    focus_->setVisible(false);
    offer_->setVisible(false);
    prompt_->setVisible(false);
    promptBack_->setVisible(false);
    for (QGraphicsRectItem* mark : marks_)
        mark->setVisible(false);
}

void CardFocusMarks::showFocus(const KeyboardPlay& keys) {
    const QRectF card = cardRect(keys.focusedSprite());
    focus_->setVisible(!card.isNull());
    if (card.isNull()) return;
    // A marked card has its edge drawn higher, so the frame's top rises by the same amount to take
    // it in while the bottom stays.
    const double lift = keys.isMarked(keys.focusedSprite()) ? kMarkLiftPx : 0;
    const QRectF frame = card.adjusted(-2, -2 - lift, 2, 2);
    QPainterPath path;
    path.addRoundedRect(frame, 4, 4);
    // A pointer over the card's left strip, which the fan never covers.
    const QPointF tip(frame.left() + kPointerPx + 2, frame.top() - 2);
    QPolygonF pointer;
    // A closed triangle pointing down: for a frame starting at x 100 the tip is at 111 and the
    // upper corners are at 102 and 120.
    pointer << tip << tip + QPointF(-kPointerPx, -kPointerPx)
            << tip + QPointF(kPointerPx, -kPointerPx) << tip;
    path.addPolygon(pointer);
    focus_->setPath(path);
    focus_->setBrush(Qt::NoBrush);
}

void CardFocusMarks::showMarks(const KeyboardPlay& keys) {
    const std::vector<int>& marked = keys.markedSprites();
    // The pool of marks grows to the largest number needed and does not shrink. After five marked
    // cards and then two, the loop below hides the other three.
    while (marks_.size() < marked.size()) {
        auto* mark = onTop(window_, new QGraphicsRectItem);
        mark->setPen(QPen(kMarkColour, kMarkPenPx));
        // Mostly transparent, so the card can still be read through the mark.
        mark->setBrush(QColor(kMarkColour.red(), kMarkColour.green(), kMarkColour.blue(), 60));
        marks_.push_back(mark);
    }
    for (std::size_t i = 0; i < marks_.size(); ++i) {
        const QRectF card = i < marked.size() ? cardRect(marked[i]) : QRectF();
        marks_[i]->setVisible(!card.isNull());
        // The card seems lifted out of the fan: its edge drawn a little higher.
        if (!card.isNull()) marks_[i]->setRect(card.adjusted(0, -kMarkLiftPx, 0, -kMarkLiftPx));
    }
}

void CardFocusMarks::showOffer(const KeyboardPlay& keys) {
    const int meld = keys.offeredMeld();
    QRectF column;
    // Meld numbers start at 1; anything else leaves the column empty, and the frame is hidden.
    if (meld > 0 && meld <= g_.meldCount) {
        for (const MeldEntry& entry : meldEntries(g_.meldRecords[meld]))
            column = column.united(cardRect(cardSpriteIndex(g_, entry.ownCode())));
    }
    offer_->setVisible(!column.isNull());
    if (!column.isNull()) offer_->setRect(column.adjusted(-4, -4, 4, 4));
    const std::string prompt = keys.choicePrompt();
    const QRectF card = cardRect(keys.focusedSprite());
    // The prompt stands above the focused card, so without a visible one it is not shown, even if
    // there is text.
    const bool showPrompt = !prompt.empty() && !card.isNull();
    prompt_->setVisible(showPrompt);
    promptBack_->setVisible(showPrompt);
    if (!showPrompt) return;
    prompt_->setText(QString::fromStdString(prompt));
    prompt_->setPos(card.left(), card.top() - kPromptGapPx - kMarkLiftPx);
    // Measured after the text and position are set, since the background takes its size from both.
    promptBack_->setRect(prompt_->sceneBoundingRect().adjusted(-kPromptPadPx, -kPromptPadPx,
                                                               kPromptPadPx, kPromptPadPx));
}

// The choice prompt comes before the card's name. An unchanged text is not announced again, and
// when both are empty after something was spoken, the table's own name is used.
void CardFocusMarks::tellScreenReader(const KeyboardPlay& keys) {
    std::string spoken = keys.choicePrompt();
    if (spoken.empty()) spoken = keys.focusedCardName();
    if (spoken == spoken_) return;
    spoken_ = spoken;
    window_.setAccessibleName(QString::fromStdString(spoken.empty() ? "Ridavez table" : spoken));
    QAccessibleEvent changed(&window_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

}  // namespace ridavez
