#pragma once

// The words and figures of the statistics window's summary, in the order it shows them.

#include <string>
#include <utility>
#include <vector>

#include "shell/statistics_summary.h"

namespace ridavez {

struct SummarySection {
    std::string heading;
    std::vector<std::pair<std::string, std::string>> rows;  // label, figure
};

std::vector<SummarySection> summarySections(const StatisticsSummary& summary);

// "62%", or "-" before any game has ended.
std::string percentText(const WinTally& tally);
// How the play styles are named where they are chosen.
std::string playStyleName(int style);
// A record's "YYYY-MM-DDTHH:MM:SS" as "2027-01-02 20:15".
std::string shortWhen(const std::string& when);
// "Won", "Lost", "Abandoned" or "In play", for the human's partnership.
std::string gameResultText(const GameOnRecord& game);

}  // namespace ridavez
