#pragma once

// How messages write numbers: shared by the rules' messages and the hints.

#include <string>

namespace ridavez {

// A number with a leading blank when it is not negative (" 50", "-30").
inline std::string strNumber(int n) {
    return n < 0 ? std::to_string(n) : " " + std::to_string(n);
}

}  // namespace ridavez
