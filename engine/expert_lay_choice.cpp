/*
 * Chooses what a seat lays by trying variants of a plan. Each variant is a plan text; it is laid
 * on a quiet copy of the table, and the moves are read from the difference between the two tables.
 * The distinct results go to the Expert, whose answer is an index that leads back to the text.
 * expertChosenPlan comes before that path: it runs the planner and its adjustments on a copy, then
 * either hands the plan on to expertLayPlan or gives it back unchanged.
 */
#include "engine/expert_lay_choice.h"

#include <algorithm>
#include <vector>

#include "computer/decision_counts.h"
#include "computer/hand_evaluation.h"
#include "computer/meld_planner.h"
#include "computer/plan_adjustments.h"
#include "computer/plan_text.h"
#include "engine/melding.h"
#include "expert/expert_melds.h"
#include "model/hands.h"
#include "model/headless_port.h"
#include "model/meld_record.h"
#include "model/table_state.h"

namespace ridavez {

namespace {

using expert::LayMoves;

// The plan's slots refer to the hand in g, so each text is laid on a fresh copy and not on one
// where cards have already been laid.
GameState laidOnCopy(const GameState& g, int seat, const std::string& plan) {
    GameState copy = g;
    HeadlessPort quiet;
    computerMeldPlan(copy, quiet, seat, plan);
    return copy;
}

// A number outside 1 to meldCount gives an empty list, so movesLaid can ask the earlier table
// about a meld that was made only later.
std::vector<CardCode> ownCodes(const GameState& g, int meld) {
    std::vector<CardCode> codes;
    if (meld < 1 || meld > g.meldCount) return codes;
    for (const MeldEntry& entry : meldEntries(g.meldRecords[static_cast<size_t>(meld)]))
        codes.push_back(entry.ownCode());
    return codes;
}

// What the melding laid, read off the table before and after it: a record empty before
// holds a new meld.
LayMoves movesLaid(const GameState& before, const GameState& after) {
    LayMoves moves;
    for (int meld = 1; meld <= after.meldCount; ++meld) {
        std::vector<CardCode> was = ownCodes(before, meld);
        const std::vector<CardCode> now = ownCodes(after, meld);
        if (was.empty()) {
            if (!now.empty()) moves.newMelds.push_back(now);
            continue;
        }
        // Each earlier card cancels one equal card, so duplicates count properly: K K K before and
        // K K K K after leaves one king as added to that meld.
        for (const CardCode code : now) {
            const auto found = std::find(was.begin(), was.end(), code);
            if (found != was.end())
                was.erase(found);
            else
                moves.onMelds.push_back({meld, code});
        }
    }
    return moves;
}

// Looks for the card by its code and gives the first meld that has it, or 0 when none does.
int meldHolding(const GameState& g, CardCode code) {
    for (int meld = 1; meld <= g.meldCount; ++meld) {
        const std::vector<CardCode> codes = ownCodes(g, meld);
        if (std::find(codes.begin(), codes.end(), code) != codes.end()) return meld;
    }
    return 0;
}

// The plan without its group number `group` and the additions that went onto that meld
// when the whole plan was laid.
std::string planWithoutGroup(const GameState& g, int seat, const std::vector<PlanPart>& parts,
                             const GameState& laid, size_t group) {
    // The card code is read from g, where the hand still holds the card, and looked up on the laid
    // table. The group must have at least one slot, which partsOfPlan checks before calling.
    const int meld = meldHolding(laid, handCode(g, seat, parts[group].slots.front()));
    std::vector<PlanPart> kept;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i == group) continue;
        const PlanPart& part = parts[i];
        // An addition leaves with the group only if all its cards are found on that meld;
        // otherwise the whole part stays in the plan.
        const bool goesWithGroup = part.mark == kPlanAddMark && !part.slots.empty() &&
                                   std::all_of(part.slots.begin(), part.slots.end(), [&](int slot) {
                                       return meldHolding(laid, handCode(g, seat, slot)) == meld;
                                   });
        if (!goesWithGroup) kept.push_back(part);
    }
    return composePlan(kept);
}

std::string groupsOnly(const std::vector<PlanPart>& parts) {
    std::vector<PlanPart> groups;
    for (const PlanPart& part : parts) {
        if (part.mark == kPlanGroupMark) groups.push_back(part);
    }
    return composePlan(groups);
}

// The plan, the plan laying nothing, without each group, and without the additions.
std::vector<std::string> partsOfPlan(const GameState& g, int seat, const std::string& plan) {
    std::vector<std::string> texts{plan, std::string{}};
    const std::vector<PlanPart> parts = parsePlan(plan);
    // A plan with a swap part is not taken to pieces: it is offered whole or not at all, before
    // any laying off.
    const bool swaps = std::any_of(parts.begin(), parts.end(),
                                   [](const PlanPart& part) { return part.mark == kPlanSwapMark; });
    if (plan.empty() || swaps) return texts;
    const GameState laid = laidOnCopy(g, seat, plan);
    for (size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].mark == kPlanGroupMark && !parts[i].slots.empty())
            texts.push_back(planWithoutGroup(g, seat, parts, laid, i));
    }
    texts.push_back(groupsOnly(parts));
    return texts;
}

// Laid off: the cards that fit the melds after the text, the last two kept in the hand.
struct LayOff {
    // Only a reference is kept, so the laid table must outlive this object. The initializer of
    // left reads laid and seat, so both must stay declared above it.
    const GameState& laid;
    int seat;
    int keptSlot;
    std::string text;
    int left = handCount(laid, seat);

    // left goes down with each card laid, while the table itself does not change. That count is
    // what stops the laying off once the hand is down to the cards to keep.
    bool mayLay(int slot) const {
        return left > kCardsToKeep && slot != keptSlot && slotHoldsCard(laid, seat, slot);
    }
    void lay(int slot) {
        text += kPlanAddMark;
        appendSlotText(text, slot);
        --left;
    }
};

// A meld this close to a ridavez may take the hand's wild cards.
constexpr int kWildsFromCards = 5;

// The wild cards the partnership's melds of five or six cards can take towards a ridavez.
int roomForWilds(const GameState& g, int team) {
    int room = 0;
    for (int meld = 1; meld <= g.meldCount; ++meld) {
        const std::string& record = g.meldRecords[static_cast<size_t>(meld)];
        const int cards = cardCountOf(record);
        if (!meldBelongsTo(record, team) || cards < kWildsFromCards || cards >= kRidavezSize)
            continue;
        int wilds = 0;
        for (const MeldEntry& entry : meldEntries(record))
            wilds += entry.isWildCard() ? 1 : 0;
        // A meld takes no more wild cards than it lacks for a ridavez, nor more than the limit on
        // wild cards leaves. A meld of five has two places, but only one if a single wild card is
        // still allowed.
        room += std::min(kRidavezSize - cards, kMaxWildsInMeld - wilds);
    }
    return room;
}

// The text with the hand's natural cards that the partnership's melds take once it is laid,
// and with wildsToo its wild cards that bring the melds of five or six cards towards a
// ridavez, while the hand keeps two cards.
std::string withLayOff(const GameState& g, int seat, const std::string& text, int keptSlot,
                       bool wildsToo) {
    // Natural cards are matched against the table with the text already laid, so they can also go
    // onto melds the text has just made.
    const GameState laid = laidOnCopy(g, seat, text);
    LayOff off{laid, seat, keptSlot, text};
    for (int slot = 1; slot <= laid.hands.handCapacity; ++slot) {
        if (!off.mayLay(slot) || isWild(handCode(laid, seat, slot))) continue;
        if (findMeldForCard(laid, seat, slot, teamOf(seat)) != 0) off.lay(slot);
    }
    if (!wildsToo) return off.text;
    // The room is measured again with the natural cards laid, because they change the sizes: a
    // meld of four that gains a fifth card now counts, and one that has become a ridavez no longer
    // does.
    int room = roomForWilds(laidOnCopy(g, seat, off.text), teamOf(seat));
    for (int slot = 1; slot <= laid.hands.handCapacity && room > 0; ++slot) {
        if (!off.mayLay(slot) || !isWild(handCode(laid, seat, slot))) continue;
        off.lay(slot);
        --room;
    }
    return off.text;
}

}  // namespace

std::string expertLayPlan(GameState& g, int seat, const std::string& plan, int keptSlot,
                          const expert::KeepAlive& keepAlive) {
    std::vector<std::string> texts;
    std::vector<LayMoves> candidates;
    // Keeps texts and candidates in step, which the final index relies on. Texts that lay the same
    // moves are offered once, and the earliest text stands for them.
    auto offer = [&](const std::string& text) {
        LayMoves moves = movesLaid(g, laidOnCopy(g, seat, text));
        if (std::find(candidates.begin(), candidates.end(), moves) != candidates.end()) return;
        texts.push_back(text);
        candidates.push_back(std::move(moves));
    };
    const std::vector<std::string> parts = partsOfPlan(g, seat, plan);
    for (const std::string& text : parts)
        offer(text);
    // The plain variants have been offered already, so a lay-off that adds nothing is dropped as a
    // duplicate. Natural cards alone are tried before wild cards are spent as well.
    for (const bool wildsToo : {false, true}) {
        for (const std::string& text : parts)
            offer(withLayOff(g, seat, text, keptSlot, wildsToo));
    }
    return texts[expert::expertLayChoice(g, seat, candidates, keepAlive)];
}

std::string expertChosenPlan(const GameState& g, int seat, const expert::KeepAlive& keepAlive) {
    GameState trial = g;
    HeadlessPort quiet;
    // Set on the trial table only; the real table keeps its own flag.
    trial.humanSeatPlaysAsComputer = true;
    int cardsLeft = 0;
    int keptSlot = 0;
    int keptValue = 0;
    std::string plan;
    planMeldsWithRestarts(trial, quiet, seat, cardsLeft, keptSlot, keptValue, plan);
    TurnPlanContext context;
    context.makingFirstMeld = trial.teams.teamHasMelded[static_cast<size_t>(teamOf(seat))] == 0;
    const AdjustedPlan adjusted =
        plan.empty() ? AdjustedPlan{} : adjustMeldPlan(trial, quiet, seat, plan, context);
    const bool meldsWhole =
        adjusted.action == MeldPlanAction::meldWhole && !adjusted.untilFirstMeldComplete;
    // expertLayPlan needs two cards or more left over: from a hand of eleven, a plan of nine cards
    // passes and a plan of ten does not.
    const bool keepsCards = handCount(trial, seat) - planSlotCount(adjusted.plan) >= kCardsToKeep;
    // The adjusted plan is given without weighing variants while the first meld is being made,
    // when it is not to be melded whole, or when it leaves too few cards. A dropped plan counts as
    // laying nothing.
    if (context.makingFirstMeld || !(plan.empty() || meldsWhole) || !keepsCards)
        return adjusted.action == MeldPlanAction::dropped ? std::string{} : adjusted.plan;
    return expertLayPlan(trial, seat, adjusted.plan, keptSlot, keepAlive);
}

}  // namespace ridavez
