#pragma once

// The play record as people read it in saved hands and error reports: the line
// "cardsPlayedCounter% = " with the number of entries, then one line per entry with its
// five numbers in print zones.

#include <string>

namespace ridavez {

struct GameState;

std::string playRecordText(const GameState& g);

}  // namespace ridavez
