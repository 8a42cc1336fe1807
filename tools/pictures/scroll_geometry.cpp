#include "tools/pictures/scroll_geometry.h"

#include <cmath>
#include <numbers>

namespace ridavez {

namespace {

constexpr int kRollEndSteps = 6;  // polygon corners along each rounded roll end

// Half an ellipse at one end of a roll, from its top to its bottom (right end) or from
// its bottom to its top (left end), so that the outline keeps running clockwise.
void addRollEnd(std::vector<OutlinePoint>& points, int edgeX, int top, int bottom, bool right) {
    const double radiusY = (bottom - top) / 2.0;
    const double radiusX = radiusY * 0.45;
    const double centreY = top + radiusY;
    const double centreX = right ? edgeX - radiusX : edgeX + radiusX;
    for (int step = 0; step <= kRollEndSteps; ++step) {
        const double angle = std::numbers::pi * step / kRollEndSteps;
        const double y =
            right ? centreY - radiusY * std::cos(angle) : centreY + radiusY * std::cos(angle);
        const double x =
            right ? centreX + radiusX * std::sin(angle) : centreX - radiusX * std::sin(angle);
        points.push_back({static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))});
    }
}

}  // namespace

const ScrollShape& scrollShape() {
    static const ScrollShape shape;
    return shape;
}

std::vector<OutlinePoint> scrollOutline() {
    const ScrollShape& s = scrollShape();
    const int bottomTop = kScrollBottomOutlineOrigin + s.bottomRollTop;
    const int bottomBottom = kScrollBottomOutlineOrigin + s.bottomRollBottom;
    std::vector<OutlinePoint> points;
    addRollEnd(points, s.rollRight, s.topRollTop, s.topRollBottom, true);
    points.push_back({s.paperRight, s.topRollBottom});
    points.push_back({s.paperRight, bottomTop});
    addRollEnd(points, s.rollRight, bottomTop, bottomBottom, true);
    addRollEnd(points, s.rollLeft, bottomTop, bottomBottom, false);
    points.push_back({s.paperLeft, bottomTop});
    points.push_back({s.paperLeft, s.topRollBottom});
    addRollEnd(points, s.rollLeft, s.topRollTop, s.topRollBottom, false);
    return points;
}

std::string scrollOutlineText() {
    std::string text;
    for (const OutlinePoint& point : scrollOutline()) {
        text += std::to_string(point.x) + "," + std::to_string(point.y) + "\n";
    }
    return text;
}

}  // namespace ridavez
