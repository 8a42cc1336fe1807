#include "review/qt/score_card_panel.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "review/qt/score_card_corners.h"
#include "review/score_card_text.h"

namespace ridavez {

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr double kLinePixels = static_cast<double>(kScoreCardLineTwips) / kTwipsPerPixel;
constexpr double kRuleWidth = 3.0;

QSize devicePixels(QSize size, qreal density) {
    return QSize(std::max(1, static_cast<int>(std::lround(size.width() * density))),
                 std::max(1, static_cast<int>(std::lround(size.height() * density))));
}

}  // namespace

QImage drawScoreCardText(const ScoreCardDrawing& card, const QFont& font, qreal density) {
    const QFontMetricsF metrics(font);
    const double column = metrics.horizontalAdvance(QLatin1Char('0'));
    const auto rulePoint = [column](double x, double line) {
        return QPointF(x * column, line * kLinePixels);
    };
    const int width = std::max(
        1, std::min(card.textWidth, static_cast<int>(std::ceil(card.boxColumns * column))));
    const QSize size(width, std::max(1, card.textHeight));
    QImage box(devicePixels(size, density), QImage::Format_ARGB32_Premultiplied);
    box.setDevicePixelRatio(density);
    box.fill(Qt::white);
    QPainter painter(&box);
    painter.setPen(QPen(Qt::black, kRuleWidth));
    for (const ScoreCardDrawing::Rule& rule : card.rules) {
        painter.drawLine(rulePoint(rule.fromColumn, rule.fromLine),
                         rulePoint(rule.toColumn, rule.toLine));
    }
    painter.setFont(font);
    for (const ScoreCardDrawing::Piece& piece : card.pieces) {
        const double top = (piece.line - 1) * metrics.height();
        painter.drawText(QPointF(piece.column * column, top + metrics.ascent()),
                         QString::fromStdString(piece.text));
    }
    return box;
}

namespace {

// The score card picture's decorated frame lies 10 to 13 of its 237 × 411 pixels inside
// the edge; the writing stops inside it, so no rule runs over the frame.
constexpr double kFrameInsetX = 14.0 / 237.0;
constexpr double kFrameInsetY = 14.0 / 411.0;

QRectF insideTheFrame(QSize panel) {
    const double x = kFrameInsetX * panel.width();
    const double y = kFrameInsetY * panel.height();
    return QRectF(x, y, panel.width() - 2 * x, panel.height() - 2 * y);
}

// The writing is ANDed onto the card, and Qt's raster operations make every pixel they
// touch opaque: a cleared corner under the text box would turn black. Whatever was clear
// before the writing is made clear again.
void keepClearCorners(QImage& drawn, const QImage& before) {
    for (int y = 0; y < drawn.height(); ++y) {
        const auto* was = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        auto* now = reinterpret_cast<QRgb*>(drawn.scanLine(y));
        for (int x = 0; x < drawn.width(); ++x) {
            if (qAlpha(was[x]) == 0) now[x] = 0;
        }
    }
}

}  // namespace

QImage drawScoreCard(const QImage& picture, QSize panel, const ScoreCardDrawing& card,
                     const QFont& font, qreal density) {
    if (picture.isNull() || panel.isEmpty()) return {};
    // On a dense screen the corners are cleared at the picture's own size and the clear
    // card smoothed to the device pixels, so the corners fade out instead of leaving
    // stretched grey pixels the corner scans would stop at.
    QImage drawn = density > 1.0 ? withClearCorners(picture).scaled(devicePixels(panel, density),
                                                                    Qt::IgnoreAspectRatio,
                                                                    Qt::SmoothTransformation)
                                 : withClearCorners(picture.scaled(panel, Qt::IgnoreAspectRatio,
                                                                   Qt::FastTransformation));
    drawn.setDevicePixelRatio(density);
    const QImage before = drawn;
    QPainter painter(&drawn);
    // Dark text on light paper: AND keeps the darker of the two in every channel.
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter.setClipRect(insideTheFrame(panel));
    painter.drawImage(QPoint(card.textLeft, card.textTop), drawScoreCardText(card, font, density));
    painter.end();
    keepClearCorners(drawn, before);
    return drawn;
}

}  // namespace ridavez
