#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "pilot_plan.h"
#include "rules_fixture.h"

namespace ridavez::sim {
namespace {

using testing::RulesTest;

// The pilot's melds after taking a frozen pile for a first meld must leave it two cards
// (one to discard, one to hold). The plan of the pile planner may leave fewer.
struct KeptCards {
    const char* name;
    CardCode upcard;
    std::vector<CardCode> hand;  // after the take, the upcard already on the table
    PilotPlan plan;
    std::vector<CardCode> leftOut;
};

void PrintTo(const KeptCards& c, std::ostream* out) {
    *out << c.name;
}

class PilotKeepsCards : public RulesTest, public ::testing::WithParamInterface<KeptCards> {};

TEST_P(PilotKeepsCards, LeavesOutTheCardAMeldCanSpare) {
    const KeptCards& c = GetParam();
    layOut(4);
    testing::giveHand(g, human, {});
    for (size_t i = 0; i < c.hand.size(); ++i)
        setHandCard(g, human, static_cast<int>(i) + 1, c.hand[i]);
    g.turn.pickedUpUpcard = cardSpriteIndex(g, c.upcard);
    g.turn.upcardTakenCode = c.upcard;
    // The take needed a natural pair: the hand's cards of the upcard's rank and the pile's.
    g.turn.pileRankCount =
        1 + static_cast<int>(std::count_if(c.hand.begin(), c.hand.end(), [&](CardCode code) {
            return !isWild(code) && rankOf(code) == rankOf(c.upcard);
        }));

    PilotPlan plan = c.plan;
    keepCardsInHand(g, plan, 2);

    std::vector<CardCode> leftOut;
    for (const PlannedCard& card : c.plan) {
        const bool kept = std::any_of(plan.begin(), plan.end(),
                                      [&](const PlannedCard& p) { return p.code == card.code; });
        if (!kept) leftOut.push_back(card.code);
    }
    EXPECT_EQ(leftOut, c.leftOut);
}

INSTANTIATE_TEST_SUITE_P(
    RulesTest, PilotKeepsCards,
    ::testing::Values(
        // Eights, queens (the upcard joins them), sixes and sevens make 100 and leave one
        // card; without one queen they make the 90 needed and leave two. Leaving out the
        // sevens would make 85.
        KeptCards{"AQueenBesideTheUpcardNotTheSevens",
                  1220,
                  {1241, 821, 730, 640, 1211, 1240, 621, 720, 831, 1031, 641, 721, 810},
                  {{821, 1},
                   {831, 1},
                   {810, 1},
                   {1241, 2},
                   {1211, 2},
                   {1240, 2},
                   {640, 3},
                   {621, 3},
                   {641, 3},
                   {730, 4},
                   {720, 4},
                   {721, 4}},
                  {1240}},
        // Every wild card is needed for a first meld of 120: a six of the upcard's meld of
        // four stays in the hand, not the wild ace laid off last.
        KeptCards{"ASixBesideTheUpcardNotTheWildAce",
                  641,
                  {1241, 621, 1725, 1321, 631, 730, 1726, 611, 441, 1340, 731, 740, 1210, 1715},
                  {{621, 1},
                   {631, 1},
                   {611, 1},
                   {730, 2},
                   {731, 2},
                   {740, 2},
                   {1241, 3},
                   {1210, 3},
                   {1725, 3},
                   {1321, 4},
                   {1340, 4},
                   {1726, 4},
                   {1715, 0}},
                  {611}},
        // No meld can spare a card: the plan's last meld goes, as before.
        KeptCards{
            "TheLastMeldWhenNoneCanSpareACard",
            1220,
            {1241, 1211, 821, 831, 810, 640, 621, 641, 1031},
            {{1241, 1}, {1211, 1}, {821, 2}, {831, 2}, {810, 2}, {640, 3}, {621, 3}, {641, 3}},
            {640, 621, 641}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ridavez::sim
