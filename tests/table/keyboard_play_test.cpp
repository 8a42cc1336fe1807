/*
 * Drives the keyboard controls of the human's turn and checks what they ask of the game.
 * KeyboardPlay holds the focus, the marks and the meld on offer, while a finished choice is
 * written to g.input as a request or a picked card. No game loop runs here, so the tests read
 * those requests directly instead of waiting for a move to be played. What a key does depends on
 * the turn phase, the table lock and whether a pick is already pending.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/hands.h"
#include "table/control_names.h"
#include "table/hand_display.h"
#include "table/key_codes.h"
#include "table/keyboard_play.h"
#include "table/meld_choice.h"
#include "table/sprites.h"
#include "table_fixture.h"

namespace ridavez {
namespace {

constexpr int kCtrl = 2;
constexpr CardCode kSevenOfSpades = 710;
constexpr CardCode kSevenOfHearts = 740;
constexpr CardCode kFiveOfSpades = 510;
constexpr CardCode kKingOfHearts = 1341;
constexpr CardCode kJoker = 1750;

// The human's meld phase on a laid-out four-player table, the hand shown in the fan.
class KeyboardPlayTest : public testing::TableTest {
  protected:
    // The hand is drawn before settle(), because the focus goes by the cards as shown in the fan.
    // Without the unlocking and the meld phase the keys under test would ask for nothing.
    void SetUp() override {
        layOut(4, 11);
        testing::giveHand(g, 4, {kSevenOfSpades, kFiveOfSpades, kKingOfHearts, kSevenOfHearts});
        drawHumanHand(g, port);
        g.input.tableLocked = kFalse;
        g.turn.humanTurnPhase = kHumanMeldPhase;
        keys.settle();
    }
    int sprite(CardCode code) { return cardSpriteIndex(g, code); }
    // Drops the result; tests that care whether the key was taken call keyPressed themselves.
    void press(int key, int shift = 0) { keys.keyPressed(key, shift); }
    void focusOn(CardCode code) {
        // Eight steps are more than enough to reach the left end of these hands of at most four
        // cards, so the search always starts there.
        for (int i = 0; i < 8; ++i)
            press(kKeyLeft);
        while (keys.focusedSprite() != sprite(code)) {
            const int before = keys.focusedSprite();
            press(kKeyRight);
            // At the right end the focus stops moving, so a missing card would loop forever
            // without this. The assertion leaves only this helper; the calling test goes on.
            ASSERT_NE(keys.focusedSprite(), before) << "card not in the hand";
        }
    }

    KeyboardPlay keys{g, port};
};

TEST_F(KeyboardPlayTest, TheFocusWalksTheHandAsShownAndStopsAtItsEnds) {
    // Kept as a copy, so that the old order is still at hand after a card has gone.
    const std::vector<int> hand = keys.handSprites();
    ASSERT_EQ(hand.size(), 4u);
    EXPECT_EQ(keys.focusedSprite(), hand.front());
    press(kKeyLeft);
    EXPECT_EQ(keys.focusedSprite(), hand.front());
    for (int i = 0; i < 6; ++i)
        press(kKeyRight);
    EXPECT_EQ(keys.focusedSprite(), hand.back());
    // The card it stood on leaves the hand: the focus stays at that place in the fan.
    setHandCard(g, 4, slotAtDisplayPosition(g, 4), 0);
    keys.settle();
    // The fourth and last place is gone, so the focus falls back to the third card, hand[2].
    EXPECT_EQ(keys.focusedSprite(), hand[2]);
}

TEST_F(KeyboardPlayTest, SpaceMarksAndMLaysTheMarkedCardsAsANewMeldNaturalsFirst) {
    testing::giveHand(g, 4, {kJoker, kSevenOfSpades, kFiveOfSpades, kSevenOfHearts});
    drawHumanHand(g, port);
    for (CardCode card : {kJoker, kSevenOfSpades, kSevenOfHearts}) {
        focusOn(card);
        press(kKeySpace);
    }
    EXPECT_TRUE(keys.isMarked(sprite(kJoker)));
    EXPECT_NE(keys.focusedCardName().find("7 of Hearts, in your hand, marked, card"),
              std::string::npos)
        << keys.focusedCardName();
    press(kKeyMeld);
    EXPECT_TRUE(g.input.keyMeldRequested);
    EXPECT_EQ(g.input.keyMeldTarget, 0);
    // The joker was marked first and also lies in slot 1, yet it must come last. The unmarked 5
    // stays out.
    const std::vector<int> laid{sprite(kSevenOfSpades), sprite(kSevenOfHearts), sprite(kJoker)};
    EXPECT_EQ(g.input.keyMeldSprites, laid);
    EXPECT_TRUE(keys.markedSprites().empty());
    EXPECT_EQ(g.input.pickedCard, 0);  // the loop lays them; the key only asks
}

TEST_F(KeyboardPlayTest, MOffersEveryFittingMeldInTurnWhenMoreThanOneFits) {
    const int team = teamOf(4);
    const int kings = testing::addMeld(g, team, {1310, 1320, 1330});
    const int sevens = testing::addMeld(g, team, {720, 730, 721});
    testing::addMeld(g, 1 - team, {910, 920, 930});
    // Meld 0 stands for a new meld. The 5 fits no meld, and the 5 and 7 together fit none either,
    // so both give 0; the joker fits both own melds, but not the other partnership's nines.
    EXPECT_EQ(meldsForMarkedCards(g, {kSevenOfSpades}), std::vector<int>{sevens});
    EXPECT_EQ(meldsForMarkedCards(g, {kFiveOfSpades}), std::vector<int>{0});
    EXPECT_EQ(meldsForMarkedCards(g, {kFiveOfSpades, kSevenOfSpades}), std::vector<int>{0});
    EXPECT_EQ(meldsForMarkedCards(g, {kJoker}), (std::vector<int>{kings, sevens}));

    testing::giveHand(g, 4, {kJoker, kFiveOfSpades});
    drawHumanHand(g, port);
    focusOn(kJoker);
    // Nothing is marked, so M takes the focused card.
    press(kKeyMeld);
    EXPECT_FALSE(g.input.keyMeldRequested);
    EXPECT_EQ(keys.offeredMeld(), kings);
    EXPECT_NE(keys.choicePrompt().find("Lay this card on the King meld of 3 cards?"),
              std::string::npos)
        << keys.choicePrompt();
    press(kKeyDown);
    EXPECT_EQ(keys.offeredMeld(), sevens);
    press(kKeyEscape);
    // No choice is open at -1, which differs from 0, the new meld.
    EXPECT_EQ(keys.offeredMeld(), -1);
    EXPECT_FALSE(g.input.keyMeldRequested);
    press(kKeyMeld);
    // The offer starts again at the kings, and Up from the first choice wraps round to the last,
    // the sevens.
    press(kKeyUp);
    press(kKeyReturn);
    EXPECT_TRUE(g.input.keyMeldRequested);
    EXPECT_EQ(g.input.keyMeldTarget, sevens);
    EXPECT_EQ(g.input.keyMeldSprites, std::vector<int>{sprite(kJoker)});
}

// D is the upcard key before the draw and discards the focused card after it.
TEST_F(KeyboardPlayTest, DAndEnterDiscardTheFocusedCardOnlyInTheMeldPhase) {
    g.turn.humanTurnPhase = kHumanDrawPhase;
    // The key reports itself as not taken, which leaves it free for its use in the draw phase.
    EXPECT_FALSE(keys.keyPressed(kKeyDiscardPile, 0));
    press(kKeyReturn);
    EXPECT_EQ(g.input.pickedCard, 0);

    g.turn.humanTurnPhase = kHumanMeldPhase;
    focusOn(kKingOfHearts);
    const int king = sprite(kKingOfHearts);
    // Read before the key is pressed, because the discard moves the sprite to the pile. The pick
    // must carry this old place, not the new one.
    const Point home{port.spriteLeft(king), port.spriteTop(king)};
    EXPECT_TRUE(keys.keyPressed(kKeyDiscardPile, 0));
    EXPECT_EQ(g.input.pickedCard, king);
    EXPECT_EQ((Point{g.input.pickedCardLeft, g.input.pickedCardTop}), home);
    EXPECT_EQ((Point{port.spriteLeft(king), port.spriteTop(king)}), g.layout.discardPile);
    // A second key while the pick is pending changes nothing.
    focusOn(kFiveOfSpades);
    press(kKeyReturn);
    EXPECT_EQ(g.input.pickedCard, king);
}

TEST_F(KeyboardPlayTest, KKnocksOnlyWhileTheButtonIsOfferedAndCtrlZAsksForUndo) {
    // The knock key follows the button's enabled state, so the test switches the control and not a
    // game rule.
    port.enableControl(kKnockButton, false);
    press(kKeyKnock);
    EXPECT_FALSE(g.input.knockRequested);
    port.enableControl(kKnockButton, true);
    press(kKeyKnock);
    EXPECT_TRUE(g.input.knockRequested);

    press(kKeyUndo);
    EXPECT_FALSE(g.input.undoRequested);
    press(kKeyUndo, kCtrl);
    EXPECT_TRUE(g.input.undoRequested);
}

TEST_F(KeyboardPlayTest, NoMoveWhileTheTableIsLocked) {
    g.input.tableLocked = kTrue;
    press(kKeyMeld);
    press(kKeyReturn);
    press(kKeyKnock);
    EXPECT_FALSE(g.input.keyMeldRequested);
    EXPECT_EQ(g.input.pickedCard, 0);
    EXPECT_FALSE(g.input.knockRequested);
    // Walking the hand and marking change no game: a screen reader may read it meanwhile.
    press(kKeyRight);
    press(kKeySpace);
    // Right moved the focus from the first card to the second, and Space marked just that one.
    EXPECT_EQ(keys.markedSprites().size(), 1u);
}

}  // namespace
}  // namespace ridavez
