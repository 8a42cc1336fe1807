#pragma once

// The screen a window stands on, and how the table is mapped onto it.

#include <QSize>

#include "table/view_mapping.h"

class QWidget;

namespace ridavez {

// The size in logical pixels of the screen the window stands on (the primary screen
// before it is shown); empty when there is no screen at all.
QSize screenPixels(const QWidget& window);

// The table's layout screen and view factor for that screen.
ViewMapping screenViewMapping(const QWidget& window);

}  // namespace ridavez
