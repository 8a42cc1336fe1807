/*
 * Keeps a running record of one hand and judges it at two points. handBegins clears the record and
 * turnBegins opens a turn; moves, shown messages and answered boxes then add laid cards, leave and
 * refusals to it. turnEnds judges a seat that has emptied its hand by the flags of that turn.
 * handScored works from the whole hand: it rebuilds the facts from the table and compares the
 * recomputed score with both the printed one and the points gained. Problems come back as text,
 * and the game state is only read.
 */
#include "rule_watch.h"

#include <sstream>

#include "independent_scorer.h"
#include "model/hands.h"
#include "model/table_state.h"

namespace ridavez::sim {

namespace {

// The permission texts are searched for as substrings, so they must match the game's wording byte
// for byte, with the line breaks and capitals. The question kHumanPartnerAsks is compared with the
// whole box text instead.
constexpr const char* kHumanGranted = "\r\n granted permission";
constexpr const char* kHumanRefused = "\r\n REFUSED permission";
constexpr const char* kComputerGranted = " has asked\r\n and received";
constexpr const char* kComputerRefused = " has asked\r\n and been REFUSED";
constexpr const char* kHumanPartnerAsks = "May I go out now?";
constexpr const char* kScoreMarker = "This gives ";
constexpr const char* kPenaltyMarker = "Minus ";
constexpr int kPartnerlessPlayers = 2;

// Entry 0 of the game's list is skipped, so meld 1 lands at index 0 here. With meldCount 3 the
// result holds entries 1 to 3 at indices 0 to 2.
std::vector<std::string> recordsOf(const GameState& g) {
    return {g.meldRecords.begin() + 1, g.meldRecords.begin() + 1 + g.meldCount};
}

bool contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// Odd seats give 0 and even seats 1. Seats count from 1; seat 0 would give -1, which must not be
// used as an index.
int teamOfSeat(int seat) {
    return (seat - 1) % 2;
}

int meldedCards(const std::vector<std::string>& records, int team) {
    int cards = 0;
    for (const std::string& record : records) {
        if (!recordOwnedBy(record, team)) continue;
        cards += cardsInRecord(record);
    }
    return cards;
}

// With an odd number of players a seat can be alone in its team: of three players, seats 1 and 3
// are partners and seat 2 has none.
bool hasPartner(const GameState& g, int seat) {
    for (int other = 1; other <= g.playerCount; ++other) {
        if (other != seat && teamOfSeat(other) == teamOfSeat(seat)) return true;
    }
    return false;
}

std::vector<CardCode> cardsHeld(const GameState& g, int seat) {
    std::vector<CardCode> cards;
    for (int slot = 1; slot <= g.hands.handCapacity; ++slot) {
        if (slotHoldsCard(g, seat, slot)) cards.push_back(handCode(g, seat, slot));
    }
    return cards;
}

// The report's block of each partnership ends with its "This gives" line.
std::vector<std::string> reportBlocks(const std::string& report) {
    // Each block stops just before its marker and the next starts one character into that marker,
    // so the previous score line leads the next block. Text after the last marker belongs to no
    // block.
    std::vector<std::string> blocks;
    size_t from = 0;
    for (size_t at = report.find(kScoreMarker); at != std::string::npos;
         at = report.find(kScoreMarker, at + 1)) {
        blocks.push_back(report.substr(from, at - from));
        from = at + 1;
    }
    return blocks;
}

// Steps to the marker numbered index, counted from 0, and reads the digits behind it: "This gives
// 250" yields 250. A report with too few markers yields 0, the same as a printed 0.
int reportedScore(const std::string& report, size_t index) {
    size_t at = report.find(kScoreMarker);
    for (size_t i = 0; i < index && at != std::string::npos; ++i)
        at = report.find(kScoreMarker, at + 1);
    if (at == std::string::npos) return 0;
    return std::atoi(report.c_str() + at + std::string(kScoreMarker).size());
}

}  // namespace

void RuleWatch::handBegins(const GameState& g) {
    // One element more than there are players, so that seat numbers index directly and element 0
    // stays unused.
    meldTurns_.assign(static_cast<size_t>(g.playerCount) + 1, 0);
    snapshots_.assign(static_cast<size_t>(g.playerCount) + 1, {});
    leaveGranted_ = {};
    // Seat 0 means that no turn is open, and moveMade ignores calls until turnBegins sets a seat.
    seat_ = 0;
}

void RuleWatch::turnBegins(const GameState& g) {
    seat_ = g.currentPlayer;
    const std::vector<std::string> records = recordsOf(g);
    const int team = teamOfSeat(seat_);
    meldedAtStart_ = meldedCards(records, team);
    laidThisTurn_ = false;
    grantedThisTurn_ = false;
    refusedThisTurn_ = false;
    // The snapshot is renewed at each turn until the seat has laid cards, then kept. If a seat
    // first lays in its third turn, the melds as they stood at the start of that turn remain for
    // scoring.
    if (static_cast<size_t>(seat_) >= meldTurns_.size() || meldTurns_[seat_] != 0) return;
    std::vector<std::pair<int, int>>& snapshot = snapshots_[seat_];
    snapshot.clear();
    for (size_t meld = 0; meld < records.size(); ++meld) {
        if (recordOwnedBy(records[meld], team))
            snapshot.emplace_back(static_cast<int>(meld) + 1, cardsInRecord(records[meld]));
    }
}

// Compares the partnership's melded cards with the count at the start of the turn. Once set, the
// flag stays until the next turnBegins, so repeated calls in a turn do no harm.
void RuleWatch::moveMade(const GameState& g) {
    if (seat_ == 0) return;
    if (meldedCards(recordsOf(g), teamOfSeat(seat_)) > meldedAtStart_) laidThisTurn_ = true;
}

void RuleWatch::granted(const GameState& g, int seat) {
    if (seat < 1 || seat > g.playerCount) return;
    // Leave counts for the partnership in any case, but it clears a going out only when the seat
    // that received it is the one on turn.
    grantedThisTurn_ = grantedThisTurn_ || seat == seat_;
    ++leaveGranted_[static_cast<size_t>(teamOfSeat(seat))];
}

void RuleWatch::messageShown(const GameState& g, const ShownMessage& message) {
    const std::string& text = message.text;
    if (contains(text, kHumanGranted) || contains(text, kComputerGranted)) {
        // The human wording credits the last seat, playerCount; the computer wording credits the
        // seat on turn.
        granted(g, contains(text, kHumanGranted) ? g.playerCount : g.currentPlayer);
    } else if (contains(text, kHumanRefused) || contains(text, kComputerRefused)) {
        refusedThisTurn_ = true;
    }
}

void RuleWatch::boxAnswered(const GameState& g, const ShownMessage& box, MessageAnswer answer) {
    if (box.text != kHumanPartnerAsks) return;
    // Any answer other than yes counts as a refusal.
    if (answer == MessageAnswer::yes)
        granted(g, g.currentPlayer);
    else
        refusedThisTurn_ = true;
}

// The tests run in order and only the first that fails is reported. With 2 ridavezs needed and 1
// laid, the leave is not looked at.
std::string RuleWatch::goingOutProblem(const GameState& g, int seat) const {
    std::ostringstream problem;
    const int team = teamOfSeat(seat);
    const int ridavezs = ridavezsForGoingOut(recordsOf(g), team);
    if (ridavezs < g.settings.ridavezsToGoOut) {
        problem << "seat " << seat << " went out with " << ridavezs << " ridavez(s), "
                << g.settings.ridavezsToGoOut << " needed";
    } else if (g.playerCount > kPartnerlessPlayers && g.settings.mustAskPartner != 0 &&
               hasPartner(g, seat) && !grantedThisTurn_) {
        problem << "seat " << seat << " went out without its partner's leave";
    } else if (g.playerCount > kPartnerlessPlayers && refusedThisTurn_) {
        problem << "seat " << seat << " went out after its partner refused";
    }
    return problem.str();
}

std::string RuleWatch::turnEnds(const GameState& g) {
    const int seat = g.currentPlayer;
    // Takes in the cards laid by the last step before the turn is counted. A turn adds at most 1,
    // however many melds it laid.
    moveMade(g);
    if (laidThisTurn_ && static_cast<size_t>(seat) < meldTurns_.size()) ++meldTurns_[seat];
    if (!cardsHeld(g, seat).empty()) return {};
    return goingOutProblem(g, seat);
}

// Only the seat on turn may have an empty hand. If it still holds cards, the stockpile must have
// run out.
std::string RuleWatch::endReasonProblem(const GameState& g) const {
    const int player = g.currentPlayer;
    for (int seat = 1; seat <= g.playerCount; ++seat) {
        if (seat != player && cardsHeld(g, seat).empty())
            return "seat " + std::to_string(seat) + " holds no card, yet play went on";
    }
    if (!cardsHeld(g, player).empty() && g.deck.stockCount > 0)
        return "the hand ended with cards in the stockpile and nobody out";
    return {};
}

bool RuleWatch::snapshotHolds(const std::vector<std::string>& records) const {
    // Snapshot melds count from 1 and records from 0, hence the shift. An empty snapshot always
    // holds. The seat is taken from seat_, so handScored sets that first.
    for (const auto& [meld, cards] : snapshots_[static_cast<size_t>(seat_)]) {
        if (meld > static_cast<int>(records.size())) return false;
        if (cardsInRecord(records[static_cast<size_t>(meld) - 1]) != cards) return false;
    }
    return true;
}

std::string RuleWatch::scoreProblem(const GameState& g, const std::array<int, 2>& gained) const {
    HandFacts facts;
    facts.playerCount = g.playerCount;
    facts.player = g.currentPlayer;
    facts.meldRecords = recordsOf(g);
    facts.hands.resize(static_cast<size_t>(g.playerCount) + 1);
    for (int seat = 1; seat <= g.playerCount; ++seat)
        facts.hands[static_cast<size_t>(seat)] = cardsHeld(g, seat);
    facts.redThrees = {g.teams.redThreeCount[0], g.teams.redThreeCount[1]};
    // Exactly one turn with cards laid. turnEnds must have counted the last turn before this, or a
    // seat that laid everything in one turn would show 0.
    facts.playerMeldedInOneTurn = meldTurns_[static_cast<size_t>(g.currentPlayer)] == 1;
    facts.snapshotMeldsUnchanged = snapshotHolds(facts.meldRecords);
    facts.leaveGranted = leaveGranted_;

    const std::vector<std::string> blocks = reportBlocks(g.handReport);
    std::ostringstream problem;
    for (int team = 0; team < 2; ++team) {
        const ExpectedScore expected = scoreByTheRules(facts, team);
        const size_t t = static_cast<size_t>(team);
        const bool penalised = t < blocks.size() && contains(blocks[t], kPenaltyMarker);
        if (penalised && leaveGranted_[t] == 0) {
            problem << "partnership " << team
                    << " is charged for unused leave, but no partner gave leave\n";
        }
        const int reported = reportedScore(g.handReport, t);
        // Both figures are held against the recomputed one: if the rules give 500 and the report
        // says 500 but the table gained 400, that is a problem.
        if (expected.score != gained[t] || expected.score != reported) {
            problem << "partnership " << team << ": the rules give " << expected.score << " ("
                    << expected.meldPoints << " melded, " << expected.handPoints
                    << " in hand, going out " << expected.goingOutBonus << ", unused leave "
                    << expected.unusedLeave << "), the report " << reported << ", the table "
                    << gained[t] << "\n";
        }
    }
    // The report is added only to a found problem, so that an empty text still means none.
    if (!problem.str().empty()) problem << g.handReport;
    return problem.str();
}

std::string RuleWatch::handScored(const GameState& g, int gainedTeam0, int gainedTeam1) {
    if (static_cast<size_t>(g.currentPlayer) >= meldTurns_.size()) return {};
    seat_ = g.currentPlayer;
    std::string problem = endReasonProblem(g);
    // The score is recomputed only when the hand ended for a valid reason; otherwise the first
    // problem stands alone.
    if (problem.empty()) problem = scoreProblem(g, {gainedTeam0, gainedTeam1});
    return problem;
}

}  // namespace ridavez::sim
