// A computer seat's turn from its planning on, as the engine plays it.

#include <gtest/gtest.h>

#include "computer/plan_adjustments.h"
#include "engine/computer_turn.h"
#include "engine/expert_going_out.h"
#include "rules_fixture.h"

namespace ridavez {
namespace {

using testing::addMeld;
using testing::giveHand;
using testing::RulesTest;

constexpr CardCode kJoker = 1750;

class ComputerTurnTest : public RulesTest {
  protected:
    void SetUp() override { layOut(); }

    int meldsOfTeam(int team) const {
        int melds = 0;
        for (int meld = 1; meld <= g.meldCount; ++meld) {
            if (meldBelongsTo(g.meldRecords[meld], team)) ++melds;
        }
        return melds;
    }
};

// Seat 1 took the pile for its first meld of 90 (the upcard's three kings, 30, are on the
// table). The buried aces do not count towards it, so the plan is rebuilt from the pile
// plan's queens and joker (70); the fives and the aces are melded in the same turn all the
// same, once the first meld stands.
TEST_F(ComputerTurnTest, AfterTakingThePileTheHandsOtherMeldsDoNotWaitATurn) {
    const int seat = 1;
    const int team = teamOf(seat);
    g.currentPlayer = seat;
    g.settings.pileCountsForFirstMeld = 0;
    g.teams.firstMeldTarget = {90, 90};
    addMeld(g, team, {1311, 1321, 1331}, g.layout.meldArea[team].left + 600);
    giveHand(g, seat, {0, 0, 0, 1211, 1241, kJoker, 511, 521, 531, 111, 121, 131, 941, 1141});
    TurnPlanContext context;
    context.upcardSlot = 1;
    context.buriedSlots = {10, 11, 12};
    context.makingFirstMeld = true;

    planMeldAndDiscard(g, port, seat, context, "040506");

    EXPECT_GE(meldsOfTeam(team), 4) << "the kings, the queens, the fives and the aces";
    EXPECT_LE(handCount(g, seat), 1);
}

// Seat 2 took a pile of 55 cards for its first meld of 90, under the exact-seven rule with
// the buried cards not counting. Its pile plan, the upcard's kings with the joker and the
// deuce, made 100, but the kings that came from under the upcard leave the deuce no room
// by the fit the seat lays wild cards with, so only 80 went down. The first meld is still
// finished in the turn.
TEST_F(ComputerTurnTest, FirstMeldAfterTakingThePileReachesItsTargetUnderTheExactSevenRule) {
    layOut(4, 5);
    const int seat = 2;
    const int team = teamOf(seat);
    g.currentPlayer = seat;
    g.settings.twoNaturalsAlways = kTrue;
    g.settings.exactSevenRidavez = kTrue;
    g.settings.ridavezsToGoOut = 1;
    g.settings.pileCountsForFirstMeld = 0;
    g.teams.firstMeldTarget = {120, 90};
    g.deck.stockCount = 31;
    g.deck.discardTop = g.deck.deckSize + 1;
    giveHand(g, 1, {1725, 120, 430, 1751, 0, 1716});
    giveHand(g, 3, {0, 720, 731, 721, 1130, 741});
    giveHand(g, 4, {631, 1736, 1310, 1726, 0, 1760});
    addMeld(g, team, {1321, 1331, 1340, kJoker}, g.layout.meldArea[team].left + 600);
    giveHand(g, seat,
             {0,    0,    0,    0,   1745, 1715, 1120, 320, 1341, 710, 520,  1041, 830, 530, 541,
              910,  831,  1131, 621, 411,  820,  1011, 641, 940,  410, 911,  131,  130, 521, 840,
              941,  1110, 1010, 311, 711,  1031, 310,  141, 1230, 531, 1040, 1021, 920, 540, 511,
              1111, 1121, 1030, 740, 630,  1320, 1231, 420, 440,  841, 1311, 610,  321, 810});
    TurnPlanContext context;
    context.upcardSlot = 1;
    for (int slot = 6; slot <= 59; ++slot)
        context.buriedSlots.push_back(slot);
    context.makingFirstMeld = true;

    planMeldAndDiscard(g, port, seat, context, "0305");

    EXPECT_GE(teamMeldPoints(g, seat), 90);
}

// Seat 1 holds the kings' ridavez, ten sixes and fives to meld, a ten for the partnership's
// tens and an ace to discard: its planner goes out. Seat 3, its partner, holds a queen for
// the six queens.
class GoingOutPlanTurn : public ComputerTurnTest {
  protected:
    static constexpr int kSeat = 1;

    void SetUp() override {
        ComputerTurnTest::SetUp();
        g.currentPlayer = kSeat;
        g.teams.firstMeldTarget = {50, 50};
        g.teams.teamHasMelded[team] = 1;
        setPiles(std::vector<CardCode>(40, 951), {441});
        const int left = g.layout.meldArea[team].left;
        addMeld(g, team, {1311, 1321, 1331, 1341, 1312, 1322, 1332}, left + 600);
        addMeld(g, team, {1211, 1221, 1231, 1241, 1212, 1222}, left + 1200);
        addMeld(g, team, {1011, 1021, 1031}, left + 1800);
        teamRidavezStatus(g, kSeat);
        giveHand(g, kSeat, {611, 621, 631, 511, 521, 531, 1041, 111});
        giveHand(g, 2, {711, 721});
        giveHand(g, 3, {1242, 722, 822, 922, 432});
        giveHand(g, 4, {712, 732});
    }

    void playTurn() { planMeldAndDiscard(g, port, kSeat, TurnPlanContext{}, ""); }

    // Both partnerships close to the winning score, the opponents with a ridavez of jacks:
    // going out now wins the game.
    void bringBothNearTheWinningScore() {
        addMeld(g, 1 - team, {1111, 1121, 1131, 1141, 1112, 1122, 1132},
                g.layout.meldArea[1 - team].left + 600);
        g.scoreTable(1, team) = g.scoreTable(1, 1 - team) = g.settings.winningScore - 100;
    }

    const int team = teamOf(kSeat);
};

// The partner can still finish the queens and says No. The seat plays on without going
// out: it melds what keeps a card in its hand.
TEST_F(GoingOutPlanTurn, APartnersNoLeavesTheMeldsThatKeepACard) {
    playTurn();
    EXPECT_EQ(g.turn.goOutPermission, kPermissionRefused);
    EXPECT_EQ(meldsOfTeam(team), 5) << "the sixes and the fives";
    EXPECT_GE(handCount(g, kSeat), 1);
}

// Under mustAskPartner a card laid before asking bars going out for the turn: the plan
// gives back what it needs to keep a card, and the rest goes down.
TEST_F(GoingOutPlanTurn, ABarredTurnStillMeldsWhatKeepsACard) {
    g.settings.mustAskPartner = kTrue;
    g.turn.goOutBarredThisTurn = kTrue;
    playTurn();
    EXPECT_EQ(meldsOfTeam(team), 5) << "the sixes and the fives";
    EXPECT_GE(handCount(g, kSeat), 1);
}

// With the stockpile empty the check lets the seat play on without asking; it asks its
// computer partner before it melds, and goes out with its leave.
TEST_F(GoingOutPlanTurn, WithTheStockpileEmptyTheComputerPartnerIsAskedBeforeGoingOut) {
    g.settings.mustAskPartner = kTrue;
    setPiles({}, {441});
    playTurn();
    EXPECT_EQ(handCount(g, kSeat), 0);
    EXPECT_EQ(g.turn.partnerGrantedGoOut, kTrue);
}

// The Expert plays seat 1's partnership under mustAskPartner: its partner's leave is asked
// only when the seat goes out with it, and a leave asked for is used (or refused, with the
// refusal's marks on the table). Where going out wins the game before the opponents can, it
// goes out; where the partner can still finish the queens' ridavez, nothing pressing, it
// plays on.
TEST_F(GoingOutPlanTurn, AnExpertSeatAsksItsPartnerOnlyWhenItGoesOut) {
    g.settings.mustAskPartner = kTrue;
    for (const int seat : {1, 3})
        g.expert.seats[static_cast<size_t>(seat)] = true;
    g.expert.budgetMs = 5;
    const GameState table = g;
    for (const bool winsTheGame : {false, true}) {
        g = table;
        if (winsTheGame) bringBothNearTheWinningScore();
        const GameState start = g;
        for (std::uint64_t seed = 1; seed <= 4; ++seed) {
            g = start;
            g.expert.seed = seed;
            // What "Ask the Expert" would be told, on a copy of the table.
            GameState copy = g;
            const ExpertGoingOutView view = expertGoingOutView(copy, port, kSeat);
            EXPECT_TRUE(view.planGoesOut);
            EXPECT_EQ(view.goesOut, winsTheGame) << "seed " << seed;
            EXPECT_EQ(view.asksPartner, winsTheGame) << "seed " << seed;
            port.clearMessages();
            playTurn();
            const bool out = handCount(g, kSeat) == 0;
            const bool refused = g.teams.refusedPlayer[static_cast<size_t>(team)] == kSeat;
            EXPECT_EQ(out, winsTheGame) << "seed " << seed;
            EXPECT_EQ(g.turn.partnerGrantedGoOut == kTrue, out) << "seed " << seed;
            EXPECT_FALSE(refused) << "seed " << seed;
            if (!out) {
                EXPECT_NE(g.turn.goOutPermission, kPermissionRefused) << "nobody was asked";
                EXPECT_TRUE(texts().empty()) << "seed " << seed;
            }
            EXPECT_GT(g.expert.decisions, start.expert.decisions) << "the Expert decided";
        }
    }
}

// Only seat 1 is the Expert's; its partner, of a play style, can still finish the queens
// and says No where the Expert would go out to win the game. The No stands on the table,
// though the planner counted on the leave in thought: the seat plays on, refused, with
// a card kept.
TEST_F(GoingOutPlanTurn, AnExpertSeatRefusedByItsPartnerPlaysOnRefused) {
    g.settings.mustAskPartner = kTrue;
    g.expert.seats[static_cast<size_t>(kSeat)] = true;
    g.expert.budgetMs = 5;
    bringBothNearTheWinningScore();
    const GameState start = g;
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        g = start;
        g.expert.seed = seed;
        GameState copy = g;
        ASSERT_TRUE(expertGoingOutView(copy, port, kSeat).goesOut) << "seed " << seed;
        playTurn();
        EXPECT_EQ(g.turn.goOutPermission, kPermissionRefused) << "seed " << seed;
        EXPECT_EQ(g.teams.refusedPlayer[static_cast<size_t>(team)], kSeat) << "seed " << seed;
        EXPECT_GE(handCount(g, kSeat), 1) << "seed " << seed;
    }
}

// Two players, exact sevens, two ridavezs to go out and one made (the eights). Seat 1 holds
// four wild cards and a six it drew: its planner goes out with the wild cards on the sixes
// and the nines and the six as its discard. The six it keeps for the discard must not
// count as a card the sixes still expect, or the last wild card finds no meld.
TEST_F(ComputerTurnTest, AGoingOutPlanLaysEveryWildCardWhileItsDiscardMatchesAMeld) {
    layOut(2, 19);
    const int seat = 1;
    const int team = teamOf(seat);
    g.currentPlayer = seat;
    g.settings.exactSevenRidavez = kTrue;
    g.settings.twoNaturalsAlways = kTrue;
    g.settings.ridavezsToGoOut = 2;
    g.teams.firstMeldTarget = {90, 50};
    setPiles(std::vector<CardCode>(33, 441), {1220, 1211, 1110});
    const int left = g.layout.meldArea[team].left;
    addMeld(g, team, {630, 621, 620, 611, 610}, left + 600);
    addMeld(g, team, {1750, 841, 840, 831, 830, 821, 820}, left + 1200);
    addMeld(g, team, {941, 940, 931, 930, 920}, left + 1800);
    addMeld(g, 1 - team, {741, 731, 730, 721, 720, 710}, g.layout.meldArea[1 - team].left + 600);
    teamRidavezStatus(g, seat);
    giveHand(g, 2, {1751, 911, 1716, 910, 1736});
    giveHand(g, seat, {1745, 640, 0, 0, 0, 1746, 1725, 0, 0, 0, 0, 0, 0, 0, 0, 1726});

    planMeldAndDiscard(g, port, seat, TurnPlanContext{}, "");

    EXPECT_EQ(handCount(g, seat), 0);
    for (int meld = 1; meld <= g.meldCount; ++meld)
        EXPECT_EQ(meldIsValid(g, meld, false), 1) << g.meldRecords[meld];
}

// Seat 2, the human's partner, holds kings, and the pile's upcard is a king: melding them
// all would take its last card, and it may go out only with the human's leave. The human
// says No. The seat then keeps a card: it melds the upcard in a legal meld and keeps the
// kings it can spare, or, with none to spare, leaves the pile and draws.
class HumanPartnerSaysNoToThePile : public ComputerTurnTest {
  protected:
    static constexpr int kSeat = 2;
    static constexpr CardCode kUpcard = 1331;

    void SetUp() override {
        ComputerTurnTest::SetUp();
        g.currentPlayer = kSeat;
        g.settings.mustAskPartner = kTrue;
        g.teams.firstMeldTarget = {50, 50};
        setPiles(std::vector<CardCode>(40, 441), {kUpcard});
        addMeld(g, team, {1211, 1221, 1231, 1241, 1212, 1222, 1232},
                g.layout.meldArea[team].left + 600);
        teamRidavezStatus(g, kSeat);
        giveHand(g, 1, {711, 721, 731, 741, 811});
        giveHand(g, 3, {712, 722, 732, 742, 812});
        giveHand(g, human, {911, 921, 1011, 1021, 1111});
        giveHand(g, kSeat, {});
        port.setDefaultAnswer([](const ShownMessage& box) {
            return box.buttons == MessageButtons::yesNo ? MessageAnswer::no : MessageAnswer::ok;
        });
    }

    bool upcardOnTheTable() const {
        for (int meld = 1; meld <= g.meldCount; ++meld) {
            for (const MeldEntry& entry : meldEntries(g.meldRecords[meld])) {
                if (entry.code == kUpcard) return true;
            }
        }
        return false;
    }

    const int team = teamOf(kSeat);
};

TEST_F(HumanPartnerSaysNoToThePile, TheSeatKeepsACardAndMeldsTheUpcardLegally) {
    struct Case {
        const char* name;
        std::vector<CardCode> hand;
        bool takesPile;
    };
    const std::vector<Case> cases = {
        {"two kings: no card to spare", {1311, 1321}, false},
        {"two kings and a card to discard", {1311, 1321, 941}, false},
        {"four kings: one to spare", {1311, 1321, 1341, 1312}, false},
        {"five kings: two to spare", {1311, 1321, 1341, 1312, 1322}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        for (size_t i = 0; i < c.hand.size(); ++i)
            setHandCard(g, kSeat, static_cast<int>(i) + 1, c.hand[i]);

        playComputerTurn(g, port, nullptr);

        for (int meld = 1; meld <= g.meldCount; ++meld)
            EXPECT_EQ(meldIsValid(g, meld, false), 1) << g.meldRecords[meld];
        EXPECT_GE(handCount(g, kSeat), 1);
        EXPECT_EQ(upcardOnTheTable(), c.takesPile);
        EXPECT_FALSE(handHolds(kSeat, kUpcard));
    }
}

}  // namespace
}  // namespace ridavez
