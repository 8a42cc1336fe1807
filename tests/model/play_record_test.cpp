#include <gtest/gtest.h>

#include "model/play_record.h"
#include "model/score_table.h"
#include "test_game.h"

namespace ridavez {
namespace {

using testing::makeGame;

int destination(const GameState& g, int entry) {
    return g.record.playRecord(kRowDestination, entry);
}

TEST(PlayRecord, EntriesClampCoordinatesAndStopAtCapacity) {
    GameState g = makeGame();
    // Destination place 7 with index 3 is stored as 307, source place 4 with index 12 as 1204. The
    // x of 40000 is cut to the maximum, while 500 passes unchanged.
    logMove(g, 17, 7, 3, 4, 12, 40000, 500);
    EXPECT_EQ(g.record.cardsPlayedCounter, 1);
    EXPECT_EQ(g.record.playRecord(kRowSprite, 1), 17);
    EXPECT_EQ(destination(g, 1), 307);
    EXPECT_EQ(g.record.playRecord(kRowSource, 1), 1204);
    EXPECT_EQ(g.record.playRecord(kRowX, 1), kMaxRecordedCoordinate);
    EXPECT_EQ(g.record.playRecord(kRowY, 1), 500);
    for (int i = 0; i < 1000; ++i)
        logMove(g, 1, 8, 100, 1, 1, 0, 0);
    // Moves beyond four per card are dropped silently: the counter stops at 432 for a 108-card
    // deck, with no wrap and no failure.
    EXPECT_EQ(g.record.cardsPlayedCounter, g.deck.deckSize * 4);
}

TEST(PlayRecord, TakingAPileLogsOneEntryPerCard) {
    GameState g = makeGame();
    const int first = g.deck.deckSize - 11;
    for (int position = first; position <= g.deck.deckSize; ++position) {
        logMove(g, position, 2, position - first + 1, kPlaceDiscardPile, position, 0, 0);
    }
    EXPECT_EQ(g.record.cardsPlayedCounter, 12);
    // Deck positions reach three digits, so the index must come back whole: 108 is stored as 108 *
    // 100 plus the place.
    EXPECT_EQ(placeIndex(g.record.playRecord(kRowSource, 12)), g.deck.deckSize);
}

// Seat 4 is the human here. The discard from seat 3 lies between the partner's meld and the
// human's draw, which is what keeps sprite 30 out of this turn.
TEST(PlayRecord, PlayedThisTurnSeesOnlyTheHumansLatestMoves) {
    GameState g = makeGame(4);
    logMove(g, 30, kPlaceMeld, 1, 2, 5, 100, 100);  // the partner melded, last turn
    logMove(g, 31, kPlaceDiscardPile, 100, 3, 1, 0, 0);
    logMove(g, 40, 4, 3, kPlaceStockpile, 0, 0, 0);  // the human draws
    logMove(g, 41, kPlaceMeld, 1, 4, 7, 100, 250);   // ... and melds
    EXPECT_EQ(playedThisTurn(g, 41), kTrue);
    EXPECT_EQ(playedThisTurn(g, 40), kTrue);
    EXPECT_EQ(playedThisTurn(g, 30), kFalse);
}

// Once the record is full the other seats' moves are no longer logged, so nothing but the
// turn's start separates the human's earlier melds from this turn's: cards melded in an
// earlier turn must not come back as this turn's.
TEST(PlayRecord, AFullRecordStillEndsThisTurnAtItsStart) {
    GameState g = makeGame(2);
    // Room for two entries only, so the human's two melds fill the record and the next move finds
    // no space.
    g.record.playRecord.resize(kPlayRecordRows, 2);
    logMove(g, 41, kPlaceMeld, 1, 2, 7, 100, 250);   // the human melds in an earlier turn
    logMove(g, 42, kPlaceMeld, 1, 2, 8, 100, 250);   // ... and fills the record
    logMove(g, 30, 1, 3, kPlaceStockpile, 0, 0, 0);  // the other seat's draw is not logged
    g.turn.recordEntriesAtTurnStart = g.record.cardsPlayedCounter;  // the human's turn
    EXPECT_EQ(playedThisTurn(g, 41), kFalse);
    EXPECT_EQ(playedThisTurn(g, 42), kFalse);
}

// Recalling a meld forgets every entry into its index, older turns' included; the turn's
// own moves must stay this turn's.
TEST(PlayRecord, ForgettingAnOlderEntryKeepsThisTurnsMoves) {
    GameState g = makeGame(2);
    logMove(g, 41, kPlaceMeld, 1, 2, 7, 100, 250);  // an earlier turn's meld 1, since gone
    logMove(g, 30, 1, 3, kPlaceStockpile, 0, 0, 0);
    g.turn.recordEntriesAtTurnStart = g.record.cardsPlayedCounter;
    logMove(g, 43, 2, 3, kPlaceStockpile, 0, 0, 0);  // this turn: the human draws
    logMove(g, 44, kPlaceMeld, 2, 2, 9, 100, 250);   // ... and starts meld 2
    logMove(g, 45, kPlaceMeld, 1, 2, 4, 100, 250);   // ... and a new meld 1
    // Entries 1 and 5 go, leaving sprites 30, 43 and 44. The turn-start mark was 2 and has to drop
    // to 1 along with the removed older entry; left at 2, it would count sprite 43 as played
    // before the turn.
    forgetMeldInRecord(g, 1);
    EXPECT_EQ(g.record.cardsPlayedCounter, 3);
    EXPECT_EQ(playedThisTurn(g, 43), kTrue);
    EXPECT_EQ(playedThisTurn(g, 44), kTrue);
    EXPECT_EQ(playedThisTurn(g, 30), kFalse);
}

// Forgetting meld 2 removes entries 2, 3 and 5. The former meld 3 becomes meld 2, matching the
// shift of the meld records, and its entry closes up to position 2.
TEST(PlayRecord, ReturnedMeldIsForgottenAndLaterMeldsRenumbered) {
    GameState g = makeGame(4);
    logMove(g, 10, kPlaceMeld, 1, 2, 1, 0, 0);
    logMove(g, 20, kPlaceMeld, 2, 4, 1, 0, 0);
    logMove(g, 21, kPlaceMeld, 2, 4, 2, 0, 0);
    logMove(g, 11, kPlaceMeld, 3, 4, 4, 0, 0);
    logMove(g, 22, kPlaceMeld, 2, 4, 3, 0, 0);
    forgetMeldInRecord(g, 2);
    EXPECT_EQ(g.record.cardsPlayedCounter, 2);
    EXPECT_EQ(destination(g, 1), placeCode(kPlaceMeld, 1));
    EXPECT_EQ(destination(g, 2), placeCode(kPlaceMeld, 2));
    EXPECT_EQ(g.record.playRecord(kRowSprite, 2), 11);
}

TEST(PlayRecord, MovingAColumnUpdatesItsEntries) {
    GameState g = makeGame();
    logMove(g, 10, kPlaceMeld, 2, 1, 1, 500, 0);
    logMove(g, 11, kPlaceMeld, 3, 1, 2, 900, 0);
    moveMeldColumnInRecord(g, 2, 700);
    EXPECT_EQ(g.record.playRecord(kRowX, 1), 700);
    EXPECT_EQ(g.record.playRecord(kRowX, 2), 900);
}

// The layout is the deck size, the stock count, three bytes for each hand slot (rank, suit, copy),
// then two bytes for each deck card, high byte first. With 4 seats of 70 slots and 108 cards that
// is 2 + 840 + 216 = 1058 bytes.
TEST(Snapshots, DealSnapshotLayout) {
    for (int players : {2, 4, 6}) {
        GameState g = makeGame(players);
        g.deck.stockCount = 60;
        g.deck.discardTop = g.deck.deckSize;
        testing::giveHand(g, 1, {1341, 1750});
        const std::string snapshot = makeDealSnapshot(g);
        ASSERT_EQ(static_cast<int>(snapshot.size()),
                  2 + 3 * players * g.hands.handCapacity + 2 * g.deck.deckSize);
        EXPECT_EQ(static_cast<unsigned char>(snapshot[0]), g.deck.deckSize);
        EXPECT_EQ(snapshot[1], 60);
        EXPECT_EQ(snapshot.substr(2, 6), std::string({13, 4, 1, 17, 5, 0}));
        const size_t deckAt = 2 + 3 * players * g.hands.handCapacity;
        // The casts matter: where char is signed, a low byte of 128 or more would otherwise be
        // read as negative and spoil the sum.
        const int first = static_cast<unsigned char>(snapshot[deckAt]) * 256 +
                          static_cast<unsigned char>(snapshot[deckAt + 1]);
        EXPECT_EQ(first, g.deck.deckArray[1]);
    }
}

TEST(Snapshots, ScoresRoundTripWithNegativeValues) {
    GameState g = makeGame();
    g.scoreTable(1, 0) = -350;
    g.scoreTable(1, 1) = 4990;
    g.scoreTable(20, 1) = 999;
    g.scoreTable(2, 0) = -11320;
    // Scores are stored with 10000 added, two bytes each: 20 rows of 2 teams make 80 bytes. This
    // value becomes -32768, the lowest a signed 16-bit number can hold, so restoring has to read
    // the pair as signed before taking the 10000 off.
    g.scoreTable(3, 1) = -42768;
    const std::string snapshot = makeScoreSnapshot(g);
    ASSERT_EQ(snapshot.size(), 80u);
    EXPECT_EQ(static_cast<unsigned char>(snapshot[0]), (10000 - 350) / 256);
    GameState h = makeGame();
    restoreScoreSnapshot(h, snapshot);
    EXPECT_EQ(h.scoreTable, g.scoreTable);
}

// A score the two bytes cannot bring back would come back as another number: such a table
// is known not to fit, so no saved hand is written with it.
TEST(Snapshots, ScoresBeyondTheTwoBytesAreKnownNotToFit) {
    for (const auto& [score, fits] :
         {std::pair{kLowestSnapshotScore, true}, std::pair{kHighestSnapshotScore, true},
          std::pair{kLowestSnapshotScore - 1, false}, std::pair{kHighestSnapshotScore + 1, false},
          std::pair{-43155, false}}) {
        GameState g = makeGame();
        g.scoreTable(7, 1) = score;
        EXPECT_EQ(scoresFitSnapshot(g), fits) << score;
        if (!fits) continue;
        GameState h = makeGame();
        restoreScoreSnapshot(h, makeScoreSnapshot(g));
        EXPECT_EQ(h.scoreTable(7, 1), score);
    }
}

// Row 1 is the running score and row 2 the newest history row. Closing the game zeroes row 1 and
// puts a marker in row 2, so the two rows of 5000 end up in rows 3 and 4.
TEST(ScoreTable, HistoryAndGameEndMarker) {
    GameState g = makeGame();
    keepScoreHistory(g);
    EXPECT_EQ(g.scoreTable(2, 0), 0);
    g.scoreTable(1, 0) = 5000;
    g.scoreTable(1, 1) = 5000;
    keepScoreHistory(g);
    EXPECT_EQ(g.scoreTable(2, 1), 5000);
    closeGameInScoreTable(g);
    EXPECT_EQ(g.scoreTable(1, 0), 0);
    EXPECT_EQ(g.scoreTable(1, 1), 0);
    EXPECT_TRUE(isGameEndMarkerRow(g, 2));
    EXPECT_EQ(g.scoreTable(3, 0), 5000);
    EXPECT_EQ(g.scoreTable(4, 0), 5000);
}

}  // namespace
}  // namespace ridavez
