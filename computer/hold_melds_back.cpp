// Holding melds back while a partnerless seat's opponent is far from going out, and
// going out with black threes.

#include "computer/meld_facts.h"
#include "computer/plan_adjustments.h"
#include "computer/plan_text.h"
#include "computer/ridavez_shortfall.h"
#include "model/hands.h"
#include "model/meld_record.h"
#include "model/table_state.h"

namespace ridavez {

namespace {

// The human still lacks more than this many cards for his ridavezs, or holds more than
// kHumanCardsAtEase cards: he is not about to go out.
constexpr int kHumanShortAtEase = 2;
constexpr int kHumanCardsAtEase = 6;
constexpr int kStockPerPlayer = 4;
constexpr int kStockPerStyleStep = 2;
// More high natural cards than this in the plan are worth laying down at once.
constexpr int kHighNaturalsHeld = 3;

bool humanFarFromGoingOut(const GameState& g) {
    const int human = g.playerCount;
    return cardsShortOfRidavezs(g, human, std::string()) > kHumanShortAtEase ||
           handCount(g, human) > kHumanCardsAtEase;
}

bool stockpileIsLong(const GameState& g) {
    return g.deck.stockCount >
           g.playerCount * kStockPerPlayer - g.settings.playStyle * kStockPerStyleStep;
}

bool planHasRidavezGroup(const std::string& plan) {
    for (const PlanPart& part : parsePlan(plan)) {
        if (part.mark == kPlanGroupMark && static_cast<int>(part.slots.size()) >= kRidavezSize)
            return true;
    }
    return false;
}

// The natural rank worth 20 besides the wild one: deuces when aces are wild, else aces.
int highNaturalRank(const GameState& g) {
    return g.settings.acesWild != 0 ? kDeuceRank : kAceRank;
}

int planCardsOfRank(const GameState& g, int player, const std::string& plan, int rank) {
    int count = 0;
    for (const int slot : planSlots(plan)) {
        if (g.hands.handRank(slot, player) == rank) ++count;
    }
    return count;
}

bool partnershipMeldHoldsThree(const GameState& g, int team) {
    for (int meld = 1; meld <= g.meldCount; ++meld) {
        const std::string& record = g.meldRecords[meld];
        if (recordOwnedBy(record, team) && meldFactsOf(record).naturalRank == kThreeRank)
            return true;
    }
    return false;
}

}  // namespace

int holdMeldsBack(const GameState& g, int player, const std::string& plan) {
    const bool holdBack = g.deck.stockCount > 0 && isPartnerless(g, player) &&
                          !holdsGoOutPermission(g, player) && humanFarFromGoingOut(g) &&
                          stockpileIsLong(g) && !planHasRidavezGroup(plan) &&
                          planCardsOfRank(g, player, plan, highNaturalRank(g)) <= kHighNaturalsHeld;
    return holdBack ? kFalse : kTrue;
}

void markBlackThreeGoOut(GameState& g, int player, const std::string& plan) {
    if (g.turn.goOutPermission != 0) return;
    if (handCount(g, player) - planSlotCount(plan) > 1) return;
    if (planCardsOfRank(g, player, plan, kThreeRank) > 0 ||
        partnershipMeldHoldsThree(g, teamOf(player))) {
        g.turn.goOutPermission = player;
    }
}

}  // namespace ridavez
