#include "review/score_card_text.h"

#include <cmath>

#include "model/table_state.h"
#include "table/control_names.h"

namespace ridavez {

namespace {

constexpr int kNameLength = 3;
constexpr int kTotalWidth = 4;
constexpr double kTitleColumn = 7;
constexpr int kTitleLine = 1;
constexpr int kHeadingLine = 2;
constexpr int kFirstRowLine = 3;
// A partnership of one player is named at these columns; of two or three, with " & ".
constexpr double kSoloColumn[kTeamCount] = {5, 17};
constexpr double kPairColumn[kTeamCount] = {2, 14};
constexpr char kPairJoin[] = " & ";
constexpr char kSoloPad[] = "   ";
// With five or six players the totals move one column left, under the wider headings.
constexpr int kCrowdedTable = 4;
constexpr double kTotalColumn[kTeamCount] = {2, 14};
constexpr double kSeparatorColumn = 1;
// The ruled lines, in columns and lines of 120 x 240 twips before scaling.
constexpr double kDividerGap = 1.2;
constexpr double kDividerFrom = 1.85;
constexpr double kDividerTo = 17.2;
constexpr double kUnderlineLine = 1.7;
constexpr double kUnderlineColumns = 20;
// Where the box lands on the card, in pixels, and how much of it is copied.
constexpr double kTextLeftPixels = 23;
constexpr double kTextTopPixels = 38;
constexpr double kTextTopScreenHeight = 600;
constexpr double kTextWidthPixels = 800;
constexpr double kTextHeightPixels = 1600;
constexpr char kOneColumn[] = "0";

std::string firstThree(const std::string& name) {
    return name.substr(0, kNameLength);
}

std::string heading(const GameState& g, int team) {
    const int first = team + 1;
    const int partner = team + 3;
    if (g.playerCount >= partner) {
        return rightInThree(g.playerNames(1, first)) + kPairJoin +
               leftInThree(g.playerNames(1, partner));
    }
    return rightInThree(g.playerNames(1, first)) + kSoloPad;
}

double headingColumn(const GameState& g, int team) {
    return g.playerCount >= team + 3 ? kPairColumn[team] : kSoloColumn[team];
}

// One column of the box: a character of its fixed-pitch font, as the port measures it.
double columnTwips(Port& port) {
    const int width = port.measureText(kScoreCardText, kOneColumn).width;
    return width > 0 ? width : kScoreCardColumnTwips;
}

// The column the writing reaches after the text, as the box's font measures it.
double columnAfter(Port& port, double column, const std::string& text) {
    return column +
           static_cast<double>(port.measureText(kScoreCardText, text).width) / columnTwips(port);
}

void writeHistory(const GameState& g, ScoreCardDrawing& card) {
    const double shift = g.playerCount > kCrowdedTable ? 1 : 2;
    int line = kFirstRowLine;
    for (int row = kScoreCardHistoryRows; row >= 1; --row) {
        const int team0 = g.scoreTable(row, 0);
        const int team1 = g.scoreTable(row, 1);
        if (team0 == 0 && team1 == 0) continue;
        if (team1 == kGameEndMarker) {
            card.pieces.push_back({kSeparatorColumn, static_cast<double>(line), kGameSeparator});
        } else {
            card.pieces.push_back(
                {kTotalColumn[0] + shift, static_cast<double>(line), totalInFour(team0)});
            card.pieces.push_back(
                {kTotalColumn[1] + shift, static_cast<double>(line), totalInFour(team1)});
        }
        ++line;
    }
}

int pixels(double value) {
    return static_cast<int>(std::lround(value));
}

}  // namespace

std::string rightInThree(const std::string& name) {
    const std::string cut = firstThree(name);
    return std::string(kNameLength - cut.size(), ' ') + cut;
}

std::string leftInThree(const std::string& name) {
    const std::string cut = firstThree(name);
    return cut + std::string(kNameLength - cut.size(), ' ');
}

std::string totalInFour(int total) {
    const std::string digits = std::to_string(total);
    if (digits.size() >= kTotalWidth) return digits;
    return std::string(kTotalWidth - digits.size(), ' ') + digits;
}

ScoreCardDrawing scoreCardDrawing(const GameState& g, Port& port) {
    const TableLayout& layout = g.layout;
    ScoreCardDrawing card;
    card.pieces.push_back({kTitleColumn, kTitleLine, kScoreCardTitle});
    std::string headings[kTeamCount];
    double reached[kTeamCount] = {};
    for (int team = 0; team < kTeamCount; ++team) {
        headings[team] = heading(g, team);
        const double column = headingColumn(g, team);
        reached[team] = columnAfter(port, column, headings[team]);
        card.pieces.push_back({column, kHeadingLine, headings[team]});
    }
    card.boxColumns = (reached[1] + 1) * g.playerCount;

    const double divider = reached[0] + kDividerGap;
    card.rules.push_back(
        {divider, kDividerFrom * layout.scaleY, divider, kDividerTo * layout.scaleY});
    // The underline spans 20 design columns of 120 twips, scaled with the font.
    const double underline =
        kUnderlineColumns * layout.fontScale * kScoreCardColumnTwips / columnTwips(port);
    card.rules.push_back(
        {0, kUnderlineLine * layout.scaleY, underline, kUnderlineLine * layout.scaleY});
    writeHistory(g, card);

    card.textLeft = pixels(kTextLeftPixels * layout.fontScale);
    card.textTop = pixels(kTextTopPixels * layout.heightPx / kTextTopScreenHeight);
    card.textWidth = pixels(kTextWidthPixels * layout.fontScale);
    card.textHeight = pixels(kTextHeightPixels * layout.scaleY);
    return card;
}

}  // namespace ridavez
