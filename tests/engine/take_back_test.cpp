/*
 * Checks which card laid in the current turn the human may take back, by Undo or by dragging, and
 * what is said when it is refused. takeBackRule gives the verdict and the card's sprite without
 * needing a request, and serveUndo carries the undo out or shows a message. Most situations are
 * rows of a table: a function plays the moves on a fresh layout, then one test compares the rule
 * with the row and serves a single undo. Two more tests cover repeated undos and the difference
 * between the two ways.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/discarding.h"
#include "engine/melding.h"
#include "engine/take_back.h"
#include "model/play_record.h"
#include "rules_fixture.h"
#include "table/sprites.h"

namespace ridavez {
namespace {

using testing::giveHand;

// A code is the rank times 100 plus the suit times 10, with spades 1, clubs 2, diamonds 3 and
// hearts 4, so 1240 is the queen of hearts. The joker has a code of its own.
constexpr CardCode kKingOfSpades = 1310;
constexpr CardCode kKingOfClubs = 1320;
constexpr CardCode kKingOfHearts = 1340;
constexpr CardCode kKingOfDiamonds = 1330;
constexpr CardCode kSevenOfSpades = 710;
constexpr CardCode kSevenOfHearts = 740;
constexpr CardCode kSevenOfClubs = 720;
constexpr CardCode kQueenOfHearts = 1240;
constexpr CardCode kQueenOfSpades = 1210;
constexpr CardCode kQueenOfClubs = 1220;
constexpr CardCode kFourOfSpades = 410;
constexpr CardCode kNineOfClubs = 920;
constexpr CardCode kJoker = 1750;

// The functions that play a case are not members, so the using declarations below make the
// fixture's protected members public for them.
class TakeBackTable : public testing::HumanMeldTest {
  public:
    // Sets the phase in which cards may be laid, as if the human had already drawn. It is public
    // and can be run again to get a fresh table in mid-test.
    void SetUp() override {
        layOut();
        g.turn.humanTurnPhase = kHumanMeldPhase;
    }
    // A partnership that melded before this turn: no first-meld check.
    void olderKings() { olderMeld({kKingOfSpades, kKingOfClubs, kKingOfHearts}); }
    // Holds only when olderKings laid the first meld on the table.
    int kings() const { return 1; }
    // The upcard taken with the pile, laid as the pile's taking lays it.
    void takeUpcard(CardCode code) {
        // These two fields mark the card as the upcard taken this turn. Without them it would be
        // an ordinary card from the hand, which Undo gives back.
        g.turn.pickedUpUpcard = cardSpriteIndex(g, code);
        g.turn.upcardTakenCode = code;
        layHumanCardAsNewMeld(g, port, slotOf(code));
    }
    bool inHand(CardCode code) const { return slotOf(code) != 0; }
    using testing::HumanMeldTest::drop;
    using testing::HumanMeldTest::farLeft;
    using testing::HumanMeldTest::leftOf;
    using testing::HumanMeldTest::slotOf;
    using testing::HumanMeldTest::team;
    using testing::RulesTest::g;
    using testing::RulesTest::human;
    using testing::RulesTest::port;
    using testing::RulesTest::setPiles;
};

struct UndoCase {
    std::string name;
    // Plays the moves that lead up to the undo. A failed ASSERT inside it ends only this function,
    // so the caller has to look for fatal failures.
    std::function<void(TakeBackTable&)> play;
    TakeBackVerdict verdict;
    // The card Undo takes back (for a refusal: the card the rule names, or 0).
    CardCode card;
    // For a refusal: words its message must hold.
    std::string saying;
};

void addKing(TakeBackTable& t) {
    t.olderKings();
    // The two spare cards keep the hand from running empty, and the nine is what the discard case
    // throws away afterwards.
    giveHand(t.g, t.human, {kKingOfDiamonds, kFourOfSpades, kNineOfClubs});
    ASSERT_TRUE(t.drop(kKingOfDiamonds, t.leftOf(t.kings())));
}

void layThreeSevens(TakeBackTable& t) {
    t.olderKings();
    giveHand(t.g, t.human, {kSevenOfSpades, kSevenOfHearts, kSevenOfClubs, kFourOfSpades});
    ASSERT_TRUE(t.drop(kSevenOfSpades, t.farLeft()));
    // Read after the first drop, the count is the new meld's number. The next two sevens are
    // dropped at its left edge, so they join it and do not start melds of their own.
    const int sevens = t.g.meldCount;
    ASSERT_TRUE(t.drop(kSevenOfHearts, t.leftOf(sevens)));
    ASSERT_TRUE(t.drop(kSevenOfClubs, t.leftOf(sevens)));
}

// 3 queens (30) and a joker (50) reach a target of 50; without the joker they fall short.
void reachFirstMeld(TakeBackTable& t) {
    // No older meld is laid here, because the first-meld target matters only while the partnership
    // has none. The table reaches 80 points, and taking the joker back leaves 30, below the 50
    // needed.
    t.g.teams.firstMeldTarget[t.team()] = 50;
    giveHand(t.g, t.human,
             {kQueenOfHearts, kQueenOfSpades, kQueenOfClubs, kJoker, kFourOfSpades, kNineOfClubs});
    ASSERT_TRUE(t.drop(kQueenOfHearts, t.farLeft()));
    const int queens = t.g.meldCount;
    for (CardCode card : {kQueenOfSpades, kQueenOfClubs, kJoker})
        ASSERT_TRUE(t.drop(card, t.leftOf(queens)));
    ASSERT_GE(teamTablePoints(t.g, t.human), 50);
}

// The list is built once and shared. Its functions capture nothing and get the table as an
// argument, so no row holds on to a fixture.
const std::vector<UndoCase>& undoCases() {
    static const std::vector<UndoCase> cases{
        {"a card added to a meld", addKing, TakeBackVerdict::mayTakeBack, kKingOfDiamonds, ""},
        {"a new meld's last card first", layThreeSevens, TakeBackVerdict::mayTakeBack,
         kSevenOfClubs, ""},
        {"a first meld that reached its target gives back the card that takes it below, as a "
         "drag does",
         reachFirstMeld, TakeBackVerdict::mayTakeBack, kJoker, ""},
        {"the upcard just taken stays melded",
         [](TakeBackTable& t) {
             t.olderKings();
             giveHand(t.g, t.human, {kSevenOfHearts, kSevenOfSpades, kSevenOfClubs, kFourOfSpades});
             t.takeUpcard(kSevenOfHearts);
         },
         TakeBackVerdict::takenUpcardStays, kSevenOfHearts, "(7 of Hearts) must"},
        {"a card laid after the taken upcard comes back, the upcard stays",
         [](TakeBackTable& t) {
             t.olderKings();
             giveHand(t.g, t.human, {kSevenOfHearts, kSevenOfSpades, kSevenOfClubs, kFourOfSpades});
             t.takeUpcard(kSevenOfHearts);
             ASSERT_TRUE(t.drop(kSevenOfSpades, t.leftOf(t.g.meldCount)));
         },
         TakeBackVerdict::mayTakeBack, kSevenOfSpades, ""},
        {"nothing laid yet",
         [](TakeBackTable& t) {
             t.olderKings();
             giveHand(t.g, t.human, {kFourOfSpades, kNineOfClubs});
         },
         TakeBackVerdict::nothingLaid, 0, "cannot be taken back"},
        {"before the draw",
         [](TakeBackTable& t) {
             giveHand(t.g, t.human, {kFourOfSpades, kNineOfClubs});
             t.g.turn.humanTurnPhase = kHumanDrawPhase;
         },
         TakeBackVerdict::notDrawnYet, 0, "Stockpile"},
        {"after a discard",
         [](TakeBackTable& t) {
             // A king is laid first, so there is a card that Undo could have given back; the
             // refusal must come from the discard and not from an empty turn.
             addKing(t);
             t.setPiles({kSevenOfClubs}, {kSevenOfHearts});
             t.port.moveSprite(cardSpriteIndex(t.g, kNineOfClubs), t.g.layout.discardPile.left,
                               t.g.layout.discardPile.top);
             ASSERT_TRUE(humanDiscard(t.g, t.port, t.slotOf(kNineOfClubs)));
             // The loop leaves the human's turn after the discard.
             t.g.turn.humanTurnPhase = kHumanNotWaiting;
         },
         TakeBackVerdict::turnOver, 0, "a discard cannot"},
    };
    return cases;
}

TEST_F(TakeBackTable, UndoTakesBackTheLastCardLaidOrSaysWhyNot) {
    for (const UndoCase& c : undoCases()) {
        SCOPED_TRACE(c.name);
        // The framework runs SetUp only once per test, so it is called again here to keep one
        // case's melds and messages out of the next.
        SetUp();
        c.play(*this);
        if (HasFatalFailure()) return;
        port.clearMessages();
        // The rule is asked before the undo is served, since serving it changes the answer.
        const TakeBack rule = takeBackRule(g, TakeBackWay::undo);
        EXPECT_EQ(rule.verdict, c.verdict);
        EXPECT_EQ(rule.sprite, c.card == 0 ? 0 : cardSpriteIndex(g, c.card));
        const std::vector<std::string> melds(g.meldRecords.begin(), g.meldRecords.end());
        const int laid = c.card == 0 ? 0 : c.card;
        g.input.undoRequested = true;
        serveUndo(g, port);
        // The request must be cleared after a refusal as well as after a card has been taken back.
        EXPECT_FALSE(g.input.undoRequested);
        if (c.verdict == TakeBackVerdict::mayTakeBack) {
            EXPECT_TRUE(inHand(laid));
            EXPECT_TRUE(port.messages().empty());
            // One card a press: the rest of the turn's cards are still on the table.
            EXPECT_NE(takeBackRule(g, TakeBackWay::undo).sprite, cardSpriteIndex(g, laid));
        } else {
            ASSERT_EQ(port.messages().size(), 1u);
            EXPECT_NE(port.messages().front().text.find(c.saying), std::string::npos)
                << port.messages().front().text;
            EXPECT_EQ(std::vector<std::string>(g.meldRecords.begin(), g.meldRecords.end()), melds);
            // Of the refusals only the taken upcard names a card, and that card must still be on
            // the table.
            if (laid != 0) {
                EXPECT_FALSE(inHand(laid));
            }
        }
    }
}

TEST_F(TakeBackTable, UndoTakesANewMeldBackCardByCardInTheReverseOrder) {
    layThreeSevens(*this);
    for (CardCode card : {kSevenOfClubs, kSevenOfHearts, kSevenOfSpades}) {
        // Called without setting undoRequested: the function acts whenever it is called, one card
        // each time.
        serveUndo(g, port);
        EXPECT_TRUE(inHand(card)) << card;
    }
    // The count falls from 2 to 1, so a meld that loses its last card must be removed and not left
    // empty.
    EXPECT_EQ(g.meldCount, 1);  // the kings only
    EXPECT_EQ(takeBackRule(g, TakeBackWay::undo).verdict, TakeBackVerdict::nothingLaid);
}

TEST_F(TakeBackTable, ADragMayMoveTheTakenUpcardThatUndoLeaves) {
    olderKings();
    giveHand(g, human, {kSevenOfHearts, kSevenOfSpades, kFourOfSpades});
    takeUpcard(kSevenOfHearts);
    const int upcard = cardSpriteIndex(g, kSevenOfHearts);
    // A drag names the sprite it moves, while Undo picks the card itself. With the upcard as the
    // only card laid this turn, the first is allowed and the second refused.
    EXPECT_EQ(takeBackRule(g, TakeBackWay::drag, upcard).verdict, TakeBackVerdict::mayTakeBack);
    EXPECT_EQ(takeBackRule(g, TakeBackWay::undo).verdict, TakeBackVerdict::takenUpcardStays);
    const int olderKing = cardSpriteIndex(g, kKingOfSpades);
    // The king was melded before this turn, so even a drag may not move it.
    EXPECT_EQ(takeBackRule(g, TakeBackWay::drag, olderKing).verdict, TakeBackVerdict::nothingLaid);
}

}  // namespace
}  // namespace ridavez
