#pragma once

// The set-up file's one line: the whole settings record as 50 fields. The writer lays the
// fields out in print zones; the reader does not depend on the zones: a number ends at a
// space, a comma or the line end, a name at a comma or the line end.

#include <string>

#include "model/settings.h"

namespace ridavez {

inline constexpr int kSetupFieldCount = 50;
// Files written before the four rules fields existed end after the fifth name.
inline constexpr int kFieldsBeforeRules = 44;
// displayDelay is stored in hundredths of a second.
inline constexpr int kDisplayDelayFileScale = 100;

// The line with its CR LF, names in Latin-1.
std::string settingsLine(const Settings& settings);

enum class LineReadStatus {
    complete,    // every field asked for was read
    endedEarly,  // the line ended before the last field asked for
    unreadable,  // a number that is not one, or does not fit
};

struct LineRead {
    LineReadStatus status = LineReadStatus::complete;
    // The fixed fields hold the constants the writer puts there.
    bool fixedFieldsHold = true;
};

// Reads fields 1 .. fieldCount of `line` (the line without its end) into `settings`;
// fields after a failure keep the values they had. displayDelay is divided by 100.
LineRead readSettingsLine(const std::string& line, int fieldCount, Settings& settings);

// What the file stores for the display delay: the whole part of hundredths.
int displayDelayFileValue(double displayDelay);

}  // namespace ridavez
