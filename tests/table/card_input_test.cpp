/*
 * Checks how mouse and key events become a picked card, which CardInput records in g.input as a
 * sprite number and the place the card came from. The fixture lays out a table with a known hand,
 * unlocks it and passes events straight to the handlers, and the tests then read g.input and the
 * sprites' places. No game loop runs here, so a pick stays set until a test clears it, and several
 * tests depend on that.
 */
#include <gtest/gtest.h>

#include "engine/drop_zones.h"
#include "model/hands.h"
#include "table/card_input.h"
#include "table/hand_display.h"
#include "table/key_codes.h"
#include "table/sprites.h"
#include "table_fixture.h"

namespace ridavez {
namespace {

// The human's turn on a laid-out four-player table, the hand shown in the fan.
class CardInputTest : public testing::TableTest {
  protected:
    // The hand is drawn before any event, since the tests find cards by where their sprites lie.
    // The stockpile gets a fixed place so that it can be compared exactly.
    void SetUp() override {
        layOut(4, 11);
        testing::giveHand(g, 4, {710, 510, 1341, 820});
        drawHumanHand(g, port);
        g.input.tableLocked = kFalse;
        port.moveSprite(stockpileSprite(g), 3000, 2000);
        port.showSprite(stockpileSprite(g), true);
    }

    int sprite(CardCode code) { return cardSpriteIndex(g, code); }
    Point at(int s) { return {port.spriteLeft(s), port.spriteTop(s)}; }

    // Press at (x, y) inside the card, move the pointer by (dx, dy), release.
    void drag(int s, int dx, int dy, int x = 300, int y = 300) {
        input.mouseDown({s, true, false, x, y});
        // The card follows the pointer, so the pointer is read again inside the card.
        const Point before = at(s);
        input.mouseMove({s, true, false, x + dx, y + dy});
        const Point after = at(s);
        // Pointer coordinates count from the card's corner. After a drag by (900, -3000) that
        // moved the card, the release falls on the press point (300, 300) again; had the card
        // stayed put, it would fall at (1200, -2700).
        const int movedX = after.left - before.left;
        const int movedY = after.top - before.top;
        input.mouseUp({s, true, false, x + dx - movedX, y + dy - movedY});
    }

    // Constructed with the fixture, before SetUp lays out the table, so the handlers must read g
    // and port at the time of each event.
    CardInput input{g, port};
};

TEST_F(CardInputTest, ClickOnTheStockpilePicksIt) {
    const int stock = stockpileSprite(g);
    drag(stock, 0, 0);
    EXPECT_EQ(g.input.pickedCard, stock);
    EXPECT_EQ((Point{g.input.pickedCardLeft, g.input.pickedCardTop}), (Point{3000, 2000}));
}

// Even a long pull leaves the pile where it is, and the release counts as a pick, just as a plain
// click does.
TEST_F(CardInputTest, TheStockpileCannotBeDraggedButItsReleaseStillDraws) {
    const int stock = stockpileSprite(g);
    drag(stock, 900, -1200);
    EXPECT_EQ(at(stock), (Point{3000, 2000}));
    EXPECT_EQ(g.input.pickedCard, stock);
}

TEST_F(CardInputTest, APressWithinTheClickSlopLeavesTheCardInPlace) {
    const int card = sprite(710);
    const Point home = at(card);
    // Moves by 60 units each way, which still has to count as a click.
    drag(card, 4 * 15, -4 * 15);
    EXPECT_EQ(at(card), home);
    EXPECT_EQ(g.input.pickedCard, card);
    EXPECT_EQ(meldPhaseDropZone(g, home.left, home.top), DropZone::elsewhere);
}

TEST_F(CardInputTest, ADragKeepsThePressPointUnderThePointer) {
    const int card = sprite(510);
    const Point home = at(card);
    drag(card, 900, -3000);
    EXPECT_EQ(at(card), (Point{home.left + 900, home.top - 3000}));
    // The recorded place is where the drag began, not where the card was let go.
    EXPECT_EQ((Point{g.input.pickedCardLeft, g.input.pickedCardTop}), home);
    EXPECT_EQ(g.input.pickedCard, card);
}

TEST_F(CardInputTest, ALockedTableOrABusyEngineIgnoresTheCards) {
    const int card = sprite(510);
    const Point home = at(card);
    g.input.tableLocked = kTrue;
    drag(card, 900, -3000);
    EXPECT_EQ(at(card), home);
    EXPECT_EQ(g.input.pickedCard, 0);

    // The lock is lifted first, so that the busy flag alone has to stop the second drag.
    g.input.tableLocked = kFalse;
    g.input.engineBusy = 1;
    drag(card, 900, -3000);
    EXPECT_EQ(at(card), home);
    EXPECT_EQ(g.input.pickedCard, 0);
}

// An F-key's card is still flying (or the loop is judging it) when the mouse takes another
// card: the second card stays put and the first one's home is kept for its way back.
TEST_F(CardInputTest, APickAwaitingTheLoopKeepsTheTableUntilItIsHandled) {
    // F2 takes the card at position 2, so the one at position 3 below is a different card.
    ASSERT_TRUE(input.keyReleased(kKeyF1 + 1));
    const int picked = g.input.pickedCard;
    const Point home{g.input.pickedCardLeft, g.input.pickedCardTop};
    const int other = sprite(handCode(g, 4, slotAtDisplayPosition(g, 3)));
    const Point otherAt = at(other);
    drag(other, 900, -1500);
    EXPECT_EQ(at(other), otherAt);
    EXPECT_EQ(g.input.pickedCard, picked);
    EXPECT_EQ((Point{g.input.pickedCardLeft, g.input.pickedCardTop}), home);
}

TEST_F(CardInputTest, TheRightButtonAsksForTheMenuAndPicksNothing) {
    const int card = sprite(510);
    input.mouseDown({card, false, true, 10, 10});
    EXPECT_TRUE(input.mouseUp({card, false, true, 10, 10}));
    EXPECT_EQ(g.input.pickedCard, 0);
}

TEST_F(CardInputTest, FunctionKeysPickTheCardAtTheirPositionAndFlyIt) {
    const int first = sprite(handCode(g, 4, slotAtDisplayPosition(g, 1)));
    // Read before the key is pressed, because the key sends the card to the discard pile at once.
    const Point home = at(first);
    EXPECT_TRUE(input.keyReleased(kKeyF1));
    EXPECT_EQ(g.input.pickedCard, first);
    EXPECT_EQ((Point{g.input.pickedCardLeft, g.input.pickedCardTop}), home);
    EXPECT_EQ(at(first), g.layout.discardPile);
    // A second key waits until the engine has handled the first pick.
    EXPECT_FALSE(input.keyReleased(kKeyF1 + 1));
}

TEST_F(CardInputTest, KeysThatFindNothingDoNothing) {
    EXPECT_FALSE(input.keyReleased(kKeyF1 + 4));       // F5: four cards in hand
    EXPECT_FALSE(input.keyReleased(kKeyDiscardPile));  // the pile is empty
    EXPECT_FALSE(input.keyReleased('X'));
    EXPECT_EQ(g.input.pickedCard, 0);
    g.input.tableLocked = kTrue;
    EXPECT_FALSE(input.keyReleased(kKeyStockpile));
    EXPECT_EQ(g.input.pickedCard, 0);
}

TEST_F(CardInputTest, SAndDPickThePiles) {
    EXPECT_TRUE(input.keyReleased(kKeyStockpile));
    EXPECT_EQ(g.input.pickedCard, stockpileSprite(g));
    // Clears the pick as the engine would; otherwise the next key would be refused.
    g.input.pickedCard = 0;
    // Puts the top of the pile at the deck's last entry, which makes that card the upcard.
    g.deck.discardTop = g.deck.deckSize;
    const int upcard = cardSpriteIndex(g, g.deck.deckArray[g.deck.deckSize]);
    EXPECT_TRUE(input.keyReleased(kKeyDiscardPile));
    EXPECT_EQ(g.input.pickedCard, upcard);
}

TEST_F(CardInputTest, TheMeldBandReachesALittleAboveTheMeldArea) {
    const Rect area = g.layout.meldArea[0];
    const int left = area.left + 100;
    // The band's upper edge lies somewhere between 150 and 250 units above the area: the first
    // height counts as the band, the second does not.
    EXPECT_EQ(meldPhaseDropZone(g, left, area.top - 150), DropZone::meldBand);
    EXPECT_NE(meldPhaseDropZone(g, left, area.top - 250), DropZone::meldBand);
}

}  // namespace
}  // namespace ridavez
