/*
 * Works out each answer afresh from the GameState and changes nothing; melds are found by scanning
 * the records, while ridavezs are read from teamMeldStatus, which must therefore be up to date
 * before the call.
 */
#include "computer/partnership_state.h"

#include <algorithm>

#include "model/meld_record.h"
#include "model/table_state.h"

namespace ridavez {

std::vector<int> seatsOfTeam(const GameState& g, int team) {
    std::vector<int> seats;
    for (int seat = 1; seat <= g.playerCount; ++seat) {
        if (teamOf(seat) == team) seats.push_back(seat);
    }
    return seats;
}

std::vector<int> meldsOfTeam(const GameState& g, int team) {
    std::vector<int> melds;
    for (int meld = 1; meld <= g.meldCount; ++meld) {
        if (meldBelongsTo(g.meldRecords[meld], team)) melds.push_back(meld);
    }
    return melds;
}

int largestMeldOf(const GameState& g, int team) {
    int largest = 0;
    for (int meld : meldsOfTeam(g, team))
        largest = std::max(largest, parseMeld(g, meld).cardCount);
    return largest;
}

int partnershipTablePoints(const GameState& g, int player) {
    int points = 0;
    for (int meld = 1; meld <= g.meldCount; ++meld)
        points += meldPointsForTeam(g, meld, player);
    return points;
}

// The status counts upwards from kRidavezStatusBase: base + 2 means two ridavezs, the base itself
// none.
int ridavezCount(const GameState& g, int player) {
    const int status = g.teams.teamMeldStatus[teamOf(player)];
    return status > kRidavezStatusBase ? status - kRidavezStatusBase : 0;
}

// Compares the raw status rather than ridavezCount, so even with ridavezsToGoOut at 0 a team below
// the base fails.
bool holdsRidavezsToGoOut(const GameState& g, int player) {
    return g.teams.teamMeldStatus[teamOf(player)] >=
           kRidavezStatusBase + g.settings.ridavezsToGoOut;
}

}  // namespace ridavez
