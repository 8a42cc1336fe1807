// The pile decision: the trial that takes the upcard in thought, the first-meld phases,
// the spare cards given back, the whole-pile and keeping trials, the stranding veto and
// the wild-trio refusal.

#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "computer/pile_decision.h"
#include "computer/plan_text.h"
#include "model/hands.h"
#include "model/headless_port.h"
#include "model/meld_record.h"
#include "model/table_state.h"
#include "table_difference.h"
#include "test_game.h"

namespace ridavez {
namespace {

using testing::addMeld;
using testing::giveHand;
using testing::makeGame;
using testing::tableDifference;

// Suits run from 1 to 4 and the pack is 0 unless given: c(9, 4, 1) is a nine of suit 4 from the
// other pack. Two cards of equal rank and suit need different packs, or their codes are the same.
constexpr CardCode c(int rank, int suit, int pack = 0) {
    return makeCode(rank, suit, pack);
}
constexpr CardCode kJoker = kFirstJokerBase;
constexpr CardCode kOtherJoker = kSecondJokerBase;
// A wild deuce is its own base plus the suit digit; kDeuce + 1 further down is the same deuce from
// the other pack.
constexpr CardCode kDeuce = kWildDeuceBase + kClubs * 10;
constexpr int kPlayer = 1;  // a computer seat of team 0
constexpr int kKing = kKingRank;
constexpr int kQueen = 12;
constexpr int kAce = kAceRank;

// The upcard first, then the cards below it.
void setPile(GameState& g, std::initializer_list<CardCode> cards) {
    // The pile fills the end of deckArray, with the upcard at discardTop and the bottom card at
    // deckSize: three cards lie at deckSize - 2 to deckSize. The tests below expect deckSize from
    // a trial that takes the pile and 0 from one that does not.
    g.deck.discardTop = g.deck.deckSize - static_cast<int>(cards.size()) + 1;
    int position = g.deck.discardTop;
    for (const CardCode code : cards)
        g.deck.deckArray[position++] = code;
}

// teamRidavezStatus is given a seat of the team, 1 for team 0 and 2 for the other, and is called
// after the meld is added so that it sees the new meld.
void meldForTeam(GameState& g, int team, std::initializer_list<CardCode> cards) {
    addMeld(g, team, cards);
    teamRidavezStatus(g, team == 0 ? 1 : 2);
}

// What a trial may leave changed: the going-out values and the wild card it noted.
std::string trialDifference(GameState before, const GameState& after) {
    // The snapshot comes in by value, so overwriting it does not touch the caller's. The six
    // fields copied from the later state then compare equal, and the text names any other field
    // the trial failed to put back. An empty text means there was none.
    before.turn.goOutPermission = after.turn.goOutPermission;
    before.turn.pileNeedsWild = after.turn.pileNeedsWild;
    before.turn.goOutBarredThisTurn = after.turn.goOutBarredThisTurn;
    before.turn.goOutQuestionSettled = after.turn.goOutQuestionSettled;
    before.teams.refusedPlayer = after.teams.refusedPlayer;
    before.teams.permissionsGranted = after.teams.permissionsGranted;
    return tableDifference(before, after);
}

// Four players, seat 1 to play, a long stockpile, a first meld of 50 for both teams.
GameState freshTable() {
    GameState g = makeGame(4, 11);
    g.currentPlayer = kPlayer;
    g.deck.stockCount = 40;
    g.teams.firstMeldTarget = {50, 50};
    // Seat 1 is left for the test to fill. The other seats get eight cards each, of ranks 5, 6, 7,
    // 8, 4, 5, 6 and 7, so that no opponent or partner sits with an empty hand.
    for (int seat = 2; seat <= 4; ++seat) {
        for (int slot = 1; slot <= 8; ++slot)
            setHandCard(g, seat, slot, c(4 + slot % 5, kSpades, 1));
    }
    return g;
}

// GoogleTest builds a new fixture for each test, so g starts fresh there. Tests that loop over
// cases assign freshTable() themselves.
class PileDecisionTest : public ::testing::Test {
  protected:
    void hand(std::initializer_list<CardCode> cards) { giveHand(g, kPlayer, cards); }
    void melded() { meldForTeam(g, 0, {c(9, 1), c(9, 2), c(9, 3), c(9, 4)}); }

    // Runs the trial and checks that the table was put back, then returns the result for the test
    // to judge. The plan is filled in for the caller.
    int trial(PilePlan& plan) {
        const GameState before = g;
        const int result = pickUpDiscardPile1(g, port, kPlayer, plan);
        EXPECT_EQ(trialDifference(before, g), "");
        return result;
    }

    GameState g = freshTable();
    HeadlessPort port;
};

TEST_F(PileDecisionTest, UpcardThatIsWildOrAThreeIsNeverTaken) {
    struct Case {
        const char* name;
        CardCode upcard;
        std::initializer_list<CardCode> cards;
    };
    // Each hand holds several cards of the upcard's own kind, wild cards or threes, so a refusal
    // comes from the upcard and not from a lack of matching cards.
    const Case cases[] = {
        {"joker", kJoker, {kOtherJoker, kDeuce, c(5, 1), c(6, 1), c(7, 1)}},
        {"wild deuce", kDeuce, {kDeuce + 1, kJoker, c(5, 1), c(6, 1), c(7, 1)}},
        {"black three", c(3, kSpades), {c(3, kClubs), c(3, kSpades, 1), c(3, kClubs, 1), c(5, 1)}},
        {"red three", c(3, kHearts), {c(3, kClubs), c(3, kSpades, 1), c(3, kClubs, 1), c(5, 1)}},
    };
    for (const Case& test : cases) {
        // Both states of the pile are tried, because the refusal must not depend on the pile being
        // frozen.
        for (const int frozen : {kFalse, kTrue}) {
            SCOPED_TRACE(std::string(test.name) + (frozen ? " frozen" : " open"));
            g = freshTable();
            melded();
            g.turn.pileFrozen = frozen;
            hand(test.cards);
            setPile(g, {test.upcard, c(8, 1), c(10, 2)});
            PilePlan plan;
            EXPECT_EQ(trial(plan), 0);
            EXPECT_TRUE(plan.upcardPlan.empty());
            EXPECT_EQ(decideTakePile(g, port, kPlayer, plan), 0);
        }
    }
}

TEST_F(PileDecisionTest, FrozenPileNeedsTwoNaturalCardsOfTheUpcardsRank) {
    struct Case {
        std::initializer_list<CardCode> cards;
        bool taken;
    };
    // A wild card does not stand in for the second natural card.
    const Case cases[] = {
        {{c(kKing, 1), kJoker, c(5, 1), c(6, 2), c(8, 3)}, false},
        {{c(kKing, 1), c(kKing, 2), c(5, 1), c(6, 2), c(8, 3)}, true},
    };
    for (const Case& test : cases) {
        g = freshTable();
        // With a meld down the first-meld target plays no part, which leaves the number of natural
        // kings as what separates the two cases.
        melded();
        g.turn.pileFrozen = kTrue;
        hand(test.cards);
        setPile(g, {c(kKing, 3), c(8, 1), c(10, 2)});
        PilePlan plan;
        EXPECT_EQ(decideTakePile(g, port, kPlayer, plan) != 0, test.taken);
    }
}

TEST_F(PileDecisionTest, FirstMeldIsCompletedWithAPairAndAJoker) {
    // Partnership without a meld (the pile counts as frozen), target 50.
    g.turn.pileFrozen = kTrue;
    // The kings sit in slots 1 and 2, the queens in 3 and 4 and the joker in 5. With the upcard
    // the kings give 30, short of 50, so the trial has to add the queens and the joker.
    hand({c(kKing, 1), c(kKing, 4), c(kQueen, 1), c(kQueen, 4), kJoker, c(5, 1), c(7, 4), c(9, 3)});
    setPile(g, {c(kKing, 3), c(8, 1), c(10, 2)});

    PilePlan plan;
    ASSERT_EQ(trial(plan), g.deck.deckSize);
    EXPECT_EQ(plan.upcardPlan, "090102");  // the upcard went into slot 9
    EXPECT_EQ(plan.upcardOnExistingMeld, 0);
    // The plain plans are two-digit slots run together. The meld plans add a mark: "," opens a new
    // group and ";" adds a card to an existing meld.
    EXPECT_EQ(plan.extraPlan, "030405");
    EXPECT_EQ(plan.extraMeldPlan, ",030405");
    // Three kings, two queens and the joker: 100 points, twice the target.
    EXPECT_EQ(plan.pointsGained, 30 + 20 + 50);

    // A new plan, so that the texts checked here come from decideTakePile and not from the trial
    // above.
    PilePlan decided;
    EXPECT_EQ(decideTakePile(g, port, kPlayer, decided), g.deck.deckSize);
    EXPECT_EQ(decided.upcardMeldPlan, ",090102");
    EXPECT_EQ(decided.extraMeldPlan, ",030405");
}

TEST_F(PileDecisionTest, FirstMeldShortOfTheTargetDraws) {
    g.turn.pileFrozen = kTrue;
    hand({c(kKing, 1), c(kKing, 4), c(5, 1), c(7, 4), c(9, 3)});
    setPile(g, {c(kKing, 3), c(8, 1)});
    // The three kings give 30 of the 50, and with this setting off the cards below the upcard
    // cannot make up the other 20.
    g.settings.pileCountsForFirstMeld = 0;
    PilePlan plan;
    EXPECT_EQ(trial(plan), 0);
    EXPECT_EQ(decideTakePile(g, port, kPlayer, plan), 0);
    EXPECT_EQ(pilePlannerVerdict(g, port, kPlayer, plan), PileTakeVerdict::firstMeldShort);
}

TEST_F(PileDecisionTest, BuriedCardsCountOnlyWhenThePileCountsForTheFirstMeld) {
    // The upcard's kings give 30 of the 90 needed; the aces and queens in the pile the rest.
    g.teams.firstMeldTarget = {90, 90};
    g.turn.pileFrozen = kTrue;
    hand({c(kKing, 1), c(kKing, 4), c(5, 1), c(7, 4), c(9, 3)});
    setPile(g, {c(kKing, 3), c(kAce, 1), c(kAce, 2), c(kAce, 3), c(kQueen, 1), c(kQueen, 2),
                c(kQueen, 3)});
    for (const int counts : {1, 0}) {
        SCOPED_TRACE(counts);
        g.settings.pileCountsForFirstMeld = counts;
        PilePlan plan;
        const int result = trial(plan);
        if (counts == 0) {
            EXPECT_EQ(result, 0);
            continue;
        }
        ASSERT_EQ(result, g.deck.deckSize);
        EXPECT_EQ(plan.upcardPlan, "060102");  // the upcard went into slot 6
        EXPECT_EQ(plan.pointsGained, 30 + 60);
        EXPECT_EQ(pilePlannerVerdict(g, port, kPlayer, plan), PileTakeVerdict::allowed);
    }
}

TEST_F(PileDecisionTest, WildCardNoMeldTakesLeavesTheFirstMeldShortWithoutTheWholePile) {
    // Seven kings fill a meld under the exact-seven rule; the joker has nowhere to go, so
    // the trial stops at 70 of the 120 needed and the buried aces are never counted.
    g.settings.exactSevenRidavez = kTrue;
    g.teams.firstMeldTarget = {120, 120};
    g.turn.pileFrozen = kTrue;
    hand({c(kKing, 1), c(kKing, 2), c(kKing, 4), c(kKing, 1, 1), c(kKing, 2, 1), c(kKing, 4, 1),
          kJoker, c(5, 1), c(7, 4), c(9, 3)});
    setPile(g, {c(kKing, 3), c(kAce, 1), c(kAce, 2), c(kAce, 3)});
    PilePlan plan;
    // The trial returns deckSize with 70 points of 120, so a result other than 0 is not yet a
    // decision to take the pile. decideTakePile and the verdict still turn it down as short.
    ASSERT_EQ(trial(plan), g.deck.deckSize);
    EXPECT_EQ(plan.pointsGained, 70);
    EXPECT_EQ(decideTakePile(g, port, kPlayer, plan), 0);
    EXPECT_EQ(pilePlannerVerdict(g, port, kPlayer, plan), PileTakeVerdict::firstMeldShort);
}

TEST_F(PileDecisionTest, PileTakenForItsBuriedCardsMeldsItsUpcard) {
    // The hand's sixes and the upcard give 20 of the 75 needed; the buried eights and nines
    // make the rest, and the fives and eights would reach it too before the sixes' turn
    // comes among the first-meld phases.
    g.teams.firstMeldTarget = {75, 75};
    g.turn.pileFrozen = kTrue;
    hand({c(6, 1), c(6, 2), c(6, 4), c(4, 1), c(7, 2), c(kKing, 2)});
    setPile(g, {c(6, 3), c(8, 1), c(8, 2), c(8, 3), c(9, 1), c(9, 2), c(9, 3), c(5, 1), c(5, 2),
                c(5, 3), c(10, 1)});
    const int upcardSlot = 7;
    PilePlan plan;
    ASSERT_EQ(trial(plan), g.deck.deckSize);
    EXPECT_EQ(plan.upcardPlan, "07010203");
    EXPECT_EQ(plan.upcardMeldPlan, ",07010203");
    EXPECT_GE(plan.pointsGained, 75);
    PilePlan decided;
    ASSERT_EQ(decideTakePile(g, port, kPlayer, decided), g.deck.deckSize);
    EXPECT_TRUE(planHoldsSlot(decided.upcardMeldPlan + decided.extraMeldPlan, upcardSlot))
        << decided.upcardMeldPlan << decided.extraMeldPlan;
}

TEST_F(PileDecisionTest, PlanThatStrandsThePlayerGivesBackItsLowestSpare) {
    // Four kings (with the upcard) and four sevens reach 80; the seat would keep one card,
    // so the fourth seven (worth 5, below the fourth king's 10) goes back into the hand.
    g.turn.pileFrozen = kTrue;
    hand({c(kKing, 1), c(kKing, 2), c(kKing, 4), c(7, 1), c(7, 2), c(7, 3), c(7, 4)});
    setPile(g, {c(kKing, 3), c(9, 1)});
    PilePlan plan;
    ASSERT_EQ(trial(plan), g.deck.deckSize);
    EXPECT_EQ(plan.upcardPlan, "08010203");
    EXPECT_EQ(plan.extraPlan, "040506");
    EXPECT_EQ(plan.extraMeldPlan, ",040506");
    // Four kings at 10 and three sevens at 5 make 55, still over the target of 50, so the seven in
    // slot 7 can stay in the hand without spoiling the first meld.
    EXPECT_EQ(plan.pointsGained, 40 + 15);
    EXPECT_EQ(decideTakePile(g, port, kPlayer, plan), g.deck.deckSize);
}

TEST_F(PileDecisionTest, PlanThatStrandsThePlayerWithoutSpareIsNotTaken) {
    melded();
    g.turn.pileFrozen = kTrue;
    // Two kings and a pile of one card: 2 + 1 - 3 leaves nothing in the hand, and a meld of three
    // has no fourth card to give back.
    hand({c(kKing, 1), c(kKing, 2)});
    setPile(g, {c(kKing, 3)});
    PilePlan plan;
    // Starts as the opposite of what is expected, so the check below proves that the trial wrote
    // it. The other calls leave this last argument out.
    PileTrialOutcome outcome = PileTrialOutcome::taken;
    EXPECT_EQ(pickUpDiscardPile1(g, port, kPlayer, plan, &outcome), 0);
    EXPECT_EQ(outcome, PileTrialOutcome::strandsPlayer);
    EXPECT_EQ(decideTakePile(g, port, kPlayer, plan), 0);
}

TEST_F(PileDecisionTest, MeldedPartnershipTakesAPileItCanMeldUnlessOnlyAWildTrioMeldsIt) {
    struct Case {
        const char* name;
        std::initializer_list<CardCode> cards;
        int stock;
        bool taken;
    };
    // A king with a joker is refused while 40 cards are in stock and taken once the stockpile is
    // empty. In the last row the hand has no king at all, and the joker cannot replace both
    // partners.
    const Case cases[] = {
        {"upcard onto the partnership's meld", {c(9, 1, 1), c(5, 1), c(6, 2), c(8, 3)}, 40, true},
        {"natural pair", {c(kKing, 1), c(kKing, 2), c(5, 1), c(6, 2), c(8, 3)}, 40, true},
        {"one natural and a joker", {c(kKing, 1), kJoker, c(5, 1), c(6, 2), c(8, 3)}, 40, false},
        {"one natural and a joker, empty stockpile",
         {c(kKing, 1), kJoker, c(5, 1), c(6, 2)},
         0,
         true},
        {"nothing of the rank", {c(kQueen, 1), kJoker, c(5, 1), c(6, 2), c(8, 3)}, 40, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        g = freshTable();
        melded();
        hand(test.cards);
        g.deck.stockCount = test.stock;
        // The first card of a row chooses the upcard: a nine there brings a nine from the pile,
        // anything else a king. A new row needs at least one card, since begin() is dereferenced.
        const bool ontoNines = rankOf(*test.cards.begin()) == 9;
        setPile(g, {ontoNines ? c(9, 4, 1) : c(kKing, 3), c(8, 1), c(10, 2)});
        PilePlan plan;
        EXPECT_EQ(decideTakePile(g, port, kPlayer, plan) != 0, test.taken);
        if (ontoNines) {
            // Four cards in the hand put the upcard in slot 5, from where it joins the nines.
            EXPECT_EQ(plan.upcardMeldPlan, ";05");
        }
    }
}

TEST_F(PileDecisionTest, PairWithAWildCardNotesTheWildCard) {
    melded();
    hand({c(kKing, 1), c(5, 1), kDeuce, kJoker, c(8, 3)});
    setPile(g, {c(kKing, 3), c(8, 1)});
    PilePlan plan;
    // The trial itself accepts a king with a wild card. The refusal seen in the test above, with
    // the stockpile full, belongs to decideTakePile.
    ASSERT_EQ(trial(plan), g.deck.deckSize);
    EXPECT_EQ(plan.upcardPlan, "010604");  // the joker before the deuce
    // This is the slot of the joker, not a count. It stays set after the trial, which is why
    // trialDifference lets this field differ.
    EXPECT_EQ(g.turn.pileNeedsWild, 4);
}

TEST_F(PileDecisionTest, KeepingTrialsPassTheirGateAndPutTheKeptCardsBack) {
    hand({c(kKing, 1), c(kKing, 2), c(5, 1), c(6, 2)});
    setPile(g, {c(kKing, 3), c(8, 1), c(10, 2), c(4, 4)});
    g.turn.pileFrozen = kTrue;
    g.settings.pileCountsForFirstMeld = 0;
    // The partnership has no meld, but a target of 0 is met by any plan, so both trials can pass
    // at first.
    g.teams.firstMeldTarget = {0, 0};
    PilePlan plan;
    // One snapshot covers both calls, so the comparison below also shows that the first kept card
    // was gone before the second call.
    const GameState before = g;
    EXPECT_EQ(tryKeepingOneCard(g, port, kPlayer, plan), kTrue);
    EXPECT_EQ(plan.upcardPlan, "060102");  // the kept card took slot 5
    EXPECT_EQ(tryKeepingTwoCards(g, port, kPlayer, plan), kTrue);
    // Two kept cards fill slots 5 and 6 behind the four in the hand and push the upcard to slot 7,
    // one further than with a single kept card.
    EXPECT_EQ(plan.upcardPlan, "070102");
    EXPECT_EQ(trialDifference(before, g), "");

    g.settings.pileCountsForFirstMeld = 1;
    EXPECT_EQ(tryKeepingOneCard(g, port, kPlayer, plan), kFalse);
    g.settings.pileCountsForFirstMeld = 0;
    g.teams.firstMeldTarget = {120, 120};  // the hand and the upcard hold 60
    EXPECT_EQ(tryKeepingTwoCards(g, port, kPlayer, plan), kFalse);
    // Once a meld is down the same call passes with the target still at 120: the point check
    // applies to a first meld.
    melded();
    EXPECT_EQ(tryKeepingTwoCards(g, port, kPlayer, plan), kTrue);
}

TEST(StrandingVeto, VetoesAPlanThatLeavesOneCardPerMemberWithoutTheRidavezs) {
    struct Case {
        const char* name;
        int players;
        int mode;
        std::string plan;
        int handCards;
        int pileCards;
        int status;
        int drawTwo;
        int expected;
    };
    // The first row has 3 + 2 cards and lays 3, leaving 2: vetoed. With five in the hand 4 stay,
    // and the plan stands. Meld plans ignore the pile: 6 - 4 leaves 2 despite nine cards there.
    // Counting the empty plan as one card brings 3 down to 2 as well.
    const Case cases[] = {
        {"pile plan, alone", 2, kVetoPilePlan, "010203", 3, 2, 1, 0, 0},
        {"pile plan, ridavez made", 2, kVetoPilePlan, "010203", 3, 2, 21, 0, 1},
        {"pile plan, draw two", 2, kVetoPilePlan, "010203", 3, 2, 1, 1, 1},
        {"pile plan, cards to spare", 2, kVetoPilePlan, "010203", 5, 2, 1, 0, 1},
        {"meld plan before the discard", 2, kVetoBeforeDiscard, ",010203;04", 6, 9, 1, 0, 0},
        {"meld plan after the discard", 2, kVetoAfterDiscard, ";01", 1, 9, 1, 0, 0},
        {"empty plan counts as one card", 2, kVetoBeforeDiscard, "", 3, 9, 1, 0, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        GameState g = makeGame(test.players, 11);
        g.deck.stockCount = 30;
        g.deck.discardTop = g.deck.deckSize - test.pileCards + 1;
        for (int slot = 1; slot <= test.handCards; ++slot)
            setHandCard(g, kPlayer, slot, c(5, 1));
        g.teams.teamMeldStatus[0] = test.status;
        g.settings.drawTwo = test.drawTwo;
        // The result goes in and comes out through the same variable: a veto turns the 1 into 0,
        // otherwise it is left alone.
        int result = 1;
        strandingVeto(g, kPlayer, test.plan, result, test.mode);
        EXPECT_EQ(result, test.expected);
    }
    GameState g = makeGame(2, 11);
    // A plan already refused with 0 stays refused; the veto does not turn it into a yes.
    int refused = 0;
    strandingVeto(g, kPlayer, "", refused, kVetoBeforeDiscard);
    EXPECT_EQ(refused, 0);
}

TEST_F(PileDecisionTest, VerdictTellsAnUnmeldableUpcardFromAShortFirstMeld) {
    g.turn.pileFrozen = kTrue;
    hand({c(kKing, 1), c(kQueen, 1), c(5, 1), c(6, 2)});
    setPile(g, {c(kKing, 3), c(8, 1)});
    PilePlan plan;
    // One king cannot meld the upcard from a frozen pile, and that is reported ahead of the first
    // meld being short. Opening the pile and adding a meld of nines does not help, while a second
    // king does.
    EXPECT_EQ(pilePlannerVerdict(g, port, kPlayer, plan), PileTakeVerdict::cannotMeldUpcard);
    g.turn.pileFrozen = kFalse;
    melded();
    EXPECT_EQ(pilePlannerVerdict(g, port, kPlayer, plan), PileTakeVerdict::cannotMeldUpcard);
    hand({c(kKing, 1), c(kKing, 2), c(5, 1), c(6, 2)});
    EXPECT_EQ(pilePlannerVerdict(g, port, kPlayer, plan), PileTakeVerdict::allowed);
}

TEST_F(PileDecisionTest, FrozenPileMeldsTheNaturalPairAfterTheUpcardFillsTheMeld) {
    // The partnership's kings hold five cards: the upcard and one king from the hand make
    // it seven. Under the exact-seven rule the kings left over make a meld of their own
    // when there are three of them, or two with a wild card. A pile that needed a natural
    // pair is taken only when the upcard and two kings from the hand are melded, so one
    // king left over leaves the pile.
    constexpr CardCode k1 = c(kKing, 1, 1);
    constexpr CardCode k2 = c(kKing, 2, 1);
    constexpr CardCode k3 = c(kKing, 3, 1);
    constexpr CardCode k4 = c(kKing, 4, 1);
    struct Case {
        const char* name;
        int exactSeven;
        std::initializer_list<CardCode> cards;
        bool taken;
        const char* upcardPlan;
        const char* upcardMeldPlan;
    };
    const Case cases[] = {
        {"one left over, no wild card", kTrue, {k1, k2, c(5, 1), c(6, 2), c(8, 3)}, false, "", ""},
        {"one left over", kTrue, {k1, k2, kDeuce, c(6, 2), c(8, 3)}, false, "", ""},
        {"two left over, no wild card", kTrue, {k1, k2, k3, c(6, 2), c(8, 3)}, false, "", ""},
        {"two left over",
         kTrue,
         {k1, k2, k3, kDeuce, c(6, 2), c(8, 3)},
         true,
         "0701020304",
         ",020304;07;01"},
        {"three left over",
         kTrue,
         {k1, k2, k3, k4, c(5, 1), c(6, 2), c(8, 3)},
         true,
         "0801020304",
         ",020304;08;01"},
        {"no seven limit",
         kFalse,
         {k1, k2, k3, c(5, 1), c(6, 2), c(8, 3)},
         true,
         "07010203",
         ";07;01;02;03"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        g = freshTable();
        g.settings.exactSevenRidavez = test.exactSeven;
        meldForTeam(g, 0, {kJoker, kOtherJoker, c(kKing, 1), c(kKing, 2), c(kKing, 3)});
        g.turn.pileFrozen = kTrue;
        hand(test.cards);
        setPile(g, {c(kKing, 4), c(8, 1), c(10, 2)});
        PilePlan plan;
        EXPECT_EQ(trial(plan), test.taken ? g.deck.deckSize : 0);
        EXPECT_EQ(plan.upcardPlan, test.upcardPlan);
        EXPECT_EQ(plan.upcardMeldPlan, test.upcardMeldPlan);
    }
}

}  // namespace
}  // namespace ridavez
