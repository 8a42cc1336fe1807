/*
 * Checks the layout of the 3000-byte hand record: a 19-byte header, the deal snapshot if there is
 * one, 80 bytes of scores, then padding with the character '1'. The tests set up a game, build the
 * record and look at bytes by position or at substrings by offset.
 */
#include <gtest/gtest.h>

#include "model/play_record.h"
#include "persistence/hand_record.h"
#include "test_game.h"

namespace ridavez {
namespace {

// Positions count from 1, so position 20 is index 19. The cast keeps bytes above 127 positive
// where char is signed; 152 would otherwise read as -104.
int byteAt(const std::string& record, int position) {
    return static_cast<unsigned char>(record[static_cast<size_t>(position - 1)]);
}

TEST(HandRecord, HeaderHoldsTheOptionsAndRuleBytes) {
    GameState g = testing::makeGame(6, 13);
    g.dealer = 3;
    g.settings.acesWild = 1;
    g.settings.mustAskPartner = -1;
    g.settings.drawTwo = 1;
    const std::string record = makeHandRecord(g);
    ASSERT_EQ(record.size(), 3000u);
    // From position 10 on, the rule options are stored raised by 9, so the 1 of drawTwo becomes 10
    // and the -1 of mustAskPartner becomes 8.
    const int header[] = {3,  2, 6, 13, 1, 1, 1, g.hands.handCapacity, '*', 10, 10, 10,
                          10, 9, 8, 9,  9, 9, 9};
    for (int position = 1; position <= 19; ++position)
        EXPECT_EQ(byteAt(record, position), header[position - 1]) << "position " << position;
}

TEST(HandRecord, EmptyDealHoldsOnlyTheScoresThenPadding) {
    GameState g = testing::makeGame();
    // Scores are stored raised by 10000 in two bytes, high byte first, so -120 is written as 9880.
    g.scoreTable(1, 0) = -120;
    const std::string record = makeHandRecord(g);
    // 9880 = 38 * 256 + 152
    EXPECT_EQ(byteAt(record, 20), 38);
    EXPECT_EQ(byteAt(record, 21), 152);
    EXPECT_EQ(byteAt(record, 22), 10000 / 256);
    // The scores fill indexes 19 to 98, so the padding has to start at index 99.
    EXPECT_EQ(record.find_first_not_of('1', 20 + 80 - 1), std::string::npos);
}

TEST(HandRecord, DealFollowsTheHeaderAndScoredHandsKeepTheStartScores) {
    GameState g = testing::makeGame();
    g.deck.stockCount = 40;
    g.record.dealSnapshot = makeDealSnapshot(g);
    // Must be taken before the score below changes, or both snapshots would agree and the test
    // would prove nothing.
    g.record.handStartScores = makeScoreSnapshot(g);
    g.scoreTable(1, 1) = 500;  // the hand was scored after the snapshot
    g.gameState = GameStateCode::endOfHandBox;
    const std::string record = makeHandRecord(g);
    const size_t deal = g.record.dealSnapshot.size();
    EXPECT_EQ(record.substr(19, deal), g.record.dealSnapshot);
    EXPECT_EQ(record.substr(19 + deal, 80), g.record.handStartScores);

    // During play the record takes the current score table, so the 500 now appears where the start
    // scores stood.
    g.gameState = GameStateCode::play;
    EXPECT_EQ(makeHandRecord(g).substr(19 + deal, 80), makeScoreSnapshot(g));
}

}  // namespace
}  // namespace ridavez
