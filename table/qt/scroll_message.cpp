/*
 * Shows a message on a paper scroll whose size follows from its text. The constructor sets the
 * fonts and then calls layOut, which measures the text, sizes the window, cuts it to the outline,
 * puts the label and button in place and ends with place to position it. The two roll heights
 * computed there are kept, because painting divides the window into the same three bands. Painting
 * uses the pictures when all three are present and otherwise draws a plain scroll.
 */
#include "table/qt/scroll_message.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegion>
#include <QScreen>

#include <algorithm>
#include <cmath>

#include "table/qt/message_box.h"
#include "table/qt/scroll_outline.h"
#include "table/qt/table_font.h"
#include "table/qt/twips.h"

namespace ridavez {

namespace {

// Design sizes in twips of the 640 x 480 layout.
constexpr double kTopRollTwips = 840;
constexpr double kBottomRollTwips = 885;
constexpr double kOkWidthTwips = 615;
constexpr double kOkHeightTwips = 285;
// The label's top as a fraction of the middle band's top, the button's place in the
// bottom roll as the fraction of the room left under it.
constexpr double kLabelTopFraction = 0.8;
constexpr double kOkRoomDivisor = 1.5;
// The window is twice the text width, so even a one-word message gets 120 pixels.
constexpr int kMinimumTextWidthPixels = 60;

const FontSpec kMessageFont{"Times New Roman", 11.25, true, false, false};
const FontSpec kOkFont{"Times New Roman", 8.25, true, false, false};
const QColor kMessageColour(128, 0, 0);
const QColor kPaperColour(243, 229, 190);
const QColor kPaperEdgeColour(196, 168, 112);
const QColor kRollLightColour(250, 240, 214);
const QColor kRollDarkColour(170, 138, 84);

FontSpec scaled(FontSpec font, double scale) {
    font.pointSize *= scale;
    return font;
}

int scaledPixels(double designTwips, double scale) {
    return static_cast<int>(std::lround(designTwips * scale / kTwipsPerPixel));
}

// The shade runs dark, light, dark from top to bottom to look round, and a radius of half the
// height makes the ends semicircles.
void paintRoll(QPainter& painter, const QRectF& roll) {
    QLinearGradient shade(roll.topLeft(), roll.bottomLeft());
    shade.setColorAt(0.0, kRollDarkColour);
    shade.setColorAt(0.45, kRollLightColour);
    shade.setColorAt(1.0, kRollDarkColour);
    painter.setBrush(shade);
    painter.setPen(QPen(kRollDarkColour.darker(130), 1));
    const double radius = roll.height() / 2;
    painter.drawRoundedRect(roll, radius, radius);
}

}  // namespace

// The art is copied into the member, which the default argument needs: that temporary is gone once
// the constructor call ends.
ScrollMessage::ScrollMessage(QWidget* parent, const QString& text, ScrollScale scale,
                             std::optional<int> bottomPixels, const ScrollArt& art)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      label_(new QLabel(this)),
      ok_(new QPushButton(QStringLiteral("&OK"), this)),
      art_(art) {
    setModal(true);
    setWindowTitle(QString());
    // Plain text keeps a message containing angle brackets from being read as markup.
    label_->setTextFormat(Qt::PlainText);
    label_->setAlignment(Qt::AlignCenter);
    label_->setFont(tableFont(scaled(kMessageFont, scale.scaleX)));
    QPalette ink = label_->palette();
    ink.setColor(QPalette::WindowText, kMessageColour);
    label_->setPalette(ink);
    ok_->setFont(tableFont(scaled(kOkFont, scale.scaleX)));
    ok_->setDefault(true);
    ok_->setAutoDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    layOut(text, scale, bottomPixels);
}

// The label's font must already be set, since the measuring uses it. A text 200 wide and 40 high
// gives a window 400 wide, and 40 pixels higher than the two rolls together.
void ScrollMessage::layOut(const QString& text, ScrollScale scale,
                           std::optional<int> bottomPixels) {
    const QString shown = messageText(text.toStdString());
    label_->setText(shown);
    // The empty rectangle and the missing word-wrap flag mean that lines are not wrapped; only
    // breaks in the text start a new line.
    const QRect needed = QFontMetrics(label_->font()).boundingRect(QRect(), Qt::AlignCenter, shown);
    const int textWidth = std::max(needed.width(), kMinimumTextWidthPixels);
    const int textHeight = needed.height();
    const int width = 2 * textWidth;
    topRollPixels_ = scaledPixels(kTopRollTwips, scale.scaleY);
    bottomRollPixels_ = scaledPixels(kBottomRollTwips, scale.scaleY);
    const int height = topRollPixels_ + textHeight + bottomRollPixels_;
    resize(width, height);
    // The outline is stretched with the same width, text height and scale as the bands, so the
    // mask fits the pictures. The winding fill keeps areas where the outline overlaps itself
    // inside the window.
    if (!art_.outline.empty()) {
        setMask(QRegion(mapScrollOutline(art_.outline, {width, textHeight, scale.scaleY}),
                        Qt::WindingFill));
    }
    // Centred on the paper, which the scroll pictures draw symmetric about the middle.
    label_->setGeometry((width - textWidth) / 2,
                        static_cast<int>(kLabelTopFraction * topRollPixels_), textWidth,
                        textHeight);
    const int okWidth = scaledPixels(kOkWidthTwips, scale.scaleX);
    const int okHeight = scaledPixels(kOkHeightTwips, scale.scaleY);
    const int bottomRollTop = topRollPixels_ + textHeight;
    // Dividing the spare height by 1.5 puts two thirds of it above the button: in twips at scale
    // 1, 885 - 285 = 600, with 400 above and 200 below.
    ok_->setGeometry(
        (width - okWidth) / 2,
        bottomRollTop + static_cast<int>((bottomRollPixels_ - okHeight) / kOkRoomDivisor), okWidth,
        okHeight);
    place(bottomPixels);
}

// Centred across the table, its bottom on the bottom of the meld areas when known.
void ScrollMessage::place(std::optional<int> bottomPixels) {
    // Without a parent the primary screen's free area is used, and without a screen the window's
    // own size, which places it at 0, 0.
    const QWidget* over = parentWidget();
    const QRect screenArea = over != nullptr ? over->geometry()
                             : QGuiApplication::primaryScreen() != nullptr
                                 ? QGuiApplication::primaryScreen()->availableGeometry()
                                 : QRect(0, 0, width(), height());
    const int left = screenArea.left() + (screenArea.width() - width()) / 2;
    // bottomPixels counts from the top of the area: with the area at 100, bottomPixels 500 and a
    // height of 150, the top is 450.
    const int top = bottomPixels ? screenArea.top() + *bottomPixels - height()
                                 : screenArea.top() + (screenArea.height() - height()) / 2;
    // A scroll too tall for its place starts at the area's top edge and runs on downwards, so its
    // beginning stays in view.
    move(left, std::max(screenArea.top(), top));
}

void ScrollMessage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (art_.top.isNull() || art_.middle.isNull() || art_.bottom.isNull()) {
        paintPlainScroll(painter);
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const int middleHeight = height() - topRollPixels_ - bottomRollPixels_;
    painter.drawImage(QRect(0, 0, width(), topRollPixels_), art_.top);
    painter.drawImage(QRect(0, topRollPixels_, width(), middleHeight), art_.middle);
    painter.drawImage(QRect(0, topRollPixels_ + middleHeight, width(), bottomRollPixels_),
                      art_.bottom);
}

void ScrollMessage::paintPlainScroll(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), palette().window());
    const double inset = width() * 0.04;
    // The paper runs from the middle of the top roll to the middle of the bottom one. It is drawn
    // first so that the rolls cover its ends.
    const QRectF paper(inset, topRollPixels_ / 2.0, width() - 2 * inset,
                       height() - (topRollPixels_ + bottomRollPixels_) / 2.0);
    painter.setBrush(kPaperColour);
    painter.setPen(QPen(kPaperEdgeColour, 1));
    painter.drawRect(paper);
    paintRoll(painter, QRectF(0, 0, width(), topRollPixels_));
    paintRoll(painter, QRectF(0, height() - bottomRollPixels_, width(), bottomRollPixels_));
}

void ScrollMessage::mousePressEvent(QMouseEvent* event) {
    // The mouse's offset from the window's corner is kept: a press at (500, 400) on a window at
    // (450, 380) stores (50, 20), which each move subtracts again.
    if (event->button() == Qt::LeftButton) dragFrom_ = event->globalPosition().toPoint() - pos();
    QDialog::mousePressEvent(event);
}

void ScrollMessage::mouseMoveEvent(QMouseEvent* event) {
    // A move event carries no button of its own, so the held buttons are tested.
    if (dragFrom_ && (event->buttons() & Qt::LeftButton)) {
        move(event->globalPosition().toPoint() - *dragFrom_);
    }
    QDialog::mouseMoveEvent(event);
}

void ScrollMessage::mouseReleaseEvent(QMouseEvent* event) {
    dragFrom_.reset();
    QDialog::mouseReleaseEvent(event);
}

}  // namespace ridavez
