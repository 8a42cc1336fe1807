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

}  // namespace

QImage drawScoreCardText(const ScoreCardDrawing& card, const QFont& font) {
    const QFontMetricsF metrics(font);
    const double column = metrics.horizontalAdvance(QLatin1Char('0'));
    const auto rulePoint = [column](double x, double line) {
        return QPointF(x * column, line * kLinePixels);
    };
    const int width = std::max(
        1, std::min(card.textWidth, static_cast<int>(std::ceil(card.boxColumns * column))));
    QImage box(width, std::max(1, card.textHeight), QImage::Format_ARGB32_Premultiplied);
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
                     const QFont& font) {
    if (picture.isNull() || panel.isEmpty()) return {};
    QImage drawn =
        withClearCorners(picture.scaled(panel, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    QPainter painter(&drawn);
    // Dark text on light paper: AND keeps the darker of the two in every channel.
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter.drawImage(QPoint(card.textLeft, card.textTop), drawScoreCardText(card, font));
    return drawn;
}

}  // namespace ridavez
