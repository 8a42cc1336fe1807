/*
 * Composes the table's short texts from the game state and writes them to their labels through the
 * port. The functions ending in Text only build a string, and their set or update partners display
 * it. updateFrozenNotice and showPileFrozenToBoth write the same label, so the later call decides
 * what is seen.
 */
#include "table/status_labels.h"

#include "model/hands.h"
#include "model/port.h"
#include "model/table_state.h"
#include "table/control_names.h"

namespace ridavez {

namespace {

constexpr size_t kHeaderGroupWidth = 6;
constexpr size_t kTwoPlayerNameChars = 5;
constexpr size_t kInitialChars = 2;

// A seat outside the game gives an empty name, so callers may ask for seat 4 without checking the
// player count.
std::string seatName(const GameState& g, int seat) {
    if (seat < 1 || seat > g.playerCount) return {};
    return g.playerNames(1, seat);
}

std::string initials(const GameState& g, int first, int second) {
    return seatName(g, first).substr(0, kInitialChars) + "," +
           seatName(g, second).substr(0, kInitialChars);
}

std::string padTo(std::string text, size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

// The pile lies in deckArray from discardTop to deckSize, both included. A discardTop beyond
// deckSize means an empty pile and gives false.
bool pileHoldsWildOrRedThree(const GameState& g) {
    for (int position = g.deck.discardTop; position <= g.deck.deckSize; ++position) {
        const CardCode code = g.deck.deckArray[position];
        if (isWild(code) || isRedThree(code)) return true;
    }
    return false;
}

}  // namespace

void setCentreMessage(GameState& g, Port& port, const std::string& text) {
    g.centreMessage = text;
    port.setControlText(controlName(kMessageLabel, kCentreMessage), text);
}

std::string scoreHeaderText(const GameState& g) {
    if (g.playerCount == 2) {
        return padTo(seatName(g, 1).substr(0, kTwoPlayerNameChars), kHeaderGroupWidth) + "You";
    }
    // Two initials, a comma and two more make five characters; padding to six leaves a blank
    // before the second team.
    return padTo(initials(g, 1, 3), kHeaderGroupWidth) + initials(g, 2, 4);
}

void setScoreHeader(GameState& g, Port& port) {
    port.setControlText(controlName(kScoreLabel, kScoreHeader), scoreHeaderText(g));
}

std::string frozenNoticeText(const GameState& g) {
    const auto& melded = g.teams.teamHasMelded;
    // A wild card or red three anywhere in the pile freezes it to both teams, whoever has melded.
    // Past this test at least one team has melded, so the loop finds at most one that has not, and
    // the empty result means both have.
    if (pileHoldsWildOrRedThree(g) || (melded[0] == 0 && melded[1] == 0)) return kFrozenToBoth;
    for (int team = 0; team < kTeamCount; ++team) {
        if (melded[team] != 0) continue;
        const int first = team + 1;
        if (g.playerCount == 2) return "Pile Frozen to " + seatName(g, first);
        // Partners are two seats apart: team 1 is seats 2 and 4. With two players a team is a
        // single seat, handled just above.
        return "Pile Frozen to " + initials(g, first, first + 2);
    }
    return {};
}

void updateFrozenNotice(GameState& g, Port& port) {
    const std::string text = frozenNoticeText(g);
    const std::string label = controlName(kScoreLabel, kFrozenNotice);
    // An empty text is not written; the label is only hidden and keeps its last words.
    if (!text.empty()) port.setControlText(label, text);
    port.showControl(label, !text.empty());
}

void showPileFrozenToBoth(Port& port) {
    const std::string label = controlName(kScoreLabel, kFrozenNotice);
    port.setControlText(label, kFrozenToBoth);
    port.showControl(label, true);
}

}  // namespace ridavez
