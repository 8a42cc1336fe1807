// The planning call's memory of the meld records: once told a record changed, every answer
// is the one the record's text gives as it stands, however the text changed.

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "computer/meld_facts.h"
#include "computer/record_facts_cache.h"
#include "model/meld_record.h"
#include "model/table_state.h"
#include "random_table.h"
#include "test_game.h"

namespace ridavez {
namespace {

constexpr int kTeams[] = {0, 1};
constexpr std::uint64_t kSeeds[] = {3, 17, 2026, 90001};

void expectSameFacts(const MeldFacts& read, const MeldFacts& expected, int meld) {
    SCOPED_TRACE(meld);
    EXPECT_EQ(read.blank, expected.blank);
    EXPECT_EQ(read.cards, expected.cards);
    EXPECT_EQ(read.wilds, expected.wilds);
    EXPECT_EQ(read.naturals, expected.naturals);
    EXPECT_EQ(read.naturalRank, expected.naturalRank);
    EXPECT_EQ(read.mixedRanks, expected.mixedRanks);
    EXPECT_EQ(read.naturalAfterFirst, expected.naturalAfterFirst);
}

// Asks every question of every record, through the cache and of the text itself.
void expectAnswersOfTheText(RecordFactsCache& cache, const GameState& g) {
    for (int meld = 1; meld <= g.meldCount; ++meld) {
        const std::string& record = g.meldRecords[static_cast<size_t>(meld)];
        SCOPED_TRACE(record);
        expectSameFacts(cache.facts(g, meld), meldFactsOf(record), meld);
        EXPECT_EQ(cache.firstNaturalRank(g, meld), firstNaturalRankOf(record));
        EXPECT_EQ(cache.wildCount(g, meld), wildCountOf(record));
        EXPECT_EQ(cache.cardCount(g, meld), cardCountOf(record));
        for (const int team : kTeams) {
            EXPECT_EQ(cache.ownedBy(g, meld, team), recordOwnedBy(record, team));
            EXPECT_EQ(cache.belongsTo(g, meld, team), meldBelongsTo(record, team));
            const auto owned = cache.factsIfOwnedBy(g, meld, team);
            ASSERT_EQ(owned.has_value(), recordOwnedBy(record, team));
            if (owned) expectSameFacts(*owned, meldFactsOf(record), meld);
            const auto wilds = cache.wildCountIfBelongsTo(g, meld, team);
            ASSERT_EQ(wilds.has_value(), meldBelongsTo(record, team));
            if (wilds) {
                EXPECT_EQ(*wilds, wildCountOf(record));
            }
        }
        EXPECT_EQ(cache.normalised(record), normalisedRecord(record));
    }
    for (const int team : kTeams) {
        EXPECT_EQ(cache.ridavezCount(g, team), ridavezCountOf(g, team));
        EXPECT_EQ(cache.holdsRidavezsToGoOut(g, team), recordsHoldRidavezsToGoOut(g, team));
    }
}

GameState tableOfMelds(std::uint64_t seed) {
    testing::RandomTableOptions options;
    options.seed = seed;
    options.melds = 8;
    return testing::makeRandomTable(options);
}

TEST(RecordFactsCache, AnswersFollowEveryAnnouncedChangeOfTheText) {
    for (const std::uint64_t seed : kSeeds) {
        SCOPED_TRACE(seed);
        GameState g = tableOfMelds(seed);
        ASSERT_GE(g.meldCount, 2);
        RecordFactsCache cache;
        expectAnswersOfTheText(cache, g);

        // Records trade places: same indices, other texts.
        std::swap(g.meldRecords[1], g.meldRecords[2]);
        cache.recordChanged(1);
        cache.recordChanged(2);
        expectAnswersOfTheText(cache, g);

        // A text changed in place to one of the same length: the other partnership's card.
        std::string& first = g.meldRecords[1];
        const size_t team = first.find(';');
        ASSERT_NE(team, std::string::npos);
        first[team + 1] = first[team + 1] == '0' ? '1' : '0';
        cache.recordChanged(1);
        expectAnswersOfTheText(cache, g);

        // A card more, a meld gone, a new meld where it was.
        g.meldRecords[2].insert(g.meldRecords[2].find('#'),
                                meldEntryText(makeCode(kWildRank, kFirstJokerSuit, 1), 0));
        cache.recordChanged(2);
        expectAnswersOfTheText(cache, g);
        g.meldRecords[static_cast<size_t>(g.meldCount)].clear();
        cache.recordChanged(g.meldCount);
        --g.meldCount;
        expectAnswersOfTheText(cache, g);
        testing::addMeld(g, 1,
                         {makeCode(kAceRank, kHearts, 0), makeCode(kAceRank, kSpades, 0),
                          makeCode(kWildRank, kClubs, 0)});
        cache.recordChanged(g.meldCount);
        expectAnswersOfTheText(cache, g);
    }
}

TEST(RecordFactsCache, CountsTheRidavezsOfEachPartnership) {
    GameState g = testing::makeGame();
    RecordFactsCache cache;
    const auto card = [](int rank, int suit) { return makeCode(rank, suit, 0); };
    testing::addMeld(g, 0,
                     {card(kAceRank, kHearts), card(kAceRank, kSpades), card(kAceRank, kClubs),
                      card(kAceRank, kDiamonds), makeCode(kAceRank, kHearts, 1),
                      card(kWildRank, kClubs), card(kWildRank, kHearts)});
    testing::addMeld(g, 1,
                     {card(kKingRank, kHearts), card(kKingRank, kSpades), card(kKingRank, kClubs)});
    EXPECT_EQ(cache.ridavezCount(g, 0), 1);
    EXPECT_EQ(cache.ridavezCount(g, 1), 0);
    // Taken back to six cards in place, the meld is no ridavez any more.
    g.meldRecords[1] = recordWithout(g.meldRecords[1], card(kAceRank, kHearts));
    cache.recordChanged(1);
    EXPECT_EQ(cache.ridavezCount(g, 0), 0);
    expectAnswersOfTheText(cache, g);
}

// A change nobody announced is a fault of the planner; builds with assertions stop there
// rather than plan with the old text's facts.
TEST(RecordFactsCacheDeathTest, AnUnannouncedChangeStopsABuildWithAssertions) {
    GameState g = tableOfMelds(kSeeds[0]);
    RecordFactsCache cache;
    cache.facts(g, 1);
    std::string& record = g.meldRecords[1];
    record.insert(record.find('#'), meldEntryText(makeCode(kWildRank, kFirstJokerSuit, 1), 0));
    EXPECT_DEBUG_DEATH(cache.facts(g, 1), "without recordChanged");
}

}  // namespace
}  // namespace ridavez
