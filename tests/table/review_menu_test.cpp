/*
 * Covers the discard pile listing and the commands of the review menu. The listing is built from
 * the deck array, where the pile runs from deckSize at the bottom down to discardTop, and comes
 * out as rows of text plus the suit marks to paint beside the ranks. The commands work through
 * request flags in g.input, where an accepted request clears competing ones, and through the port,
 * which logs messages, dialogs and listings. A command that asks first takes its answer from the
 * port's queue, so a test queues it before running the command.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "model/play_record.h"
#include "persistence/hand_record.h"
#include "table/control_names.h"
#include "table/discard_pile_listing.h"
#include "table/review_menu.h"
#include "table/sprites.h"
#include "table_fixture.h"

namespace ridavez {
namespace {

using testing::TableTest;

// Puts these cards on the discard pile, the first one at the bottom.
void setDiscardPile(GameState& g, std::initializer_list<CardCode> oldestFirst) {
    // The pile grows towards lower indexes: three cards land at deckSize, deckSize - 1 and
    // deckSize - 2, and discardTop is the last of these. An empty list leaves discardTop at
    // deckSize + 1.
    int position = g.deck.deckSize;
    for (CardCode code : oldestFirst)
        g.deck.deckArray[position--] = code;
    g.deck.discardTop = position + 1;
}

TEST_F(TableTest, ListingWritesRanksInRowsOldestFirst) {
    layOut(4, 11);
    setDiscardPile(g, {110, 1041, 1750, 1321, 1715});
    const DiscardPileListing listing = discardPileListing(g);
    // A rank takes two characters, so the ace is a blank and an A after a lead of one blank. From
    // the second row on the lead is two blanks, which is why the ten has as many blanks before it
    // as the ace.
    std::string expected = "  A\n\r  10\n\r  Jo\n\r   K\n\r   2\n\r";
    for (int row = 5; row < kListingRows; ++row)
        expected += kListingRowEnd;
    EXPECT_EQ(listing.text, expected);
    // A mark is row, column and suit, the suit being the tens digit of the code: 1041 gives {1, 0,
    // 4}. The joker 1750 in row 2 has no mark, so the list skips that row.
    const std::vector<DiscardPileListing::SuitMark> marks{
        {0, 0, 1}, {1, 0, 4}, {3, 0, 2}, {4, 0, 1}};
    EXPECT_EQ(listing.marks, marks);
}

TEST_F(TableTest, ListingFillsColumnsAndStopsAtFiftyTwoCards) {
    layOut(4, 11);
    setDiscardPile(g, {});
    // Moving discardTop alone makes the listing read the cards already in the deck array, from
    // deckSize - 59 to deckSize. Only 52 of the sixty fit, thirteen rows by four columns.
    g.deck.discardTop = g.deck.deckSize - 59;  // sixty cards
    const DiscardPileListing listing = discardPileListing(g);
    // Not an equality, because a joker among the listed cards takes a place but gets no mark.
    EXPECT_LE(listing.marks.size(), 52u);
    size_t rows = 0;
    for (size_t at = listing.text.find(kListingRowEnd); at != std::string::npos;
         at = listing.text.find(kListingRowEnd, at + 2)) {
        ++rows;
    }
    EXPECT_EQ(rows, static_cast<size_t>(kListingRows));
    // Fifty-two ranks of two characters: one lead of 1, twelve of 2, thirty-nine of 3.
    EXPECT_EQ(listing.text.size(), 52u * 2 + 1 + 12 * 2 + 39 * 3 + kListingRows * 2);
}

// The window measures column k's right edge on "  1   2   3   4" cut after k: every painted
// rank must end there, in every row, or its suit symbol covers it.
TEST_F(TableTest, PaintedRowsEndEveryRankAtItsColumnsEdge) {
    layOut(4, 11);
    setDiscardPile(g, {});
    // Indexes deckSize - 28 to deckSize hold 29 cards, 2 * 13 + 3, so the first three rows reach
    // into a third column.
    g.deck.discardTop = g.deck.deckSize - 2 * kListingRows - 2;  // two full columns and three
    const std::vector<std::string> rows = listingRowsAsShown(discardPileListing(g).text);
    ASSERT_EQ(rows.size(), static_cast<size_t>(kListingRows));
    const size_t firstEdge = std::string("  1").size();
    const size_t columnStep = std::string("    2").size();  // three spaces, then " 2"
    for (size_t row = 0; row < rows.size(); ++row) {
        const size_t cards = row < 3 ? 3 : 2;
        ASSERT_EQ(rows[row].size(), firstEdge + (cards - 1) * columnStep) << row;
        for (size_t column = 0; column < cards; ++column) {
            const size_t edge = firstEdge + column * columnStep;
            EXPECT_NE(rows[row][edge - 1], ' ') << row << ' ' << column;
        }
    }
}

TEST(DiscardPileListing, WildCardsShowTheRankTheyWereMadeFrom) {
    GameState g = testing::makeGame(4, 11);
    // The code 1716 alone does not settle the rank shown: the same card reads as 2 or as A
    // depending on acesWild.
    g.deck.deckArray[g.deck.deckSize] = 1716;
    g.deck.discardTop = g.deck.deckSize;
    EXPECT_EQ(listingRankText(g, g.deck.deckSize), " 2");
    g.settings.acesWild = 1;
    EXPECT_EQ(listingRankText(g, g.deck.deckSize), " A");
}

TEST(DiscardPileListing, SuitSymbolsComeFromTheSheetOfTheScreenSize) {
    struct Case {
        int width;
        PictureClip firstSuit;
    };
    // A sheet serves every width up to the next larger one's start, so 700 still uses that of 640.
    // The four symbols lie side by side: at 640 the last begins at 530 + 3 * 9 = 557.
    const Case cases[] = {
        {640, {"64.crd", 530, 337, 9, 9}},     {700, {"64.crd", 530, 337, 9, 9}},
        {800, {"8.crd", 670, 422, 11, 11}},    {1024, {"1.crd", 850, 540, 13, 13}},
        {1366, {"12.crd", 1060, 673, 15, 15}}, {1920, {"16.crd", 1340, 844, 22, 22}},
    };
    for (const Case& c : cases) {
        const std::vector<PictureClip> clips = suitSymbolClips(c.width);
        ASSERT_EQ(clips.size(), 4u);
        EXPECT_EQ(clips[0], c.firstSuit) << c.width;
        EXPECT_EQ(clips[3].left, c.firstSuit.left + 3 * c.firstSuit.width) << c.width;
    }
}

TEST_F(TableTest, ReviewingThePileBeforeAnyPlayExplainsWhy) {
    layOut(4, 11);
    // Only the game state changes between the two calls, so it alone decides between the message
    // and the listing.
    g.gameState = GameStateCode::dealing;
    runReviewCommand(g, port, ReviewCommand::reviewDiscardPile);
    ASSERT_EQ(port.messages().size(), 1u);
    EXPECT_EQ(port.messages()[0].text, "No cards have been played in this hand yet !!");
    EXPECT_EQ(port.messages()[0].title, "keep going, mate");
    EXPECT_TRUE(port.discardPileListings().empty());

    g.gameState = GameStateCode::play;
    runReviewCommand(g, port, ReviewCommand::reviewDiscardPile);
    EXPECT_EQ(port.discardPileListings().size(), 1u);
}

TEST_F(TableTest, AbortingTheHandAsksFirst) {
    layOut(4, 11);
    // Set beforehand to show that an accepted request to deal again withdraws the one for the main
    // menu.
    g.input.mainMenuRequested = kTrue;
    port.queueAnswer(MessageAnswer::no);
    runReviewCommand(g, port, ReviewCommand::abortHand);
    EXPECT_EQ(g.input.dealAgainRequested, kFalse);
    EXPECT_EQ(port.messages().back().text, "Are you sure that you want to deal again?");
    EXPECT_EQ(port.messages().back().title, "last chance here!");

    port.queueAnswer(MessageAnswer::yes);
    runReviewCommand(g, port, ReviewCommand::abortHand);
    EXPECT_EQ(g.input.dealAgainRequested, kTrue);
    EXPECT_EQ(g.input.mainMenuRequested, kFalse);
}

TEST_F(TableTest, ReturnToMainMenuReplacesTheOtherRequestsAndHelpOpensTheContents) {
    layOut(4, 11);
    const std::vector<ReviewMenuEntry>& entries = reviewMenuEntries();
    EXPECT_EQ(entries.front().text, "Return to MAIN menu");
    EXPECT_EQ(entries.back().text, "Help");
    EXPECT_TRUE(entries.back().separatorBefore);
    g.input.dealAgainRequested = kTrue;
    g.input.loadGameRequested = kTrue;
    runReviewCommand(g, port, ReviewCommand::mainMenu);
    EXPECT_EQ(g.input.mainMenuRequested, kTrue);
    EXPECT_EQ(g.input.dealAgainRequested, kFalse);
    EXPECT_EQ(g.input.loadGameRequested, kFalse);
    EXPECT_TRUE(port.messages().empty());
    runReviewCommand(g, port, ReviewCommand::help);
    EXPECT_EQ(port.helpTopics(), std::vector<int>{kHelpContents});
}

TEST_F(TableTest, ReplayThisHandAsksThenKeepsTheHandAndRequestsTheLoad) {
    layOut(4, 11);
    g.record.dealSnapshot = makeDealSnapshot(g);
    port.queueAnswer(MessageAnswer::no);
    runReviewCommand(g, port, ReviewCommand::replayHand);
    EXPECT_EQ(g.input.loadGameRequested, kFalse);
    EXPECT_TRUE(g.replayRecord.empty());
    EXPECT_EQ(port.messages().back().text, "Are you sure that you want to replay this hand?");
    EXPECT_EQ(port.messages().back().title, "last chance here!");

    g.input.dealAgainRequested = kTrue;
    port.queueAnswer(MessageAnswer::yes);
    runReviewCommand(g, port, ReviewCommand::replayHand);
    EXPECT_EQ(g.input.loadGameRequested, kTrue);
    EXPECT_EQ(g.input.dealAgainRequested, kFalse);
    // The current game's record is kept for the replay only after a yes; the refusal above left it
    // empty.
    EXPECT_EQ(g.replayRecord, makeHandRecord(g));
}

TEST_F(TableTest, LoadHandOnlyRequestsTheLoadAndSaveHandOpensTheDialog) {
    layOut(4, 11);
    g.input.mainMenuRequested = kTrue;
    runReviewCommand(g, port, ReviewCommand::loadHand);
    EXPECT_EQ(g.input.loadGameRequested, kTrue);
    EXPECT_EQ(g.input.mainMenuRequested, kFalse);
    EXPECT_TRUE(port.savedHandDialogs().empty());
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "ridavez-review-menu-save-test";
    g.dataFolder = folder.string();
    runReviewCommand(g, port, ReviewCommand::saveHand);
    ASSERT_EQ(port.savedHandDialogs().size(), 1u);
    EXPECT_EQ(port.savedHandDialogs()[0].heading, "Enter A Name");
    EXPECT_EQ(port.savedHandDialogs()[0].folder, (folder / "saved games").string());
    std::filesystem::remove_all(folder);
}

TEST_F(TableTest, SortCommandsAreCheckedAndSaved) {
    layOut(4, 11);
    // The folder name differs from the one in the save test, so tests running side by side do not
    // delete each other's files. The sort command writes scores.can into dataFolder, which is
    // created first.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "ridavez-review-menu-test";
    std::filesystem::create_directories(folder);
    g.dataFolder = folder.string();
    runReviewCommand(g, port, ReviewCommand::sortByValue);
    EXPECT_TRUE(reviewCommandChecked(g, ReviewCommand::sortByValue));
    EXPECT_FALSE(reviewCommandChecked(g, ReviewCommand::noSort));
    EXPECT_TRUE(std::filesystem::exists(folder / "scores.can"));
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace ridavez
