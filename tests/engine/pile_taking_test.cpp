/*
 * Checks when the discard pile may be taken and what a take leaves behind. The refusal tests deal
 * a hand, lay the piles and, where freezing matters, call computePileFrozen to store that state in
 * g.turn before trying the take; the port keeps the messages and sounds that show which rule
 * answered. Later tests take the pile through humanPickUpDiscardPile and look at the hand, the
 * melds, the counters and the play record. A second fixture takes a pile of 25 cards at several
 * screen sizes and drops card after card into melds, checking the drawn hand each time.
 */
#include <gtest/gtest.h>

#include "engine/discarding.h"
#include "engine/melding.h"
#include "engine/pile_taking.h"
#include "index_corners.h"
#include "model/pile_facts.h"
#include "model/play_record.h"
#include "rules_fixture.h"
#include "table/hand_display.h"
#include "table/sprites.h"
#include "table/view_mapping.h"

namespace ridavez {
namespace {

using testing::addMeld;
using testing::giveHand;
using testing::RulesTest;

// A code holds the rank in its hundreds and the suit in its tens: 1 spades, 2 clubs, 3 diamonds, 4
// hearts. So 1340 is rank 13 in hearts. The last digit changes neither, which lets the same card
// occur more than once: 1310 and 1311 are both kings of spades.
constexpr CardCode kThreeOfSpades = 310;
constexpr CardCode kThreeOfHearts = 341;
constexpr CardCode kKingOfHearts = 1340;
constexpr CardCode kKingOfClubs = 1320;
constexpr CardCode kKingOfSpades = 1310;
constexpr CardCode kKingOfDiamonds = 1330;
constexpr CardCode kSevenOfSpades = 710;
constexpr CardCode kSevenOfHearts = 740;
constexpr CardCode kSevenOfClubs = 720;
constexpr CardCode kFiveOfSpades = 510;
constexpr CardCode kFiveOfHearts = 540;
constexpr CardCode kNineOfClubs = 920;
constexpr CardCode kJoker = 1750;

// SetUp lays out the table and no more. A test that needs the human's partnership past its first
// meld has to call humanHasMelded itself, before computePileFrozen, because the melds on the table
// bear on whether the pile is frozen.
class PileTaking : public RulesTest {
  protected:
    void SetUp() override { layOut(); }
    // The human's partnership has a meld of kings, so the pile is open unless buried
    // cards freeze it.
    void humanHasMelded() { addMeld(g, teamOf(human), {kKingOfSpades, kKingOfDiamonds, 1311}); }
};

// Two reasons to refuse hold at once: the upcard is a black three, and the joker under it freezes
// the pile. A single message, the one about the black three, shows that this rule answers first
// and that the frozen pile is not reported as well.
TEST_F(PileTaking, BlackThreeIsRefusedBeforeTheFrozenPile) {
    giveHand(g, human, {kFiveOfSpades, kNineOfClubs});
    setPiles({kSevenOfSpades}, {kThreeOfSpades, kJoker});
    g.turn.blackThreeOnPile = kTrue;
    computePileFrozen(g, human);
    // If the pile were not frozen here, the order of the two refusals would go untested, so the
    // test stops.
    ASSERT_EQ(g.turn.pileFrozen, kTrue);
    EXPECT_FALSE(tryTakeDiscardPile(g, port, human));
    ASSERT_EQ(port.messages().size(), 1u);
    EXPECT_EQ(port.messages()[0].text,
              "I am sorry,\r\n  but you cannot\r\n    pick up the black 3\r\n      in the "
              "discard pile.");
    ASSERT_EQ(port.sounds().size(), 1u);
    EXPECT_TRUE(cuePlayed(1));
}

// The seat holds two black threes, so even a matching pair does not win the pile. The refused try
// clears the flag and, unlike the human's, shows no message.
TEST_F(PileTaking, AComputerSeatFacingABlackThreeDrawsAndForgetsIt) {
    giveHand(g, 1, {kThreeOfSpades, 320});
    setPiles({kSevenOfSpades}, {kThreeOfSpades});
    g.turn.blackThreeOnPile = kTrue;
    EXPECT_FALSE(tryTakeDiscardPile(g, port, 1));
    EXPECT_EQ(g.turn.blackThreeOnPile, kFalse);
    EXPECT_TRUE(port.messages().empty());
}

// The hand has one natural seven for the upcard. The joker would complete the pair if wild cards
// counted, so the refusal shows that they do not.
TEST_F(PileTaking, FrozenPileNeedsTwoNaturalCardsWildCardsNeverCount) {
    humanHasMelded();
    giveHand(g, human, {kSevenOfSpades, kJoker, kFiveOfSpades});
    setPiles({kNineOfClubs}, {kSevenOfHearts, 1751});
    computePileFrozen(g, human);
    ASSERT_EQ(g.turn.pileFrozen, kTrue);  // a wild card lies buried in the pile
    EXPECT_FALSE(tryTakeDiscardPile(g, port, human));
    ASSERT_EQ(port.messages().size(), 1u);
    EXPECT_EQ(port.messages()[0].text,
              "I am sorry,\r\n  the Discard Pile is\r\n  FROZEN.\r\n   So, you cannot pick\r\n"
              "      it up without 2 natural\r\n          cards to make a meld.");
    EXPECT_TRUE(cuePlayed(5));
}

// The hand is the same as in the frozen case, but the partnership has melded and the buried nine
// freezes nothing. Only the setting is left to refuse the take, and the text has to name the
// setting rather than a frozen pile.
TEST_F(PileTaking, TwoNaturalsAlwaysHasItsOwnMessageOnAnOpenPile) {
    humanHasMelded();
    g.settings.twoNaturalsAlways = kTrue;
    giveHand(g, human, {kSevenOfSpades, kJoker, kFiveOfSpades});
    setPiles({kNineOfClubs}, {kSevenOfHearts, kNineOfClubs});
    computePileFrozen(g, human);
    ASSERT_EQ(g.turn.pileFrozen, kFalse);
    EXPECT_FALSE(tryTakeDiscardPile(g, port, human));
    EXPECT_EQ(port.messages().at(0).text,
              "I am sorry,\r\n  in the settings you have\r\n  chosen that you always need \r\n"
              "   2 natural cards \r\n          to pick up the Discard Pile.");
}

// The frozen state is a stored flag, so computePileFrozen must run again after setPiles changes
// the pile. Between the two halves only the buried card differs, a three of hearts and then a
// nine, which pins the change of the flag on that card.
TEST_F(PileTaking, BuriedRedThreeKeepsThePileFrozenAfterBothTeamsMelded) {
    humanHasMelded();
    addMeld(g, 0, {kFiveOfSpades, kFiveOfHearts, 530});
    setPiles({kNineOfClubs}, {kSevenOfHearts, kThreeOfHearts});
    computePileFrozen(g, human);
    EXPECT_EQ(g.turn.pileFrozen, kTrue);
    setPiles({kNineOfClubs}, {kSevenOfHearts, kNineOfClubs});
    computePileFrozen(g, human);
    EXPECT_EQ(g.turn.pileFrozen, kFalse);
}

// Six fives and 1715 already make seven cards, so the meld is full. The hand does hold two natural
// fives, 541 and 531, so a missing pair is not what stops the take.
TEST_F(PileTaking, ExactSevenRefusesAPileOnTopOfAFullRidavez) {
    g.settings.exactSevenRidavez = kTrue;
    addMeld(g, teamOf(human), {510, 520, 530, 540, 511, 521, 1715});
    giveHand(g, human, {541, 531, kNineOfClubs});
    setPiles({kNineOfClubs}, {kFiveOfHearts, kJoker});
    computePileFrozen(g, human);
    EXPECT_EQ(checkFilledRidavezOnPickup(g, human), kFalse);
    EXPECT_FALSE(tryTakeDiscardPile(g, port, human));
    EXPECT_EQ(port.messages().at(0).text,
              "Sorry, you have chosen that each\r\nRidavez has to be exactly 7 cards.\r\n  You "
              "must meld 2 cards of the\r\n  Upcard value (5) and the upcard,\r\n     and "
              "conform to the 7 card ridavez rule,\r\n     I don't think you can do this "
              "legally.");
}

// One of the four cards brings the meld of six to exactly seven, and three fives or wild cards are
// left over: 6 + 4 = 7 + 3.
TEST_F(PileTaking, ExactSevenAllowsFinishingASixCardMeldWithEnoughCards) {
    g.settings.exactSevenRidavez = kTrue;
    g.settings.twoNaturalsAlways = kTrue;
    addMeld(g, teamOf(human), {510, 520, 530, 540, 511, 521});
    giveHand(g, human, {541, 531, kJoker, kNineOfClubs});
    setPiles({kNineOfClubs}, {kFiveOfHearts});
    computePileFrozen(g, human);
    // Fives: two in hand, one on the pile; one wild card: 4 = 10 - 6.
    EXPECT_EQ(checkFilledRidavezOnPickup(g, human), kTrue);
    // Without the joker the count is 2 + 1 = 3, one short of the 4 needed. Pile, meld and settings
    // stay as they were, so the wild card alone turns the answer.
    giveHand(g, human, {541, 531, kNineOfClubs});
    EXPECT_EQ(checkFilledRidavezOnPickup(g, human), kFalse);
}

// The hand holds a natural pair of sevens and no meld is laid beforehand, so the points decide.
// The target is kept per partnership, and its value, 50, has to appear in the message.
TEST_F(PileTaking, FirstMeldShortRefusesTheUpcardWithTheTarget) {
    g.teams.firstMeldTarget[teamOf(human)] = 50;
    giveHand(g, human, {kSevenOfSpades, kSevenOfClubs, kFiveOfSpades, kNineOfClubs});
    setPiles({kNineOfClubs}, {kSevenOfHearts});
    computePileFrozen(g, human);
    EXPECT_FALSE(tryTakeDiscardPile(g, port, human));
    EXPECT_EQ(port.messages().at(0).text,
              "You cannot pick up\r\n the Discard Card until\r\n   you can make your first "
              "melds\r\n     worth 50 points or more.\r\n       Unfortunately this card does\r\n"
              "       not help you do this.");
    EXPECT_TRUE(cuePlayed(2));
}

// Holding 7 7 9 under a frozen 7 with a red three buried: the take would leave the nine
// alone, since the red three is laid out at once, and a partnership without a ridavez
// could then neither discard it nor keep it. The buried red three is no card to keep.
TEST_F(PileTaking, ABuriedRedThreeIsNoCardLeftToKeep) {
    // A target of 0 takes the points rule out of play, leaving the count of cards kept in hand to
    // decide.
    g.teams.firstMeldTarget[teamOf(human)] = 0;
    giveHand(g, human, {kSevenOfSpades, kSevenOfClubs, kNineOfClubs});
    // In both passes the three sevens go to the meld. With the three of hearts buried, only the
    // nine remains and the take is refused; with 1220 buried, the nine and 1220 remain and it is
    // allowed. The hand is dealt once, before the loop, so the second pass also relies on the
    // refused try leaving it alone.
    for (const bool redThreeBuried : {true, false}) {
        SCOPED_TRACE(redThreeBuried ? "red three buried" : "five buried");
        port.clearMessages();
        setPiles({kNineOfClubs}, {kSevenOfHearts, redThreeBuried ? kThreeOfHearts : 1220});
        computePileFrozen(g, human);
        ASSERT_EQ(g.turn.pileFrozen, kTrue);
        EXPECT_EQ(tryTakeDiscardPile(g, port, human), !redThreeBuried);
        if (redThreeBuried) {
            ASSERT_FALSE(port.messages().empty());
            EXPECT_EQ(port.messages()[0].text.substr(0, 18), "I can see that you");
        }
    }
}

TEST_F(PileTaking, TakingThePileMovesEveryCardAndStartsTheUpcardsMeld) {
    humanHasMelded();
    giveHand(g, human, {kSevenOfSpades, kSevenOfClubs, kFiveOfSpades});
    setPiles({kNineOfClubs}, {kSevenOfHearts, kNineOfClubs, kThreeOfHearts, 1220});
    // The other partnership starts with a count above zero so that the reset to 0 by this take can
    // be seen.
    g.teams.pileTakes[1 - teamOf(human)] = 2;
    computePileFrozen(g, human);  // frozen by the buried red three
    ASSERT_TRUE(humanPickUpDiscardPile(g, port));

    EXPECT_TRUE(g.deck.discardEmpty());
    EXPECT_EQ(g.teams.pileTakes[teamOf(human)], 1);
    EXPECT_EQ(g.teams.pileTakes[1 - teamOf(human)], 0);
    EXPECT_EQ(g.teams.redThreeCount[teamOf(human)], 1);
    // The turn remembers the upcard as a sprite index, not as a card code, so the expected value
    // is converted first.
    EXPECT_EQ(g.turn.pickedUpUpcard, cardSpriteIndex(g, kSevenOfHearts));
    // Four pile cards, the red three laid out, the upcard laid as a new meld.
    EXPECT_EQ(g.record.cardsPlayedCounter, 6);
    // The first record names the deck place fourth from the end, which fits a pile of four cards.
    EXPECT_EQ(g.record.playRecord(kRowSource, 1),
              placeCode(kPlaceDiscardPile, g.deck.deckSize - 3));
    // Melds are numbered from 1. The kings are meld 1, so the upcard opens meld 2, and the hard
    // stop keeps meldRecords[2] from being read when that meld was not made.
    ASSERT_EQ(g.meldCount, 2);
    EXPECT_EQ(g.turn.firstMeldThisTurn, 2);
    EXPECT_EQ(meldEntries(g.meldRecords[2]).at(0).code, kSevenOfHearts);
    EXPECT_FALSE(handHolds(human, kSevenOfHearts));
    EXPECT_TRUE(handHolds(human, 1220));
    // Two sevens in hand plus the one in the pile were counted for the natural pair.
    EXPECT_EQ(g.turn.pileRankCount, 3);
}

// The buried red three freezes the pile, so the take is granted on the strength of the two sevens
// in hand. They are deliberately not melded here, and checkPileObligations must then report the
// debt, naming the upcard's rank.
TEST_F(PileTaking, TheNaturalPairMustFollowTheUpcardIntoMelds) {
    humanHasMelded();
    giveHand(g, human, {kSevenOfSpades, kSevenOfClubs, kFiveOfSpades, kNineOfClubs});
    setPiles({kNineOfClubs}, {kSevenOfHearts, kThreeOfHearts});
    computePileFrozen(g, human);
    ASSERT_TRUE(humanPickUpDiscardPile(g, port));
    // The check below reads the first message, so anything shown during the take has to go.
    port.clearMessages();
    EXPECT_FALSE(checkPileObligations(g, port));
    EXPECT_EQ(port.messages().at(0).text,
              "Sorry!\r\n\r\n To pick up the frozen Discard\r\n   Pile you need to meld two\r\n"
              "     natural cards from your hand\r\n      of the same value as the\r\n      "
              "upcard (which was 7).");
}

// The upcard of the partnership's meld rank joins that meld instead of starting a second
// meld of the rank, which the discard would refuse.
TEST_F(PileTaking, AnUpcardOfAMeldedRankJoinsThatMeld) {
    humanHasMelded();
    // No king is in hand, so the take rests on the three kings already melded, which the upcard
    // makes four.
    giveHand(g, human, {kSevenOfSpades, kFiveOfSpades, kNineOfClubs});
    setPiles({kNineOfClubs}, {kKingOfHearts, kFiveOfHearts});
    computePileFrozen(g, human);
    ASSERT_TRUE(humanPickUpDiscardPile(g, port));
    EXPECT_EQ(g.meldCount, 1);
    EXPECT_EQ(meldEntries(g.meldRecords[1]).size(), 4u);
    EXPECT_FALSE(handHolds(human, kKingOfHearts));
}

// A pile of 25 cards taken, then melded from set by set, at the screens the table is played
// on: after every card laid, every card of the hand lies inside the window and shows its
// index corner.
class BigPileTaken : public testing::HumanMeldTest,
                     public ::testing::WithParamInterface<std::pair<int, int>> {
  protected:
    void SetUp() override {
        const ViewMapping view = viewMappingFor(GetParam().first, GetParam().second);
        layOut(4, 11, view.layoutWidth, view.layoutHeight);
        addMeld(g, team(), {kKingOfSpades, kKingOfDiamonds, 1311});
        // The hand is matched to the pile so that whole sets can be laid later: 911 here goes with
        // 910, 920 and 930 there.
        giveHand(g, human, {710, 720, 510, 520, 1340, 1121, 911, 1011, 611, 441, 1241});
        sortHand(g, port);
        setPiles({kNineOfClubs},
                 {740, 1210, 1211, 1220, 1221, 1230, 910, 920,  930,  1010, 1020, 1030, 410,
                  420, 430,  610,  620,  630,  810,  820, 1110, 1120, 1321, 540,  1231});
        computePileFrozen(g, human);
    }
    void expectHandOnScreen(const std::string& after) {
        const TableLayout& l = g.layout;
        const std::vector<int> hand = testing::handSprites(g, human);
        for (int sprite : hand) {
            // Positions come from the port's sprite record, so the checks see where the card was
            // placed on screen, not where the layout meant it to be.
            const SpriteRecord card = port.sprite(sprite);
            const std::string name = spriteCardName(g, sprite) + " after " + after;
            EXPECT_TRUE(card.visible) << name;
            EXPECT_GE(card.left, 0) << name;
            EXPECT_LE(card.left + l.cardWidth, l.screenWidth) << name;
            EXPECT_GE(card.top, 0) << name;
            EXPECT_LE(card.top + l.cardHeight, l.screenHeight) << name;
        }
        testing::expectIndexCornersInSight(port, g, hand, after);
    }
    // Lays the cards as one meld: the first onto `meld` (or a new column when 0).
    void meldSet(std::initializer_list<CardCode> cards, int meld = 0) {
        // After the first card opens a column, `meld` takes the newest meld's number and the rest
        // are dropped there. The left edge is looked up again for each card, so a column that has
        // shifted is still hit.
        for (CardCode code : cards) {
            const int left = meld != 0 ? leftOf(meld) : newColumnLeft();
            // A failed ASSERT leaves only this helper, not the calling test, so the next set is
            // still tried.
            ASSERT_TRUE(drop(code, left)) << code;
            if (meld == 0) meld = g.meldCount;
            expectHandOnScreen("laying " + std::to_string(code));
        }
    }
    // A left edge of the partnership's area with no column near it.
    int newColumnLeft() {
        const Rect& area = g.layout.meldArea[team()];
        int left = area.left;
        // Only the partnership's own columns count, and the result lies one spacing beyond the
        // rightmost. With columns at 100 and 160 and a spacing of 60 it is 220; with none it is
        // the area's left edge.
        for (int meld = 1; meld <= g.meldCount; ++meld) {
            if (meldBelongsTo(g.meldRecords[meld], team()))
                left = std::max(left, leftOf(meld) + g.layout.meldColumnSpacing[team()]);
        }
        return left;
    }
};

TEST_P(BigPileTaken, TheHandStaysOnScreenAndReadableWhileItIsMelded) {
    ASSERT_TRUE(humanPickUpDiscardPile(g, port));
    // The upcard goes straight to a meld, so 24 of the 25 pile cards join the 11 in hand, making
    // 35.
    ASSERT_EQ(handCount(g, human), 11 + 24);
    expectHandOnScreen("taking the pile");
    // The upcard's meld is the newest right after the take, so its number must be read before
    // another meld is laid.
    const int upcardMeld = g.meldCount;
    meldSet({710, 720}, upcardMeld);
    // The sets lay 2 + 6 + 4 + 4 + 4 + 4 = 24 cards, so the hand is checked at sizes from 35 down
    // to 11.
    meldSet({1210, 1211, 1220, 1221, 1230, 1231});
    meldSet({910, 920, 930, 911});
    meldSet({1010, 1020, 1030, 1011});
    meldSet({610, 620, 630, 611});
    meldSet({410, 420, 430, 441});
}

INSTANTIATE_TEST_SUITE_P(Screens, BigPileTaken,
                         ::testing::Values(std::pair{640, 480}, std::pair{1024, 768},
                                           std::pair{1280, 720}, std::pair{1280, 800},
                                           std::pair{1366, 768}, std::pair{1440, 900},
                                           std::pair{1920, 1080}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in a case
                             // name, hence names such as 640x480.
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

}  // namespace
}  // namespace ridavez
