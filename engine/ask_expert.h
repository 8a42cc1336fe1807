#pragma once

// "Ask the Expert": the Expert thinks for the human's seat, knowing only what the human
// knows, and its advice is shown in a box. Nothing on the table changes.

namespace ridavez {

struct GameState;
class Port;

inline constexpr char kAskExpertTitle[] = "a word from the Expert";
inline constexpr char kAskExpertNotNowText[] =
    "The Expert will gladly advise you, but only when it is your move.";

// The command: the hourglass while the Expert thinks, then the box.
void askTheExpert(GameState& g, Port& port);

}  // namespace ridavez
