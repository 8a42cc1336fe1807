#pragma once

// The outline that shapes the scrolled message window: number pairs (x, y) in design
// pixels, read in order until the end or up to and including a pair 0, 0, and mapped
// onto a scroll whose middle band has stretched to the message's height.

#include <QByteArray>
#include <QPoint>
#include <QPolygon>

#include <vector>

namespace ridavez {

inline constexpr int kMaxOutlinePoints = 150;

// The pairs of the file's text; a number that does not read ends the outline there.
std::vector<QPoint> parseScrollOutline(const QByteArray& text);

struct ScrollBands {
    int width = 0;        // the window's width in pixels
    int textHeight = 0;   // the middle band's height in pixels
    double scaleY = 1.0;  // the rolls' vertical scale
};

// The outline's corners on the window, in its pixels.
QPolygon mapScrollOutline(const std::vector<QPoint>& outline, const ScrollBands& bands);

}  // namespace ridavez
