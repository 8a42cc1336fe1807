#pragma once

// One run of the meld planner over one arrangement of the hand. The run lays its cards on
// the live table as it plans (new meld records marked "#1111", entries added to the
// partnership's melds) so every evaluation sees the table the plan would leave; the plan
// it keeps, the hand and the meld records always agree. Giving a card back takes it out
// of the plan and of its record and returns it to its slot. The caller puts the table
// back after the run.

#include <array>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/cards.h"

namespace ridavez {

struct GameState;
class Port;
class RecordFactsCache;

// The left position of a meld record that exists only while a planner thinks.
inline constexpr int kTrialMeldLeft = 1111;

struct PlannedGroup {
    std::vector<int> slots;  // in the order they were collected
    int meld = 0;            // its record
};

struct PlannedAddition {
    int slot = 0;
    int meld = 0;  // the record it was added to
};

// A card the plan can give back to keep a discard.
struct ReservedCard {
    int slot = 0;
    int value = 0;
    bool held() const { return slot != 0; }
};

struct PlanRun {
    GameState& g;
    Port& port;
    int player = 0;
    int team = 0;
    int readyAnswer = 0;  // the partner's answer, asked once per planning call
    // The records' facts, read once for the whole planning call.
    RecordFactsCache& records;
    // The card each slot held when the run began (index = slot; 0 for an empty slot).
    std::vector<CardCode> laidHand;
    // The seat's column of handRank (row 0 first, rows rankStride apart), read for every
    // slot the run looks at. The table is not resized while a planning call lasts.
    const int* rankColumn = nullptr;
    size_t rankStride = 0;
    // The slots that held a card when the run began, lowest first. A run only takes cards
    // out of the hand and puts them back where they were, so no other slot ever holds a
    // card during the run: the hand's scans read these slots alone.
    std::vector<int> heldSlots;
    // The same slots grouped by the rank they held, each rank's lowest first: a slot that
    // holds a card of a rank during the run is one of these. Not grouped (a hand with a
    // rank beyond the wild rank) the held slots stand for every rank.
    bool ranksGrouped = false;
    std::vector<int> slotsByRank;
    std::array<int, kWildRank + 2> rankStart{};  // rank r: slotsByRank[rankStart[r] ..
                                                 // rankStart[r + 1])

    // The entries of a new meld's record as they are written, kept from group to group.
    std::string entryText;
    // The record each new group's cards made (their codes in order, two bytes a card, as
    // the key), kept for the whole planning call: rotation after rotation lays the same
    // groups again. The seat, and so the partnership, is the call's own.
    std::unordered_map<std::string, std::string> groupRecords;
    std::string groupKey;  // startGroup's scratch
    // Slot lists of groups given back, kept for the next group: a planning call starts a
    // run for every rotation and the lists' storage outlives them.
    std::vector<std::vector<int>> spareSlotLists;
    std::vector<int> laidRanks;  // of the held slots, in their order; begin()'s scratch

    // The records the run changed, in order (a record may be named more than once); whoever
    // puts the table back after the run reads and empties it.
    std::vector<int> changedRecords;

    std::vector<PlannedGroup> groups;
    std::vector<PlannedAddition> additions;
    int candidate = 0;  // the card held out of the hand as the likely discard
    int discardSlot = 0;
    int discardValue = 0;
    ReservedCard q;
    ReservedCard r;

    // A run with an empty plan; begin() reads the hand.
    PlanRun(GameState& game, Port& p, int seat, int answer, RecordFactsCache& facts);
    // Starts a new run over the hand as it stands: the plan is emptied and the hand read
    // again, the storage of the run before kept.
    void begin();
};

// --- The hand -----------------------------------------------------------------------
int laidValue(const PlanRun& run, int slot);
void takeOutOfHand(PlanRun& run, int slot);
void returnToHand(PlanRun& run, int slot);
int cardsInHand(const PlanRun& run);
// handPoints of the run's seat.
int pointsInHand(const PlanRun& run);
// The slots that may hold a card of the rank during the run, lowest first: those that
// held one when the run began.
std::span<const int> laidSlotsOfRank(const PlanRun& run, int rank);

// --- Laying cards in thought -------------------------------------------------------
// A new meld of these slots (their cards leave the hand), normalised; gives its record.
int startGroup(PlanRun& run, const std::vector<int>& slots);
// Adds the card in the slot to a meld already on the table (or planned) as a ";" entry.
void addToMeld(PlanRun& run, int slot, int meld);

// --- Giving cards back ---------------------------------------------------------------
// Gives back one planned card; a group left empty disappears with its record. False when
// the slot is not in the plan.
bool giveBackCard(PlanRun& run, int slot);
// Gives back a whole group, and the entries planned onto its record.
void giveBackGroup(PlanRun& run, size_t group);
// The last group, or the whole ";" section when there is one. False for an empty plan.
bool giveBackLastPart(PlanRun& run);
// Gives cards back until the hand holds more than one card: the cheapest natural card of
// the ";" section, else of a group of four to six, else of a larger group, else the
// cheapest three-card group whole. False when nothing is left to give back.
bool backOffPlan(PlanRun& run);

// The group holding the slot, or groups.size() when none does.
size_t groupOf(const PlanRun& run, int slot);
bool planIsEmpty(const PlanRun& run);
// The plan in the run's slots: new-meld groups first, then the ";" entries. With
// `slotOf`, each slot s is written as slotOf[s].
std::string planText(const PlanRun& run, std::span<const int> slotOf = {});

}  // namespace ridavez
