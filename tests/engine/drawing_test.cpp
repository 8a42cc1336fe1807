/*
 * Checks how a draw changes the hand, the red three row, the play record and the notices on port.
 * A scene calls layOut first, then fills the hand and the piles, and then makes one engine call
 * that works on that state. The stockpile list given to setPiles ends with the card drawn first,
 * while the discard list begins with the upcard. Later scenes cover red threes held at the start
 * of a turn, an empty stockpile and the key labels under the hand.
 */
#include <gtest/gtest.h>

#include "engine/drawing.h"
#include "engine/pile_taking.h"
#include "model/play_record.h"
#include "rules_fixture.h"
#include "table/control_names.h"
#include "table/sprites.h"
#include "table/table_redraw.h"

namespace ridavez {
namespace {

using testing::giveHand;
using testing::RulesTest;

// Being a red three depends on rank and suit, not on the last digit: 341 and 330 are both laid out
// and replaced.
constexpr CardCode kThreeOfHearts = 341;
constexpr CardCode kThreeOfDiamonds = 330;
constexpr CardCode kSevenOfSpades = 710;
constexpr CardCode kNineOfClubs = 920;
constexpr CardCode kKingOfHearts = 1340;
constexpr CardCode kKingOfClubs = 1320;
constexpr CardCode kFiveOfSpades = 510;
constexpr CardCode kQueenOfSpades = 1210;

// The three of hearts is on top and does not count as one of the two cards. It goes to its row,
// the seven replaces it and the nine follows, so the hand grows from 1 to 3 and the queen is left
// in the stockpile.
TEST_F(RulesTest, DrawTwoLaysOutARedThreeFirstThenDrawsTwoCards) {
    layOut();
    g.settings.drawTwo = 1;
    giveHand(g, human, {kFiveOfSpades});
    setPiles({kQueenOfSpades, kNineOfClubs, kSevenOfSpades, kThreeOfHearts}, {kKingOfClubs});
    drawFromStockpile(g, port, human);

    EXPECT_EQ(g.teams.redThreeCount[teamOf(human)], 1);
    EXPECT_TRUE(handHolds(human, kSevenOfSpades));
    EXPECT_TRUE(handHolds(human, kNineOfClubs));
    EXPECT_FALSE(handHolds(human, kThreeOfHearts));
    EXPECT_EQ(handCount(g, human), 3);
    EXPECT_EQ(g.deck.stockCount, 1);
    EXPECT_EQ(g.turn.cardsDrawnThisTurn, 1);
    // The red three went to its row; a draw, the lay-out, the replacement, the second card.
    EXPECT_EQ(g.record.cardsPlayedCounter, 4);
    EXPECT_EQ(placeKind(g.record.playRecord(kRowDestination, 2)), kPlaceRedThreeRow);
}

TEST_F(RulesTest, AComputerDrawIsLoggedAsTheStockpileBack) {
    layOut();
    giveHand(g, 1, {kFiveOfSpades});
    setPiles({kNineOfClubs, kSevenOfSpades}, {kKingOfClubs});
    drawFromStockpile(g, port, 1);
    ASSERT_EQ(g.record.cardsPlayedCounter, 1);
    // The entry holds a sprite number beyond the deck's own cards instead of the sprite of the
    // seven, so the record does not give away what the computer drew. The seat held one card, so
    // the new one goes to slot 2.
    EXPECT_EQ(g.record.playRecord(kRowSprite, 1), g.deck.deckSize + 2);
    EXPECT_EQ(g.record.playRecord(kRowDestination, 1), placeCode(1, 2));
    EXPECT_EQ(g.record.playRecord(kRowX, 1), 0);
    EXPECT_EQ(g.teams.pileTakes[teamOf(1)], 0);
}

// The notice speaks to the seat after the one that drew: after seat 2 that is Frodo, after seat 3
// it is the human. The human's version needs "You" and "have", so both wordings are checked.
TEST_F(RulesTest, LastStockpileCardIsAnnouncedToTheNextPlayer) {
    layOut();
    giveHand(g, 2, {kFiveOfSpades});
    setPiles({kNineOfClubs}, {kKingOfClubs});
    drawFromStockpile(g, port, 2);
    ASSERT_EQ(port.messages().size(), 1u);
    EXPECT_EQ(port.messages()[0].text,
              "This is the last\r\n  card of the Stockpile.\r\nFrodo (and each subsequent\r\n"
              "   player) has the opportunity\r\n     to take the last Upcard\r\n"
              "        card to meld.\r\n           Play stops when a Stockpile\r\n"
              "          card is needed.");
    EXPECT_FALSE(port.sprite(stockpileSprite(g)).visible);

    // The second scene needs a new layout, or the first notice would still be counted.
    layOut();
    giveHand(g, 3, {kFiveOfSpades});
    setPiles({kNineOfClubs}, {kKingOfClubs});
    drawFromStockpile(g, port, 3);
    ASSERT_EQ(port.messages().size(), 1u);
    EXPECT_NE(port.messages()[0].text.find("Stockpile.\r\n   You (and each subsequent\r\n   "
                                           "player) have the opportunity\r\n"),
              std::string::npos);
}

// One combination of the setting and the kind of player drawing. The setting is 0 or -1, so it is
// tested for being non-zero, not for being 1.
struct LastRedThreeCase {
    int red3LastCardMeldOut;
    bool humanDraws;
    const char* message;
};

class LastRedThree : public RulesTest, public ::testing::WithParamInterface<LastRedThreeCase> {};

// The red three is the last card, so it goes to its row with nothing to replace it. The hand does
// not end inside the draw: lastStockRedThree is set, and lastRedThreeLetsSeatMeld then tells from
// the setting whether the seat may still meld.
TEST_P(LastRedThree, EndsTheHandAtTheTurnsEndWithTheSettingsMessage) {
    const LastRedThreeCase& c = GetParam();
    layOut();
    g.settings.red3LastCardMeldOut = c.red3LastCardMeldOut;
    const int seat = c.humanDraws ? human : 1;
    giveHand(g, seat, {kFiveOfSpades});
    setPiles({kThreeOfDiamonds}, {kKingOfClubs});
    drawFromStockpile(g, port, seat);
    EXPECT_EQ(g.turn.lastStockRedThree, kTrue);
    EXPECT_EQ(g.deck.stockCount, 0);
    EXPECT_EQ(g.teams.redThreeCount[teamOf(seat)], 1);
    EXPECT_EQ(lastRedThreeLetsSeatMeld(g), c.red3LastCardMeldOut != 0);
    ASSERT_EQ(port.messages().size(), 1u);  // no last-card notice for a red three
    EXPECT_EQ(port.messages()[0].text, c.message);
}

INSTANTIATE_TEST_SUITE_P(
    BothSettings, LastRedThree,
    ::testing::Values(
        LastRedThreeCase{0, false,
                         "The last card from the Stockpile\r\n is a red 3, so there is no "
                         "replacement \r\n card for the Red 3.   You have chosen \r\n     that "
                         "Bilbo finishes immediately  \r\n     without the chance to meld cards."},
        LastRedThreeCase{-1, false,
                         "The last card from the\r\n  Stockpile is a red 3, and you have\r\n  "
                         "chosen that Bilbo may make all\r\n    melds possible (and does\r\n     "
                         "not have to discard).\r\n      Then the game ends."},
        LastRedThreeCase{0, true,
                         "The last card from the Stockpile\r\n is a red 3, so there is no "
                         "replacement \r\n card for the Red 3.   You have chosen \r\n      that "
                         "you finish immediately  \r\n      without the chance to meld cards."},
        LastRedThreeCase{-1, true,
                         "The last card from\r\n the Stockpile is a red 3,\r\n   so you may "
                         "make\r\n     all melds possible \r\n    (without discarding).\r\n"
                         "        Then the game ends."}));

// Two of the three cards are red threes, so the seven and the nine come in and the hand stays at
// three. The three of diamonds stands later in the hand and lands in the second place of the row.
TEST_F(RulesTest, RedThreesHeldAtTurnStartAreReplacedBeforeAnythingElse) {
    layOut();
    giveHand(g, human, {kThreeOfHearts, kFiveOfSpades, kThreeOfDiamonds});
    setPiles({kQueenOfSpades, kNineOfClubs, kSevenOfSpades}, {kKingOfClubs});
    replaceRedThreesAtTurnStart(g, port, human);
    EXPECT_EQ(g.teams.redThreeCount[teamOf(human)], 2);
    EXPECT_EQ(g.turn.redThreesToReplace, 0);
    EXPECT_EQ(handCount(g, human), 3);
    EXPECT_TRUE(handHolds(human, kSevenOfSpades));
    EXPECT_TRUE(handHolds(human, kNineOfClubs));
    EXPECT_EQ(g.teams.redThreeRow[teamOf(human)][2].sprite, cardSpriteIndex(g, kThreeOfDiamonds));
}

// The upcard is the king of clubs and the hand has just one king to go with it, so the pile cannot
// be taken and there is nothing to draw.
TEST_F(RulesTest, EmptyStockpileEndsTheHandWhenTheHumanCannotTakeThePile) {
    layOut();
    giveHand(g, human, {kKingOfHearts, kFiveOfSpades, kSevenOfSpades});
    setPiles({}, {kKingOfClubs, kNineOfClubs});
    EXPECT_TRUE(humanEmptyStockpileEndsHand(g, port));
    ASSERT_EQ(port.messages().size(), 1u);
    EXPECT_EQ(port.messages()[0].text,
              "This is the end\r\n  of the game, as\r\n    you cannot pick up\r\n    the "
              "Discard pile");
}

// A second king in the hand makes three with the upcard, and the target of 0 keeps the first-meld
// minimum out of the way, so play goes on without a message.
TEST_F(RulesTest, EmptyStockpileLetsAHumanWhoCanMeldTheUpcardPlayOn) {
    layOut();
    g.scoreTable(1, teamOf(human)) = -100;  // no first-meld minimum
    g.teams.firstMeldTarget[teamOf(human)] = 0;
    giveHand(g, human, {kKingOfHearts, 1330, kFiveOfSpades, kSevenOfSpades});
    setPiles({}, {kKingOfClubs, kNineOfClubs});
    EXPECT_FALSE(humanEmptyStockpileEndsHand(g, port));
    EXPECT_TRUE(port.messages().empty());
}

// The planner could meld the upcard, but another rule refuses the take: with no stockpile
// to draw from, the human could never finish the draw.
struct BarredTake {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing; they get the
    // state and the human's seat as arguments.
    void (*arrange)(GameState& g, int human);
};

// GoogleTest finds this by its name and uses it to print the parameter, which would otherwise show
// up as raw bytes.
void PrintTo(const BarredTake& take, std::ostream* out) {
    *out << take.name;
}

class EmptyStockpileBarredTake : public RulesTest,
                                 public ::testing::WithParamInterface<BarredTake> {};

TEST_P(EmptyStockpileBarredTake, EndsTheHand) {
    layOut();
    g.scoreTable(1, teamOf(human)) = -100;  // no first-meld minimum
    g.teams.firstMeldTarget[teamOf(human)] = 0;
    giveHand(g, human, {kKingOfHearts, 1330, kFiveOfSpades, kSevenOfSpades});
    setPiles({}, {kKingOfClubs, kNineOfClubs});
    // This must come after the hand and piles are set, because one arrangement counts the cards in
    // the hand and replaces the pile. Without it, the scene is the one above in which the human
    // plays on.
    GetParam().arrange(g, human);
    EXPECT_TRUE(humanEmptyStockpileEndsHand(g, port));
    ASSERT_EQ(port.messages().size(), 1u);
    EXPECT_EQ(port.messages()[0].text,
              "This is the end\r\n  of the game, as\r\n    you cannot pick up\r\n    the "
              "Discard pile");
}

INSTANTIATE_TEST_SUITE_P(
    RulesTest, EmptyStockpileBarredTake,
    ::testing::Values(
        BarredTake{"PileLargerThanTheHandCanHold",
                   [](GameState& g, int human) {
                       // Every free slot of the hand is needed, and one more.
                       const int pileSize = g.hands.handCapacity - handCount(g, human) + 1;
                       // The pile runs from discardTop to deckSize, so its size fixes where the
                       // top lies. With 4 cards in the hand the size is the capacity less 3, and
                       // hand and pile together exceed the capacity by one.
                       g.deck.discardTop = g.deck.deckSize - pileSize + 1;
                       // The top has moved, so the king is written there again. The upcard then
                       // still matches the two kings, and size is what bars the take.
                       g.deck.deckArray[g.deck.discardTop] = kKingOfClubs;
                   }},
        BarredTake{
            "FullRidavezUnderTheExactSevenRule",
            [](GameState& g, int human) {
                g.settings.exactSevenRidavez = kTrue;
                g.settings.twoNaturalsAlways = kTrue;
                // The team already has seven kings, so the king on the pile would be an eighth,
                // which the exact seven rule bars.
                testing::addMeld(g, teamOf(human), {1310, 1311, 1321, 1331, 1341, 1312, 1322});
            }}),
    [](const ::testing::TestParamInfo<BarredTake>& info) { return info.param.name; });

TEST_F(RulesTest, WrongCardInTheDrawPhaseGoesBackWithTheHint) {
    layOut();
    giveHand(g, human, {kFiveOfSpades});
    const int sprite = cardSpriteIndex(g, kFiveOfSpades);
    // The position where the drag began, set by hand because no mouse pick runs here; it differs
    // from the place the card is then moved to.
    g.input.pickedCardLeft = 1500;
    g.input.pickedCardTop = 6000;
    port.moveSprite(sprite, 3000, 2000);
    refuseDrawPhasePick(g, port, sprite);
    ASSERT_EQ(port.messages().size(), 1u);
    EXPECT_EQ(port.messages()[0].text,
              " Can I point out that you\r\n   have to pick a card from\r\n    the Stockpile "
              "or\r\n      the Discard Pile\r\n       first?");
    EXPECT_FALSE(port.sounds().empty());
}

}  // namespace
}  // namespace ridavez

namespace ridavez {
namespace {

// Every card drawn into the hand, a red three's replacement among them, shows its key.
using DrawnCards = testing::RulesTest;

TEST_F(DrawnCards, GetTheirKeyLabels) {
    layOut();
    giveHand(g, human, {510, 620});
    // The first redraw sets the labels for the two cards dealt, so the check that the third is
    // hidden has a meaning before the draw.
    redrawTable(g, port, kRedrawHumanHand);
    ASSERT_FALSE(port.control(controlName(kFKeyLabel, 2)).visible);
    setPiles({1210, 920, 341}, {1320});
    drawFromStockpile(g, port, human);
    EXPECT_EQ(handCount(g, human), 3);
    // Labels count from 0, so three cards light labels 0 to 2, for F1 to F3. The fourth must stay
    // hidden, which shows that the red three laid out in between got no label of its own.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(port.control(controlName(kFKeyLabel, i)).visible, i < 3) << "F" << i + 1;
}

}  // namespace
}  // namespace ridavez
