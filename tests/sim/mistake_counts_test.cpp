// The simulator's counts of mistakes, on small made-up tables where the right count is
// known: each count fires on the play it names and stays quiet on the plays next to it.

#include <gtest/gtest.h>

#include <vector>

#include "mistake_counts.h"
#include "rules_fixture.h"

namespace ridavez::sim {
namespace {

using testing::addMeld;
using testing::giveHand;

// Seats 1 and 3 are partnership 0, seats 2 and 4 partnership 1: seat 2 plays after seat 1.
constexpr int kDiscarder = 1;
// The fixture passes the turn straight from seat 1 to seat 2, so the taker is always an opponent
// of the discarder.
constexpr int kTaker = 2;
constexpr int kDiscarderTeam = 0;
constexpr int kTakerTeam = 1;

// The hundreds of a code give the rank, so 611 and 621 in the hands below are sixes like this one,
// and 1341 is a king.
constexpr CardCode kSixOfHearts = 640;
constexpr CardCode kKingOfSpades = 1310;
constexpr CardCode kNineOfSpades = 910;
constexpr CardCode kJoker = 1750;
constexpr CardCode kRedThree = 340;

class MistakeCountsTest : public testing::RulesTest {
  protected:
    // Two jacks each keep every seat's hand from being empty at the start. The tests that loop
    // over cases call this again themselves, because the framework runs it once per test and not
    // once per case.
    void SetUp() override {
        layOut(4);
        g.teams.firstMeldTarget = {50, 50};
        for (int seat = 1; seat <= g.playerCount; ++seat)
            giveHand(g, seat, {1140, 1141});
    }

    // A pile of `cards` kings (some below the upcard) under nothing yet.
    void pileOf(int cards) {
        // The parentheses matter: they ask for that many copies of the king, where braces would
        // mean a list of two codes.
        setPiles({510, 520, 530, 540, 511, 521, 531, 541},
                 std::vector<CardCode>(static_cast<size_t>(cards), kKingOfSpades));
    }

    // The hand is emptied first so that no card of an earlier turn stays behind. Hand slots count
    // from 1, hence the index plus one.
    void hold(int seat, const std::vector<CardCode>& cards) {
        giveHand(g, seat, {});
        for (size_t i = 0; i < cards.size(); ++i)
            setHandCard(g, seat, static_cast<int>(i) + 1, cards[i]);
    }

    // The current player is set before the call because turnStarted is given the table and nothing
    // else to tell whose turn it is.
    void beginTurn(int seat) {
        g.currentPlayer = seat;
        counts.turnStarted(g);
    }

    // The discarder's turn: it draws nothing worth telling and lays `discard` on the pile,
    // keeping `kept`.
    void discardTurn(CardCode discard, const std::vector<CardCode>& kept) {
        beginTurn(kDiscarder);
        hold(kDiscarder, kept);
        // The pile grows towards lower indexes: it runs from discardTop, the upcard, to deckSize.
        // Moving the top down by one and writing there lays a card on it.
        --g.deck.discardTop;
        g.deck.deckArray[g.deck.discardTop] = discard;
        counts.afterMove(g);
        counts.turnEnded(g);
    }

    // The next seat's turn, holding `hand`: it takes the whole pile, or draws.
    void nextTurn(const std::vector<CardCode>& hand, bool takes) {
        // The hand is dealt before the turn begins, so turnStarted already sees the cards the case
        // gives the taker.
        hold(kTaker, hand);
        beginTurn(kTaker);
        if (takes) {
            // One past deckSize means an empty pile. The take is reported in two steps, first the
            // pile gone with the old hand, then the new hand.
            g.deck.discardTop = g.deck.deckSize + 1;
            counts.afterMove(g);
            giveHand(g, kTaker, {1140, 1141, 1130});
            counts.afterMove(g);
        }
        // The turn ends with a ten laid on the pile whether it was taken or not; after a take that
        // ten is the whole pile.
        --g.deck.discardTop;
        g.deck.deckArray[g.deck.discardTop] = 1020;
        counts.afterMove(g);
        counts.turnEnded(g);
    }

    MistakeCounts counts;
};

// The count goes by turns, not cards, so two kings kept still add one. A wild card kept adds
// nothing, and a full meld of seven takes no eighth king when exactly seven is the rule.
TEST_F(MistakeCountsTest, TurnEndedHoldingACardThatFitsAMeld) {
    struct Case {
        const char* name;
        std::vector<CardCode> kings;  // the partnership's meld of kings
        int owner;
        std::vector<CardCode> kept;
        bool exactSeven;
        long long counted;
    };
    const std::vector<CardCode> three = {1310, 1320, 1330};
    const std::vector<CardCode> seven = {1310, 1320, 1330, 1340, 1311, 1321, 1331};
    const Case cases[] = {
        {"a king kept, a meld of kings", three, kDiscarderTeam, {1341, 910}, false, 1},
        {"two kings kept: one turn", three, kDiscarderTeam, {1341, 1311}, false, 1},
        {"no king kept", three, kDiscarderTeam, {910, 920}, false, 0},
        {"a wild card kept", three, kDiscarderTeam, {kJoker, 910}, false, 0},
        {"the kings are the other side's", three, kTakerTeam, {1341, 910}, false, 0},
        {"a full ridavez, exact seven", seven, kDiscarderTeam, {1341, 910}, true, 0},
        {"a ridavez grows without exact seven", seven, kDiscarderTeam, {1341, 910}, false, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        SetUp();
        counts = MistakeCounts{};
        g.settings.exactSevenRidavez = test.exactSeven ? kTrue : kFalse;
        addMeld(g, test.owner, test.kings);
        // A meld of queens gives the discarder's side something on the table even when the kings
        // belong to the opponents. Neither the queens nor the kings take the nine that is
        // discarded.
        addMeld(g, kDiscarderTeam, {1210, 1220, 1230});
        pileOf(2);
        counts.handBegins(g);
        discardTurn(kNineOfSpades, test.kept);
        EXPECT_EQ(counts.totals().fittingCardKept[kDiscarderTeam], test.counted);
        EXPECT_EQ(counts.totals().fittingCardKept[kTakerTeam], 0);
    }
}

// The size that counts includes the discard just laid: 7 kings and the six make 8 and are counted,
// 6 and the six make 7 and are not. The pile must also be taken on the next turn, and the count
// goes against the side that discarded.
TEST_F(MistakeCountsTest, BigPileHandedToTheNextPlayer) {
    struct Case {
        const char* name;
        int pileBefore;
        std::vector<CardCode> kept;
        bool taken;
        long long handedOn;
        long long holdingWild;
    };
    const Case cases[] = {
        {"eight cards taken", 7, {910, 920}, true, 1, 0},
        {"seven cards taken", 6, {910, 920}, true, 0, 0},
        {"eight cards left lying", 7, {910, 920}, false, 0, 0},
        {"eight taken, a wild card held", 7, {910, kJoker}, true, 1, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        SetUp();
        counts = MistakeCounts{};
        addMeld(g, kTakerTeam, {610, 620, 630});
        pileOf(test.pileBefore);
        counts.handBegins(g);
        discardTurn(kSixOfHearts, test.kept);
        nextTurn({611, 621, 1140}, test.taken);
        EXPECT_EQ(counts.totals().bigPileHandedOn[kDiscarderTeam], test.handedOn);
        EXPECT_EQ(counts.totals().bigPileHandedOnHoldingWild[kDiscarderTeam], test.holdingWild);
        EXPECT_EQ(counts.totals().bigPileHandedOn[kTakerTeam], 0);
    }
}

// The six is the card that feeds the taker, and each case varies what else could have been laid.
// The second count leaves out wild cards, so a joker kept gives 1 and 0, while a nine or a black
// three gives 1 and 1.
TEST_F(MistakeCountsTest, DiscardThatFedTheNextPlayerWhileASaferCardWasHeld) {
    struct Case {
        const char* name;
        std::vector<CardCode> kept;
        std::vector<CardCode> takerHand;
        bool taken;
        long long safer;
        long long saferNatural;
    };
    const Case cases[] = {
        {"a nine the taker cannot meld", {kNineOfSpades, 1140}, {611, 621, 1320}, true, 1, 1},
        {"the taker melds nines too", {kNineOfSpades}, {611, 621, 920, 930}, true, 0, 0},
        {"another six only, and a red three", {630, kRedThree}, {611, 621, 1320}, true, 0, 0},
        {"a wild card that freezes the pile", {kJoker}, {611, 621, 1320}, true, 1, 0},
        {"a black three that blocks it", {310}, {611, 621, 1320}, true, 1, 1},
        {"the pile is not taken", {kNineOfSpades}, {611, 621, 1320}, false, 0, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        SetUp();
        counts = MistakeCounts{};
        // Both sides have melded already, in ranks other than the six and the nine, so those two
        // cards are judged by the taker's hand.
        addMeld(g, kTakerTeam, {1110, 1120, 1130});
        addMeld(g, kDiscarderTeam, {1210, 1220, 1230});
        pileOf(2);
        counts.handBegins(g);
        discardTurn(kSixOfHearts, test.kept);
        nextTurn(test.takerHand, test.taken);
        EXPECT_EQ(counts.totals().pileFedWithSaferCard[kDiscarderTeam], test.safer);
        EXPECT_EQ(counts.totals().pileFedWithSaferNatural[kDiscarderTeam], test.saferNatural);
    }
}

TEST_F(MistakeCountsTest, WildCardsDiscarded) {
    pileOf(2);
    counts.handBegins(g);
    discardTurn(kJoker, {910, 920});
    EXPECT_EQ(counts.totals().wildDiscarded[kDiscarderTeam], 1);
    // The totals run on from turn to turn, so a nine laid after the joker must leave the count at
    // 1.
    discardTurn(910, {920});
    EXPECT_EQ(counts.totals().wildDiscarded[kDiscarderTeam], 1);
    // Going out without a discard leaves the joker on top: no new discard.
    discardTurn(kJoker, {920});
    // This turn empties the hand without touching the pile, so the joker of the turn before is
    // still the upcard and must not be counted again.
    beginTurn(kDiscarder);
    hold(kDiscarder, {});
    counts.afterMove(g);
    counts.turnEnded(g);
    EXPECT_EQ(counts.totals().wildDiscarded[kDiscarderTeam], 2);
    EXPECT_EQ(counts.totals().wildDiscarded[kTakerTeam], 0);
}

// A dash needs three things together: an empty hand, a pile of at least eight and more than 1500
// points still to go. With 5000 to win, a total of 3500 is exactly 1500 short and does not count;
// 3499 is 1501 short and does.
TEST_F(MistakeCountsTest, DashToTheExit) {
    struct Case {
        const char* name;
        int total;  // the partnership's game total before the hand
        int pile;   // the pile as the seat goes out
        bool wentOut;
        long long dashes;
    };
    // The winning score is 5000.
    const Case cases[] = {
        {"3000 short, a pile of eight", 2000, 8, true, 1},
        {"3000 short, a pile of seven", 2000, 7, true, 0},
        {"1500 short exactly", 3500, 8, true, 0},
        {"1501 short", 3499, 8, true, 1},
        {"a card kept", 2000, 8, false, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        SetUp();
        counts = MistakeCounts{};
        g.settings.winningScore = 5000;
        g.scoreTable(1, kDiscarderTeam) = test.total;
        g.scoreTable(1, kTakerTeam) = 0;
        // One king fewer is laid because the discard completes the pile: for a pile of 8, 7 kings
        // and the nine.
        pileOf(test.pile - 1);
        counts.handBegins(g);
        // An empty kept hand is how the case says the seat went out; otherwise one nine stays
        // behind.
        discardTurn(910, test.wentOut ? std::vector<CardCode>{} : std::vector<CardCode>{920});
        EXPECT_EQ(counts.totals().dashToExit[kDiscarderTeam], test.dashes);
        EXPECT_EQ(counts.totals().dashToExit[kTakerTeam], 0);
    }
}

}  // namespace
}  // namespace ridavez::sim
