#pragma once

// A named control of the table window is created the first time the core names it; its
// name says what it is: "Command…" and "…Button" are push buttons, "displayshape…" and
// "Shape…" outline rectangles, "ImageMeld…" the meld areas, anything else a label.
// An index written in brackets, "namelabel(3)", is part of the name.

#include <string>

namespace ridavez {

enum class ControlKind { label, button, outline, area };

ControlKind controlKindOf(const std::string& name);

}  // namespace ridavez
