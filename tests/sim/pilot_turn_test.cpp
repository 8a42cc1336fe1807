#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/human_turn.h"
#include "engine/polling.h"
#include "human_pilot.h"
#include "rules_fixture.h"

namespace ridavez::sim {
namespace {

using testing::giveHand;
using testing::RulesTest;

// Where the melds made before the turn lie in the partnership's meld area, in twips.
constexpr int kFirstColumn = 600;
constexpr int kColumnStep = 1200;

// A human's turn the pilot must finish: with the stockpile empty it takes the discard pile,
// melds what the take obliges, and discards.
struct PileTurn {
    const char* name;
    int players;
    std::function<void(GameState& g, int team)> rules;
    std::vector<std::vector<CardCode>> teamMelds;
    std::vector<CardCode> hand;
    std::vector<CardCode> pile;  // from the upcard down
};

void PrintTo(const PileTurn& turn, std::ostream* out) {
    *out << turn.name;
}

class PilotFinishesPileTurn : public RulesTest, public ::testing::WithParamInterface<PileTurn> {
  protected:
    // Plays the turn with the pilot at the table; false when the pilot gave the hand up.
    bool playTurn(HumanPilot& pilot) {
        port.setOnPump([&pilot] { pilot.onPump(); });
        port.setDefaultAnswer(
            [&pilot](const ShownMessage& box) { return pilot.answer(box.title, box.buttons); });
        try {
            outcome = playHumanTurn(g, port, nullptr);
        } catch (const HandAbandoned&) {
            return false;
        }
        return true;
    }

    TurnOutcome outcome = TurnOutcome::handEnds;
};

TEST_P(PilotFinishesPileTurn, TakesThePileAndDiscards) {
    const PileTurn& turn = GetParam();
    layOut(turn.players);
    g.currentPlayer = human;
    const int team = teamOf(human);
    turn.rules(g, team);
    for (const std::vector<CardCode>& cards : turn.teamMelds) {
        std::string entries;
        for (CardCode code : cards)
            entries += meldEntryText(code, team);
        const int column = g.layout.meldArea[team].left + kFirstColumn + kColumnStep * g.meldCount;
        normaliseMeld(g, createMeld(g, column, entries));
        g.teams.teamHasMelded[team] = 1;
    }
    giveHand(g, human, {});
    for (size_t i = 0; i < turn.hand.size(); ++i)
        setHandCard(g, human, static_cast<int>(i) + 1, turn.hand[i]);
    setPiles({}, turn.pile);
    HumanPilot pilot(g, port, PilotKind::autopilot, 1);

    ASSERT_TRUE(playTurn(pilot)) << "the pilot could not finish the turn";
    EXPECT_EQ(outcome, TurnOutcome::next);
    EXPECT_NE(g.turn.pickedUpUpcard, 0);
    EXPECT_FALSE(g.deck.discardEmpty());
    EXPECT_EQ(pilot.handsGivenUp(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    RulesTest, PilotFinishesPileTurn,
    ::testing::Values(
        // The plan lays the upcard and one natural four onto five fours, which leaves the
        // other natural four of the pair nowhere to go: the upcard keeps a meld of its own
        // with both, and two jokers make the five fours a ridavez of seven.
        PileTurn{"ExactSevenPairBesideFiveOfTheRank",
                 2,
                 [](GameState& g, int) {
                     g.settings.exactSevenRidavez = kTrue;
                     g.settings.twoNaturalsAlways = kTrue;
                 },
                 {{1751, 1341, 1331, 1330, 1321, 1310}, {441, 440, 431, 420, 411}},
                 {421, 410, 1760, 1750, 1745, 541, 711, 1031, 921, 1241, 820, 1140},
                 {430, 1726}},
        // A first meld of 90 from a frozen pile of three: every planned meld but one of its
        // four queens, not the plan's last meld whole.
        PileTurn{"FirstMeldReachedByLeavingOutASpareQueen",
                 4,
                 [](GameState& g, int team) {
                     g.scoreTable(1, team) = 1500;
                     g.teams.firstMeldTarget[team] = 90;
                 },
                 {},
                 {1241, 821, 730, 640, 1211, 1240, 621, 720, 831, 1031, 641},
                 {1220, 721, 810}},
        // A first meld of 120 that needs every wild card: a six of the upcard's four stays
        // in the hand rather than the wild ace the plan lays off last.
        PileTurn{"FirstMeldReachedByKeepingASpareSixNotTheWild",
                 4,
                 [](GameState& g, int team) {
                     g.scoreTable(1, team) = 3000;
                     g.teams.firstMeldTarget[team] = 120;
                 },
                 {},
                 {1241, 621, 1725, 1321, 631, 730, 1726, 611, 441, 1340, 731},
                 {641, 740, 1210, 1715}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ridavez::sim
