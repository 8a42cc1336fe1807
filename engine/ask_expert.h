#pragma once

// "Ask the Expert": the Expert thinks for the human's seat, knowing only what the human
// knows, and its advice is shown in a box. Nothing on the table changes.

#include <string>

namespace ridavez {

struct GameState;
class Port;

inline constexpr char kAskExpertTitle[] = "a word from the Expert";
inline constexpr char kAskExpertNotNowText[] =
    "The Expert will gladly advise you, but only when it is your move.";

// The advice for the human's move now, "" when the human has no move to make.
std::string expertAdviceForHuman(GameState& g, Port& port);
// The command: the hourglass while the Expert thinks, then the box.
void askTheExpert(GameState& g, Port& port);

}  // namespace ridavez
