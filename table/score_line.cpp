#include "table/score_line.h"

#include <algorithm>

#include "model/port.h"
#include "model/table_state.h"
#include "table/control_names.h"

namespace ridavez {

namespace {

const char* const kScoresPrefix = " scores..";
constexpr int kFirstColumnWidth = 6;

// A number as the score line writes it: a leading blank unless it is negative.
std::string signedText(int value) {
    return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

}  // namespace

std::string scoreLineText(int team0Total, int team1Total) {
    const std::string first = signedText(team0Total);
    const int blanks = std::max(0, kFirstColumnWidth - static_cast<int>(first.size()));
    return kScoresPrefix + first + std::string(static_cast<size_t>(blanks), ' ') +
           signedText(team1Total);
}

void setScoreLine(GameState& g, Port& port) {
    port.setControlText(controlName(kScoreLabel, kScoreLine),
                        scoreLineText(g.scoreTable(1, 0), g.scoreTable(1, 1)));
}

}  // namespace ridavez
