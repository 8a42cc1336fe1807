#include "computer/record_facts_cache.h"

#include "engine/cards.h"
#include "engine/meld_record.h"

namespace ridavez {

namespace {

// Entries are at least ",CCCC;T" apart, so a text this short holds fewer than seven cards
// and is no ridavez whatever it says: such records are told apart by their length alone.
constexpr size_t kShortestEntry = 7;

bool tooShortForRidavez(const std::string& record) {
    return record.size() <= static_cast<size_t>(kRidavezSize - 1) * kShortestEntry;
}

bool knownTeam(int team) {
    return team >= 0 && team < kTeamCount;
}

RecordFacts readRecord(const std::string& record) {
    RecordFacts read;
    read.facts = meldFactsOf(record);
    read.firstNaturalRank = firstNaturalRankOf(record);
    for (int team = 0; team < kTeamCount; ++team)
        read.ownedBy[static_cast<size_t>(team)] = recordOwnedBy(record, team);
    read.ridavez = read.facts.cards >= kRidavezSize && read.facts.naturals > 3 &&
                   read.facts.wilds <= kMaxWildsInMeld;
    return read;
}

}  // namespace

const RecordFacts& RecordFactsCache::of(const GameState& g, int meld) {
    if (entries_.size() <= static_cast<size_t>(meld))
        entries_.resize(static_cast<size_t>(meld) + 1);
    Entry& entry = entries_[static_cast<size_t>(meld)];
    const std::string& record = g.meldRecords[static_cast<size_t>(meld)];
    if (!entry.read || entry.text != record) {
        entry.text = record;
        entry.facts = readRecord(record);
        entry.read = true;
    }
    return entry.facts;
}

bool RecordFactsCache::ownedBy(const GameState& g, int meld, int team) {
    if (!knownTeam(team)) return recordOwnedBy(g.meldRecords[static_cast<size_t>(meld)], team);
    return of(g, meld).ownedBy[static_cast<size_t>(team)];
}

int RecordFactsCache::ridavezCount(const GameState& g, int team) {
    int count = 0;
    for (int meld = 1; meld <= g.meldCount; ++meld) {
        if (tooShortForRidavez(g.meldRecords[static_cast<size_t>(meld)])) continue;
        if (ownedBy(g, meld, team) && of(g, meld).ridavez) ++count;
    }
    return count;
}

bool RecordFactsCache::holdsRidavezsToGoOut(const GameState& g, int team) {
    return ridavezCount(g, team) >= g.settings.ridavezsToGoOut;
}

}  // namespace ridavez
