#pragma once

// The ridavez sign sheet "43.crd": banners and rosettes over completed melds, black for
// a meld with a wild card, red for a natural one, on the sign sprites' pure green.

#include <QImage>

namespace ridavez {

// At density k every rectangle of the sheet is k times as large.
QImage drawRidavezSigns(int density = 1);

}  // namespace ridavez
