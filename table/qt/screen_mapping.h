#pragma once

// The screen a window stands on, and how the table is mapped onto it.

#include <QSize>

#include "table/view_mapping.h"

class QWidget;

namespace ridavez {

// The size in logical pixels of the screen the window stands on (the primary screen
// before it is shown); empty when there is no screen at all.
QSize screenPixels(const QWidget& window);

// The table's layout screen and view factor for that screen, or for the size forced on
// the command line when there is one.
ViewMapping screenViewMapping(const QWidget& window);

// From now on every window maps the table as if its screen were this large (the command
// line's forced size); an empty size gives the windows their real screens back.
void forceScreenPixels(const QSize& size);

}  // namespace ridavez
