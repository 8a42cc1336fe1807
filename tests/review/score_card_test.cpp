/*
 * Checks the score card at three levels: the fixed-width text helpers, the drawing worked out from
 * the score table, and the card as shown on the headless port. The drawing tests seat named
 * players, add hands to the running totals and compare the written pieces line by line. The
 * showing tests then look at messages, panel visibility and the busy pointer, and the last one
 * goes through the review menu.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/score_table.h"
#include "review/review_actions.h"
#include "review/score_card.h"
#include "review/score_card_text.h"
#include "table/control_names.h"
#include "table/review_menu.h"
#include "table_fixture.h"

namespace ridavez {
namespace {

using Piece = ScoreCardDrawing::Piece;

class ScoreCardTest : public testing::TableTest {
  protected:
    // Seats count from 1 while the list counts from 0, so the list needs at least as many names as
    // there are players. Up to four players get 13 cards, more get 11.
    void seat(int players, std::vector<std::string> names) {
        layOut(players, players > 4 ? 11 : 13);
        for (int player = 1; player <= players; ++player)
            g.playerNames(1, player) = names[static_cast<size_t>(player - 1)];
    }

    // The pieces written on a printed line (1 the first), in the order they are written.
    std::vector<Piece> line(int number) {
        // The drawing is worked out afresh on each call, so the result follows hands added since
        // the last one. A line with nothing on it gives an empty list.
        std::vector<Piece> on;
        for (const Piece& piece : scoreCardDrawing(g, port).pieces) {
            if (piece.line == number) on.push_back(piece);
        }
        return on;
    }

    // Row 1 holds running totals, so the history is kept before the new points go on. Hands of
    // 3000 and 2500 then print as 3000 and 5500 on two lines.
    void addHand(int team0, int team1) {
        keepScoreHistory(g);
        g.scoreTable(1, 0) += team0;
        g.scoreTable(1, 1) += team1;
    }
};

TEST(ScoreCardText, NamesAndTotalsKeepTheirWidth) {
    struct Case {
        std::string name, right, left;
    };
    // Long names are cut to three letters and short ones padded, on the left by rightInThree and
    // on the right by leftInThree. An empty name still takes up three spaces.
    for (const Case& c : std::vector<Case>{{"Bilbo", "Bil", "Bil"},
                                           {"Al", " Al", "Al "},
                                           {"", "   ", "   "},
                                           {"You", "You", "You"}}) {
        EXPECT_EQ(rightInThree(c.name), c.right) << c.name;
        EXPECT_EQ(leftInThree(c.name), c.left) << c.name;
    }
    // The minus sign counts towards the four places, so -120 fills them just as 5120 does.
    EXPECT_EQ(totalInFour(85), "  85");
    EXPECT_EQ(totalInFour(-85), " -85");
    EXPECT_EQ(totalInFour(-120), "-120");
    EXPECT_EQ(totalInFour(0), "   0");
    EXPECT_EQ(totalInFour(5120), "5120");
}

TEST_F(ScoreCardTest, TwoPlayersAfterOneHand) {
    seat(2, {"Bilbo", "You"});
    addHand(120, 85);
    EXPECT_EQ(line(1), (std::vector<Piece>{{7, 1, "Score Card"}}));
    // A piece is a column, a line and a text. With two players a heading is one name in three
    // letters followed by three spaces.
    EXPECT_EQ(line(2), (std::vector<Piece>{{5, 2, "Bil   "}, {17, 2, "You   "}}));
    EXPECT_EQ(line(3), (std::vector<Piece>{{4, 3, " 120"}, {16, 3, "  85"}}));
    EXPECT_TRUE(line(4).empty());
}

TEST_F(ScoreCardTest, SixPlayersNameTheFirstTwoOfEachPartnership) {
    seat(6, {"Bilbo", "Gandalf", "Frodo", "Gollum", "Aragorn", "You"});
    addHand(-35, 410);
    // Partners sit in alternate seats, so seats 1 and 3 head one column and 2 and 4 the other;
    // Aragorn and You in seats 5 and 6 go unnamed.
    EXPECT_EQ(line(2), (std::vector<Piece>{{2, 2, "Bil & Fro"}, {14, 2, "Gan & Gol"}}));
    EXPECT_EQ(line(3), (std::vector<Piece>{{3, 3, " -35"}, {15, 3, " 410"}}));
}

TEST_F(ScoreCardTest, FourPlayersKeepTheTotalsUnderTheHeadings) {
    seat(4, {"Bilbo", "Gandalf", "Al", "You"});
    addHand(50, -1005);
    EXPECT_EQ(line(2), (std::vector<Piece>{{2, 2, "Bil & Al "}, {14, 2, "Gan & You"}}));
    // A total of five characters such as -1005 is written whole and still starts in column 16.
    EXPECT_EQ(line(3), (std::vector<Piece>{{4, 3, "  50"}, {16, 3, "-1005"}}));
}

TEST_F(ScoreCardTest, DashesStandBetweenAFinishedGameAndTheNextOne) {
    seat(2, {"Bilbo", "You"});
    addHand(3000, 1200);
    addHand(2500, 400);
    closeGameInScoreTable(g);
    addHand(90, -20);
    addHand(60, 300);
    const std::vector<std::vector<Piece>> expected{
        {{4, 3, "3000"}, {16, 3, "1200"}}, {{4, 4, "5500"}, {16, 4, "1600"}},
        {{1, 5, kGameSeparator}},          {{4, 6, "  90"}, {16, 6, " -20"}},
        {{4, 7, " 150"}, {16, 7, " 280"}},
    };
    for (int k = 0; k < static_cast<int>(expected.size()); ++k)
        EXPECT_EQ(line(k + 3), expected[static_cast<size_t>(k)]) << "line " << k + 3;
    EXPECT_TRUE(line(8).empty());
}

TEST_F(ScoreCardTest, RulesFollowTheMeasuredHeading) {
    seat(2, {"Bilbo", "You"});
    const ScoreCardDrawing card = scoreCardDrawing(g, port);
    // The width of one "0" is the unit for columns, so measured text widths are divided by it
    // before they are added to a starting column.
    const double column = port.measureText(kScoreCardText, "0").width;
    const double reached0 = 5 + port.measureText(kScoreCardText, "Bil   ").width / column;
    const double reached1 = 17 + port.measureText(kScoreCardText, "You   ").width / column;
    ASSERT_EQ(card.rules.size(), 2u);
    // The first rule is upright: both ends share a column, 1.2 columns beyond the end of the first
    // heading.
    EXPECT_DOUBLE_EQ(card.rules[0].fromColumn, reached0 + 1.2);
    EXPECT_DOUBLE_EQ(card.rules[0].toColumn, reached0 + 1.2);
    EXPECT_DOUBLE_EQ(card.rules[0].fromLine, 1.85 * g.layout.scaleY);
    EXPECT_DOUBLE_EQ(card.rules[0].toLine, 17.2 * g.layout.scaleY);
    EXPECT_DOUBLE_EQ(card.rules[1].fromLine, 1.7 * g.layout.scaleY);
    EXPECT_DOUBLE_EQ(card.rules[1].toColumn, 20 * g.layout.fontScale * 120 / column);
    EXPECT_DOUBLE_EQ(card.boxColumns, (reached1 + 1) * 2);
    EXPECT_EQ(card.textTop, 38 * g.layout.heightPx / 600);
}

TEST_F(ScoreCardTest, WaitingCardClosesAfterItsMessage) {
    seat(2, {"Bilbo", "You"});
    // The waiting card puts up its message and is hidden again by the time the call returns.
    showScoreCard(g, port, kScoreCardWaits);
    ASSERT_EQ(port.scoreCards().size(), 1u);
    ASSERT_EQ(port.messages().size(), 1u);
    EXPECT_EQ(port.messages()[0].text, "      click to continue");
    EXPECT_EQ(port.messages()[0].title, "score card review");
    EXPECT_FALSE(port.control(kScoreCardPanel).visible);
    EXPECT_FALSE(port.busyPointer());
}

TEST_F(ScoreCardTest, CardAfterAHandStaysForTheCaller) {
    seat(2, {"Bilbo", "You"});
    // No message holds this card up, and the panel is still visible on return, so taking it down
    // is left to the caller.
    showScoreCard(g, port, kScoreCardStays);
    EXPECT_TRUE(port.messages().empty());
    EXPECT_TRUE(port.control(kScoreCardPanel).visible);
}

TEST_F(ScoreCardTest, CardThatCannotBeDrawnIsReportedAndTheGameGoesOn) {
    seat(2, {"Bilbo", "You"});
    // The failure is set before the card is asked for. It is reported even in the mode that
    // otherwise shows no message, and the panel and busy pointer are put back.
    port.setScoreCardFails(true);
    showScoreCard(g, port, kScoreCardStays);
    ASSERT_EQ(port.messages().size(), 1u);
    EXPECT_EQ(port.messages()[0].text, kScoreCardFailure);
    EXPECT_EQ(port.messages()[0].title, "Who wants to know the score anyway?");
    EXPECT_EQ(port.messages()[0].icon, MessageIcon::critical);
    EXPECT_FALSE(port.control(kScoreCardPanel).visible);
    EXPECT_FALSE(port.busyPointer());
}

TEST_F(ScoreCardTest, MenuItemShowsTheCardAndBringsTheEndOfHandBoxBack) {
    seat(2, {"Bilbo", "You"});
    handInReviewActions();
    g.gameState = GameStateCode::endOfHandBox;
    runReviewCommand(g, port, ReviewCommand::reviewScoreCard);
    EXPECT_EQ(port.scoreCards().size(), 1u);
    EXPECT_EQ(g.gameState, GameStateCode::reshowEndOfHand);
    // The second run starts from play and must leave the state alone: only the end of hand box is
    // asked for again.
    g.gameState = GameStateCode::play;
    runReviewCommand(g, port, ReviewCommand::reviewScoreCard);
    EXPECT_EQ(g.gameState, GameStateCode::play);
}

}  // namespace
}  // namespace ridavez
