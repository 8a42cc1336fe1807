#pragma once

// The ridavez signs "43.crd": a large and a small sign for a meld holding a wild card
// ("black") and for one without ("red"), on pure green. The two small signs share two
// columns of the sheet, so each keeps its drawing off its outer two columns.

#include "tools/pictures/pixel_rect.h"

namespace ridavez {

inline constexpr PixelRect kLargeBlackSign = {0, 0, 32, 206};
inline constexpr PixelRect kLargeRedSign = {32, 0, 32, 206};
inline constexpr PixelRect kSmallBlackSign = {0, 206, 70, 138};
inline constexpr PixelRect kSmallRedSign = {68, 206, 70, 138};
inline constexpr int kSignSheetWidth = 138;
inline constexpr int kSignSheetHeight = 344;
inline constexpr int kSmallSignMargin = 2;

}  // namespace ridavez
