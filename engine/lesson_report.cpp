/*
 * Copies the report of a hand line by line and puts a short explanation under each line it
 * recognises. A line is recognised by a piece of text it contains, so the phrases in the table
 * must stay in step with the report's wording; a line that holds none of them gets no explanation.
 */
#include "engine/lesson_report.h"

#include <array>
#include <sstream>

namespace ridavez {

namespace {

struct Explanation {
    const char* lineHolds;
    const char* text;
};

constexpr std::array<Explanation, 6> kExplanations{{
    {" meld points and ",
     "   (every card on the table counts for you, every card still held counts against you)"},
    {" red 3", "   (each red 3 is worth 100, all four 800; a partnership with no meld loses them)"},
    {"Ridavez",
     "   (a mixed Ridavez earns 300, a natural one 500; going out earns 100, or 200 when "
     "concealed)"},
    {"Minus ", "   (a permission to go out that was not used costs 100 points)"},
    {"This gives ", "   (the lines above added up: this goes onto the score card)"},
    {"Points for this hand", "   (one account for each partnership follows)"},
}};

const char* explanationFor(const std::string& line) {
    // The first entry found in the line wins, so the table's order decides when a line holds two
    // of the phrases.
    for (const Explanation& e : kExplanations) {
        if (line.find(e.lineHolds) != std::string::npos) return e.text;
    }
    return nullptr;
}

}  // namespace

std::string explainHandReport(const std::string& report) {
    std::istringstream in(report);
    std::string line;
    std::string explained;
    while (std::getline(in, line)) {
        explained += line + "\n";
        if (const char* text = explanationFor(line)) explained += std::string(text) + "\n";
    }
    return explained;
}

}  // namespace ridavez
