#pragma once

// The five screen classes a table is laid out for and how a real screen falls into one.

#include "model/table_layout.h"

namespace ridavez {

struct ScreenChoice {
    ScreenClass resolutionClass;
    int taskbarAllowancePx = 0;
    // What the sprites are set up for: the real size inside a class's exact window, else
    // the class's own size.
    int nominalWidth = 640;
    int nominalHeight = 480;
    bool operator==(const ScreenChoice&) const = default;
};

ScreenChoice chooseScreenClass(int widthPx, int heightPx);
// True when (w, h) lies in the exact window of one of the five classes.
bool inExactClassWindow(int widthPx, int heightPx, ScreenClass* which = nullptr);

}  // namespace ridavez
