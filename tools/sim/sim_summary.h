#pragma once

// The simulator's summary: what a run played, in the same words for the same seed and
// options, so that two runs can be compared byte for byte.

#include <string>

#include "sim_observer.h"

namespace ridavez::sim {

std::string summaryText(const SimTotals& totals, int handsGivenUp);

}  // namespace ridavez::sim
