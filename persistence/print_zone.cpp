/*
 * Formats numbers and pads text with spaces to a multiple of the zone width.
 */
#include "persistence/print_zone.h"

namespace ridavez {

std::string numberText(long long value) {
    const std::string digits = std::to_string(value);
    return value < 0 ? digits + " " : " " + digits + " ";
}

void padToNextZone(std::string& line) {
    // A line of 17 characters overhangs by 3, so 11 spaces bring it to 28.
    const size_t overhang = line.size() % kPrintZoneWidth;
    if (overhang != 0) line.append(kPrintZoneWidth - overhang, ' ');
}

void appendZonedNumber(std::string& line, long long value) {
    line += numberText(value);
    padToNextZone(line);
}

}  // namespace ridavez
