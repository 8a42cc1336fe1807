#pragma once

// The running score line under the score header; part of every redraw.

#include <string>

namespace ridavez {

struct GameState;
class Port;

// " scores.." & S(t0) & blanks & S(t1).
std::string scoreLineText(int team0Total, int team1Total);
void setScoreLine(GameState& g, Port& port);

}  // namespace ridavez
