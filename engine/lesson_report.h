#pragma once

// The end-of-hand report of the guided hand, each figure followed by a short line that
// says where it comes from.

#include <string>

namespace ridavez {

std::string explainHandReport(const std::string& report);

}  // namespace ridavez
