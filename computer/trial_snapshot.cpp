/*
 * Copies one seat's hand slots, the meld records and the partnerships' meld flags, and writes them
 * back after a trial. Nothing else on the table is covered, so a trial that changes the stockpile
 * count or the turn's permission must undo that itself.
 */
#include "computer/trial_snapshot.h"

namespace ridavez {

TrialSnapshot takeTrialSnapshot(const GameState& g, int player) {
    TrialSnapshot s;
    s.player = player;
    const int capacity = g.hands.handCapacity;
    s.handRank.reserve(capacity);
    s.handSuit.reserve(capacity);
    s.handCopy.reserve(capacity);
    for (int slot = 1; slot <= capacity; ++slot) {
        s.handRank.push_back(g.hands.handRank(slot, player));
        s.handSuit.push_back(g.hands.handSuit(slot, player));
        s.handCopy.push_back(g.hands.handCopy(slot, player));
    }
    s.meldRecords = g.meldRecords;
    s.meldCount = g.meldCount;
    s.teamHasMelded = g.teams.teamHasMelded;
    s.teamMeldStatus = g.teams.teamMeldStatus;
    return s;
}

// Writes as many slots as were saved, slot 1 from index 0. The snapshot is left unchanged, so it
// can be restored more than once.
void restoreTrialSnapshot(GameState& g, const TrialSnapshot& s) {
    const int capacity = static_cast<int>(s.handRank.size());
    for (int slot = 1; slot <= capacity; ++slot) {
        g.hands.handRank(slot, s.player) = s.handRank[slot - 1];
        g.hands.handSuit(slot, s.player) = s.handSuit[slot - 1];
        g.hands.handCopy(slot, s.player) = s.handCopy[slot - 1];
    }
    g.meldRecords = s.meldRecords;
    g.meldCount = s.meldCount;
    g.teams.teamHasMelded = s.teamHasMelded;
    g.teams.teamMeldStatus = s.teamMeldStatus;
}

}  // namespace ridavez
