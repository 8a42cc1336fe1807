#pragma once

// A named control of the table window is created the first time the core names it, and
// its name says what it is: the table's buttons (and any "Command…" or "…Button"), the
// pile outlines ("displayshape", "Shape…"), the meld areas and panels, or else a label.
// A member of a control array is written "name(index)"; the index does not change the kind.

#include <string>

namespace ridavez {

// A mark is the outline drawn round the place a dragged card would land.
enum class ControlKind { label, button, outline, area, mark };

ControlKind controlKindOf(const std::string& name);
// The score card and the replay panel with its buttons and caption wait hidden until the
// game shows them; every other control is on view from the start.
bool startsHidden(const std::string& name);

}  // namespace ridavez
