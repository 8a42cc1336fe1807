/*
 * Compares a partnership's table points at both ends of a turn: none at the start marks its first
 * meld as due, and a computer seat that then ends above zero but below the target is reported.
 * turnStarted must run first, as turnEnded relies on the seat and flag it stored.
 */
#include "first_meld_target_check.h"

#include "model/meld_record.h"
#include "model/table_state.h"

namespace ridavez::sim {

int partnershipTablePoints(const GameState& g, int team) {
    int points = 0;
    for (int meld = 1; meld <= g.meldCount; ++meld) {
        for (const MeldEntry& entry : meldEntries(g.meldRecords[meld])) {
            if (entry.team != team) continue;
            const CardCode own = entry.ownCode();
            points += meldCardPoints(rankOf(own), suitOf(own));
        }
    }
    return points;
}

void FirstMeldTargetCheck::turnStarted(const GameState& g) {
    seat_ = g.currentPlayer;
    firstMeldDue_ = partnershipTablePoints(g, teamOf(seat_)) == 0;
}

std::string FirstMeldTargetCheck::turnEnded(const GameState& g) const {
    if (isHuman(g, seat_) || !firstMeldDue_) return {};
    const int team = teamOf(seat_);
    const int points = partnershipTablePoints(g, team);
    const int target = g.teams.firstMeldTarget[team];
    // Zero means nothing was melded, which is allowed; with a target of 50, 45 points are reported
    // and 50 pass.
    if (points == 0 || points >= target) return {};
    return "seat " + std::to_string(seat_) + " made its partnership's first meld worth " +
           std::to_string(points) + " points, below the target of " + std::to_string(target);
}

}  // namespace ridavez::sim
