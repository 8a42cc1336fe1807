/*
 * Turns plan text into a list of parts and back again. Only parsePlan and composePlan deal with
 * the written format; the editing functions parse, change the parts and compose, so what they
 * return is normalised: a lone digit gains its leading zero and stray characters outside the
 * swapMeld text drop out. The queries go through planSlots, which parses afresh at each call, and
 * nothing is kept between calls.
 */
#include "computer/plan_text.h"

#include <cstdio>

namespace ridavez {

namespace {

constexpr int kSlotDigits = 2;
constexpr int kLargestTwoDigitSlot = 99;
// Leading digits without a mark (the pile planner's plain slot lists) form a part of
// their own that keeps having no mark.
constexpr char kNoMark = '\0';

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int digitValue(char c) {
    return c - '0';
}

}  // namespace

bool isPlanMark(char c) {
    return c == kPlanGroupMark || c == kPlanAddMark || c == kPlanSwapMark;
}

std::string slotText(int slot) {
    std::string text;
    appendSlotText(text, slot);
    return text;
}

void appendSlotText(std::string& text, int slot) {
    // Only 0 to 99 reads back as the same slot, since parsePlan takes digits in pairs.
    if (slot >= 0 && slot <= kLargestTwoDigitSlot) {
        text += static_cast<char>('0' + slot / 10);
        text += static_cast<char>('0' + slot % 10);
        return;
    }
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", slot);
    text += buffer;
}

std::vector<PlanPart> parsePlan(const std::string& plan) {
    std::vector<PlanPart> parts;
    size_t at = 0;
    while (at < plan.size()) {
        PlanPart part;
        // The mark is consumed only when there is one. Otherwise the character here belongs to the
        // part, so the part is not empty and the outer loop still advances.
        part.mark = isPlanMark(plan[at]) ? plan[at++] : kNoMark;
        size_t end = at;
        while (end < plan.size() && !isPlanMark(plan[end]))
            ++end;
        // Two digits a slot; a lone last digit is a slot of its own; other characters are
        // skipped so a damaged text never stops a reader.
        int digits = 0;
        int value = 0;
        for (size_t i = at; i < end; ++i) {
            // Once a swap part has its slot, the rest is copied as text: "!0512" gives slot 5 and
            // swapMeld "12".
            if (part.mark == kPlanSwapMark && part.slots.size() == 1) {
                part.swapMeld = plan.substr(i, end - i);
                break;
            }
            // A skipped character does not break a pair: "0x3" reads as slot 3.
            if (!isDigit(plan[i])) continue;
            value = value * 10 + digitValue(plan[i]);
            if (++digits == kSlotDigits) {
                part.slots.push_back(value);
                digits = 0;
                value = 0;
            }
        }
        if (digits > 0) part.slots.push_back(value);
        parts.push_back(std::move(part));
        at = end;
    }
    return parts;
}

std::string composePlan(const std::vector<PlanPart>& parts) {
    std::string plan;
    for (const PlanPart& part : parts) {
        if (part.mark != kNoMark) plan += part.mark;
        for (const int slot : part.slots)
            appendSlotText(plan, slot);
        plan += part.swapMeld;
    }
    return plan;
}

std::vector<int> planSlots(const std::string& plan) {
    std::vector<int> slots;
    for (const PlanPart& part : parsePlan(plan))
        slots.insert(slots.end(), part.slots.begin(), part.slots.end());
    return slots;
}

int planSlotCount(const std::string& plan) {
    return static_cast<int>(planSlots(plan).size());
}

bool planHoldsSlot(const std::string& plan, int slot) {
    for (const int planned : planSlots(plan)) {
        if (planned == slot) return true;
    }
    return false;
}

std::string groupsBeforeAdditions(const std::string& plan) {
    std::vector<PlanPart> ordered;
    const std::vector<PlanPart> parts = parsePlan(plan);
    // ";02,030405;08" becomes ",030405;02;08". An unmarked part can only open the text, so it
    // stays first and its digits never run into another section.
    for (const PlanPart& part : parts) {
        if (part.mark != kPlanAddMark) ordered.push_back(part);
    }
    for (const PlanPart& part : parts) {
        if (part.mark == kPlanAddMark) ordered.push_back(part);
    }
    return composePlan(ordered);
}

// Takes out the first occurrence only. Parts that had no slots to begin with are dropped too, even
// when the slot is not found.
std::string planWithoutSlot(const std::string& plan, int slot) {
    std::vector<PlanPart> kept;
    bool removed = false;
    for (PlanPart part : parsePlan(plan)) {
        for (auto it = part.slots.begin(); !removed && it != part.slots.end(); ++it) {
            if (*it == slot) {
                part.slots.erase(it);
                removed = true;
                break;
            }
        }
        if (!part.slots.empty()) kept.push_back(std::move(part));
    }
    return composePlan(kept);
}

std::string mapPlanSlots(const std::string& plan, const std::vector<int>& homeOf) {
    std::vector<PlanPart> parts = parsePlan(plan);
    for (PlanPart& part : parts) {
        for (int& slot : part.slots) {
            // Each slot is looked up once, by its old number, so renumberings may overlap: with
            // homeOf {0, 3, 1}, ",0102" becomes ",0301".
            if (slot >= 0 && slot < static_cast<int>(homeOf.size())) slot = homeOf[slot];
        }
    }
    return composePlan(parts);
}

}  // namespace ridavez
