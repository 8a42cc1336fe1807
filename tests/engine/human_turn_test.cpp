/*
 * Plays a human turn that opens with a red three replaced by the last card of the stockpile, and
 * checks whether a move is left or the hand ends. As nobody makes the picks, the pump notes the
 * first phase in which the turn waits and asks to quit. A case therefore ends either with a noted
 * phase or with the turn's own outcome.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/human_turn.h"
#include "engine/polling.h"
#include "rules_fixture.h"

namespace ridavez {
namespace {

using testing::giveHand;
using testing::RulesTest;

constexpr CardCode kThreeOfHearts = 341;
constexpr CardCode kThreeOfDiamonds = 330;
constexpr CardCode kKingOfHearts = 1340;
constexpr CardCode kKingOfDiamonds = 1330;
constexpr CardCode kKingOfClubs = 1320;
constexpr CardCode kNineOfClubs = 920;
constexpr CardCode kFiveOfSpades = 510;
constexpr CardCode kSevenOfSpades = 710;

const std::string kCannotPickUpEnd =
    "This is the end\r\n  of the game, as\r\n    you cannot pick up\r\n    the Discard pile";

// The human's dealt red three is replaced by the stockpile's only card.
struct LastCardReplacement {
    const char* name;
    CardCode lastStockCard;
    CardCode secondKing;  // 0: the human holds one king, too few for the frozen pile
    bool meldOut;
    std::optional<int> firstWait;  // the phase the turn waits in; none: the hand ends first
};

void PrintTo(const LastCardReplacement& c, std::ostream* out) {
    *out << c.name;
}

class HumanTurnLastCardReplacement : public RulesTest,
                                     public ::testing::WithParamInterface<LastCardReplacement> {
  protected:
    // Plays the human's turn up to its first wait for a pick, where the test leaves it.
    std::optional<TurnOutcome> playUntilFirstWait() {
        // The pump runs again and again while the turn waits. It does nothing outside a wait or
        // once a phase is noted, so the first phase is the one kept.
        port.setOnPump([this] {
            if (g.turn.humanTurnPhase == kHumanNotWaiting || waitedIn) return;
            waitedIn = g.turn.humanTurnPhase;
            g.input.quitRequested = true;
        });
        try {
            // Returns a value only if the turn ends by itself. The quit asked for above surfaces
            // as ProgramQuit and becomes an empty result.
            return playHumanTurn(g, port, nullptr);
        } catch (const ProgramQuit&) {
            return std::nullopt;
        }
    }

    // Stays empty when the turn never came to wait.
    std::optional<int> waitedIn;
};

TEST_P(HumanTurnLastCardReplacement, LeavesTheHumanAMoveOrEndsTheHand) {
    const LastCardReplacement& c = GetParam();
    layOut();
    g.currentPlayer = human;
    g.scoreTable(1, teamOf(human)) = -100;  // no first-meld minimum
    g.teams.firstMeldTarget[teamOf(human)] = 0;
    g.settings.red3LastCardMeldOut = c.meldOut ? kTrue : kFalse;
    // Both hands hold four cards with the red three first; they differ in whether a second king
    // goes with the first.
    if (c.secondKing != 0) {
        giveHand(g, human, {kThreeOfDiamonds, kKingOfHearts, c.secondKing, kFiveOfSpades});
    } else {
        giveHand(g, human, {kThreeOfDiamonds, kKingOfHearts, kFiveOfSpades, kSevenOfSpades});
    }
    // The replacement takes the only stock card, which leaves the king of clubs on the discard
    // pile as the one card within reach.
    setPiles({c.lastStockCard}, {kKingOfClubs, kNineOfClubs});

    const std::optional<TurnOutcome> outcome = playUntilFirstWait();

    EXPECT_EQ(g.deck.stockCount, 0);
    // Compares optionals, so an expected empty value also fails if the turn did wait somewhere.
    EXPECT_EQ(waitedIn, c.firstWait);
    if (!c.firstWait) {
        ASSERT_TRUE(outcome.has_value());
        EXPECT_EQ(*outcome, TurnOutcome::handEnds);
        const std::vector<std::string> shown = texts();
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back(), kCannotPickUpEnd);
    }
}

// The first hand gets a nine and holds one king against the king on the pile, so no move is left.
// The second has two kings and waits in the draw phase. In the third the replacement is itself a
// red three, and with the meld-out setting on, the turn waits in the melding phase.
INSTANTIATE_TEST_SUITE_P(
    RulesTest, HumanTurnLastCardReplacement,
    ::testing::Values(LastCardReplacement{"FrozenPileOutOfReachEndsTheHand", kNineOfClubs, 0, false,
                                          std::nullopt},
                      LastCardReplacement{"APairForTheUpcardMustTakeThePile", kNineOfClubs,
                                          kKingOfDiamonds, false, kHumanDrawPhase},
                      LastCardReplacement{"ARedThreeUnderMeldOutGoesStraightToMelding",
                                          kThreeOfHearts, 0, true, kHumanMeldPhase}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ridavez
