#pragma once

// The size of the screen the table is laid out for: the screen's own, or the size forced
// with the command-line switch "RESOLUTION<width>X<height>" (any letter case), which lays
// the table out for a smaller screen on a larger one.

#include <optional>
#include <string>

#include "model/port.h"

namespace ridavez {

// Layout sizes stay within what 16-bit twips can hold.
inline constexpr int kMaxScreenTwips = 32746;

// The size in pixels the switch asks for, when the text holds one: the leading number
// after "RESOLUTION", and the leading number after the next "X". A part that is not a
// number above 0 leaves the switch unread.
std::optional<ScreenSize> forcedScreenSize(const std::string& commandLine);

// readScreenSize, in twips. A forced size is clamped on each side; the screen's own size is
// passed on whole, since a screen beyond the layout's limits is laid out for the largest
// screen of its shape within them (layOutWindow), which keeps its proportions.
ScreenSize screenSizeInTwips(const std::optional<ScreenSize>& forced, ScreenSize screen,
                             int twipsPerPixel);

}  // namespace ridavez
