/*
 * Checks the step from a card code to its sprite number, from a sprite number to its spoken name,
 * and from there to the picture and tool tip the sprite gets on a laid-out table. The plain tests
 * need only a GameState from makeGame; the TableTest ones lay out a whole window on the headless
 * port and read the sprites back from it.
 */
#include <gtest/gtest.h>

#include "table/card_sheets.h"
#include "table/sprites.h"
#include "table_fixture.h"

namespace ridavez {
namespace {

using testing::makeGame;
using testing::TableTest;

TEST(CardSpriteIndex, TwoPacksWithJokers) {
    const GameState g = makeGame(4, 11);
    struct Case {
        CardCode code;
        int sprite;
    };
    // A pack with jokers takes 54 sprites: 13 to a suit, then the jokers at 53 and 54. The second
    // pack adds 54, so 211 is 210's sprite 1 + 54 = 55. Code 1716 shares sprite 55 with 211, and
    // 1346 and 0 give 0.
    const Case cases[] = {
        {210, 1},   {1310, 12}, {110, 13}, {220, 14},  {140, 52},   {1750, 53},
        {1760, 54}, {211, 55},  {111, 67}, {141, 106}, {1751, 107}, {1761, 108},
        {1745, 40}, {1716, 55}, {1346, 0}, {0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cardSpriteIndex(g, c.code), c.sprite) << c.code;
    EXPECT_EQ(stockpileSprite(g), 109);
    EXPECT_EQ(secondStockpileSprite(g), 110);
}

TEST(CardSpriteIndex, AcesWildShowTheirAce) {
    GameState g = makeGame(4, 11);
    g.settings.acesWild = 1;
    // With acesWild set, the codes that gave 40 and 55 above now give the sprites of 140 and 111.
    EXPECT_EQ(cardSpriteIndex(g, 1745), 52);
    EXPECT_EQ(cardSpriteIndex(g, 1716), 67);
}

TEST(CardSpriteIndex, WithoutJokersAPackHas52) {
    GameState g = makeGame(4, 11);
    g.settings.jokersInUse = 0;
    // The second pack now starts after 52 sprites: 1 + 52 = 53 and 52 + 52 = 104.
    EXPECT_EQ(cardSpriteIndex(g, 211), 53);
    EXPECT_EQ(cardSpriteIndex(g, 141), 104);
}

TEST(SpriteCardName, NamesEveryKindOfCard) {
    const GameState g = makeGame(4, 11);
    EXPECT_EQ(spriteCardName(g, 13), "Ace of Spades");
    EXPECT_EQ(spriteCardName(g, 9), "10 of Spades");
    EXPECT_EQ(spriteCardName(g, 51), "King of Hearts");
    // 107 is 53 in the second pack, 107 - 54, so a joker.
    EXPECT_EQ(spriteCardName(g, 107), "Joker");
}

TEST_F(TableTest, CardSpritesAreCutFromTheSheet) {
    layOut();
    EXPECT_EQ(port.sprite(13).picture, cellClip(*sheetByFile("64.crd"), faceCell(14, 1)));
    EXPECT_EQ(port.sprite(13).toolTip, "Ace of Spades");
    EXPECT_EQ(port.sprite(1).picture, cellClip(*sheetByFile("64.crd"), faceCell(2, 1)));
    EXPECT_EQ(port.sprite(108).picture.left, 11 * 53);
    EXPECT_EQ(port.sprite(108).toolTip, "Joker");
    EXPECT_EQ(port.sprite(109).picture, cellClip(*sheetByFile("64.crd"), kStockBackCell));
    EXPECT_EQ(port.sprite(110).toolTip, "Stockpile");
    EXPECT_EQ(cardSpritePicture(g, 40), port.sprite(40).picture);
    EXPECT_EQ(port.control("ForwardCommand3D").picture, (PictureClip{"64.crd", 530, 292, 24, 22}));
}

TEST_F(TableTest, ToolTipsOffLeaveEveryCardAndButtonSilent) {
    // The setting has to change between makeGame and layOutTable, because layOut() would build a
    // new game and lose it.
    g = makeGame(4, 11);
    g.settings.toolTipsOn = 0;
    testing::layOutTable(g, port);
    EXPECT_EQ(port.sprite(13).toolTip, "");
    EXPECT_EQ(port.sprite(110).toolTip, "");
    EXPECT_EQ(port.control("CommandKnock").toolTip, "");
}

}  // namespace
}  // namespace ridavez
