/*
 * Turns the finished hand into points and words for both partnerships. scoreHand runs
 * scorePartnership for partnership 0 and then 1, hands both results to handReportText, and last
 * adds them to the running totals. The figures travel in a PartnershipScore, so the report prints
 * what was scored and recounts nothing. currentPlayer must still be the seat whose turn ended the
 * hand: the going-out bonus, the permission used and the report's opening all hang on it. Scoring
 * changes the game state, so it is to run once per hand.
 */
#include "engine/scoring.h"

#include <cstdlib>
#include <sstream>

#include "engine/rule_text.h"
#include "model/hands.h"
#include "model/meld_record.h"
#include "model/score_table.h"
#include "model/table_state.h"

namespace ridavez {

namespace {

constexpr const char* kLf = "\n";
// One snapshot item: a mark, two digits of meld number, a mark, two digits of card count. ",01;07"
// says that meld 1 had 7 cards.
constexpr int kSnapshotItemLength = 6;  // ",01;07"

// The seats of partnership k: k + 1, k + 3, k + 5 up to playerCount.
template <typename Visit>
void forEachSeatOf(const GameState& g, int team, Visit visit) {
    // With five players partnership 0 gets seats 1, 3 and 5, and partnership 1 gets seats 2 and 4.
    for (int seat = team + 1; seat <= g.playerCount; seat += 2)
        visit(seat);
}

bool isSinglePlayerPartnership(const GameState& g, int team) {
    int seats = 0;
    forEachSeatOf(g, team, [&](int) { ++seats; });
    return seats == 1;
}

// Every meld of the partnership listed in the turn-start snapshot still has its count.
bool snapshotMeldsUnchanged(const GameState& g) {
    // An empty snapshot gives true. Melds begun during the turn are not in it and so do not count
    // as a change; one card added to a listed meld does.
    const std::string& snapshot = g.turn.meldSnapshot;
    for (size_t at = 0; at + kSnapshotItemLength <= snapshot.size(); at += kSnapshotItemLength) {
        const int meld = std::atoi(snapshot.substr(at + 1, 2).c_str());
        const int count = std::atoi(snapshot.substr(at + 4, 2).c_str());
        // The number indexes meldRecords on the next line, so it must lie within 1 to meldCount.
        if (meld < 1 || meld > g.meldCount) return false;
        if (static_cast<int>(meldEntries(g.meldRecords[meld]).size()) != count) return false;
    }
    return true;
}

void countRidavezs(const GameState& g, int team, PartnershipScore& s) {
    for (int meld = 1; meld <= g.meldCount; ++meld) {
        const std::string& record = g.meldRecords[meld];
        if (!meldBelongsTo(record, team)) continue;
        if (static_cast<int>(meldEntries(record).size()) < kRidavezSize) continue;
        // Either mark makes the whole meld mixed, and it counts once however many such entries it
        // holds.
        const bool mixed =
            record.find(",17") != std::string::npos || record.find("*17") != std::string::npos;
        if (mixed)
            ++s.mixedRidavezs;
        else
            ++s.naturalRidavezs;
    }
}

std::string partnershipBlock(const GameState& g, int team, const PartnershipScore& s) {
    std::ostringstream out;
    const std::string names = partnershipNames(g, team);
    // The underline is as long as the names, so the names must be built first.
    out << names << kLf << std::string(names.size(), '=') << kLf;
    // The sentence stops at "in the" and is finished as "the hand." or "their hands.".
    out << strNumber(s.meldPts) << " meld points and " << strNumber(s.handPts)
        << " points left in the" << (isSinglePlayerPartnership(g, team) ? " hand." : "ir hands.")
        << kLf;
    // redThreeValue is kept positive even when it was subtracted; the wording tells the sign, by
    // the same meldPts test that scorePartnership uses.
    out << strNumber(s.redThrees) << " red 3" << (s.redThrees == 1 ? "" : "'s")
        << (s.meldPts != 0 ? ", worth " : ", with no melds, subtract ")
        << strNumber(s.redThreeValue) << " points." << kLf;
    if (s.mixedRidavezs == 1)
        out << "1 Mixed Ridavez";
    else
        out << strNumber(s.mixedRidavezs) << " Mixed Ridavezs";
    if (s.naturalRidavezs == 1)
        out << ", and 1 Natural Ridavez";
    else
        out << ", and " << strNumber(s.naturalRidavezs) << " Natural Ridavezs";
    // The bonus itself picks the wording, so the two bonus constants must stay different, and the
    // points in these texts must follow them.
    if (s.goingOutBonus == kConcealedGoingOutBonus)
        out << ", plus 200 points for going out concealed.";
    else if (s.goingOutBonus == kGoingOutBonus)
        out << ", plus 100 points for going out.";
    else
        out << ".";
    out << kLf;
    if (s.permissionsUnused > 0) {
        out << "Minus " << trimmedNumber(kUnusedPermissionPenalty * s.permissionsUnused)
            << " points for not melding out after receiving permission "
            << trimmedNumber(s.permissionsUnused) << " time" << (s.permissionsUnused > 1 ? "s" : "")
            << "." << kLf;
    }
    out << "This gives " << strNumber(s.score) << " points for this hand." << kLf << kLf;
    return out.str();
}

}  // namespace

std::string partnershipNames(const GameState& g, int team) {
    std::string names;
    forEachSeatOf(g, team, [&](int seat) {
        if (!names.empty()) names += ", ";
        names += g.playerNames(1, seat);
    });
    return names;
}

// Example: 500 meld points, 50 left in hand, two red threes, one mixed Ridavez and an ordinary
// going out give 500 - 50 + 200 + 300 + 100 = 1050.
PartnershipScore scorePartnership(GameState& g, int team) {
    PartnershipScore s;
    const int player = g.currentPlayer;
    // meldPointsForTeam is given the partnership counted from 1, while meldBelongsTo and the teams
    // arrays are given it counted from 0.
    for (int meld = 1; meld <= g.meldCount; ++meld)
        s.meldPts += meldPointsForTeam(g, meld, team + 1);
    forEachSeatOf(g, team, [&](int seat) { s.handPts += handPoints(g, seat); });
    s.score = s.meldPts - s.handPts;

    s.redThrees = g.teams.redThreeCount[team];
    // Three red threes are worth 300, but all four 800 rather than 400.
    s.redThreeValue =
        s.redThrees == kAllRedThreesCount ? kAllRedThreesValue : s.redThrees * kRedThreeValue;
    s.score += s.meldPts != 0 ? s.redThreeValue : -s.redThreeValue;

    countRidavezs(g, team, s);
    s.score += kMixedRidavezBonus * s.mixedRidavezs + kNaturalRidavezBonus * s.naturalRidavezs;

    const bool playersTeam = teamOf(player) == team;
    if (playersTeam && handCount(g, player) == 0) {
        // Concealed needs both: a meldTurns count of exactly 1 for the player, and no meld of the
        // snapshot altered in this turn.
        const bool concealed = g.meldTurns[player] == 1 && snapshotMeldsUnchanged(g);
        s.goingOutBonus = concealed ? kConcealedGoingOutBonus : kGoingOutBonus;
        s.score += s.goingOutBonus;
    }

    // A reference, so the lowering stays in the game state. With 2 granted, the player's
    // partnership drops to 1 and loses 100; the other partnership would keep its 2 and lose 200.
    int& granted = g.teams.permissionsGranted[team];
    if (playersTeam && granted > 0) --granted;
    if (granted > 0) {
        s.permissionsUnused = granted;
        s.score -= kUnusedPermissionPenalty * granted;
    }
    return s;
}

std::string handReportText(const GameState& g, const PartnershipScore& team0,
                           const PartnershipScore& team1) {
    std::string report;
    const int player = g.currentPlayer;
    // Cards left in the hand of the player whose turn ended the hand mean that nobody went out.
    if (handCount(g, player) > 0) {
        report += "The Stockpile ran out ";
        report += kLf;
        report += "without anybody being able to meld out.";
        report += kLf;
        report += kLf;
    } else {
        report += g.playerNames(1, player);
        report += isHuman(g, player) ? " have gone out." : " has gone out.";
    }
    report += "     Points for this hand are:";
    report += kLf;
    report += kLf;
    report += partnershipBlock(g, 0, team0);
    report += partnershipBlock(g, 1, team1);
    return report;
}

std::array<PartnershipScore, kTeamCount> scoreHand(GameState& g) {
    // Must come before the additions below, while the score table still holds the totals without
    // this hand.
    keepScoreHistory(g);
    const PartnershipScore team0 = scorePartnership(g, 0);
    const PartnershipScore team1 = scorePartnership(g, 1);
    g.handReport = handReportText(g, team0, team1);
    g.scoreTable(1, 0) += team0.score;
    g.scoreTable(1, 1) += team1.score;
    const int player = g.currentPlayer;
    g.wellDoneText =
        isHuman(g, player) ? "well done, mate" : "well done, " + g.playerNames(1, player);
    return {team0, team1};
}

}  // namespace ridavez
