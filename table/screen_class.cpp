/*
 * Sorts a screen's pixel size into one of five layout classes. chooseScreenClass tries the exact
 * windows first, then the wide-screen rules, then a rule for tall screens, and last the plain
 * size. The first match wins and the ranges overlap, so the order of the tests is part of the
 * result. A size inside an exact window is passed on unchanged, while the later steps go through
 * choice, which reports the class's own size.
 */
#include "table/screen_class.h"

#include <array>

namespace ridavez {

namespace {

struct ClassWindow {
    ScreenClass resolutionClass;
    int minWidth;
    int maxWidth;
    int minHeight;
    int maxHeight;
};

constexpr std::array<ClassWindow, 5> kExactWindows{{
    {{640, 480}, 636, 644, 476, 484},
    {{800, 600}, 796, 804, 596, 604},
    {{1024, 768}, 1020, 1028, 764, 772},
    {{1280, 1024}, 1276, 1284, 1020, 1028},
    {{1600, 1200}, 1591, 1609, 1191, 1209},
}};

constexpr ScreenClass k640{640, 480};
constexpr ScreenClass k800{800, 600};
constexpr ScreenClass k1024{1024, 768};
constexpr ScreenClass k1280{1280, 1024};
constexpr ScreenClass k1600{1600, 1200};

// Task bars the wide screens leave room for, in pixels.
constexpr int kTaskbar1024 = 34;
constexpr int kTaskbar1280 = 32;
constexpr int kTaskbar1600 = 38;
constexpr double kWideRatio = 1.4;
constexpr double kTallRatioMin = 1.2;
constexpr double kTallRatioMax = 2.0;

ScreenChoice choice(ScreenClass c, int taskbarPx = 0) {
    return ScreenChoice{c, taskbarPx, c.width, c.height};
}

// Step 7: the largest class whose size the screen nearly reaches.
ScreenClass classBySize(int w, int h) {
    if (w > 1590 && h > 1190) return k1600;
    if (w > 1274 && h > 950) return k1280;
    if (w > 1014 && h > 758) return k1024;
    return k800;
}

}  // namespace

// Both ends of a window count as inside. When no window matches, *which is left as it was, so a
// caller may read it only after a true result.
bool inExactClassWindow(int w, int h, ScreenClass* which) {
    for (const ClassWindow& window : kExactWindows) {
        if (w >= window.minWidth && w <= window.maxWidth && h >= window.minHeight &&
            h <= window.maxHeight) {
            if (which != nullptr) *which = window.resolutionClass;
            return true;
        }
    }
    return false;
}

ScreenChoice chooseScreenClass(int w, int h) {
    ScreenClass exact;
    if (inExactClassWindow(w, h, &exact)) return ScreenChoice{exact, 0, w, h};
    // A height of 0 gives ratio 0, which fails the wide tests, and the size falls through to the
    // 640 class.
    const double ratio = h > 0 ? static_cast<double>(w) / h : 0.0;
    if (w >= 1000 && w <= 1049 && h >= 600 && h <= 770 && ratio > kWideRatio)
        return choice(k1024, kTaskbar1024);
    if (w >= 1000 && h == 600) return choice(k1024, kTaskbar1024);
    // For example 1366x768 has ratio 1.78 and becomes the 1280 class with 32 pixels for the task
    // bar; 1920x1080 is too high for this range and is taken by the next test as 1600.
    if (w >= 1034 && h >= 700 && h <= 1034 && ratio > kWideRatio)
        return choice(k1280, kTaskbar1280);
    if (w > 1500 && h > 1013 && ratio > kWideRatio) return choice(k1600, kTaskbar1600);
    // Height over width here, the inverse of ratio. A 768x1024 screen gives 1.33 and gets the 800
    // class; without this rule its width would fail the next test and leave it at 640.
    const double tall = w > 0 ? static_cast<double>(h) / w : 0.0;
    if (w >= 700 && w <= 800 && tall >= kTallRatioMin && tall <= kTallRatioMax) return choice(k800);
    if (w > 790 && h > 590) return choice(classBySize(w, h));
    return choice(k640);
}

}  // namespace ridavez
