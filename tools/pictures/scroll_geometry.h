#pragma once

// The paper scroll of the message window: a top roll, a middle band that stretches with
// the text, and a bottom roll, all 289 design pixels wide, plus the outline "7.crd"
// that gives the window its shape. Pictures and outline are made from the same numbers
// so they always agree.

#include <string>
#include <vector>

namespace ridavez {

inline constexpr int kScrollWidth = 289;         // 4335 twips
inline constexpr int kScrollTopHeight = 56;      // 840 twips
inline constexpr int kScrollMiddleHeight = 159;  // 2385 twips
inline constexpr int kScrollBottomHeight = 59;   // 885 twips
// The window maps outline points below this design line onto the bottom picture two
// pixels higher than the picture's own top (3105 twips against 810 + 2385 twips).
inline constexpr int kScrollBottomOutlineOrigin = 209;

struct ScrollShape {
    int paperLeft = 24;
    int paperRight = 265;
    int rollLeft = 5;
    int rollRight = 284;
    int topRollTop = 5;
    int topRollBottom = 49;
    int bottomRollTop = 8;      // in the bottom picture
    int bottomRollBottom = 52;  // in the bottom picture
};

const ScrollShape& scrollShape();

struct OutlinePoint {
    int x = 0;
    int y = 0;
    bool operator==(const OutlinePoint&) const = default;
};

// Corners of the window's outline in design pixels, clockwise from the top left.
std::vector<OutlinePoint> scrollOutline();

// The outline as the window reads it: one "x,y" pair per line.
std::string scrollOutlineText();

}  // namespace ridavez
