#pragma once

// How the rules write numbers and cards into their messages, and how a message of
// several lines is put together for the scrolled message window.

#include <initializer_list>
#include <string>

#include "model/number_text.h"

namespace ridavez {

inline constexpr const char* kCrLf = "\r\n";

// The lines joined by CR LF.
std::string joinLines(std::initializer_list<std::string> lines);
// A number without any blank ("50", "-30").
std::string trimmedNumber(int n);
// Optional digits only: "50" for 50, and nothing at all for 0.
std::string optionalDigits(int n);
// The rank name, followed by " of " and the suit name for a natural card.
std::string rankAndSuitText(int rank, int suit);

}  // namespace ridavez
