/*
 * Tries the record reader on damaged, reordered and untouched hand records. dealtRecord deals a
 * real hand and turns it into a record, Mutator changes a copy of it in one of seven ways, and
 * readHandRecord either refuses the result or returns a hand. Each mutated hand it returns is
 * placed on a new table by expectPlayableTable and checked there. The random sources are seeded
 * with fixed numbers, so a failing record number comes up again on the next run. A last test
 * covers the range of scores.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/deal.h"
#include "model/hands.h"
#include "model/play_record.h"
#include "model/table_invariants.h"
#include "persistence/hand_record.h"
#include "persistence/saved_hand.h"
#include "test_game.h"

namespace ridavez {
namespace {

constexpr int kMutatedRecords = 100000;
constexpr int kDealAt = 19;  // 0-based start of the deal in the record

// A record together with the sizes needed to find its parts. The offsets hold for the record as
// dealt, so the mutations work them out from the base and not from the changed copy.
struct BaseRecord {
    std::string record;
    int players = 0;
    int capacity = 0;
    int deckSize = 0;

    size_t handsAt() const { return kDealAt + 2; }
    // The hands take three characters per slot, with capacity slots for each seat whether filled
    // or not. With 2 players and, say, 30 slots, the deck would start at 21 + 3 * 60 = 201.
    size_t deckAt() const { return handsAt() + 3u * static_cast<size_t>(players * capacity); }
    size_t usedLength() const { return deckAt() + 2u * static_cast<size_t>(deckSize) + 80u; }
};

// Equal arguments give an equal record, because the seed is set before the dealer is drawn and the
// cards are dealt. The snapshot is taken straight after the deal, and the scores, from -10000 to
// 9999, are filled in before the record is made.
BaseRecord dealtRecord(int players, int cardsDealt, std::uint64_t seed) {
    GameState g = testing::makeGame(players, cardsDealt);
    g.random.seed(seed);
    g.dealer = g.random.below(players);
    dealCards(g);
    g.record.dealSnapshot = makeDealSnapshot(g);
    for (int row = 1; row <= kScoreRows; ++row) {
        g.scoreTable(row, 0) = g.random.below(20000) - 10000;
        g.scoreTable(row, 1) = g.random.below(20000) - 10000;
    }
    return {makeHandRecord(g), players, g.hands.handCapacity, g.deck.deckSize};
}

class Mutator {
  public:
    explicit Mutator(std::uint64_t seed) { random_.seed(seed); }

    int below(int n) { return random_.below(n); }
    char anyByte() { return static_cast<char>(below(256)); }

    // One of the ways a record goes wrong, or (for the reorderings) stays a real deal.
    std::string mutate(const BaseRecord& base, int kind) {
        std::string record = base.record;
        const int used = static_cast<int>(base.usedLength());
        switch (kind) {
            // Replaces one to four bytes within the used length, since changes in the padding
            // behind it would test little. A new byte can equal the old one or be valid by chance,
            // so the test accepts both outcomes for this kind.
            case 0:  // random bytes where the record carries data
                for (int n = 1 + below(4); n > 0; --n)
                    record[static_cast<size_t>(below(used))] = anyByte();
                break;
            case 1:  // a cut file
                // The new length is below the full record length and can be 0.
                record.resize(static_cast<size_t>(below(kHandRecordLength)));
                break;
            case 2:  // a header field out of range
                // Covers offsets 0 to 20: the header and the two characters ahead of the hands,
                // the second of which is the stockpile count.
                record[static_cast<size_t>(below(kDealAt + 2))] = anyByte();
                break;
            case 3:  // the stockpile shuffled: still a real deal
                // Both positions can be the same, which leaves the record as it was and still a
                // real deal.
                swapCodes(record, base, below(stock(base)), below(stock(base)));
                break;
            case 4:  // cards traded between two hands: still a real deal
                swapSlots(record, base);
                break;
            case 5: {  // one card twice
                // Picks a stockpile position from 1 up, never 0, because the card at 0 is the one
                // copied over it. That card is then there twice and the overwritten one is
                // missing. The stockpile needs at least two cards for this.
                const size_t copy =
                    base.deckAt() + 2 * static_cast<size_t>(1 + below(stock(base) - 1));
                record[copy] = record[base.deckAt()];
                record[copy + 1] = record[base.deckAt() + 1];
                break;
            }
            default:  // noise
                for (char& c : record)
                    c = anyByte();
                break;
        }
        return record;
    }

    // The six numbered cases and the default. A new case needs this raised, and the checks on
    // loaded[3] to loaded[6] rely on the present numbering.
    static constexpr int kKinds = 7;

  private:
    static int stock(const BaseRecord& base) {
        // Read as unsigned, because a count above 127 would turn negative where char is signed.
        return static_cast<unsigned char>(base.record[kDealAt + 1]);
    }
    static void swapCodes(std::string& record, const BaseRecord& base, int a, int b) {
        const size_t at = base.deckAt() + 2 * static_cast<size_t>(a);
        const size_t bt = base.deckAt() + 2 * static_cast<size_t>(b);
        std::swap(record[at], record[bt]);
        std::swap(record[at + 1], record[bt + 1]);
    }
    void swapSlots(std::string& record, const BaseRecord& base) {
        // Slots are picked among the first dealt ones of a hand, which hold cards. Trading with an
        // empty slot would leave one hand short and the other over. Both picks may fall in the
        // same hand, which just reorders it.
        const int dealt = static_cast<unsigned char>(base.record[3]);
        const auto slotAt = [&](int seat, int slot) {
            return base.handsAt() + 3u * static_cast<size_t>(seat * base.capacity + slot);
        };
        const size_t a = slotAt(below(base.players), below(dealt));
        const size_t b = slotAt(below(base.players), below(dealt));
        for (size_t digit = 0; digit < 3; ++digit)
            std::swap(record[a + digit], record[b + digit]);
    }

    Random random_;
};

// A loaded record must leave a table every rule can play on.
void expectPlayableTable(const SavedHand& hand, const Settings& inForce) {
    GameState g;
    g.settings = inForce;
    // The saved options go in before the new game is set up, so that the table is built for the
    // record's players and hand size; the cards are placed last, on a cleared table.
    takeOverSavedOptions(g.settings, hand);
    setUpNewGame(g);
    clearForNewHand(g);
    placeSavedHand(g, hand);
    ASSERT_EQ(checkTable(g), "");
    for (int seat = 1; seat <= g.playerCount; ++seat)
        ASSERT_EQ(handCount(g, seat), g.settings.cardsDealt);
    ASSERT_LE(g.dealer, g.playerCount);
    // The discard pile ends at deckSize, so a top equal to it means a pile of exactly one card,
    // the upcard of a new hand.
    ASSERT_EQ(g.deck.discardTop, g.deck.deckSize);
}

TEST(SavedHandRobustness, MutatedAndCutRecordsLoadWholeOrAreRefused) {
    const std::vector<BaseRecord> bases{dealtRecord(2, 20, 1), dealtRecord(3, 15, 2),
                                        dealtRecord(4, 11, 3), dealtRecord(5, 13, 4),
                                        dealtRecord(6, 13, 5), dealtRecord(6, 2, 6)};
    Settings inForce;
    Mutator mutator(20);
    std::vector<int> loaded(Mutator::kKinds, 0);
    std::vector<int> tried(Mutator::kKinds, 0);
    for (int n = 0; n < kMutatedRecords; ++n) {
        // The 6 is the number of bases above and has to change with it.
        const BaseRecord& base = bases[static_cast<size_t>(mutator.below(6))];
        const int kind = mutator.below(Mutator::kKinds);
        const std::string record = mutator.mutate(base, kind);
        ++tried[static_cast<size_t>(kind)];
        const std::optional<SavedHand> hand = readHandRecord(record, inForce);
        // A refusal is a proper answer here; the counts after the loop say for which kinds it is
        // not.
        if (!hand) continue;
        ++loaded[static_cast<size_t>(kind)];
        expectPlayableTable(*hand, inForce);
        // An assertion that fails inside the helper returns from the helper alone, so the loop has
        // to look for it and stop, naming the record.
        if (::testing::Test::HasFatalFailure()) FAIL() << "record " << n << " of kind " << kind;
    }
    // Reordering the cards of a real deal gives another real deal.
    EXPECT_EQ(loaded[3], tried[3]);
    EXPECT_EQ(loaded[4], tried[4]);
    // One doubled card is enough for a refusal, even though each code by itself is valid.
    EXPECT_EQ(loaded[5], 0);
    EXPECT_EQ(loaded[6], 0);
}

TEST(SavedHandRobustness, EveryBaseRecordLoadsAsDealt) {
    for (const BaseRecord& base : {dealtRecord(2, 20, 1), dealtRecord(6, 13, 5)}) {
        const std::optional<SavedHand> hand = readHandRecord(base.record, Settings{});
        ASSERT_TRUE(hand);
        EXPECT_EQ(hand->playerCount, base.players);
        // The snapshot runs from the start of the deal through the last deck code: 2 characters,
        // then 3 for each hand slot, then 2 for each card of the deck.
        EXPECT_EQ(hand->dealSnapshot,
                  base.record.substr(
                      kDealAt, base.deckAt() - kDealAt + 2u * static_cast<size_t>(base.deckSize)));
    }
}

// A team far below zero (penalties over a long game) must load with the score it was saved
// with, not one wrapped round the two bytes' range; scores from -10000 up keep the bytes
// they always had.
TEST(SavedHandScores, EveryScoreComesBackAsSaved) {
    // The ends lie 65535 apart (22767 + 42768), so the list spans exactly the 65536 values two
    // bytes can hold. -10001 and -10000 stand on either side of the point where the stored form
    // changes.
    const std::vector<int> scores = {-42768, -20000, -11320, -10001, -10000,
                                     -350,   0,      4990,   9999,   22767};
    GameState g = testing::makeGame(4, 11);
    g.random.seed(7);
    dealCards(g);
    g.record.dealSnapshot = makeDealSnapshot(g);
    for (int row = 1; row <= kScoreRows; ++row) {
        for (int team = 0; team <= 1; ++team)
            g.scoreTable(row, team) = scores[static_cast<size_t>(row + team) % scores.size()];
    }
    const std::optional<SavedHand> hand = readHandRecord(makeHandRecord(g), Settings{});
    ASSERT_TRUE(hand);
    for (int row = 1; row <= kScoreRows; ++row) {
        for (int team = 0; team <= 1; ++team)
            EXPECT_EQ(hand->scores(row, team), g.scoreTable(row, team)) << row << "," << team;
    }
}

}  // namespace
}  // namespace ridavez
