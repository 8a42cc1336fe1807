#pragma once

// Runs another program with its arguments as they are, without a shell, and waits for
// it. The sound generator runs sox this way.

#include <string>
#include <vector>

namespace ridavez {

// True when the program ran and exited with status 0. Its output goes nowhere unless
// `output` is given, which then receives what it wrote to standard output and error.
bool runTool(const std::string& program, const std::vector<std::string>& arguments,
             std::string* output = nullptr);

}  // namespace ridavez
