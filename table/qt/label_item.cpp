/*
 * Draws a table label and reports the mouse on it to the scene by the label's name. The box is
 * kept in twips and turned into pixels for measuring and painting. Setters that can change the
 * layout store their value and go through refresh(), which refits the box, measures the text and
 * positions the item; boundingRect() and paint() then work from those results.
 */
#include "table/qt/label_item.h"

#include <QFontMetrics>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

#include "table/qt/table_scene.h"
#include "table/qt/twips.h"

namespace ridavez {

namespace {

constexpr int kBorderPixels = 1;

// CR LF goes first: replacing lone CRs before it would turn "a\r\nb" into two line breaks.
QString linesOf(const QString& text) {
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return lines;
}

}  // namespace

LabelItem::LabelItem(std::string name) : name_(std::move(name)) {
    setZValue(kLabelZ);
    setAcceptedMouseButtons(Qt::AllButtons);
}

// Measuring and painting share these flags, so textRect_ matches where the text is drawn.
int LabelItem::textFlags() const {
    int flags = Qt::AlignTop;
    switch (align_) {
        case TextAlign::left:
            flags |= Qt::AlignLeft;
            break;
        case TextAlign::right:
            flags |= Qt::AlignRight;
            break;
        case TextAlign::centre:
            flags |= Qt::AlignHCenter;
            break;
    }
    if (wordWrap_) flags |= Qt::TextWordWrap;
    return flags;
}

void LabelItem::setText(const QString& caption) {
    text_ = caption;
    shown_ = linesOf(caption);
    refresh();
}

void LabelItem::setFont(const QFont& font) {
    font_ = font;
    refresh();
}

void LabelItem::setColour(const QColor& colour) {
    // Colour leaves the layout alone, so a repaint is enough.
    colour_ = colour;
    update();
}

void LabelItem::setAlign(TextAlign align) {
    align_ = align;
    refresh();
}

void LabelItem::setAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    refresh();
}

void LabelItem::setWordWrap(bool wrap) {
    wordWrap_ = wrap;
    refresh();
}

void LabelItem::setBorder(bool border) {
    border_ = border;
    refresh();
}

void LabelItem::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void LabelItem::setGeometry(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    refresh();
}

void LabelItem::moveTo(int left, int top) {
    left_ = left;
    top_ = top;
    place();
}

int LabelItem::textWidth(const QString& text) const {
    return pixelsToTwips(QFontMetrics(font_).horizontalAdvance(linesOf(text)));
}

void LabelItem::refresh() {
    // Must come before any change to width_, height_ or textRect_, since boundingRect() reads them
    // and the scene has to be told first.
    prepareGeometryChange();
    fitToText();
    const QRect box(0, 0, twipsToPixels(width_), twipsToPixels(height_));
    textRect_ = QFontMetrics(font_).boundingRect(box, textFlags(), shown_);
    // Comes after fitToText(), which may have shifted left_.
    place();
    update();
}

// With word wrap the width stays and only the height follows the text; empty text still keeps one
// line's height.
void LabelItem::fitToText() {
    if (!autoSize_) return;
    const QFontMetrics metrics(font_);
    const int wrapWidth = wordWrap_ ? twipsToPixels(width_) : 0;
    const QRect needed = shown_.isEmpty()
                             ? QRect(0, 0, 0, metrics.height())
                             : metrics.boundingRect(QRect(0, 0, wrapWidth, 0), textFlags(), shown_);
    const int newWidth = wordWrap_ ? width_ : pixelsToTwips(needed.width());
    const int newHeight = pixelsToTwips(needed.height());
    // With left 1000 and width 600, a new width of 400 moves left to 1200 when right-aligned
    // (right edge stays 1600) or 1100 when centred.
    if (align_ == TextAlign::right) left_ += width_ - newWidth;
    if (align_ == TextAlign::centre) left_ += (width_ - newWidth) / 2;
    width_ = newWidth;
    height_ = newHeight;
}

void LabelItem::place() {
    setPos(twipsToScene(left_, top_));
}

QRectF LabelItem::boundingRect() const {
    const QRectF box(0, 0, twipsToPixels(width_) + kBorderPixels,
                     twipsToPixels(height_) + kBorderPixels);
    // Text may overrun the box, so its rectangle is included.
    return box.united(textRect_);
}

void LabelItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const QRect box(0, 0, twipsToPixels(width_), twipsToPixels(height_));
    if (!picture_.isNull()) painter->drawPixmap(box, picture_);
    if (border_) {
        painter->setPen(QPen(Qt::black, kBorderPixels));
        painter->setBrush(Qt::NoBrush);
        // A one-pixel outline covers one pixel more than its rectangle's size, so shrinking it
        // keeps the border inside the box.
        painter->drawRect(box.adjusted(0, 0, -kBorderPixels, -kBorderPixels));
    }
    painter->setFont(font_);
    painter->setPen(colour_);
    // A box narrower than its text lets the text run on, as a label without clipping.
    painter->drawText(box, textFlags() | Qt::TextDontClip, shown_);
}

void LabelItem::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    // Accepting the press makes this item the mouse grabber, so the following moves and release
    // arrive here too.
    event->accept();
    if (auto* table = qobject_cast<TableScene*>(scene())) {
        table->reportControlMouse(name_, TableScene::MousePhase::down, event);
    }
}

void LabelItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
    if (auto* table = qobject_cast<TableScene*>(scene())) {
        table->reportControlMouse(name_, TableScene::MousePhase::move, event);
    }
}

void LabelItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
    if (auto* table = qobject_cast<TableScene*>(scene())) {
        table->reportControlMouse(name_, TableScene::MousePhase::up, event);
    }
}

}  // namespace ridavez
