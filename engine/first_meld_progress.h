#pragma once

// The small window that shows the human's partnership how far its first meld has come:
// "0, the target is  50". The figures always belong to the human's partnership.

#include <string>

namespace ridavez {

struct GameState;
class Port;

std::string firstMeldProgressText(int pointsSoFar, int target);

// Shows or refreshes the window while the human's partnership is making its first meld
// this turn and the preference asks for it.
void showFirstMeldProgress(GameState& g, Port& port);

}  // namespace ridavez
