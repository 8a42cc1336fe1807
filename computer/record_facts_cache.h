#pragma once

// The facts of the table's meld records, kept with the text they were read from for the
// length of one planning call. A planning call runs its greedy plan once per rotation and
// ordering of the hand and asks about every record many times per run, while most records
// stand still: a record is read again only when its text differs from the text it was
// read from, so whoever changed it, the answers stay those of the text as it stands.

#include <array>
#include <string>
#include <vector>

#include "computer/meld_facts.h"
#include "engine/table_state.h"

namespace ridavez {

struct RecordFacts {
    MeldFacts facts;
    int firstNaturalRank = 0;  // as firstNaturalRankOf reads it
    std::array<bool, kTeamCount> ownedBy{};
    // Seven or more cards, more than three of them natural, at most three wild.
    bool ridavez = false;
};

class RecordFactsCache {
  public:
    // The facts of record `meld` (1 .. meldCount) as its text stands now.
    const RecordFacts& of(const GameState& g, int meld);
    bool ownedBy(const GameState& g, int meld, int team);
    // ridavezCountOf with the records read through the cache.
    int ridavezCount(const GameState& g, int team);
    // recordsHoldRidavezsToGoOut with the records read through the cache.
    bool holdsRidavezsToGoOut(const GameState& g, int team);

  private:
    struct Entry {
        bool read = false;
        std::string text;
        RecordFacts facts;
    };
    std::vector<Entry> entries_;  // index = meld
};

}  // namespace ridavez
