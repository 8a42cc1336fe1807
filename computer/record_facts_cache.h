#pragma once

// The facts of the table's meld records, kept with the text they were read from for the
// length of one planning call. A planning call runs its greedy plan once per rotation and
// ordering of the hand and asks about every record many times per run, while most records
// stand still: a record is read again only when its text differs from the text it was
// read from, so whoever changed it, the answers stay those of the text as it stands. Each
// fact is read the first time it is asked for.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "computer/meld_facts.h"
#include "engine/table_state.h"

namespace ridavez {

class RecordFactsCache {
  public:
    // Record `meld` (1 .. meldCount) as its text stands now, read as the function named.
    const MeldFacts& facts(const GameState& g, int meld);    // meldFactsOf
    int firstNaturalRank(const GameState& g, int meld);      // firstNaturalRankOf
    bool ownedBy(const GameState& g, int meld, int team);    // recordOwnedBy
    bool belongsTo(const GameState& g, int meld, int team);  // meldBelongsTo
    int wildCount(const GameState& g, int meld);             // wildCountOf
    int cardCount(const GameState& g, int meld);             // cardCountOf
    // ridavezCountOf with the records read through the cache.
    int ridavezCount(const GameState& g, int team);
    // recordsHoldRidavezsToGoOut with the records read through the cache.
    bool holdsRidavezsToGoOut(const GameState& g, int team);

  private:
    // Which facts of an entry have been read, one bit each.
    enum Fact : std::uint32_t {
        kFacts = 1u << 0,
        kFirstNaturalRank = 1u << 1,
        kWildCount = 1u << 2,
        kCardCount = 1u << 3,
        kOwnedBy = 1u << 4,                   // one bit per partnership from here
        kBelongsTo = kOwnedBy << kTeamCount,  // and from here
    };
    struct Entry {
        bool read = false;
        std::string text;
        std::uint32_t known = 0;
        MeldFacts facts;
        int firstNaturalRank = 0;
        int wildCount = 0;
        int cardCount = 0;
        std::array<bool, kTeamCount> ownedBy{};
        std::array<bool, kTeamCount> belongsTo{};
    };
    // The entry of the record, emptied of its facts when the text has changed.
    Entry& current(const GameState& g, int meld);

    std::vector<Entry> entries_;  // index = meld
};

}  // namespace ridavez
