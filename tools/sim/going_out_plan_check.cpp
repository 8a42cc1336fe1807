/*
 * Tests the going-out plans of a turn against the rules and sorts each as carried out, refused or
 * unexplained. turnStarted clears the plans and notes the pile and meld state; planMade then
 * records a plan with the reasons that speak against it at that moment, and the Expert's two calls
 * append theirs. turnEnded settles the plans by the hand that is left and empties the list. The
 * counts outlive the turn, and report turns them into rates.
 */
#include "going_out_plan_check.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "computer/plan_text.h"
#include "model/cards.h"
#include "model/hands.h"
#include "model/meld_record.h"
#include "model/table_state.h"

namespace ridavez::sim {

namespace {

// A meld grows into a ridavez that counts only with more natural cards than this.
constexpr int kNaturalsForRidavez = 3;
constexpr double kHandsPerReport = 1000.0;

// Indexed by the numeric value of GoOutRefusal, like the refused counts, so the order here must
// follow that enum.
const char* const kRefusalNames[kGoOutRefusalKinds] = {
    "the partner said No",
    "the turn was barred before the plan",
    "the plan does not make the ridavezs",
    "the plan does not make the first meld",
    "the pile's buried cards do not count towards the first meld",
    "no discard follows a red three as the last stockpile card",
    "the Expert held it back for a later turn",
    "the Expert kept a card to play on"};

// A meld of the partnership as the plan leaves it.
struct Shape {
    int rank = 0;
    int cards = 0;
    int naturals = 0;
};

bool exactSeven(const GameState& g) {
    return g.settings.exactSevenRidavez != kFalse;
}

std::vector<Shape> tableShapes(const GameState& g, int team) {
    std::vector<Shape> shapes;
    for (int meld = 1; meld <= g.meldCount; ++meld) {
        const std::string& record = g.meldRecords[meld];
        if (!meldBelongsTo(record, team)) continue;
        const int cards = cardCountOf(record);
        shapes.push_back({naturalRankOf(record), cards, cards - wildCountOf(record)});
    }
    return shapes;
}

// Empty slots are skipped. A group of wild cards alone keeps rank 0 and no naturals, so it is
// never counted as a ridavez.
Shape groupShape(const GameState& g, int seat, const std::vector<int>& slots) {
    Shape shape;
    for (int slot : slots) {
        if (!slotHoldsCard(g, seat, slot)) continue;
        ++shape.cards;
        const CardCode code = handCode(g, seat, slot);
        if (isWild(code)) continue;
        ++shape.naturals;
        shape.rank = rankOf(code);
    }
    return shape;
}

// A natural card laid off goes onto the partnership's meld of its rank that has room.
void layNatural(const GameState& g, std::vector<Shape>& shapes, int rank) {
    for (Shape& shape : shapes) {
        if (shape.rank != rank) continue;
        // Under the exact-seven setting a full meld is passed over for another of the same rank;
        // if none has room, the card adds to no meld.
        if (exactSeven(g) && shape.cards >= kRidavezSize) continue;
        ++shape.cards;
        ++shape.naturals;
        return;
    }
}

// The most ridavezs the plan can leave the partnership: the plan's natural cards where
// their rank lies, its wild cards for table melds first where fewest finish a ridavez.
// Filling a meld of more than three natural cards to seven keeps its wild cards within
// the limit of three.
int ridavezsAfterPlan(const GameState& g, int seat, const std::string& plan) {
    std::vector<Shape> shapes = tableShapes(g, teamOf(seat));
    int wilds = 0;
    for (const PlanPart& part : parsePlan(plan)) {
        if (part.mark == kPlanGroupMark) {
            shapes.push_back(groupShape(g, seat, part.slots));
            continue;
        }
        if (part.mark != kPlanAddMark) continue;
        for (int slot : part.slots) {
            if (!slotHoldsCard(g, seat, slot)) continue;
            const CardCode code = handCode(g, seat, slot);
            if (isWild(code))
                ++wilds;
            else
                layNatural(g, shapes, rankOf(code));
        }
    }
    int ridavezs = 0;
    std::vector<int> missing;
    for (const Shape& shape : shapes) {
        if (shape.naturals <= kNaturalsForRidavez) continue;
        if (shape.cards >= kRidavezSize)
            ++ridavezs;
        else
            missing.push_back(kRidavezSize - shape.cards);
    }
    // Closing the smallest gaps first completes the most melds: with 3 wild cards and gaps of 3, 1
    // and 2, the gaps of 1 and 2 are filled and two ridavezs result, where starting with the 3
    // would give one.
    std::sort(missing.begin(), missing.end());
    for (int needed : missing) {
        if (needed > wilds) break;
        wilds -= needed;
        ++ridavezs;
    }
    return ridavezs;
}

int planPoints(const GameState& g, int seat, const std::string& plan) {
    int points = 0;
    for (int slot : planSlots(plan)) {
        if (slotHoldsCard(g, seat, slot)) points += handCardPoints(g, seat, slot);
    }
    return points;
}

int tablePoints(const GameState& g, int seat) {
    int points = 0;
    for (int meld = 1; meld <= g.meldCount; ++meld)
        points += meldPointsForTeam(g, meld, seat);
    return points;
}

// Reaching the target exactly is enough: with a target of 90 and 30 points on the table, a plan
// worth 55 is short and one worth 60 is not.
bool firstMeldShort(const GameState& g, int seat, const std::string& plan) {
    const int target = g.teams.firstMeldTarget[teamOf(seat)];
    const int table = tablePoints(g, seat);
    return table < target && table + planPoints(g, seat, plan) < target;
}

bool partnerSaidNo(const GameState& g) {
    return g.turn.goOutPermission == kPermissionRefused || g.turn.humanPartnerSaidNo == kTrue;
}

}  // namespace

void GoingOutPlanCheck::turnStarted(const GameState& g) {
    plans_.clear();
    // Kept from the start of the turn because planMade recognises a taken pile by comparison:
    // cards were there then and none are now.
    pileAtStart_ = g.deck.discardCount() > 0;
    meldedAtStart_ = g.teams.teamHasMelded[teamOf(g.currentPlayer)] != 0;
}

void GoingOutPlanCheck::planMade(const GameState& g, const std::string& plan, int discardSlot) {
    const int seat = g.currentPlayer;
    Plan made{plan, seat, {}};
    // The order of these checks matters: all reasons are collected, but turnEnded counts a refused
    // plan only under the first.
    if (partnerSaidNo(g)) made.reasons.push_back(GoOutRefusal::partnerSaidNo);
    // The bar does not count as a reason when goOutPermission holds this seat's own number.
    if (g.turn.goOutBarredThisTurn != kFalse && g.turn.goOutPermission != seat)
        made.reasons.push_back(GoOutRefusal::turnBarred);
    if (ridavezsAfterPlan(g, seat, plan) < g.settings.ridavezsToGoOut)
        made.reasons.push_back(GoOutRefusal::ridavezsShort);
    if (firstMeldShort(g, seat, plan)) made.reasons.push_back(GoOutRefusal::firstMeldShort);
    const bool pileTaken = pileAtStart_ && g.deck.discardCount() == 0;
    if (pileTaken && !meldedAtStart_ && g.settings.pileCountsForFirstMeld == 0)
        made.reasons.push_back(GoOutRefusal::buriedPileCardsUncounted);
    // A discardSlot of 0 means the plan needs no discard, so the red three cannot stand in its
    // way.
    if (discardSlot != 0 && g.turn.lastStockRedThree == kTrue)
        made.reasons.push_back(GoOutRefusal::noDiscardAfterRedThree);
    plans_.push_back(made);
    ++counts_.planned;
}

// Applies to all plans made so far this turn, while expertPlayedOn marks just the latest one.
void GoingOutPlanCheck::expertHeldBack() {
    for (Plan& plan : plans_)
        plan.reasons.push_back(GoOutRefusal::expertHeldBack);
}

void GoingOutPlanCheck::expertPlayedOn() {
    if (!plans_.empty()) plans_.back().reasons.push_back(GoOutRefusal::expertPlayedOn);
}

std::string GoingOutPlanCheck::turnEnded(const GameState& g) {
    std::string problem;
    for (Plan& plan : plans_) {
        // An empty hand settles the matter, even for a plan that had reasons against it.
        if (handCount(g, plan.seat) == 0) {
            ++counts_.carriedOut;
            continue;
        }
        // Asked again here because the partner's answer can come after the plan was made; being
        // appended last, it leaves an earlier reason in front.
        if (partnerSaidNo(g)) plan.reasons.push_back(GoOutRefusal::partnerSaidNo);
        if (!plan.reasons.empty()) {
            ++counts_.refused[static_cast<size_t>(plan.reasons.front())];
            continue;
        }
        ++counts_.unexplained;
        // The first unexplained plan supplies the message; later ones are still counted.
        if (problem.empty()) {
            problem = "seat " + std::to_string(plan.seat) + " planned to go out with " + plan.text +
                      " and kept " + std::to_string(handCount(g, plan.seat)) +
                      " cards, refused by no rule of the game";
        }
    }
    plans_.clear();
    return problem;
}

std::string GoingOutPlanCheck::report(int hands) const {
    // With no hands played the rates are 0 instead of a division by zero; 5 plans in 200 hands
    // give 25.0.
    const double per = hands > 0 ? kHandsPerReport / hands : 0.0;
    const auto rate = [per](long long count) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(count) * per);
        return std::string(text);
    };
    std::ostringstream text;
    // Includes the unexplained plans, which the brackets then show separately.
    const long long refused = counts_.planned - counts_.carriedOut;
    text << "going-out plans per 1000 hands: " << rate(counts_.planned) << " made, "
         << rate(counts_.carriedOut) << " carried out, " << rate(refused) << " refused ("
         << rate(counts_.unexplained) << " by no rule)\n";
    for (int kind = 0; kind < kGoOutRefusalKinds; ++kind) {
        const long long count = counts_.refused[static_cast<size_t>(kind)];
        if (count != 0) text << "  refused, " << kRefusalNames[kind] << ": " << rate(count) << "\n";
    }
    return text.str();
}

}  // namespace ridavez::sim
