// planMelds: one greedy run per rotation of the hand; the run that leaves the fewest
// points in the hand wins.

#include "computer/meld_planner.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "computer/going_out.h"
#include "computer/meld_facts.h"
#include "computer/partner_permission.h"
#include "computer/plan_run.h"
#include "computer/plan_steps.h"
#include "computer/plan_text.h"
#include "computer/record_facts_cache.h"
#include "model/hands.h"
#include "model/meld_record.h"
#include "model/table_state.h"

namespace ridavez {

namespace {

using namespace planning;

struct PlanOutcome {
    int score = kNoPlanScore;
    std::string plan;
    int cardsLeft = 0;
    int discardSlot = 0;
    int discardValue = 0;
};

// Slot s of a run over the hand rotated by i holds the card of home slot s + i.
int homeSlot(int slot, int rotation, int capacity) {
    if (slot == 0) return 0;
    const int home = slot + rotation;
    return home > capacity ? home - capacity : home;
}

void keepRun(const PlanRun& run, int score, int rotation, PlanOutcome& best) {
    const int capacity = run.g.hands.handCapacity;
    std::vector<int> homeOf(static_cast<size_t>(capacity) + 1);
    for (int slot = 0; slot <= capacity; ++slot)
        homeOf[slot] = homeSlot(slot, rotation, capacity);
    best.score = score;
    best.plan = planText(run, homeOf);
    best.cardsLeft = cardsInHand(run);
    best.discardSlot = homeSlot(run.discardSlot, rotation, capacity);
    best.discardValue = run.discardValue;
}

void runOnce(PlanRun& run, int rotation, PlanOutcome& best) {
    slotPass(run);
    assessGoingOut(run);
    if (!keepADiscard(run)) return;
    // Every give-back takes at least one part of the plan away, so a run that needs more
    // rounds than the hand has slots is laying the same cards again and again: it keeps
    // no plan.
    for (int round = 0; round <= run.g.hands.handCapacity; ++round) {
        if (!firstMeldReachedByPlan(run)) return;
        chooseTheDiscard(run);
        leaveACard(run);
        goOutWithLastCards(run);
        discardTheLastCard(run);
        const int score = pointsInHand(run);
        if (score >= best.score) return;
        const bool emptied = cardsInHand(run) == 0;
        if (emptied && permissionSet(run.g) && lacksRidavezs(run)) run.g.turn.goOutPermission = 0;
        if (emptied && !permissionSet(run.g) && goOut(run, kModeMeldAll) != kGoesOut) {
            // Going out is not allowed: give the last part back and keep a card.
            if (!giveBackLastPart(run)) return;
            continue;
        }
        keepRun(run, score, rotation, best);
        return;
    }
}

// --- Rotations, and the best plan joined to the table ---

struct SavedTable {
    std::vector<int> rank;
    std::vector<int> suit;
    std::vector<int> copy;
    std::vector<std::string> meldRecords;
    int meldCount = 0;
    std::array<int, kTeamCount> teamHasMelded{};
    std::array<int, kTeamCount> teamMeldStatus{};
};

SavedTable saveTable(const GameState& g, int player) {
    SavedTable saved;
    const int capacity = g.hands.handCapacity;
    saved.rank.assign(static_cast<size_t>(capacity) + 1, 0);
    saved.suit.assign(static_cast<size_t>(capacity) + 1, 0);
    saved.copy.assign(static_cast<size_t>(capacity) + 1, 0);
    for (int slot = 1; slot <= capacity; ++slot) {
        saved.rank[slot] = g.hands.handRank(slot, player);
        saved.suit[slot] = g.hands.handSuit(slot, player);
        saved.copy[slot] = g.hands.handCopy(slot, player);
    }
    saved.meldRecords = g.meldRecords;
    saved.meldCount = g.meldCount;
    saved.teamHasMelded = g.teams.teamHasMelded;
    saved.teamMeldStatus = g.teams.teamMeldStatus;
    return saved;
}

// Puts back the records the run changed, reusing the strings' storage: this runs once
// per rotation. Records a run added beyond the saved ones are emptied but kept for the
// next run's new melds; trimRecords drops them when the planning call ends.
void restoreMelds(GameState& g, const SavedTable& saved, PlanRun& run) {
    for (const int meld : run.changedRecords) {
        const auto index = static_cast<size_t>(meld);
        if (index >= g.meldRecords.size()) continue;
        std::string& record = g.meldRecords[index];
        if (index >= saved.meldRecords.size()) {
            record.clear();
        } else if (record != saved.meldRecords[index]) {
            record = saved.meldRecords[index];
        }
        run.records.recordChanged(meld);
    }
    run.changedRecords.clear();
    assert(std::equal(saved.meldRecords.begin(), saved.meldRecords.end(), g.meldRecords.begin()) &&
           "a meld record changed without the run knowing");
    g.meldCount = saved.meldCount;
    g.teams.teamHasMelded = saved.teamHasMelded;
    g.teams.teamMeldStatus = saved.teamMeldStatus;
}

void trimRecords(GameState& g, const SavedTable& saved) {
    g.meldRecords.resize(saved.meldRecords.size());
}

void layHand(GameState& g, int player, const SavedTable& saved, int rotation) {
    const int capacity = g.hands.handCapacity;
    const size_t stride = g.hands.handRank.rowStride();
    int* rank = g.hands.handRank.columnData(player);
    int* suit = g.hands.handSuit.columnData(player);
    int* copy = g.hands.handCopy.columnData(player);
    for (int slot = 1; slot <= capacity; ++slot) {
        const auto home = static_cast<size_t>(homeSlot(slot, rotation, capacity));
        const size_t cell = static_cast<size_t>(slot) * stride;
        rank[cell] = saved.rank[home];
        suit[cell] = saved.suit[home];
        copy[cell] = saved.copy[home];
    }
}

// A new group whose rank the partnership already has as a meld joins that meld instead.
std::string joinGroupsToTableMelds(const GameState& g, int player, const std::string& plan) {
    const int team = teamOf(player);
    std::vector<PlanPart> parts = parsePlan(plan);
    std::vector<PlanPart> rewritten;
    for (PlanPart& part : parts) {
        int rank = 0;
        for (size_t i = 0; part.mark == kPlanGroupMark && i < part.slots.size() &&
                           i < static_cast<size_t>(kMinMeldSize) && rank == 0;
             ++i) {
            const int slotRank = g.hands.handRank(part.slots[i], player);
            if (slotRank != 0 && !isWildRank(slotRank)) rank = slotRank;
        }
        int meld = 0;
        for (int m = 1; rank != 0 && meld == 0 && m <= g.meldCount; ++m) {
            const std::string& record = g.meldRecords[m];
            if (!recordOwnedBy(record, team)) continue;
            const MeldFacts facts = meldFactsOf(record);
            if (kindOf(g, facts) != 1 || facts.naturalRank != rank) continue;
            const int joined = facts.cards + static_cast<int>(part.slots.size());
            if (g.settings.exactSevenRidavez != 0 && joined > kRidavezSize) continue;
            meld = m;
        }
        if (meld == 0) {
            rewritten.push_back(std::move(part));
            continue;
        }
        for (const int slot : part.slots)
            rewritten.push_back(PlanPart{kPlanAddMark, {slot}, {}});
    }
    return groupsBeforeAdditions(composePlan(rewritten));
}

// What the runs' going-out checks grant is only thought: it is put back when the call ends.
struct GoingOutValues {
    int goOutPermission = 0;
    int permissionsGranted = 0;
    int mayGoOutThisTurn = 0;
    int partnerGrantedGoOut = 0;
};

}  // namespace

int planMelds(GameState& g, Port& port, int player, int& cardsLeft, int& discardSlot,
              int& discardValue, std::string& plan) {
    cardsLeft = handCount(g, player);
    discardSlot = 0;
    discardValue = 0;
    plan.clear();
    if (cardsLeft == 0) return kNoPlanScore;

    const int team = teamOf(player);
    const SavedTable saved = saveTable(g, player);
    const GoingOutValues before{g.turn.goOutPermission, g.teams.permissionsGranted[team],
                                g.turn.mayGoOutThisTurn, g.turn.partnerGrantedGoOut};
    const int readyAnswer = expertPlaysSeat(g, player) ? kAskPartner : partnerAnswer(g, player);

    PlanOutcome best;
    RecordFactsCache records;
    PlanRun run(g, port, player, readyAnswer, records);
    const int capacity = g.hands.handCapacity;
    for (int rotation = 0; rotation < capacity; ++rotation) {
        if (rotation > 0 && saved.rank[rotation + 1] == 0) continue;
        restoreMelds(g, saved, run);
        layHand(g, player, saved, rotation);
        run.begin();
        runOnce(run, rotation, best);
    }
    layHand(g, player, saved, 0);
    restoreMelds(g, saved, run);
    trimRecords(g, saved);

    if (best.score != kNoPlanScore) {
        plan = joinGroupsToTableMelds(g, player, best.plan);
        cardsLeft = best.cardsLeft;
        discardSlot = best.discardSlot;
        discardValue = best.discardValue;
    }
    g.turn.goOutPermission = before.goOutPermission;
    g.teams.permissionsGranted[team] = before.permissionsGranted;
    g.turn.mayGoOutThisTurn = before.mayGoOutThisTurn;
    g.turn.partnerGrantedGoOut = before.partnerGrantedGoOut;
    return best.score;
}

}  // namespace ridavez
