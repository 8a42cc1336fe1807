#pragma once

// The colours the table treats as transparent: every card sprite masks mid grey, every
// ridavez sign pure green. A picture for a sprite must use its mask colour exactly outside
// its shape and never inside it.

#include <QColor>

namespace ridavez {

inline constexpr QRgb kCardMaskColour = 0xff808080;  // red, green and blue 128
inline constexpr QRgb kSignMaskColour = 0xff00ff00;  // pure green

}  // namespace ridavez
