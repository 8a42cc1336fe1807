// The simulator's checks on taking the pile and on the first meld: each fires on the fault
// it is there for and stays quiet on play the rules allow.

#include <gtest/gtest.h>

#include <string>

#include "model/hands.h"
#include "model/table_state.h"
#include "pile_take_checks.h"
#include "test_game.h"

namespace ridavez::sim {
namespace {

using testing::addMeld;
using testing::giveHand;
using testing::makeGame;

constexpr int kSeat = 1;  // a computer seat of partnership 0
constexpr CardCode kUpcard = 640;
constexpr CardCode kSixes[] = {610, 620, 630};

// Seat 1's turn begins with a pile of the six of hearts on a king.
GameState turnWithPile() {
    GameState g = makeGame(4, 11);
    g.currentPlayer = kSeat;
    g.teams.firstMeldTarget = {50, 50};
    g.deck.discardTop = g.deck.deckSize - 1;
    g.deck.deckArray[g.deck.discardTop] = kUpcard;
    g.deck.deckArray[g.deck.deckSize] = 1310;
    return g;
}

void takePile(GameState& g, PileTakeChecks& checks) {
    giveHand(g, kSeat, {kSixes[0], kSixes[1], kSixes[2], kUpcard, 1310, 1120, 1220});
    g.deck.discardTop = g.deck.deckSize + 1;
    checks.afterMove(g);
}

TEST(PileTakeChecks, UpcardOfATakenPileIsMelded) {
    struct Case {
        const char* name;
        bool upcardMelded;
        bool broken;
    };
    const Case cases[] = {
        {"upcard melded with the sixes", true, false},
        {"sixes melded, upcard kept", false, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        GameState g = turnWithPile();
        g.turn.pileFrozen = kFalse;
        PileTakeChecks checks;
        checks.turnStarted(g);
        takePile(g, checks);
        if (test.upcardMelded) {
            addMeld(g, 0, {kUpcard, kSixes[0], kSixes[1], kSixes[2], 1310, 1120, 1220});
        } else {
            addMeld(g, 0, {kSixes[0], kSixes[1], kSixes[2], 1310, 1120, 1220});
        }
        const std::string problem = checks.turnEnded(g);
        EXPECT_EQ(problem.find("did not meld its upcard") != std::string::npos, test.broken)
            << problem;
    }
}

TEST(PileTakeChecks, PileThatNeededANaturalPairHasThePairMelded) {
    struct Case {
        const char* name;
        int sixesFromHand;
        bool broken;
    };
    const Case cases[] = {{"upcard and two sixes", 2, false}, {"upcard and one six", 1, true}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        GameState g = turnWithPile();
        g.turn.pileFrozen = kTrue;
        g.teams.firstMeldTarget = {0, 0};
        addMeld(g, 0, {kSixes[2], 1750, 1760});
        PileTakeChecks checks;
        checks.turnStarted(g);
        takePile(g, checks);
        // The six already on the table does not count as one from the hand.
        addMeld(g, 0, {kUpcard, kSixes[0], test.sixesFromHand == 2 ? kSixes[1] : 1705});
        const std::string problem = checks.turnEnded(g);
        EXPECT_EQ(problem.find("natural pair") != std::string::npos, test.broken) << problem;
    }
}

TEST(PileTakeChecks, FirstMeldReachesItsTarget) {
    struct Case {
        const char* name;
        int target;
        bool broken;
    };
    // The kings, queens and jacks on the table make 90.
    const Case cases[] = {{"target reached", 90, false}, {"target missed", 120, true}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        GameState g = turnWithPile();
        g.teams.firstMeldTarget = {test.target, test.target};
        PileTakeChecks checks;
        checks.turnStarted(g);
        addMeld(g, 0, {1310, 1320, 1330});
        addMeld(g, 0, {1210, 1220, 1230});
        addMeld(g, 0, {1110, 1120, 1130});
        const std::string problem = checks.turnEnded(g);
        EXPECT_EQ(problem.find("first meld") != std::string::npos, test.broken) << problem;
    }
}

TEST(PileTakeChecks, HumanTurnsAreNotChecked) {
    GameState g = turnWithPile();
    g.currentPlayer = g.playerCount;
    g.teams.firstMeldTarget = {120, 120};
    PileTakeChecks checks;
    checks.turnStarted(g);
    addMeld(g, 1, {1310, 1320, 1330});
    EXPECT_EQ(checks.turnEnded(g), "");
}

}  // namespace
}  // namespace ridavez::sim
