// planMelds: one greedy run per rotation of the hand; the run that leaves the fewest
// points in the hand wins.

#include "computer/meld_planner.h"

#include <array>

#include "computer/discard_choice.h"
#include "computer/going_out.h"
#include "computer/going_out_shortcuts.h"
#include "computer/hand_evaluation.h"
#include "computer/meld_facts.h"
#include "computer/partner_permission.h"
#include "computer/plan_run.h"
#include "computer/plan_text.h"
#include "engine/hands.h"
#include "engine/meld_record.h"
#include "engine/table_state.h"

namespace ridavez {

namespace {

constexpr int kOneShortOfRidavez = kRidavezSize - 1;
// A plan longer than one three-card group (",aabbcc").
constexpr size_t kOneTrioPlanLength = 1 + 2 * kMinMeldSize;
// A reserved card comes from a group this large; the second from one a card larger.
constexpr int kGroupSparingOne = kMinMeldSize + 1;
constexpr int kGroupSparingTwo = kMinMeldSize + 2;
// Three-card melds with their wild card count as cheap to give up.
constexpr int kTrioSize = kMinMeldSize;
// Going out needs more than this many natural cards on the meld the wild cards join.
constexpr int kNaturalsBeforeWild = 3;

// --- What the table and the hand say -------------------------------------------------

bool holdsPermission(const PlanRun& run) {
    return run.g.turn.goOutPermission == run.player;
}

// A seat holds leave to go out (999 is a refusal, not a permission).
bool permissionSet(const GameState& g) {
    return g.turn.goOutPermission != 0 && g.turn.goOutPermission != kPermissionRefused;
}

bool lacksRidavezs(const PlanRun& run) {
    return !recordsHoldRidavezsToGoOut(run.g, run.team);
}

bool exactSeven(const GameState& g) {
    return g.settings.exactSevenRidavez != 0;
}

bool stockEmpty(const GameState& g) {
    return g.deck.stockCount < 1;
}

int goOut(PlanRun& run, int mode) {
    return goOutCheck(run.g, run.port, run.player, "", mode, run.readyAnswer);
}

int rankInSlot(const PlanRun& run, int slot) {
    return run.g.hands.handRank(slot, run.player);
}

int wildsInHand(const PlanRun& run) {
    int wilds = 0;
    for (int slot = 1; slot <= run.g.hands.handCapacity; ++slot) {
        if (isWildRank(rankInSlot(run, slot))) ++wilds;
    }
    return wilds;
}

int naturalsInHand(const PlanRun& run) {
    int naturals = 0;
    for (int slot = 1; slot <= run.g.hands.handCapacity; ++slot) {
        const int rank = rankInSlot(run, slot);
        if (rank != 0 && !isWildRank(rank)) ++naturals;
    }
    return naturals;
}

std::array<int, kWildRank + 1> naturalsByRank(const PlanRun& run) {
    std::array<int, kWildRank + 1> counts{};
    for (int slot = 1; slot <= run.g.hands.handCapacity; ++slot) {
        const int rank = rankInSlot(run, slot);
        if (rank != 0 && rank < kWildRank) ++counts[rank];
    }
    return counts;
}

int firstOccupiedSlot(const PlanRun& run) {
    for (int slot = 1; slot <= run.g.hands.handCapacity; ++slot) {
        if (rankInSlot(run, slot) != 0) return slot;
    }
    return 0;
}

// The partnership meld with the most cards below seven that may take another wild card.
int largestMeldBelowSeven(const PlanRun& run) {
    int best = 0;
    int bestCards = 0;
    for (int meld = 1; meld <= run.g.meldCount; ++meld) {
        const std::string& record = run.g.meldRecords[meld];
        if (!recordOwnedBy(record, run.team)) continue;
        const MeldFacts facts = meldFactsOf(record);
        if (facts.cards >= kRidavezSize || facts.wilds >= kMaxWildsInMeld) continue;
        if (facts.cards > bestCards) {
            best = meld;
            bestCards = facts.cards;
        }
    }
    return best;
}

// The meld a card held out of the hand (the discard) would join, 0 when none.
int meldForHeldCard(PlanRun& run, int slot) {
    if (slot == 0) return 0;
    returnToHand(run, slot);
    const int meld = findMeldForCard(run.g, run.player, slot, run.team);
    takeOutOfHand(run, slot);
    return meld;
}

// --- B.2 The slot pass ---------------------------------------------------------------

// A wild card goes where, with the hand's natural cards of its rank, a meld can still be
// brought to seven cards by the hand's wild cards.
bool placeWildOnNearRidavez(PlanRun& run, int wildSlot) {
    const int wilds = wildsInHand(run);
    const std::array<int, kWildRank + 1> naturals = naturalsByRank(run);
    int best = 0;
    int bestSize = 0;
    int bestRank = 0;
    for (int meld = 1; meld <= run.g.meldCount; ++meld) {
        const std::string& record = run.g.meldRecords[meld];
        if (!recordOwnedBy(record, run.team)) continue;
        const MeldFacts facts = meldFactsOf(record);
        const int size = facts.cards + (facts.naturalRank == 0 ? 0 : naturals[facts.naturalRank]);
        if (size >= kRidavezSize - wilds && size - facts.wilds > kNaturalsBeforeWild &&
            size < kRidavezSize && size > bestSize) {
            best = meld;
            bestSize = size;
            bestRank = facts.naturalRank;
        }
    }
    if (best == 0) return false;
    for (int slot = 1; bestRank != 0 && slot <= run.g.hands.handCapacity; ++slot) {
        if (rankInSlot(run, slot) == bestRank) addToMeld(run, slot, best);
    }
    addToMeld(run, wildSlot, best);
    return true;
}

void reserve(PlanRun& run, int slot) {
    if (!run.q.held()) {
        run.q = {slot, laidValue(run, slot)};
    } else if (!run.r.held()) {
        run.r = {slot, laidValue(run, slot)};
    }
}

// The cheapest cards of a large new meld can be given back later to keep a discard.
void reserveFromGroup(PlanRun& run, const std::vector<int>& slots) {
    const int size = static_cast<int>(slots.size());
    auto lowestCode = [&](int except) {
        int lowest = 0;
        for (const int slot : slots) {
            if (slot == except) continue;
            if (lowest == 0 || run.laidHand[slot] < run.laidHand[lowest]) lowest = slot;
        }
        return lowest;
    };
    bool qFromHere = false;
    if (size >= kGroupSparingOne && !run.q.held()) {
        const int slot = lowestCode(0);
        run.q = {slot, laidValue(run, slot)};
        qFromHere = true;
    }
    if (!run.r.held() && size >= (qFromHere ? kGroupSparingTwo : kGroupSparingOne)) {
        const int slot = lowestCode(qFromHere ? run.q.slot : 0);
        run.r = {slot, laidValue(run, slot)};
    }
}

void planNaturalCard(PlanRun& run, int slot) {
    const int tableMeld = findMeldForCard(run.g, run.player, slot, run.team);
    if (tableMeld != 0) reserve(run, slot);
    const CollectedMeld collected = collectMeld(run.g, rankInSlot(run, slot),
                                                run.g.hands.handSuit(slot, run.player), run.player);
    if (!collected.makesMeld() || tableMeld != 0) return;
    startGroup(run, collected.slots);
    if (lacksRidavezs(run)) reserveFromGroup(run, collected.slots);
}

void slotPass(PlanRun& run) {
    for (int slot = 1; slot <= run.g.hands.handCapacity; ++slot) {
        const int rank = rankInSlot(run, slot);
        if (rank == 0) continue;
        if (isWildRank(rank)) {
            placeWildOnNearRidavez(run, slot);
        } else {
            planNaturalCard(run, slot);
        }
    }
}

// --- B.3 Going-out assessment ---------------------------------------------------------

bool bothCardsFitSixCardMelds(const PlanRun& run) {
    for (int slot = 1; slot <= run.g.hands.handCapacity; ++slot) {
        if (rankInSlot(run, slot) == 0) continue;
        const int meld = findMeldForCard(run.g, run.player, slot, run.team);
        if (meld == 0 || meldFactsOf(run.g.meldRecords[meld]).cards != kOneShortOfRidavez) {
            return false;
        }
    }
    return true;
}

// With two cards left a seat that can finish its ridavezs takes leave to go out at once.
bool grantsItselfLeave(PlanRun& run) {
    GameState& g = run.g;
    if (!lacksRidavezs(run)) return true;
    if (ridavezCountOf(g, run.team) >= 1 || g.settings.ridavezsToGoOut == 1) {
        std::string laidOff;
        return canAddMakesRidavez(g, run.player, laidOff) == kTrue;
    }
    return bothCardsFitSixCardMelds(run);
}

void layOffForGoingOut(PlanRun& run) {
    for (int slot = 1; slot <= run.g.hands.handCapacity; ++slot) {
        const int rank = rankInSlot(run, slot);
        if (rank == 0 || isWildRank(rank)) continue;
        if (const int meld = findMeldForCard(run.g, run.player, slot, run.team); meld != 0) {
            addToMeld(run, slot, meld);
        }
    }
    while (lacksRidavezs(run)) {
        const int wild = nthWildSlot(run.g, run.player, 1, kTrue);
        const int meld = largestMeldBelowSeven(run);
        if (wild == 0 || meld == 0) return;
        if (meldFactsOf(run.g.meldRecords[meld]).cards <= kMinMeldSize) return;
        addToMeld(run, wild, meld);
    }
}

void assessGoingOut(PlanRun& run) {
    const int cards = cardsInHand(run);
    if (cards < 2) {
        if (goOut(run, kModeKeepDiscard) != kGoesOut) return;
    } else if (cards == 2 && run.g.turn.goOutPermission == 0) {
        if (!grantsItselfLeave(run)) return;
        run.g.turn.goOutPermission = run.player;
    }
    if (holdsPermission(run)) layOffForGoingOut(run);
}

// --- B.4 Keeping a discard -------------------------------------------------------------

// Takes a reserved card back from the plan; it becomes the discard candidate.
void takeBackReserved(PlanRun& run, int slot, bool keepGroupWhole) {
    const size_t group = groupOf(run, slot);
    if (keepGroupWhole && group < run.groups.size() &&
        run.groups[group].slots.size() <= static_cast<size_t>(kMinMeldSize)) {
        giveBackGroup(run, group);
    } else {
        giveBackCard(run, slot);
    }
    returnToHand(run, slot);
    run.candidate = slot;
    takeOutOfHand(run, slot);
}

bool keepADiscard(PlanRun& run) {
    const int check = goOut(run, kModeKeepDiscard);
    if (cardsInHand(run) > 1) {
        run.candidate = highestCardSlot(run.g, run.player, 1);
        takeOutOfHand(run, run.candidate);
        return true;
    }
    if (check == kGoesOut) return true;
    if (run.q.held()) {
        takeBackReserved(run, run.q.slot, false);
        return true;
    }
    if (run.r.held()) {
        takeBackReserved(run, run.r.slot, true);
        return true;
    }
    return backOffPlan(run);
}

bool firstMeldReachedByPlan(const PlanRun& run) {
    const GameState& g = run.g;
    const int target = g.teams.firstMeldTarget[run.team];
    if (g.teams.teamHasMelded[run.team] != 0 || target <= 0) return true;
    return tablePointsOf(g, run.player) >= target;
}

// --- B.5 The discard ------------------------------------------------------------------

void setDiscard(PlanRun& run, int slot) {
    run.discardSlot = slot;
    run.discardValue = laidValue(run, slot);
    takeOutOfHand(run, slot);
}

void meldThreesGroup(PlanRun& run, const std::vector<int>& slots) {
    if (!slots.empty()) startGroup(run, slots);
}

// Black threes are melded only by a seat going out; a three chosen as the discard may
// let the seat meld the other threes and throw another card instead.
void settleThreeDiscard(PlanRun& run, int chosen) {
    std::vector<int> threes;
    if (rankInSlot(run, chosen) != kThreeRank) {
        setDiscard(run, chosen);
        if (meldBlackThreesToGoOut(run.g, run.port, run.player, threes, run.readyAnswer) == kTrue) {
            meldThreesGroup(run, threes);
        }
        return;
    }
    int other = 0;
    for (int slot = 1; slot <= run.g.hands.handCapacity && other == 0; ++slot) {
        const int rank = rankInSlot(run, slot);
        if (rank != 0 && rank != kThreeRank) other = slot;
    }
    if (other == 0) {
        setDiscard(run, chosen);
        return;
    }
    takeOutOfHand(run, other);
    if (meldBlackThreesToGoOut(run.g, run.port, run.player, threes, run.readyAnswer) == kTrue) {
        run.discardSlot = other;
        run.discardValue = laidValue(run, other);
        meldThreesGroup(run, threes);
        return;
    }
    returnToHand(run, other);
    setDiscard(run, chosen);
}

void chooseTheDiscard(PlanRun& run) {
    if (run.discardSlot != 0) {
        // Back here after giving cards back: the old discard is the candidate again.
        run.candidate = run.discardSlot;
        run.discardSlot = 0;
        run.discardValue = 0;
    }
    const bool keepCandidate = (stockEmpty(run.g) && run.candidate != 0) || holdsPermission(run);
    if (keepCandidate) {
        if (run.candidate != 0) {
            run.discardSlot = run.candidate;
            run.discardValue = laidValue(run, run.candidate);
        }
        run.candidate = 0;
        return;
    }
    returnToHand(run, run.candidate);
    run.candidate = 0;
    const int chosen = chooseDiscard(run.g, run.player);
    if (chosen != 0) settleThreeDiscard(run, chosen);
}

// --- B.6 Leaving a card ---------------------------------------------------------------

size_t lastWildTrio(const PlanRun& run) {
    for (size_t i = run.groups.size(); i-- > 0;) {
        const std::vector<int>& slots = run.groups[i].slots;
        if (slots.size() != static_cast<size_t>(kTrioSize)) continue;
        for (const int slot : slots) {
            if (isWild(run.laidHand[slot])) return i;
        }
    }
    return run.groups.size();
}

// Of a group of more than three cards the natural card with the lowest code goes back:
// the group keeps its best cards and stays a legal meld.
int lowestNaturalOf(const PlanRun& run, const PlannedGroup& group) {
    int lowest = 0;
    for (const int slot : group.slots) {
        if (isWild(run.laidHand[slot])) continue;
        if (lowest == 0 || run.laidHand[slot] < run.laidHand[lowest]) lowest = slot;
    }
    return lowest;
}

bool giveBackLastSeparatedPart(PlanRun& run) {
    if (!run.additions.empty()) return giveBackCard(run, run.additions.back().slot);
    if (run.groups.empty()) return false;
    const PlannedGroup& last = run.groups.back();
    if (last.slots.size() <= static_cast<size_t>(kMinMeldSize)) {
        giveBackGroup(run, run.groups.size() - 1);
        return true;
    }
    return giveBackCard(run, lowestNaturalOf(run, last));
}

void leaveACard(PlanRun& run) {
    for (;;) {
        const int cards = cardsInHand(run);
        const bool emptied = cards == 0 || (cards == 1 && run.discardSlot == 0);
        if (!emptied || (holdsPermission(run) && !lacksRidavezs(run))) return;
        bool gaveBack = false;
        if (run.additions.empty() && planText(run).size() > kOneTrioPlanLength) {
            const size_t trio = lastWildTrio(run);
            if (trio < run.groups.size()) {
                giveBackGroup(run, trio);
                gaveBack = true;
            }
        }
        if (!gaveBack && !giveBackLastSeparatedPart(run)) return;
        if (run.discardSlot == 0) {
            if (const int chosen = chooseDiscard(run.g, run.player); chosen != 0) {
                setDiscard(run, chosen);
            }
        }
    }
}

// --- B.7 Going out with the last cards -------------------------------------------------

bool sixCardMeldOfRank(const PlanRun& run, int rank) {
    for (int meld = 1; meld <= run.g.meldCount; ++meld) {
        const std::string& record = run.g.meldRecords[meld];
        if (!recordOwnedBy(record, run.team)) continue;
        const MeldFacts facts = meldFactsOf(record);
        if (facts.naturalRank == rank && facts.cards == kOneShortOfRidavez) return true;
    }
    return false;
}

// Going out is allowed: the discard itself goes onto a meld when it can, unless the one
// card left is about to complete a six-card meld that the partnership still needs.
void meldTheDiscardWhenAllowed(PlanRun& run, int check) {
    if (check != kGoesOut || run.discardSlot == 0) return;
    if (lacksRidavezs(run) && cardsInHand(run) == 1 &&
        sixCardMeldOfRank(run, rankInSlot(run, firstOccupiedSlot(run)))) {
        return;
    }
    const int meld = meldForHeldCard(run, run.discardSlot);
    if (meld == 0) return;
    const int slot = run.discardSlot;
    run.discardSlot = 0;
    run.discardValue = 0;
    returnToHand(run, slot);
    addToMeld(run, slot, meld);
}

// The first partnership meld that can take a wild card and still hold more naturals.
int meldTakingLastWild(const PlanRun& run) {
    for (int meld = 1; meld <= run.g.meldCount; ++meld) {
        const std::string& record = run.g.meldRecords[meld];
        if (!recordOwnedBy(record, run.team)) continue;
        const MeldFacts facts = meldFactsOf(record);
        if (facts.cards == 0 || facts.wilds >= kMaxWildsInMeld) continue;
        if (2 * facts.wilds >= facts.cards - 1) continue;
        if (exactSeven(run.g) && facts.cards >= kRidavezSize) continue;
        return meld;
    }
    return 0;
}

void goOutWithLastCards(PlanRun& run) {
    if (!holdsPermission(run) && run.discardSlot != 0 &&
        meldForHeldCard(run, run.discardSlot) != 0) {
        goOut(run, kModeMeldAll);
    }
    for (;;) {
        const int mode = run.discardSlot == 0 ? kModeMeldAll : kModeKeepDiscard;
        const int check = goOut(run, mode);
        const int wild = nthWildSlot(run.g, run.player, 1, kTrue);
        if (wild == 0 || check != kGoesOut) {
            meldTheDiscardWhenAllowed(run, check);
            return;
        }
        if ((lacksRidavezs(run) && cardsInHand(run) <= 1) || naturalsInHand(run) > 1) return;
        const int meld = meldTakingLastWild(run);
        if (meld == 0) {
            meldTheDiscardWhenAllowed(run, check);
            return;
        }
        addToMeld(run, wild, meld);
    }
}

// --- B.8 to B.10 ------------------------------------------------------------------------

void discardTheLastCard(PlanRun& run) {
    if (run.discardSlot != 0 || cardsInHand(run) != 1) return;
    if (goOut(run, kModeKeepDiscard) != kGoesOut) return;
    if (const int chosen = chooseDiscard(run.g, run.player); chosen != 0) setDiscard(run, chosen);
}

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
    best.plan = mapPlanSlots(planText(run), homeOf);
    best.cardsLeft = cardsInHand(run);
    best.discardSlot = homeSlot(run.discardSlot, rotation, capacity);
    best.discardValue = run.discardValue;
}

void runOnce(PlanRun& run, int rotation, PlanOutcome& best) {
    slotPass(run);
    assessGoingOut(run);
    if (!keepADiscard(run)) return;
    for (;;) {
        if (!firstMeldReachedByPlan(run)) return;
        chooseTheDiscard(run);
        leaveACard(run);
        goOutWithLastCards(run);
        discardTheLastCard(run);
        const int score = handPoints(run.g, run.player);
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

// --- A. Rotations and E. post-processing ---------------------------------------------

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

// Puts the records back, reusing the strings' storage: this runs once per rotation.
void restoreMelds(GameState& g, const SavedTable& saved) {
    g.meldRecords.resize(saved.meldRecords.size());
    for (size_t i = 0; i < saved.meldRecords.size(); ++i) {
        if (g.meldRecords[i] != saved.meldRecords[i]) g.meldRecords[i] = saved.meldRecords[i];
    }
    g.meldCount = saved.meldCount;
    g.teams.teamHasMelded = saved.teamHasMelded;
    g.teams.teamMeldStatus = saved.teamMeldStatus;
}

void layHand(GameState& g, int player, const SavedTable& saved, int rotation) {
    const int capacity = g.hands.handCapacity;
    for (int slot = 1; slot <= capacity; ++slot) {
        const int home = homeSlot(slot, rotation, capacity);
        g.hands.handRank(slot, player) = saved.rank[home];
        g.hands.handSuit(slot, player) = saved.suit[home];
        g.hands.handCopy(slot, player) = saved.copy[home];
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

struct GoingOutValues {
    int goOutPermission = 0;
    int permissionsGranted = 0;
    int mayGoOutThisTurn = 0;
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
                                g.turn.mayGoOutThisTurn};
    const int readyAnswer = partnerAnswer(g, player);

    PlanOutcome best;
    const int capacity = g.hands.handCapacity;
    for (int rotation = 0; rotation < capacity; ++rotation) {
        if (rotation > 0 && saved.rank[rotation + 1] == 0) continue;
        restoreMelds(g, saved);
        layHand(g, player, saved, rotation);
        PlanRun run(g, port, player, readyAnswer);
        runOnce(run, rotation, best);
    }
    layHand(g, player, saved, 0);
    restoreMelds(g, saved);

    if (best.score != kNoPlanScore) {
        plan = joinGroupsToTableMelds(g, player, best.plan);
        cardsLeft = best.cardsLeft;
        discardSlot = best.discardSlot;
        discardValue = best.discardValue;
    }
    if (g.turn.goOutQuestionSettled == kFalse) {
        g.turn.goOutPermission = before.goOutPermission;
        g.teams.permissionsGranted[team] = before.permissionsGranted;
        g.turn.mayGoOutThisTurn = before.mayGoOutThisTurn;
    }
    return best.score;
}

}  // namespace ridavez
