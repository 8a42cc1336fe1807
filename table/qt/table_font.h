#pragma once

// The table's fonts are named and sized as the layout was designed (Times New Roman,
// Arial, Courier New, MS Sans Serif … in points at 96 dots per inch). Here they become
// the metric-compatible Liberation faces at a pixel size, so a label's width does not
// depend on the display's reported resolution.

#include <QFont>
#include <QString>

#include "model/port.h"

namespace ridavez {

// The installed face that stands in for a design font name.
QString installedFamily(const QString& designFamily);
QFont tableFont(const FontSpec& wanted);

}  // namespace ridavez
