#pragma once

// What a settings record read from the set-up file must hold to be used. A value outside
// its set means the file is corrupt; the names, the colour, the tally of games won and the
// spare fields are taken as they are.

#include "model/settings.h"

namespace ridavez {

inline constexpr double kMaxDisplayDelay = 5.0;

bool settingsPassChecks(const Settings& settings);

}  // namespace ridavez
