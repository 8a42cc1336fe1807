/*
 * Tests the rules behind the card options without a dialog: reading typed numbers, refusing
 * values, wording the teams and carrying out Continue. The Continue tests copy the settings into a
 * choice, alter it and pass it to continueCardOptions with the headless port giving queued
 * answers. They then compare the outcome, the messages, the stored settings, the set-up file and
 * the restarts, since these have to agree with one another. The last one also lays out a table, to
 * see a new card size reach the sprites.
 */
#include "shell/card_options.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "model/headless_port.h"
#include "model/table_state.h"
#include "persistence/settings_file.h"
#include "shell/command_line.h"
#include "table/layout_geometry.h"
#include "table/seat_backs.h"
#include "table/sprites.h"
#include "table/table_redraw.h"
#include "table/window_layout.h"
#include "test_game.h"

namespace ridavez {
namespace {

// Leading spaces are skipped and reading stops at the first character that is no digit, so 12abc
// gives 12. Text without a leading number gives 0, and so do 32000 and above, while 31999 is still
// read.
TEST(CardOptions, TypedValueIsTheNumberTheTextStartsWith) {
    const struct {
        const char* text;
        int value;
    } cases[] = {{"7", 7},         {"  12", 12},     {"12abc", 12}, {"abc", 0},    {"", 0},
                 {"10000", 10000}, {"31999", 31999}, {"32000", 0},  {"999999", 0}, {"-3", -3}};
    for (const auto& c : cases)
        EXPECT_EQ(typedValue(c.text), c.value) << c.text;
}

TEST(CardOptions, ValuesOutsideTheirRangeAreRefusedWithTheirMessage) {
    // The rows lie on or just beyond the limits: 6 players pass and 7 do not, 9999 points pass and
    // 10000 do not.
    const struct {
        CardOptionNumber number;
        int value;
        const char* text;  // nullptr: accepted
        const char* title;
    } cases[] = {
        {CardOptionNumber::players, 7, "Sorry, there must be between 2 and 6 players.",
         "You wouldn't want to play with yourself.."},
        {CardOptionNumber::players, 1, "Sorry, there must be between 2 and 6 players.",
         "You wouldn't want to play with yourself.."},
        {CardOptionNumber::players, 6, nullptr, nullptr},
        {CardOptionNumber::cardsDealt, 1, nullptr, nullptr},
        {CardOptionNumber::cardsDealt, 21,
         "Sorry, the cards per player must be between 1 and 20 to fit on the screen.",
         "You wouldn't want to play with yourself.."},
        {CardOptionNumber::ridavezs, 3, "Sorry, you must specify either 1 or 2 Ridavezs.",
         "You don't want it too hard do you?"},
        {CardOptionNumber::winningScore, 10000,
         "Sorry, the winning score must be between 1 and 9999.",
         "You want a good game, don't you?"},
        {CardOptionNumber::winningScore, 0, "Sorry, the winning score must be between 1 and 9999.",
         "You want a good game, don't you?"},
        {CardOptionNumber::winningScore, 9999, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<Refusal> refusal = refusalFor(c.number, c.value);
        // Whether there is a refusal at all is settled first, because an accepted row has null
        // texts that must not be compared.
        ASSERT_EQ(refusal.has_value(), c.text != nullptr) << c.value;
        if (!refusal) continue;
        EXPECT_EQ(refusal->text, c.text);
        EXPECT_EQ(refusal->title, c.title);
    }
}

TEST(CardOptions, TeamTextPutsTheHumanLastOfItsSide) {
    const Settings s;
    // Sides take alternate seats and the human sits in the last one. With three players seats 1
    // and 3 are Bilbo and You; with six, seats 2, 4 and 6 are Gandalf, Gollum and You.
    EXPECT_EQ(teamText(s, 3),
              "\nThe two teams will consist of\nBilbo, You\nplaying against\nGandalf.\n\n"
              "The default number of dealt cards is 13.");
    EXPECT_EQ(teamText(s, 2),
              "\nThe two teams will consist of\nBilbo\nplaying against\nYou.\n\n"
              "The default number of dealt cards is 13.");
    EXPECT_EQ(teamText(s, 6),
              "\nThe two teams will consist of\nBilbo, Frodo, Aragorn\nplaying against\n"
              "Gandalf, Gollum, You.\n\nThe default number of dealt cards is 11.");
    // The full text opens with a line break, which the cut text no longer has.
    EXPECT_EQ(cutTeamText(teamText(s, 4)).substr(0, 4), "The ");
}

// A game of four with a hand in play and a data folder of its own. The process number in the
// folder name keeps test programs running side by side apart.
struct ContinueFixture : ::testing::Test {
    GameState g = testing::makeGame(4, 11);
    HeadlessPort port;
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("card-options-" + std::to_string(::getpid()));
    void SetUp() override {
        std::filesystem::create_directories(folder);
        g.dataFolder = folder;
        g.gameState = GameStateCode::play;
    }
    // Tests in one process share the folder name, so a set-up file left behind would make
    // setupFileWritten true in the next test.
    void TearDown() override { std::filesystem::remove_all(folder); }
    bool setupFileWritten() const { return std::filesystem::exists(setupFilePath(g)); }
};

TEST_F(ContinueFixture, NoToTheNewGameQuestionStoresNothing) {
    CardOptionsChoice c = choiceFromSettings(g.settings);
    c.playerCount = 3;
    c.winningScore = 300;
    // The answer is queued first because continueCardOptions asks its question before it returns.
    port.queueAnswer(MessageAnswer::no);
    EXPECT_EQ(continueCardOptions(g, port, c), CardOptionsOutcome::keepOpen);
    EXPECT_EQ(g.settings.playerCount, 4);
    EXPECT_EQ(g.settings.winningScore, 5000);
    EXPECT_EQ(g.gameState, GameStateCode::play);
    EXPECT_FALSE(setupFileWritten());
    ASSERT_EQ(port.messages().size(), 1u);
    EXPECT_EQ(port.messages()[0].title, "Yeh or Nah");
}

// Once a new game is agreed the wild card change needs no question of its own.
TEST_F(ContinueFixture, PlayersAndWildCardChangedAskOnceAndRestartIntoNewGame) {
    CardOptionsChoice c = choiceFromSettings(g.settings);
    c.playerCount = 6;
    // Twenty cards for six players is more than can be dealt here, so a second message follows the
    // question and the number stored is 14.
    c.cardsDealt = 20;
    c.acesWild = 1;
    port.queueAnswer(MessageAnswer::yes);
    EXPECT_EQ(continueCardOptions(g, port, c), CardOptionsOutcome::restarted);
    ASSERT_EQ(port.messages().size(), 2u);
    EXPECT_NE(port.messages()[0].text.find("number of players"), std::string::npos);
    EXPECT_EQ(port.messages()[1].title, "not much fun with no cards to pick up!");
    EXPECT_EQ(g.settings.cardsDealt, 14);
    EXPECT_EQ(g.settings.acesWild, 1);
    EXPECT_TRUE(setupFileWritten());
    // The restart carries the new game marker, and the running program is asked to quit so that
    // the restarted one takes over.
    EXPECT_EQ(port.restarts(), std::vector<std::string>{kNewGameMarker});
    EXPECT_TRUE(g.input.quitRequested);
}

TEST_F(ContinueFixture, ARestartThatFailsLeavesTheHandInPlay) {
    // The choices are stored before the restart is tried, so the wild card and the file have
    // changed although the restart failed. Quitting must not be requested then, or the game would
    // end with nothing to follow it.
    port.setRestartFails(true);
    CardOptionsChoice c = choiceFromSettings(g.settings);
    c.acesWild = 1;
    port.queueAnswer(MessageAnswer::yes);
    EXPECT_EQ(continueCardOptions(g, port, c), CardOptionsOutcome::closed);
    EXPECT_EQ(g.gameState, GameStateCode::play);
    EXPECT_FALSE(g.input.quitRequested);
    EXPECT_EQ(g.settings.acesWild, 1);
    EXPECT_TRUE(setupFileWritten());
}

TEST_F(ContinueFixture, WildCardChangedAloneAsksItsOwnQuestion) {
    CardOptionsChoice c = choiceFromSettings(g.settings);
    c.acesWild = 1;
    port.queueAnswer(MessageAnswer::no);
    // With the players unchanged, the wild card brings a question of its own, and No leaves the
    // dialog open and the setting at 0.
    EXPECT_EQ(continueCardOptions(g, port, c), CardOptionsOutcome::keepOpen);
    ASSERT_EQ(port.messages().size(), 1u);
    EXPECT_EQ(port.messages()[0].text,
              "You have changed the type of wild card, so I will have to start a new game.   Do "
              "you want to do this?");
    EXPECT_EQ(g.settings.acesWild, 0);
}

TEST_F(ContinueFixture, WithoutAGameUnderWayNothingIsAskedNorRestarted) {
    // With no hand to lose, no answer needs queueing: the choices are stored and the dialog
    // closes.
    g.gameState = GameStateCode::newGame;
    CardOptionsChoice c = choiceFromSettings(g.settings);
    c.acesWild = 1;
    c.drawTwo = 1;
    c.playStyle = 2;
    EXPECT_EQ(continueCardOptions(g, port, c), CardOptionsOutcome::closed);
    EXPECT_TRUE(port.messages().empty());
    EXPECT_TRUE(port.restarts().empty());
    EXPECT_EQ(g.settings.drawTwo, 1);
    EXPECT_EQ(g.settings.playStyle, 2);
    EXPECT_TRUE(setupFileWritten());
}

// A hand in play at 1024 x 768: a new card size needs no new game and reaches the cards on
// the table at once.
TEST_F(ContinueFixture, CardSizeChangedDuringAHandTakesEffectAtOnce) {
    constexpr int kTwips = 15;
    // Sizes are passed in twips, so 1024 by 768 pixels becomes 15360 by 11520. Scale, window and
    // background come before the hand is drawn, as the cards need a finished layout.
    computeScale(g.layout, 1024 * kTwips, 768 * kTwips, kTwips, kTwips);
    layOutWindow(g, port);
    newbackcolor(g, port);
    testing::giveHand(g, 4, {710, 510, 1341, 820});
    g.deck.stockCount = g.deck.deckSize / 2;
    g.record.dealSnapshot = "1";
    redrawTable(g, port, kRedrawAll);
    const int card = cardSpriteIndex(g, 710);
    // Picture and width are copied, since continueCardOptions changes the sprite and the layout in
    // place and references would show the new values on both sides.
    const PictureClip before = port.sprite(card).picture;
    const int widthBefore = g.layout.cardWidth;

    CardOptionsChoice c = choiceFromSettings(g.settings);
    c.cardSize = 1;
    EXPECT_EQ(continueCardOptions(g, port, c), CardOptionsOutcome::closed);
    EXPECT_TRUE(port.messages().empty());
    EXPECT_TRUE(port.restarts().empty());
    EXPECT_EQ(g.settings.cardSize, 1);
    EXPECT_GT(g.layout.cardWidth, widthBefore);
    // The same sprite index is looked up again: the card keeps its sprite and is repainted from
    // the sheet now in the layout.
    EXPECT_NE(port.sprite(card).picture, before);
    EXPECT_EQ(port.sprite(card).picture.file, g.layout.sheet.file);
    EXPECT_TRUE(port.sprite(card).visible);
    EXPECT_TRUE(port.hasSprite(movingFrameSprite(1)));
}

}  // namespace
}  // namespace ridavez
