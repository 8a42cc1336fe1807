#include <gtest/gtest.h>

#include <map>

#include "engine/turn_cycle.h"
#include "model/hands.h"
#include "rules_fixture.h"
#include "table/card_input.h"
#include "table/hand_display.h"
#include "table/key_codes.h"

namespace ridavez {
namespace {

using testing::RulesTest;

// The seat before the human ends its turn; while the game waits out the pause, the human
// presses every card key and drags a card, as an impatient player would.
class OutOfTurnInputTest : public RulesTest {
  protected:
    void SetUp() override {
        layOut(4, 11);
        setPiles({520, 630, 740}, {850, 960});
        testing::giveHand(g, 3, {1110, 1220, 1330});
        testing::giveHand(g, human, {710, 510, 1341, 820});
        drawHumanHand(g, port);
        g.currentPlayer = 3;
        g.settings.displayDelay = 1;
        g.input.tableLocked = kTrue;
        for (int slot = 1; slot <= 4; ++slot) {
            const int sprite = cardSpriteIndex(g, handCode(g, human, slot));
            shown[sprite] = {port.spriteLeft(sprite), port.spriteTop(sprite)};
        }
    }

    void pressEverything() {
        for (int key = kKeyF1; key <= kKeyF12; ++key)
            input.keyReleased(key);
        input.keyReleased(kKeyStockpile);
        input.keyReleased(kKeyDiscardPile);
        const int card = cardSpriteIndex(g, handCode(g, human, 2));
        input.mouseDown({card, true, false, 300, 300});
        input.mouseMove({card, true, false, 1500, -2000});
        input.mouseUp({card, true, false, 300, 300});
    }

    CardInput input{g, port};
    std::map<int, Point> shown;
};

TEST_F(OutOfTurnInputTest, KeysAndDragsDuringThePauseBeforeTheHumanMoveNothing) {
    int presses = 0;
    port.setOnPump([&] {
        ++presses;
        pressEverything();
    });
    EXPECT_EQ(endTurn(g, port), TurnOutcome::next);
    port.setOnPump({});
    ASSERT_GT(presses, 0);
    EXPECT_EQ(g.input.pickedCard, 0);
    for (const auto& [sprite, at] : shown)
        EXPECT_EQ((Point{port.spriteLeft(sprite), port.spriteTop(sprite)}), at) << sprite;
    // The human's turn unlocks the table when it starts.
    EXPECT_EQ(g.input.tableLocked, kTrue);
}

}  // namespace
}  // namespace ridavez
