/*
 * Answers whether a short hand can leave the table in one go. One function works on the hand
 * itself: it lifts the black threes out, puts the question to goOutCheck and restores them on a
 * refusal. The other leaves the search to the meld planner and passes on its plan only when the
 * score is 0.
 */
#include "computer/going_out_shortcuts.h"

#include "computer/discard_facts.h"
#include "computer/going_out.h"
#include "computer/meld_planner.h"
#include "computer/partnership_state.h"
#include "model/hands.h"
#include "model/table_state.h"

namespace ridavez {

namespace {

constexpr int kMoreCardsThan = 2;
constexpr int kThreesToMeld = 3;
constexpr int kThreeCardHand = 3;
constexpr int kTraceRankFactor = 10;

// Undoes leaveTrace from the rank and suit packed in the suit field: a trace of 34 gives back rank
// 3 and suit 4. Call it only on slots that hold a trace, since a card still in place would be
// decoded wrongly.
void putBack(GameState& g, int player, const std::vector<int>& slots) {
    for (int slot : slots) {
        const int trace = g.hands.handSuit(slot, player);
        g.hands.handRank(slot, player) = trace / kTraceRankFactor;
        g.hands.handSuit(slot, player) = trace % kTraceRankFactor;
    }
}

}  // namespace

int meldBlackThreesToGoOut(GameState& g, Port& port, int player, std::vector<int>& slots,
                           int readyAnswer) {
    slots.clear();
    // The planner asks this of almost every hand it plans, and nearly every hand holds a
    // natural card early on: the scan that stops there comes before the hand is counted.
    std::vector<int> threes;
    for (int slot = 1; slot <= g.hands.handCapacity; ++slot) {
        if (isBlackThreeSlot(g, player, slot))
            threes.push_back(slot);
        else if (isNaturalSlot(g, player, slot))
            return kFalse;  // another natural card: the threes cannot take the hand out
    }
    if (handCount(g, player) <= kMoreCardsThan) return kFalse;
    if (static_cast<int>(threes.size()) < kThreesToMeld || !holdsRidavezsToGoOut(g, player))
        return kFalse;
    const int permissionBefore = g.turn.goOutPermission;
    // The threes leave before the check because the plan passed is empty: only the wild cards may
    // still count as remaining.
    for (int slot : threes)
        leaveTrace(g, player, slot);
    const int result = goOutCheck(g, port, player, "", kModeKeepDiscard, readyAnswer);
    // Runs before the result is tested, so a grant and a refusal both leave the earlier
    // permission.
    if (playsByHand(g, player)) g.turn.goOutPermission = permissionBefore;
    if (result != kGoesOut) {
        putBack(g, player, threes);
        return kFalse;
    }
    slots = threes;
    return kTrue;
}

std::string goOutWithThreeCards(GameState& g, Port& port) {
    const int player = g.currentPlayer;
    const bool free = g.settings.mustAskPartner == kFalse ||
                      (g.turn.goOutPermission == 0 && g.turn.goOutBarredThisTurn == kFalse);
    if (!free || handCount(g, player) != kThreeCardHand || !holdsRidavezsToGoOut(g, player))
        return {};
    int cardsLeft = 0;
    int discardSlot = 0;
    int discardValue = 0;
    std::string plan;
    const int score =
        planMeldsWithRestarts(g, port, player, cardsLeft, discardSlot, discardValue, plan);
    return score == 0 ? plan : std::string();
}

}  // namespace ridavez
