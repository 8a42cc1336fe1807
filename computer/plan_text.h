#pragma once

// The meld plan text shared by the planners, the engine and the hints.
//
//   ,030711,091416;02;08
//
// A "," opens a group: the two-digit hand slots ("00" format) of one new meld (always
// three or more cards). A ";" precedes each card to be added to a meld already on the
// table. A "!" section, "!" + slot + meld number, names a wild card to be swapped out of a
// table meld; every reader understands it, no planner writes it. The sections may come in
// any order in a text; planners put the new-meld groups before the ";" entries.

#include <string>
#include <vector>

namespace ridavez {

inline constexpr char kPlanGroupMark = ',';
inline constexpr char kPlanAddMark = ';';
inline constexpr char kPlanSwapMark = '!';

// One section of a plan: its mark, its slots, and for a "!" section the meld number text.
struct PlanPart {
    char mark = kPlanGroupMark;
    std::vector<int> slots;
    std::string swapMeld;  // "!" only: the characters after the slot, copied unchanged
    bool operator==(const PlanPart&) const = default;
};

bool isPlanMark(char c);
// "07" for 7.
std::string slotText(int slot);
// slotText added to the end of text.
void appendSlotText(std::string& text, int slot);

std::vector<PlanPart> parsePlan(const std::string& plan);
std::string composePlan(const std::vector<PlanPart>& parts);

// Every slot named by the plan, in text order (a "!" section's slot included).
std::vector<int> planSlots(const std::string& plan);
int planSlotCount(const std::string& plan);
bool planHoldsSlot(const std::string& plan, int slot);

// The plan with its "," groups first and its ";" entries after them (a "!" section stays
// in front), each kind in its own order.
std::string groupsBeforeAdditions(const std::string& plan);

// The plan with one slot taken out; a section left without slots disappears.
std::string planWithoutSlot(const std::string& plan, int slot);

// Renumbers every slot through homeOf (indexed by slot; a slot past its end keeps its
// number). Separators and a "!" section's meld number are kept as they are.
std::string mapPlanSlots(const std::string& plan, const std::vector<int>& homeOf);

}  // namespace ridavez
