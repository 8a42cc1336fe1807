/*
 * Checks a take of the discard pile when the whole pile counts for the first meld: reaching the
 * target is not enough, as the upcard must be melded too and a card must stay for the discard. The
 * two hands differ only in the cards left over. Each is placed on a fresh table and offered to
 * tryTakeDiscardPile, whose answer must agree with the messages shown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/pile_taking.h"
#include "model/pile_facts.h"
#include "rules_fixture.h"

namespace ridavez {
namespace {

using testing::RulesTest;

constexpr CardCode kAceOfHearts = 140;
constexpr CardCode kAceOfDiamonds = 131;
constexpr CardCode kAceOfSpades = 110;
constexpr CardCode kSevenOfSpades = 710;
constexpr CardCode kSevenOfClubs = 721;
constexpr CardCode kSevenOfDiamonds = 730;
constexpr CardCode kTenOfDiamonds = 1031;
constexpr CardCode kTenOfHearts = 1041;

const std::string kCannotMeldIt =
    "I can see that you\r\n want to pick up\r\n   this card, but you can\r\n     only pick it up "
    "if you\r\n     can meld it, and sadly\r\n          you cannot meld it.";

// The whole pile counts for the first meld, and its aces reach the target without the
// upcard. The upcard, a seven, must still be melded, with the hand's two natural sevens.
struct WholePileTake {
    const char* name;
    std::vector<CardCode> hand;
    bool allowed;
};

void PrintTo(const WholePileTake& take, std::ostream* out) {
    *out << take.name;
}

class HumanWholePileTake : public RulesTest, public ::testing::WithParamInterface<WholePileTake> {};

TEST_P(HumanWholePileTake, IsAllowedOnlyWhenTheUpcardCanStillBeMelded) {
    const WholePileTake& take = GetParam();
    layOut(4, 4);
    g.currentPlayer = human;
    g.settings.pileCountsForFirstMeld = 1;
    g.teams.firstMeldTarget[teamOf(human)] = 50;
    testing::giveHand(g, human, {});
    for (size_t i = 0; i < take.hand.size(); ++i)
        setHandCard(g, human, static_cast<int>(i) + 1, take.hand[i]);
    // The stockpile comes first, then the discard pile with its upcard in front: the seven lies on
    // top and the ace beneath it.
    setPiles({kTenOfHearts}, {kSevenOfSpades, kAceOfSpades});
    // Has to follow setPiles, because the frozen state is worked out from the piles as they now
    // lie.
    computePileFrozen(g, human);

    EXPECT_EQ(tryTakeDiscardPile(g, port, human), take.allowed);
    const std::vector<std::string> shown = texts();
    if (take.allowed) {
        EXPECT_TRUE(shown.empty());
    } else {
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0], kCannotMeldIt);
    }
}

// In the first row four hand cards and two from the pile make six; three aces and three sevens use
// them all, so nothing is left to discard. In the second row six and two make eight, and two cards
// stay in the hand.
INSTANTIATE_TEST_SUITE_P(RulesTest, HumanWholePileTake,
                         ::testing::Values(
                             // Melding the sevens beside the aces would leave no card to discard.
                             WholePileTake{
                                 "TheSevensWouldEmptyTheHand",
                                 {kAceOfHearts, kSevenOfClubs, kSevenOfDiamonds, kAceOfDiamonds},
                                 false},
                             WholePileTake{"TwoCardsStayBesideBothMelds",
                                           {kAceOfHearts, kSevenOfClubs, kSevenOfDiamonds,
                                            kAceOfDiamonds, kTenOfDiamonds, 1220},
                                           true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ridavez
