#pragma once

// The number layout of the program's text files: a number is written with a leading space
// when it is not negative (a minus sign otherwise) and one trailing space, and numbers in a
// row are spaced out to print zones of 14 columns, so the files line up in any text editor.

#include <string>

namespace ridavez {

inline constexpr int kPrintZoneWidth = 14;
inline constexpr char kLineEnd[] = "\r\n";

// " 5 " for 5, "-5 " for -5.
std::string numberText(long long value);
// Appends spaces up to the next zone start (none when the text already ends on one).
void padToNextZone(std::string& line);
// Appends the number and pads to the next zone start.
void appendZonedNumber(std::string& line, long long value);

}  // namespace ridavez
