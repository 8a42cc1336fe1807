/*
 * Plays scenes in which the human drops a card on the discard pile and checks whether humanDiscard
 * accepts it. A scene puts older melds, hands, piles and turn flags into the shared game state g,
 * lays cards with drop, queues the answer to a yes/no box on port and then discards. The outcome
 * is read from the return value, from g and from the messages port collected. Several scenes hold
 * two obstacles at once, and their message count fixes which check speaks first. The last scenes
 * cover a partner's refusal and a hand ending after a red three.
 */
#include <gtest/gtest.h>

#include "engine/discarding.h"
#include "engine/drawing.h"
#include "engine/going_out.h"
#include "engine/turn_cycle.h"
#include "model/play_record.h"
#include "rules_fixture.h"
#include "table/control_names.h"

namespace ridavez {
namespace {

using testing::giveHand;

// A code is the rank times 100, plus ten times the suit, plus a copy digit. Spades are 1, clubs 2,
// diamonds 3 and hearts 4, so 740 is a seven of hearts and the bare 741 used further down is
// another copy of the same card.
constexpr CardCode kSevenOfSpades = 710;
constexpr CardCode kSevenOfHearts = 740;
constexpr CardCode kSevenOfClubs = 720;
constexpr CardCode kKingOfSpades = 1310;
constexpr CardCode kKingOfClubs = 1320;
constexpr CardCode kKingOfHearts = 1340;
constexpr CardCode kFourOfSpades = 410;
constexpr CardCode kNineOfClubs = 920;
// The two jokers need different codes, since slotOf and drop find a card in the hand by its code
// alone.
constexpr CardCode kJoker = 1750;
constexpr CardCode kOtherJoker = 1760;

// Message texts are compared character for character, so the line breaks and the leading spaces
// belong to the expectation. Rewording or re-indenting a box in the engine means changing its text
// here too.
constexpr const char* kWithoutRidavezs =
    "This discard will leave you\r\n with no cards, but you\r\n   have not got the correct\r\n"
    "    number of Ridavezs.\r\n\r\n      You must keep a card\r\n         in your hand: take a "
    "card\r\n         back from this turn's melds.";
// Shared with the red three tests at the end, which expect humanMeldingAfterLastRedThreeDone to
// ask exactly the question that humanDiscard asks.
constexpr const char* kIncompleteMeld =
    "You have made an incomplete meld.   You cannot discard until it is fixed.   Do you want to "
    "take it back into your hand and discard now?";

// Adds the discard gesture and two ready-made older melds to the melding fixture. Older melds are
// set up before cards are dropped, so they take the low meld numbers and leftOf(g.meldCount)
// points at the newest meld.
class HumanDiscard : public testing::HumanMeldTest {
  protected:
    void SetUp() override { layOut(); }

    // Imitates the end of a drag: the card's starting position goes into g.input, its sprite is
    // moved onto the pile, and humanDiscard gets the hand slot. The code must be in the human's
    // hand, because slotOf gives 0 for a card that is not there. True means the discard step is
    // finished, which is not quite the same as a card having left the hand: see
    // NoDiscardAfterALastRedThreeWithMeldingOut.
    bool discard(CardCode code) {
        const int slot = slotOf(code);
        g.input.pickedCardLeft = 1200;
        g.input.pickedCardTop = 6300;
        port.moveSprite(cardSpriteIndex(g, code), g.layout.discardPile.left,
                        g.layout.discardPile.top);
        return humanDiscard(g, port, slot);
    }
    // The discard pile fills the high end of deckArray and grows downwards, so discardTop is the
    // index of the visible card and not a count.
    CardCode upcard() const { return g.deck.deckArray[g.deck.discardTop]; }
    // Three cards make a complete meld but not a Ridavez, so a team with this alone may discard
    // normally yet may not empty its hand.
    void olderKings() { olderMeld({kKingOfSpades, kKingOfClubs, kKingOfHearts}); }
    // Seven kings without a wild card make the Ridavez needed for going out. They use copy digits
    // 1 and 2, but leave out 1342, which a later test deals to the human as an eighth king.
    void olderRidavez() { olderMeld({1311, 1321, 1331, 1341, 1312, 1322, 1332}); }
};

TEST_F(HumanDiscard, AnOrdinaryDiscardTopsThePile) {
    olderKings();
    giveHand(g, human, {kFourOfSpades, kNineOfClubs});
    // The pile starts with one card, so the count of 2 below is that card plus the nine.
    setPiles({kSevenOfClubs}, {kSevenOfHearts});
    ASSERT_TRUE(discard(kNineOfClubs));
    EXPECT_EQ(upcard(), kNineOfClubs);
    EXPECT_EQ(g.deck.discardCount(), 2);
    EXPECT_EQ(handCount(g, human), 1);
    EXPECT_EQ(g.record.playRecord(kRowDestination, g.record.cardsPlayedCounter),
              placeCode(kPlaceDiscardPile, g.deck.discardTop));
    EXPECT_TRUE(port.messages().empty());
}

// Two jokers are both all wild and one card short of a meld, so two checks could object. A single
// message, with no answer queued, shows that the wild card check comes first and the yes/no box is
// not reached.
TEST_F(HumanDiscard, AllWildMeldIsRefusedBeforeTheIncompleteMeldBox) {
    olderKings();
    giveHand(g, human, {kJoker, kOtherJoker, kFourOfSpades, kNineOfClubs});
    ASSERT_TRUE(drop(kJoker, farLeft()));
    ASSERT_TRUE(drop(kOtherJoker, leftOf(g.meldCount)));
    EXPECT_FALSE(discard(kNineOfClubs));
    ASSERT_EQ(port.messages().size(), 1u);
    EXPECT_EQ(port.messages()[0].text,
              "I'm sorry, but you cannot have\r\n   a meld of just Wild Cards\r\n\r\n           "
              "Please fix this meld.");
    EXPECT_NE(slotOf(kNineOfClubs), 0);
}

// The second meld of sevens is complete in itself, with three cards, so the refusal can come only
// from the older sevens standing beside it.
TEST_F(HumanDiscard, TwoMeldsOfOneRankAreRefused) {
    olderMeld({kSevenOfSpades, kSevenOfHearts, kSevenOfClubs});
    giveHand(g, human, {711, 741, 721, kNineOfClubs});
    ASSERT_TRUE(drop(711, farLeft()));
    ASSERT_TRUE(drop(741, leftOf(g.meldCount)));
    ASSERT_TRUE(drop(721, leftOf(g.meldCount)));
    EXPECT_FALSE(discard(kNineOfClubs));
    ASSERT_FALSE(port.messages().empty());
    EXPECT_EQ(port.messages().back().text,
              "The rules that I play by\r\n say that you cannot have\r\n   two melds of the "
              "same\r\n     value 7 (although speaking\r\n      personally, I am not sure "
              "why\r\n      you would ever want to do this).\r\n\r\n           Please fix these "
              "melds.");
}

TEST_F(HumanDiscard, IncompleteMeldKeptWhenTheHumanSaysNo) {
    olderKings();
    giveHand(g, human, {kSevenOfSpades, kSevenOfHearts, kFourOfSpades, kNineOfClubs});
    ASSERT_TRUE(drop(kSevenOfSpades, farLeft()));
    ASSERT_TRUE(drop(kSevenOfHearts, leftOf(g.meldCount)));
    // The answer has to be queued before the discard, because the box is shown and answered inside
    // humanDiscard.
    port.queueAnswer(MessageAnswer::no);
    EXPECT_FALSE(discard(kNineOfClubs));
    ASSERT_EQ(port.messages().size(), 1u);
    EXPECT_EQ(port.messages()[0].text, kIncompleteMeld);
    EXPECT_EQ(port.messages()[0].title, "say 'yes' to recall the meld and discard");
    EXPECT_EQ(port.messages()[0].buttons, MessageButtons::yesNo);
    // Saying no changes nothing on the table: the kings and the unfinished pair of sevens are both
    // still there, and the nine was not discarded.
    EXPECT_EQ(g.meldCount, 2);
}

TEST_F(HumanDiscard, IncompleteMeldRecalledWhenTheHumanSaysYes) {
    olderKings();
    giveHand(g, human, {kSevenOfSpades, kSevenOfHearts, kFourOfSpades, kNineOfClubs});
    ASSERT_TRUE(drop(kSevenOfSpades, farLeft()));
    ASSERT_TRUE(drop(kSevenOfHearts, leftOf(g.meldCount)));
    ASSERT_EQ(g.record.cardsPlayedCounter, 2);
    port.queueAnswer(MessageAnswer::yes);
    EXPECT_TRUE(discard(kNineOfClubs));
    EXPECT_EQ(g.meldCount, 1);
    // The recalled cards return to slots 1 and 2, ahead of the four, where they were before they
    // were laid.
    EXPECT_EQ(handCode(g, human, 1), kSevenOfSpades);
    EXPECT_EQ(handCode(g, human, 2), kSevenOfHearts);
    EXPECT_EQ(g.turn.firstMeldThisTurn, 0);
    // The two entries into the recalled meld are gone; the discard is the only entry.
    ASSERT_EQ(g.record.cardsPlayedCounter, 1);
    EXPECT_EQ(placeKind(g.record.playRecord(kRowDestination, 1)), kPlaceDiscardPile);
    EXPECT_EQ(upcard(), kNineOfClubs);
}

// Recalling the sevens removes one obstacle, and the checks then go on with what is left. Three
// kings at 10 points give 30, short of the target of 50, so the discard still fails after the yes.
// The recall is not undone, which leaves one meld.
TEST_F(HumanDiscard, RecalledMeldThenTheFirstMeldIsFoundShort) {
    g.teams.firstMeldTarget[team()] = 50;
    giveHand(g, human,
             {kKingOfSpades, kKingOfClubs, kKingOfHearts, kSevenOfSpades, kSevenOfHearts, kJoker,
              kFourOfSpades, kNineOfClubs});
    ASSERT_TRUE(drop(kKingOfSpades, farLeft()));
    // The number of the king meld is kept for the next two drops, so they name their meld without
    // depending on what g.meldCount is by then.
    const int kings = g.meldCount;
    ASSERT_TRUE(drop(kKingOfClubs, leftOf(kings)));
    ASSERT_TRUE(drop(kKingOfHearts, leftOf(kings)));
    ASSERT_TRUE(drop(kSevenOfSpades, farLeft()));
    ASSERT_TRUE(drop(kSevenOfHearts, leftOf(g.meldCount)));
    ASSERT_EQ(g.meldCount, 2);
    port.queueAnswer(MessageAnswer::yes);
    EXPECT_FALSE(discard(kNineOfClubs));
    ASSERT_EQ(port.messages().size(), 2u);
    EXPECT_EQ(port.messages()[0].text, kIncompleteMeld);
    EXPECT_EQ(port.messages()[1].title, "Keep going, then discard");
    EXPECT_EQ(port.messages()[1].icon, MessageIcon::question);
    EXPECT_EQ(port.messages()[1].text,
              "Sorry, you must meld a total of 50 points on the first meld.  You can do this, "
              "but you have only melded  30 points so far.");
    EXPECT_EQ(g.meldCount, 1);
}

// The sevens are worth 3 times 5, so 15 points against a target of 50, and the four taken as the
// upcard is still unmelded. Both would block the discard; one message shows that the point total
// is checked first.
TEST_F(HumanDiscard, FirstMeldShortAfterThePileComesBeforeThePilesObligations) {
    g.teams.firstMeldTarget[team()] = 50;
    giveHand(g, human,
             {kSevenOfSpades, kSevenOfHearts, kSevenOfClubs, kFourOfSpades, kNineOfClubs});
    g.turn.firstMeldMode = 2;
    g.turn.pickedUpUpcard = cardSpriteIndex(g, kFourOfSpades);
    g.turn.upcardTakenCode = kFourOfSpades;
    ASSERT_TRUE(drop(kSevenOfSpades, farLeft()));
    ASSERT_TRUE(drop(kSevenOfHearts, leftOf(g.meldCount)));
    ASSERT_TRUE(drop(kSevenOfClubs, leftOf(g.meldCount)));
    EXPECT_FALSE(discard(kNineOfClubs));
    ASSERT_EQ(port.messages().size(), 1u);
    EXPECT_EQ(port.messages()[0].text,
              "Sorry, you must meld a total of 50 points on the first meld.  You must meld now "
              "because you picked up the Discard Card.   You can do this, but you have only "
              "melded  15 points so far.");
}

// Discarding the nine would empty the hand while the team has just three kings. The refusal must
// leave the card in slot 1, so that the human can still take a card back from a meld.
TEST_F(HumanDiscard, LastCardNeedsTheRidavezs) {
    olderKings();
    giveHand(g, human, {kNineOfClubs});
    EXPECT_FALSE(discard(kNineOfClubs));
    ASSERT_EQ(port.messages().size(), 1u);
    EXPECT_EQ(port.messages()[0].text, kWithoutRidavezs);
    EXPECT_EQ(slotOf(kNineOfClubs), 1);
}

// The Ridavez is there, so the missing permission is the first thing to object. The three turn
// fields below add unmet duties from the pile, and the single message shows that they are not
// looked at before permission.
TEST_F(HumanDiscard, LastCardWithoutPermissionComesBeforeThePilesObligations) {
    g.settings.mustAskPartner = kTrue;
    olderRidavez();
    giveHand(g, human, {kNineOfClubs});
    g.turn.pileNeedsWild = 1;
    g.turn.pileRankCount = 3;
    g.turn.upcardTakenCode = kNineOfClubs;
    EXPECT_FALSE(discard(kNineOfClubs));
    ASSERT_EQ(port.messages().size(), 1u);
    EXPECT_EQ(port.messages()[0].text,
              "You cannot meld out now, as you\r\n     have not got your partner's permission."
              "\r\n\r\n        Push the button before you\r\n         meld any cards in a "
              "round.\r\n\r\n            (you could be sneaky and do\r\n              it now, "
              "but you shouldn't)");
}

TEST_F(HumanDiscard, GoingOutByDiscardWithRidavezAndPermission) {
    g.settings.mustAskPartner = kTrue;
    olderRidavez();
    giveHand(g, human, {kNineOfClubs});
    // Going out takes both fields: the flag that it is allowed this turn and the seat that holds
    // the permission. With the Ridavez present as well, the last discard may empty the hand.
    g.turn.mayGoOutThisTurn = kTrue;
    g.turn.goOutPermission = human;
    EXPECT_TRUE(discard(kNineOfClubs));
    EXPECT_EQ(handCount(g, human), 0);
}

// The permission counts as unused because discarding one of two cards leaves the human with one.
// Yes cancels the discard, so the nine is still in the hand for the second attempt.
TEST_F(HumanDiscard, UnusedPermissionAsksForAnotherTry) {
    olderKings();
    giveHand(g, human, {kFourOfSpades, kNineOfClubs});
    g.turn.mayGoOutThisTurn = kTrue;
    port.queueAnswer(MessageAnswer::yes);
    EXPECT_FALSE(discard(kNineOfClubs));
    ASSERT_EQ(port.messages().size(), 1u);
    EXPECT_EQ(port.messages()[0].title, "Try again or you lose 100 points, mate");
    EXPECT_EQ(port.messages()[0].text,
              "You asked and received permission to go out, but you have not melded out yet.   "
              "Do you want another try?");
    EXPECT_TRUE(effectPlayed(Effect::gameLostTrombone));

    // The permission is still open, so the second attempt raises the question again, and this time
    // no lets the discard through.
    port.queueAnswer(MessageAnswer::no);
    EXPECT_TRUE(discard(kNineOfClubs));
}

// The four is the upcard and still sits in the hand, so discarding the nine is refused and the box
// names the card that must be melded.
TEST_F(HumanDiscard, TheUpcardTakenWithThePileMustBeMelded) {
    olderKings();
    giveHand(g, human, {kFourOfSpades, kNineOfClubs, 1220});
    g.turn.pickedUpUpcard = cardSpriteIndex(g, kFourOfSpades);
    g.turn.upcardTakenCode = kFourOfSpades;
    g.turn.handCountAfterPileTake = 3;
    EXPECT_FALSE(discard(kNineOfClubs));
    EXPECT_EQ(port.messages().at(0).text,
              "You have not melded\r\n the card that you\r\n   picked up from the\r\n    "
              "discard pile (4 of Spades).\r\n       You must meld\r\n          this card.");
}

// Here the duty comes from the code and the rank count of the take, with two kings still in the
// hand and pickedUpUpcard not set by the test.
TEST_F(HumanDiscard, ThePairTakenWithThePileBindsOnlyItsOwnTurn) {
    olderKings();
    giveHand(g, human, {kKingOfSpades, kKingOfClubs, kNineOfClubs});
    g.turn.upcardTakenCode = kKingOfHearts;
    g.turn.pileRankCount = 3;
    EXPECT_FALSE(discard(kNineOfClubs));

    port.clearMessages();
    // startTurn moves on to the next seat, so play is set one seat back to make it the human's
    // turn. The hand is unchanged and the kings are still unmelded, so the accepted discard shows
    // that the new turn dropped the old duty.
    g.currentPlayer = human - 1;
    startTurn(g, port);
    ASSERT_EQ(g.currentPlayer, human);
    EXPECT_TRUE(discard(kNineOfClubs));
    EXPECT_TRUE(port.messages().empty());
}

TEST_F(HumanDiscard, AStuckHumanIsForgivenTheUpcard) {
    g.settings.mustAskPartner = kTrue;
    olderKings();
    giveHand(g, human, {kFourOfSpades, kNineOfClubs});
    g.turn.pickedUpUpcard = cardSpriteIndex(g, kFourOfSpades);
    g.turn.upcardTakenCode = kFourOfSpades;
    // A stored count equal to the present hand of two means that no card has been laid since the
    // take, which the forgiveness depends on.
    g.turn.handCountAfterPileTake = 2;
    g.turn.pileRankCount = 3;
    EXPECT_TRUE(discard(kNineOfClubs));
    EXPECT_EQ(port.messages().at(0).text,
              "You have not got permission\r\n to go out, and you are stuck\r\n   with not "
              "being able to meld\r\n     the Upcard.   I will be kind to\r\n       you and "
              "let you not meld it.\r\n\r\n          ... but don't do it again!");
    // Forgiving clears the duty itself as well as letting the discard pass, so neither the upcard
    // nor its rank can block a later check.
    EXPECT_EQ(g.turn.pickedUpUpcard, 0);
    EXPECT_EQ(g.turn.pileRankCount, 0);
}

// Laying a card and taking it back again leaves the hand as it was after the take: the
// player is still stuck and still forgiven. A card left on a meld ends the forgiveness.
TEST_F(HumanDiscard, ACardLaidAndTakenBackKeepsTheUpcardForgiven) {
    constexpr CardCode kKingOfDiamonds = 1330;
    g.settings.mustAskPartner = kTrue;
    olderKings();
    giveHand(g, human, {kFourOfSpades, kNineOfClubs, kKingOfDiamonds});
    g.turn.pickedUpUpcard = cardSpriteIndex(g, kFourOfSpades);
    g.turn.upcardTakenCode = kFourOfSpades;
    g.turn.handCountAfterPileTake = 3;
    ASSERT_TRUE(drop(kKingOfDiamonds, leftOf(1)));
    // With the king on the meld the hand holds 2 cards against 3 after the take, so the human no
    // longer counts as stuck and the duty stays. Taking the king back makes the two counts equal
    // again.
    EXPECT_FALSE(discard(kNineOfClubs));
    EXPECT_NE(g.turn.pickedUpUpcard, 0);

    port.clearMessages();
    ASSERT_NE(takeBackIntoHand(g, port, cardSpriteIndex(g, kKingOfDiamonds)), 0);
    EXPECT_TRUE(discard(kNineOfClubs));
    EXPECT_EQ(g.turn.pickedUpUpcard, 0);
    EXPECT_EQ(port.messages().at(0).text.rfind("You have not got permission", 0), 0u);
}

}  // namespace
}  // namespace ridavez

namespace ridavez {
namespace {

// A red three was the last stockpile card and the human melds without discarding: a meld
// left short this turn is recalled (or kept for mending) before the hand can end.
// A partner's refusal binds the human for the rest of the turn even when asking was not
// required: neither a last discard nor the last card on a meld takes the human out.
TEST_F(HumanDiscard, APartnersRefusalBindsWithoutMustAsk) {
    g.settings.mustAskPartner = kFalse;
    olderRidavez();
    // These six queens stand one card short of a Ridavez, and the partner below holds the seventh,
    // 1242.
    const int queens = olderMeld({1211, 1221, 1231, 1241, 1212, 1222});
    teamRidavezStatus(g, human);
    // The partner can still finish the queens, holds too many cards to want the hand over,
    // and the stockpile is far from empty: he refuses.
    giveHand(g, 2, {1242, kFourOfSpades, kSevenOfClubs, kNineOfClubs, 510, 520});
    setPiles(std::vector<CardCode>(20, kSevenOfClubs), {kSevenOfHearts});
    giveHand(g, human, {1342});
    port.queueAnswer(MessageAnswer::yes);
    askPartnerToGoOut(g, port);
    ASSERT_EQ(g.turn.goOutPermission, kPermissionRefused);
    // Asking the partner leaves messages of its own, which would spoil the count after the
    // discard.
    port.clearMessages();

    EXPECT_FALSE(discard(1342));
    ASSERT_EQ(port.messages().size(), 1u);
    EXPECT_EQ(port.messages()[0].text.rfind("You cannot meld out now, as you", 0), 0u);
    // The king would fit the older meld of kings, but laying it would empty the hand just as the
    // discard would, so the refusal stops this way out too.
    EXPECT_FALSE(drop(1342, leftOf(1)));
    EXPECT_EQ(handCount(g, human), 1);
    EXPECT_EQ(parseMeld(g, queens).cardCount, 6);
    EXPECT_EQ(parseMeld(g, 1).cardCount, 7);
}

// After a red three as the last stockpile card nothing is discarded: a drop on the pile
// asks whether the melding is done, and the card stays in the hand either way.
TEST_F(HumanDiscard, NoDiscardAfterALastRedThreeWithMeldingOut) {
    for (const MessageAnswer answer : {MessageAnswer::no, MessageAnswer::yes}) {
        SCOPED_TRACE(answer == MessageAnswer::yes ? "finished" : "melding on");
        // SetUp has laid the table once, but the second pass needs a fresh one: the message count
        // of 1 below holds only if the first pass's message is gone.
        layOut();
        olderKings();
        g.settings.red3LastCardMeldOut = kTrue;
        g.turn.lastStockRedThree = kTrue;
        setPiles({}, {kSevenOfHearts});
        giveHand(g, human, {kFourOfSpades, kNineOfClubs});
        port.queueAnswer(answer);
        // True here means that the human has finished, although no card moved: the hand keeps both
        // cards and the pile keeps its one.
        EXPECT_EQ(discard(kNineOfClubs), answer == MessageAnswer::yes);
        EXPECT_EQ(handCount(g, human), 2);
        EXPECT_EQ(upcard(), kSevenOfHearts);
        EXPECT_EQ(g.deck.discardCount(), 1);
        ASSERT_EQ(port.messages().size(), 1u);
        EXPECT_EQ(port.messages()[0].title, "Meld all you can, then the game ends");
        EXPECT_EQ(port.messages()[0].text,
                  "The last card from the Stockpile was a red 3, so there is no discard: this "
                  "card stays in your hand.   Have you finished melding?");
    }
}

// One answer to the recall question and its result; handEnds also selects the expected message,
// meld and card counts.
struct ShortMeldAtLastRedThreeCase {
    const char* name;
    MessageAnswer answer;
    bool handEnds;
};

class ShortMeldAtLastRedThree : public HumanDiscard,
                                public ::testing::WithParamInterface<ShortMeldAtLastRedThreeCase> {
};

// The lone four is an incomplete meld beside the kings. Yes brings it back, giving 3 cards and 1
// meld, and the hand ends with a second message. No leaves 2 cards and 2 melds, and play goes on
// so that the meld can be mended.
TEST_P(ShortMeldAtLastRedThree, IsRecalledBeforeTheHandEnds) {
    const ShortMeldAtLastRedThreeCase& c = GetParam();
    olderKings();
    g.settings.red3LastCardMeldOut = kTrue;
    g.turn.lastStockRedThree = kTrue;
    g.deck.stockCount = 0;
    giveHand(g, human, {kFourOfSpades, kSevenOfSpades, kNineOfClubs});
    ASSERT_TRUE(drop(kFourOfSpades, farLeft()));
    port.queueAnswer(c.answer);
    EXPECT_EQ(humanMeldingAfterLastRedThreeDone(g, port), c.handEnds);
    ASSERT_GE(port.messages().size(), 1u);
    EXPECT_EQ(port.messages()[0].text, kIncompleteMeld);
    EXPECT_EQ(port.messages().size(), c.handEnds ? 2u : 1u);  // then "This is the end" ...
    EXPECT_EQ(g.meldCount, c.handEnds ? 1 : 2);
    EXPECT_EQ(handCount(g, human), c.handEnds ? 3 : 2);
}

// The case names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Answers, ShortMeldAtLastRedThree,
    ::testing::Values(ShortMeldAtLastRedThreeCase{"recalled", MessageAnswer::yes, true},
                      ShortMeldAtLastRedThreeCase{"mended", MessageAnswer::no, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ridavez
