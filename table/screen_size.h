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

// readScreenSize, in twips. The screen's own size comes from the port, already brought
// within the layout's limits by the view mapping; a forced size goes through the same
// mapping (viewMappingFor), so a forced large screen is laid out like a real one of its
// shape and a forced small one is laid out for exactly its size.
ScreenSize screenSizeInTwips(const std::optional<ScreenSize>& forced, ScreenSize screen,
                             int twipsPerPixel);

}  // namespace ridavez
