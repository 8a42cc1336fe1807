#pragma once

// What the score card says and where: the title, the partnerships' headings and one line
// per hand of the score history, placed in the text box's character grid (a column is one
// character of the box's fixed-pitch font, 120 twips at the design size; a line is one
// printed line) the way the panel writes them.

#include <string>

#include "model/port.h"

namespace ridavez {

struct GameState;

inline constexpr char kScoreCardTitle[] = "Score Card";
inline constexpr int kScoreCardColumnTwips = 120;
inline constexpr int kScoreCardLineTwips = 240;
inline constexpr int kScoreCardHistoryRows = 19;
// The line that stands between two games in the history.
inline constexpr char kGameSeparator[] = "-------------------------";

// A name cut to its first three characters, right-aligned (R) or left-aligned (L) in three.
std::string rightInThree(const std::string& name);
std::string leftInThree(const std::string& name);
// A total right-aligned in four characters.
std::string totalInFour(int total);

// The whole writing of the card; the headings are measured in the box's font through the
// port so the ruled line between the partnerships follows the first heading's end.
ScoreCardDrawing scoreCardDrawing(const GameState& g, Port& port);

}  // namespace ridavez
