/*
 * Draws a small rounded window that shows a text over a picture beside the discard pile, without
 * taking the focus. The constructor fixes size, mask, font and position once from the scale and
 * the pile's outline; afterwards only the text changes, through setText. Right clicks are passed
 * on as a signal for the owner to act on.
 */
#include "table/qt/first_meld_popup.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>

#include <algorithm>
#include <cmath>

#include "table/qt/table_font.h"
#include "table/qt/twips.h"

namespace ridavez {

namespace {

// Design geometry in twips; the popup is drawn at half the table's scale.
constexpr double kDesignWidth = 4320;
constexpr double kDesignHeight = 1200;
constexpr double kLabelTop = 340;
constexpr double kLabelHeight = 520;
constexpr double kHalf = 0.5;
// The popup stands this many pile widths right of the discard pile's left edge.
constexpr double kPileWidthsRight = 1.1;
constexpr int kCornerEllipseWidth = 400;
constexpr int kCornerEllipseHeight = 100;

const FontSpec kLabelFont{"Century", 14.25, false, false, false};
const QColor kPaperColour(255, 255, 192);

int px(double twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

// A corner ellipse larger than the window is cut to the window, as a rounded window
// region would be.
QRegion roundedRegion(const QSize& size) {
    // The ellipse is in pixels and is not scaled. A window of 144 x 40 gets radii 72 and 20, which
    // makes it a full ellipse; one of 500 x 120 gets 200 and 50 and keeps straight edges.
    const double rx = std::min(kCornerEllipseWidth, size.width()) / 2.0;
    const double ry = std::min(kCornerEllipseHeight, size.height()) / 2.0;
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(0, 0), size), rx, ry);
    return QRegion(path.toFillPolygon().toPolygon());
}

}  // namespace

QSize firstMeldPopupSize(ScrollScale scale) {
    return QSize(px(kHalf * scale.scaleX * kDesignWidth), px(kHalf * scale.scaleY * kDesignHeight));
}

FirstMeldPopup::FirstMeldPopup(QWidget* table, const QPixmap& picture, ScrollScale scale,
                               Rect pileOutline, bool landscape)
    : QWidget(table, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      picture_(picture),
      label_(new QLabel(this)) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    // In portrait the font follows mostly the height: with scaleX 1 and scaleY 2 the factor is (6
    // + 1) / 4 = 1.75.
    const double fontScale = landscape ? scale.scaleX : (3 * scale.scaleY + scale.scaleX) / 4;
    const int width = firstMeldPopupSize(scale).width();
    setFixedSize(firstMeldPopupSize(scale));
    // The mask is cut from size(), so the fixed size has to be set first.
    setMask(roundedRegion(size()));

    FontSpec font = kLabelFont;
    font.pointSize *= kHalf * fontScale;
    label_->setFont(tableFont(font));
    label_->setAlignment(Qt::AlignCenter);
    label_->setTextFormat(Qt::PlainText);
    QPalette ink = label_->palette();
    ink.setColor(QPalette::WindowText, Qt::white);
    label_->setPalette(ink);
    // Lets clicks on the text fall through to the popup, whose mouseReleaseEvent would otherwise
    // miss them.
    label_->setAttribute(Qt::WA_TransparentForMouseEvents);
    label_->setGeometry(0, px(kHalf * scale.scaleY * kLabelTop), width,
                        px(kHalf * scale.scaleY * kLabelHeight));

    // An outline with left 1000 and width 500 puts the popup at 1000 + 550 = 1550 twips, level
    // with the outline's bottom. The popup is a window of its own, so the point is then mapped
    // from the table to the screen.
    QPoint where(px(pileOutline.left + kPileWidthsRight * pileOutline.width),
                 px(pileOutline.bottom()));
    if (table != nullptr) where = table->mapToGlobal(where);
    move(where);
}

void FirstMeldPopup::setText(const QString& text) {
    label_->setText(text);
}

void FirstMeldPopup::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (picture_.isNull()) {
        painter.fillRect(rect(), kPaperColour);
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(rect(), picture_);
    }
}

void FirstMeldPopup::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) emit rightClicked();
    QWidget::mouseReleaseEvent(event);
}

}  // namespace ridavez
