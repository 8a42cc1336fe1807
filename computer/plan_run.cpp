#include "computer/plan_run.h"

#include <algorithm>
#include <utility>

#include "computer/plan_text.h"
#include "computer/record_facts_cache.h"
#include "model/hands.h"
#include "model/meld_record.h"
#include "model/table_state.h"

namespace ridavez {

namespace {

// backOffPlan takes single cards only out of groups that keep three afterwards.
constexpr int kLargestUnfinishedGroup = kRidavezSize - 1;
constexpr int kSmallestSplittableGroup = kMinMeldSize + 1;

// Every record the run changes is told to the planning call's cache, and remembered so
// the table can be put back record by record.
void noteRecordChanged(PlanRun& run, int meld) {
    run.records.recordChanged(meld);
    run.changedRecords.push_back(meld);
}

// Takes one card out of a record the run built or added to. A record left without cards
// is emptied; trailing empty records are dropped so meldCount ends at a real meld.
void removeFromRecord(PlanRun& run, int meld, CardCode code) {
    GameState& g = run.g;
    if (meld < 1 || meld > g.meldCount) return;
    std::string& record = g.meldRecords[meld];
    record = recordWithout(record, code);
    noteRecordChanged(run, meld);
    if (record.find(',') != std::string::npos) return;
    record.clear();
    while (g.meldCount > 0 && g.meldRecords[g.meldCount].empty())
        --g.meldCount;
}

// normaliseMeld, through the planning call's memory of the texts it normalised.
void normaliseRecord(PlanRun& run, int meld) {
    if (meld < 1 || meld > run.g.meldCount) return;
    std::string& record = run.g.meldRecords[static_cast<size_t>(meld)];
    record = run.records.normalised(record);
    noteRecordChanged(run, meld);
}

bool isWildSlot(const PlanRun& run, int slot) {
    return isWild(run.laidHand[slot]);
}

// A card and where it sits in the plan, for choosing what to give back.
struct GiveBackChoice {
    int slot = 0;
    int value = 0;
};

void considerCheaper(GiveBackChoice& best, int slot, int value) {
    if (best.slot == 0 || value < best.value) best = {slot, value};
}

GiveBackChoice cheapestInAdditions(const PlanRun& run) {
    GiveBackChoice best;
    for (size_t i = 0; i < run.additions.size(); ++i) {
        const PlannedAddition& entry = run.additions[i];
        if (isWildSlot(run, entry.slot)) {
            // A wild card only when nothing after it was planned onto the same meld.
            const bool endsItsGroup = std::none_of(
                run.additions.begin() + static_cast<long>(i) + 1, run.additions.end(),
                [&](const PlannedAddition& later) { return later.meld == entry.meld; });
            if (!endsItsGroup) continue;
        }
        considerCheaper(best, entry.slot, laidValue(run, entry.slot));
    }
    return best;
}

GiveBackChoice cheapestNaturalInGroups(const PlanRun& run, int fewest, int most) {
    GiveBackChoice best;
    for (const PlannedGroup& group : run.groups) {
        const int size = static_cast<int>(group.slots.size());
        if (size < fewest || size > most) continue;
        for (const int slot : group.slots) {
            if (!isWildSlot(run, slot)) considerCheaper(best, slot, laidValue(run, slot));
        }
    }
    return best;
}

bool giveBackOne(PlanRun& run) {
    GiveBackChoice choice = cheapestInAdditions(run);
    if (choice.slot == 0) {
        choice = cheapestNaturalInGroups(run, kSmallestSplittableGroup, kLargestUnfinishedGroup);
    }
    if (choice.slot == 0) {
        choice = cheapestNaturalInGroups(run, kSmallestSplittableGroup, run.g.hands.handCapacity);
    }
    if (choice.slot != 0) return giveBackCard(run, choice.slot);
    size_t cheapest = run.groups.size();
    int cheapestTotal = 0;
    for (size_t i = 0; i < run.groups.size(); ++i) {
        if (run.groups[i].slots.size() != static_cast<size_t>(kMinMeldSize)) continue;
        int total = 0;
        for (const int slot : run.groups[i].slots)
            total += laidValue(run, slot);
        if (cheapest == run.groups.size() || total < cheapestTotal) {
            cheapest = i;
            cheapestTotal = total;
        }
    }
    if (cheapest == run.groups.size()) return false;
    giveBackGroup(run, cheapest);
    return true;
}

}  // namespace

PlanRun::PlanRun(GameState& game, Port& p, int seat, int answer, RecordFactsCache& facts)
    : g(game), port(p), player(seat), team(teamOf(seat)), readyAnswer(answer), records(facts) {
    const auto capacity = static_cast<size_t>(g.hands.handCapacity);
    heldSlots.reserve(capacity);
    laidRanks.reserve(capacity);
    slotsByRank.reserve(capacity);
    // A hand lays at most a group for every three cards.
    groups.reserve(capacity / static_cast<size_t>(kMinMeldSize) + 1);
    spareSlotLists.reserve(groups.capacity());
}

void PlanRun::begin() {
    for (PlannedGroup& group : groups)
        spareSlotLists.push_back(std::move(group.slots));
    groups.clear();
    additions.clear();
    candidate = 0;
    discardSlot = 0;
    discardValue = 0;
    q = {};
    r = {};
    laidHand.assign(static_cast<size_t>(g.hands.handCapacity) + 1, 0);
    heldSlots.clear();
    laidRanks.clear();
    ranksGrouped = true;
    rankColumn = g.hands.handRank.columnData(player);
    rankStride = g.hands.handRank.rowStride();
    const size_t stride = rankStride;
    const int* ranks = rankColumn;
    const int* suits = g.hands.handSuit.columnData(player);
    const int* copies = g.hands.handCopy.columnData(player);
    for (int slot = 1; slot <= g.hands.handCapacity; ++slot) {
        const size_t cell = static_cast<size_t>(slot) * stride;
        const int rank = ranks[cell];
        if (rank == 0) continue;
        // handCode of an occupied slot.
        laidHand[slot] = makeCode(rank, suits[cell], copies[cell]);
        heldSlots.push_back(slot);
        laidRanks.push_back(rank);
        ranksGrouped = ranksGrouped && rank > 0 && rank <= kWildRank;
    }
    rankStart.fill(0);
    slotsByRank.clear();
    // Ranks never exceed the wild rank, so a counting sort groups the slots by rank.
    if (!ranksGrouped) return;
    for (const int rank : laidRanks)
        ++rankStart[static_cast<size_t>(rank) + 1];
    for (size_t rank = 1; rank < rankStart.size(); ++rank)
        rankStart[rank] += rankStart[rank - 1];
    slotsByRank.resize(heldSlots.size());
    std::array<int, kWildRank + 1> next{};
    std::copy(rankStart.begin(), rankStart.end() - 1, next.begin());
    for (size_t i = 0; i < heldSlots.size(); ++i)
        slotsByRank[static_cast<size_t>(next[static_cast<size_t>(laidRanks[i])]++)] = heldSlots[i];
}

std::span<const int> laidSlotsOfRank(const PlanRun& run, int rank) {
    if (!run.ranksGrouped) return run.heldSlots;
    if (rank < 0 || rank > kWildRank) return {};
    const auto from = static_cast<size_t>(run.rankStart[static_cast<size_t>(rank)]);
    const auto to = static_cast<size_t>(run.rankStart[static_cast<size_t>(rank) + 1]);
    return std::span<const int>(run.slotsByRank).subspan(from, to - from);
}

int laidValue(const PlanRun& run, int slot) {
    const CardCode code = run.laidHand[slot];
    return code == 0 ? 0 : meldCardPoints(rankOf(code), suitOf(code));
}

void takeOutOfHand(PlanRun& run, int slot) {
    // slotHoldsCard, read down the run's column.
    const bool holds = slot >= 1 && slot <= run.g.hands.handCapacity &&
                       run.rankColumn[static_cast<size_t>(slot) * run.rankStride] != 0;
    if (holds) leaveTrace(run.g, run.player, slot);
}

void returnToHand(PlanRun& run, int slot) {
    if (slot >= 1 && slot < static_cast<int>(run.laidHand.size()) && run.laidHand[slot] != 0) {
        setHandCard(run.g, run.player, slot, run.laidHand[slot]);
    }
}

int cardsInHand(const PlanRun& run) {
    const int* ranks = run.g.hands.handRank.columnData(run.player);
    const size_t stride = run.g.hands.handRank.rowStride();
    int count = 0;
    for (const int slot : run.heldSlots) {
        if (ranks[static_cast<size_t>(slot) * stride] != 0) ++count;
    }
    return count;
}

int pointsInHand(const PlanRun& run) {
    // A held slot that holds a card holds the card it held when the run began.
    const int* ranks = run.g.hands.handRank.columnData(run.player);
    const size_t stride = run.g.hands.handRank.rowStride();
    int points = 0;
    for (const int slot : run.heldSlots) {
        if (ranks[static_cast<size_t>(slot) * stride] != 0) points += laidValue(run, slot);
    }
    return points;
}

namespace {

constexpr int kBitsPerByte = 8;
constexpr unsigned kByteMask = 0xFFu;

// The new record of a group of these slots, laid at the end of the records as
// createMeld would, then normalised when it holds a wild card.
int layNewRecord(PlanRun& run, const std::vector<int>& slots) {
    std::string& key = run.groupKey;
    key.resize(slots.size() * 2);
    for (size_t i = 0; i < slots.size(); ++i) {
        const auto code = static_cast<unsigned>(run.laidHand[static_cast<size_t>(slots[i])]);
        key[2 * i] = static_cast<char>(code >> kBitsPerByte);
        key[2 * i + 1] = static_cast<char>(code & kByteMask);
    }
    if (const auto known = run.groupRecords.find(key); known != run.groupRecords.end()) {
        const int meld = createMeld(run.g, 0);
        run.g.meldRecords[static_cast<size_t>(meld)] = known->second;
        noteRecordChanged(run, meld);
        return meld;
    }
    std::string& entries = run.entryText;
    entries.clear();
    bool wild = false;
    for (const int slot : slots) {
        appendMeldEntry(entries, run.laidHand[slot], run.team);
        wild = wild || isWildSlot(run, slot);
    }
    const int meld = createMeld(run.g, kTrialMeldLeft, entries);
    noteRecordChanged(run, meld);
    // A new record counts a wild card for each entry of a wild card's own code (no
    // substitute form yet): the record needs normalising exactly when a card is wild.
    if (wild) normaliseRecord(run, meld);
    run.groupRecords.emplace(key, run.g.meldRecords[static_cast<size_t>(meld)]);
    return meld;
}

}  // namespace

int startGroup(PlanRun& run, const std::vector<int>& slots) {
    const int meld = layNewRecord(run, slots);
    for (const int slot : slots)
        takeOutOfHand(run, slot);
    std::vector<int> list;
    if (!run.spareSlotLists.empty()) {
        list = std::move(run.spareSlotLists.back());
        run.spareSlotLists.pop_back();
    }
    list.assign(slots.begin(), slots.end());
    run.groups.push_back({std::move(list), meld});
    return meld;
}

void addToMeld(PlanRun& run, int slot, int meld) {
    // Only a meld with a wild card changes when normalised; the others are left alone, as
    // the planner builds many of them. The entry joins before the "#", so the record
    // holds a wild card after it exactly when it held one before or the card is wild.
    const CardCode code = run.laidHand[slot];
    const bool wild = isWild(code) || run.records.wildCount(run.g, meld) > 0;
    std::string& record = run.g.meldRecords[meld];
    const size_t hash = record.find('#');
    record.insert(hash == std::string::npos ? record.size() : hash, meldEntryText(code, run.team));
    noteRecordChanged(run, meld);
    if (wild) normaliseRecord(run, meld);
    takeOutOfHand(run, slot);
    run.additions.push_back({slot, meld});
}

bool giveBackCard(PlanRun& run, int slot) {
    for (auto it = run.additions.begin(); it != run.additions.end(); ++it) {
        if (it->slot != slot) continue;
        removeFromRecord(run, it->meld, run.laidHand[slot]);
        run.additions.erase(it);
        returnToHand(run, slot);
        return true;
    }
    const size_t index = groupOf(run, slot);
    if (index == run.groups.size()) return false;
    PlannedGroup& group = run.groups[index];
    if (group.slots.size() == 1) {
        giveBackGroup(run, index);
        return true;
    }
    group.slots.erase(std::find(group.slots.begin(), group.slots.end(), slot));
    removeFromRecord(run, group.meld, run.laidHand[slot]);
    returnToHand(run, slot);
    return true;
}

void giveBackGroup(PlanRun& run, size_t index) {
    if (index >= run.groups.size()) return;
    PlannedGroup group = std::move(run.groups[index]);
    run.groups.erase(run.groups.begin() + static_cast<long>(index));
    for (size_t i = run.additions.size(); i-- > 0;) {
        if (run.additions[i].meld == group.meld) giveBackCard(run, run.additions[i].slot);
    }
    for (const int slot : group.slots) {
        removeFromRecord(run, group.meld, run.laidHand[slot]);
        returnToHand(run, slot);
    }
    run.spareSlotLists.push_back(std::move(group.slots));
}

bool giveBackLastPart(PlanRun& run) {
    if (!run.additions.empty()) {
        while (!run.additions.empty())
            giveBackCard(run, run.additions.back().slot);
        return true;
    }
    if (run.groups.empty()) return false;
    giveBackGroup(run, run.groups.size() - 1);
    return true;
}

bool backOffPlan(PlanRun& run) {
    while (cardsInHand(run) <= 1) {
        if (!giveBackOne(run)) return false;
    }
    return true;
}

size_t groupOf(const PlanRun& run, int slot) {
    for (size_t i = 0; i < run.groups.size(); ++i) {
        const std::vector<int>& slots = run.groups[i].slots;
        if (std::find(slots.begin(), slots.end(), slot) != slots.end()) return i;
    }
    return run.groups.size();
}

bool planIsEmpty(const PlanRun& run) {
    return run.groups.empty() && run.additions.empty();
}

std::string planText(const PlanRun& run, std::span<const int> slotOf) {
    const auto written = [&](int slot) {
        const auto index = static_cast<size_t>(slot);
        return slot >= 0 && index < slotOf.size() ? slotOf[index] : slot;
    };
    std::string plan;
    for (const PlannedGroup& group : run.groups) {
        plan += kPlanGroupMark;
        for (const int slot : group.slots)
            appendSlotText(plan, written(slot));
    }
    for (const PlannedAddition& entry : run.additions) {
        plan += kPlanAddMark;
        appendSlotText(plan, written(entry.slot));
    }
    return plan;
}

}  // namespace ridavez
