#pragma once

// The score card picture is drawn on white; its rounded corners let the table show
// through. Three scans from the edges clear the white there and stop at the first row
// that is not part of a corner, so the card's own paper is never touched.

#include <QImage>

namespace ridavez {

// The picture with the white of its corners made transparent (ARGB32 premultiplied).
QImage withClearCorners(const QImage& card);

}  // namespace ridavez
