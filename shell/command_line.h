#pragma once

// The arguments the program passes to a new instance of itself when it restarts: one for
// a new game (no splash, no greeting) and one for a turned screen (no splash, and the hand
// saved before the restart is dealt again at once).

namespace ridavez {

inline constexpr char kNewGameMarker[] = "--restart-new-game";
inline constexpr char kReplayMarker[] = "--restart-replay";

}  // namespace ridavez
