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
    QPainter painter(&drawn);
    // Dark text on light paper: AND keeps the darker of the two in every channel.
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter.drawImage(QPoint(card.textLeft, card.textTop), drawScoreCardText(card, font, density));
    return drawn;
}

}  // namespace ridavez
