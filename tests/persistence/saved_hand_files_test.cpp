/*
 * Saves a hand through saveHand in each of its modes and compares the resulting file, memory or
 * report byte for byte with the text that makeHandRecord or namedSavedHandText gives for the same
 * game. HeadlessPort takes the player's place: a test queues the name before the save and reads
 * the messages and dialogs afterwards. Each test that writes has a temporary data folder of its
 * own, so none depends on another. The last two tests need no files and cover how the options of a
 * saved hand reach the settings and how they are told to the player.
 */
#include <gtest/gtest.h>

#include "model/headless_port.h"
#include "model/play_record.h"
#include "persistence/error_report.h"
#include "persistence/file_names.h"
#include "persistence/hand_record.h"
#include "persistence/save_hand.h"
#include "persistence/saved_hand.h"
#include "persistence/saved_hand_files.h"
#include "temp_folder.h"
#include "test_game.h"

namespace ridavez {
namespace {

using testing::TempFolder;

// The snapshot is made last because it is taken from the game as it stands, stock count included.
// The game keeps only the path, so the TempFolder must outlive its use.
GameState gameIn(const TempFolder& folder) {
    GameState g = testing::makeGame();
    g.dataFolder = folder.path();
    g.deck.stockCount = 40;
    g.record.dealSnapshot = makeDealSnapshot(g);
    return g;
}

TEST(SavedHandFiles, NamedFileHoldsTheRecordThenTheMovesInPrintZones) {
    TempFolder folder;
    GameState g = gameIn(folder);
    // In the file a position and a place share one number, position times 100 plus place: 12 and 4
    // give 1204, and 108 on the discard pile gives 10808. With position 0 the stockpile is left as
    // plain 9.
    logMove(g, 12, kPlaceDiscardPile, 108, kPlaceStockpile, 0, 0, 0);
    logMove(g, 40, 4, 12, kPlaceStockpile, 0, 31005, 7200);
    const std::string text = namedSavedHandText(g);
    // The record has a fixed length, so the moves can be split off by position. In the part after
    // it the columns are 14 wide, and each number has a space in front of it and one behind.
    EXPECT_EQ(text.substr(0, kHandRecordLength), makeHandRecord(g));
    EXPECT_EQ(text.substr(kHandRecordLength),
              "\r\n*************\r\n"
              "cardsPlayedCounter% =  2 \r\n"
              " 12            10808         9             0             0 \r\n"
              " 40            1204          9             31005         7200 \r\n");
}

TEST(SavedHandFiles, NamesThatCouldLeaveTheFolderAreRefused) {
    GameState g;
    g.dataFolder = "/data/";
    struct Case {
        std::string name;
        bool accepted;
    };
    // Spaces around a name are allowed, but a name of nothing else counts as empty. A dot is
    // refused even in the middle. The name with the zero byte is built with its length, 4, as a
    // plain literal would end before that byte.
    const Case cases[] = {
        {"my game", true},      {"  padded  ", true},  {"", false},
        {"   ", false},         {"..", false},         {"../escape", false},
        {"a/b", false},         {"a\\b", false},       {"what?", false},
        {"star*", false},       {"say \"hi\"", false}, {"c:drive", false},
        {"<arrow>", false},     {"dot.ted", false},    {std::string("nul\0", 4), false},
        {"line\nbreak", false},
    };
    for (const Case& c : cases) {
        const std::optional<std::filesystem::path> path = savedGamePath(g, c.name);
        EXPECT_EQ(path.has_value(), c.accepted) << c.name;
        if (path) {
            // Being accepted is not enough: the path must also lie directly in the folder of saved
            // games.
            EXPECT_EQ(path->parent_path(), savedGamesFolder(g)) << c.name;
        }
    }
    EXPECT_EQ(savedGamePath(g, "  padded  ")->filename(), "padded");
}

TEST(SavedHandFiles, TemporaryFileHoldsTheRecordAloneAndIsReplacedWhole) {
    TempFolder folder;
    GameState g = gameIn(folder);
    HeadlessPort port;
    ASSERT_TRUE(saveHand(g, port, SaveHandMode::temporary));
    const std::filesystem::path file = savedGamesFolder(g) / kTemporaryHandName;
    EXPECT_EQ(testing::readBytes(file), makeHandRecord(g));
    // A change between the two saves. Comparing the whole file afterwards shows that the second
    // record took the place of the first and was not added to it.
    g.dealer = 2;
    ASSERT_TRUE(saveHand(g, port, SaveHandMode::temporary));
    EXPECT_EQ(testing::readBytes(file), makeHandRecord(g));
    EXPECT_EQ(readHandRecordFile(file), makeHandRecord(g));
    EXPECT_TRUE(port.messages().empty());
}

TEST(SavedHandFiles, OtherModesKeepTheRecordInMemoryOrAppendItToTheReport) {
    TempFolder folder;
    GameState g = gameIn(folder);
    HeadlessPort port;
    ASSERT_TRUE(saveHand(g, port, SaveHandMode::replay));
    EXPECT_EQ(g.replayRecord, makeHandRecord(g));
    // Text already in the report, to show that the record goes after it. The replay mode above
    // needs no file at all.
    testing::writeBytes(errorReportPath(g), "head\r\n");
    ASSERT_TRUE(saveHand(g, port, SaveHandMode::errorReport));
    EXPECT_EQ(testing::readBytes(errorReportPath(g)), "head\r\n" + makeHandRecord(g));
}

TEST(SavedHandFiles, NamedSaveWritesTheFileAndTellsThePlayer) {
    TempFolder folder;
    GameState g = gameIn(folder);
    HeadlessPort port;
    port.queueSavedHandName(" Tuesday ");
    ASSERT_TRUE(saveHand(g, port, SaveHandMode::named));
    // The name was queued with a space on each side; the file is found under the trimmed name.
    EXPECT_EQ(testing::readBytes(savedGamesFolder(g) / "Tuesday"), namedSavedHandText(g));
    ASSERT_EQ(port.messages().size(), 1u);
    EXPECT_EQ(port.messages()[0].text,
              "This game has been\r\n saved, you can replay it\r\n      by choosing 'Load "
              "Hand'\r\n        from the popup menu.");
    EXPECT_EQ(port.savedHandDialogs()[0].mode, SavedHandDialogMode::save);
}

TEST(SavedHandFiles, ANamedSaveThatFailsSaysSoAndLeavesTheOldFile) {
    TempFolder folder;
    GameState g = gameIn(folder);
    HeadlessPort port;
    prepareSavedGamesFolder(g);
    // A folder in the way of the file: the rename cannot replace it.
    std::filesystem::create_directories(savedGamesFolder(g) / "blocked" / "inside");
    port.queueSavedHandName("blocked");
    EXPECT_FALSE(saveHand(g, port, SaveHandMode::named));
    ASSERT_EQ(port.messages().size(), 1u);
    // The player gets one message, and the result is false. The folder and its contents must come
    // through the failed rename.
    EXPECT_EQ(port.messages()[0].text, "There was a problem saving this game");
    EXPECT_EQ(port.messages()[0].title, "them's the breaks");
    EXPECT_TRUE(std::filesystem::is_directory(savedGamesFolder(g) / "blocked" / "inside"));
    // Only the target remains: no temporary file is left behind.
    int files = 0;
    // The iterator does not go down into subfolders, so "blocked" counts as one entry and "inside"
    // not at all.
    for (const auto& entry : std::filesystem::directory_iterator(savedGamesFolder(g))) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 1);
}

TEST(SavedHandFiles, CancelledDialogSavesNothing) {
    TempFolder folder;
    GameState g = gameIn(folder);
    HeadlessPort port;
    // No name was queued, which the port treats as a cancelled dialog. The result is false as for
    // a failed save, but without a message, since the player chose it.
    EXPECT_FALSE(saveHand(g, port, SaveHandMode::named));
    EXPECT_TRUE(port.messages().empty());
}

TEST(SavedHandOptions, PlayStyleAndJokersAreTakenOverWithoutTheFlag) {
    SavedHand hand;
    Settings s;
    hand.deckCount = s.deckCount;
    hand.playerCount = s.playerCount;
    hand.cardsDealt = s.cardsDealt;
    hand.acesWild = s.acesWild;
    hand.wildCardsInUse = 1;
    hand.jokersInUse = 0;
    hand.hasRuleOptions = true;
    // The order of this list is its meaning: entry 1 is the play style, here 2, and entry 3 is
    // drawTwo. The other entries repeat the settings, so they bring no change.
    hand.ruleOptions = {s.ridavezsToGoOut,        2,
                        s.pileCountsForFirstMeld, s.drawTwo,
                        s.red3LastCardMeldOut,    s.mustAskPartner,
                        s.twoNaturalsAlways,      s.exactSevenRidavez};
    // False, although the play style and the jokers do change: both are taken over without being
    // reported. A change to drawTwo below does turn the result to true.
    EXPECT_FALSE(takeOverSavedOptions(s, hand));
    EXPECT_EQ(s.playStyle, 2);
    EXPECT_EQ(s.jokersInUse, 0);
    hand.ruleOptions[3] = 1;  // drawTwo
    EXPECT_TRUE(takeOverSavedOptions(s, hand));
    EXPECT_EQ(s.drawTwo, 1);
}

TEST(SavedHandOptions, MessageNamesEveryOptionLineByLine) {
    Settings s;
    s.playerCount = 6;
    s.cardsDealt = 13;
    s.acesWild = 1;
    s.pileCountsForFirstMeld = 0;
    s.mustAskPartner = kFlagTrue;
    // Options not set above appear with their defaults, such as the 2 packs. The first break is a
    // bare line feed and the later ones are "\r\n", and numbers carry a leading space; the
    // comparison is exact, so any of these matters.
    EXPECT_EQ(savedOptionsMessage(s),
              "I have set some of the game options to the options of this saved game -\n 2 "
              "packs are used, with  6 players, and  13 cards per player\r\n"
              " 1 Ridavezs to go out.\r\n"
              "Wild cards are Aces.\r\n"
              "First Meld points count only the Upcard \r\n"
              "Pick up 1 card from the Stockpile.\r\n"
              "If the last Stockpile card is a red 3 the play stops immediately.\r\n"
              "All players do have to ask permission to go out.\r\n"
              "To pick up from the Stockpile you only need 2 natural cards in your hand when "
              "the pile is frozen.\r\n"
              "Ridavezs may consist of 7 or more cards.");
}

}  // namespace
}  // namespace ridavez
