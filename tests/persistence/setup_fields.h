#pragma once

// The default set-up line as its 50 fields, written out by hand, so tests can change one
// field and see what the reader makes of it.

#include <string>
#include <vector>

namespace ridavez::testing {

inline std::vector<std::string> defaultSetupFields() {
    return {"0",       "0",     "2",      "15",      "2", "8585087", "125", "2",    "4", "11",
            "0",       "1",     "0",      "0",       "0", "0",       "1",   "-1",   "0", "1",
            "1",       "1",     "1",      "0",       "1", "0",       "0",   "5000", "1", "0",
            "0",       "0",     "0",      "0",       "1", "0",       "0",   "0",    "0", "Bilbo",
            "Gandalf", "Frodo", "Gollum", "Aragorn", "0", "0",       "0",   "0",    "0", "0"};
}

inline bool isNameField(size_t index) {
    return index >= 39 && index < 44;
}

// The fields separated by single spaces, each name followed by its comma: the reader must
// not depend on the print zones.
inline std::string joinSetupFields(const std::vector<std::string>& fields) {
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) {
        line += fields[i];
        line += isNameField(i) ? "," : " ";
    }
    return line + "\r\n";
}

// Field `number` (counted from 1) replaced.
inline std::string setupLineWith(int number, const std::string& text) {
    std::vector<std::string> fields = defaultSetupFields();
    fields[static_cast<size_t>(number - 1)] = text;
    return joinSetupFields(fields);
}

}  // namespace ridavez::testing
