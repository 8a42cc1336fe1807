/*
 * Reads the scroll's outline from text and fits it to a window of a given size. The points stay in
 * design pixels after parsing, so one outline serves messages of any height. Mapping stretches the
 * middle band to the text, while the rolls keep their own scale.
 */
#include "table/qt/scroll_outline.h"

#include <QRegularExpression>

#include <cmath>

namespace ridavez {

namespace {

// Design sizes in pixels of the scroll: its width, where the top roll's part of the
// outline ends, where the bottom roll's begins, and the middle band's design height.
constexpr double kDesignWidth = 289;      // 4335 twips
constexpr double kTopRollEnd = 54;        // 810 twips
constexpr double kBottomRollStart = 207;  // 3105 twips
constexpr double kMiddleHeight = 159;     // 2385 twips

int rounded(double value) {
    return static_cast<int>(std::lround(value));
}

}  // namespace

std::vector<QPoint> parseScrollOutline(const QByteArray& text) {
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    const QStringList numbers = QString::fromLatin1(text).split(separators, Qt::SkipEmptyParts);
    std::vector<QPoint> outline;
    // A last number without a partner is dropped: "1 2 3" gives just (1, 2).
    for (qsizetype i = 0; i + 1 < numbers.size(); i += 2) {
        if (static_cast<int>(outline.size()) == kMaxOutlinePoints) break;
        bool xOk = false;
        bool yOk = false;
        const int x = numbers[i].toInt(&xOk);
        const int y = numbers[i + 1].toInt(&yOk);
        if (!xOk || !yOk) break;
        outline.emplace_back(x, y);
        if (x == 0 && y == 0) break;
    }
    return outline;
}

// Heights are mapped by band. With scaleY 1 and textHeight 318, twice the design height, y = 107
// becomes 54 + 53 * 318 / 159 = 160. Horizontally there is one factor, the window's width over
// 289.
QPolygon mapScrollOutline(const std::vector<QPoint>& outline, const ScrollBands& bands) {
    QPolygon polygon;
    for (const QPoint& point : outline) {
        const double y = point.y();
        double mapped = 0;
        if (y <= kTopRollEnd) {
            mapped = bands.scaleY * y;
        } else if (y <= kBottomRollStart) {
            mapped =
                bands.scaleY * kTopRollEnd + (y - kTopRollEnd) * bands.textHeight / kMiddleHeight;
        } else {
            mapped = bands.scaleY * kTopRollEnd + bands.textHeight +
                     bands.scaleY * (y - kBottomRollStart);
        }
        polygon << QPoint(rounded(point.x() * bands.width / kDesignWidth), rounded(mapped));
    }
    return polygon;
}

}  // namespace ridavez
