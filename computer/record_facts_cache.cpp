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

bool isRidavez(const MeldFacts& facts) {
    return facts.cards >= kRidavezSize && facts.naturals > 3 && facts.wilds <= kMaxWildsInMeld;
}

}  // namespace

RecordFactsCache::Entry& RecordFactsCache::current(const GameState& g, int meld) {
    if (entries_.size() <= static_cast<size_t>(meld))
        entries_.resize(static_cast<size_t>(meld) + 1);
    Entry& entry = entries_[static_cast<size_t>(meld)];
    const std::string& record = g.meldRecords[static_cast<size_t>(meld)];
    if (!entry.read || entry.text != record) {
        entry.text = record;
        entry.read = true;
        entry.known = 0;
    }
    return entry;
}

const MeldFacts& RecordFactsCache::facts(const GameState& g, int meld) {
    Entry& entry = current(g, meld);
    if ((entry.known & kFacts) == 0) {
        entry.facts = meldFactsOf(entry.text);
        entry.known |= kFacts;
    }
    return entry.facts;
}

int RecordFactsCache::firstNaturalRank(const GameState& g, int meld) {
    Entry& entry = current(g, meld);
    if ((entry.known & kFirstNaturalRank) == 0) {
        entry.firstNaturalRank = firstNaturalRankOf(entry.text);
        entry.known |= kFirstNaturalRank;
    }
    return entry.firstNaturalRank;
}

bool RecordFactsCache::ownedBy(const GameState& g, int meld, int team) {
    if (!knownTeam(team)) return recordOwnedBy(g.meldRecords[static_cast<size_t>(meld)], team);
    Entry& entry = current(g, meld);
    const std::uint32_t bit = kOwnedBy << team;
    if ((entry.known & bit) == 0) {
        entry.ownedBy[static_cast<size_t>(team)] = recordOwnedBy(entry.text, team);
        entry.known |= bit;
    }
    return entry.ownedBy[static_cast<size_t>(team)];
}

bool RecordFactsCache::belongsTo(const GameState& g, int meld, int team) {
    if (!knownTeam(team)) return meldBelongsTo(g.meldRecords[static_cast<size_t>(meld)], team);
    Entry& entry = current(g, meld);
    const std::uint32_t bit = kBelongsTo << team;
    if ((entry.known & bit) == 0) {
        entry.belongsTo[static_cast<size_t>(team)] = meldBelongsTo(entry.text, team);
        entry.known |= bit;
    }
    return entry.belongsTo[static_cast<size_t>(team)];
}

int RecordFactsCache::wildCount(const GameState& g, int meld) {
    Entry& entry = current(g, meld);
    if ((entry.known & kWildCount) == 0) {
        entry.wildCount = wildCountOf(entry.text);
        entry.known |= kWildCount;
    }
    return entry.wildCount;
}

int RecordFactsCache::cardCount(const GameState& g, int meld) {
    Entry& entry = current(g, meld);
    if ((entry.known & kCardCount) == 0) {
        entry.cardCount = cardCountOf(entry.text);
        entry.known |= kCardCount;
    }
    return entry.cardCount;
}

int RecordFactsCache::ridavezCount(const GameState& g, int team) {
    int count = 0;
    for (int meld = 1; meld <= g.meldCount; ++meld) {
        if (tooShortForRidavez(g.meldRecords[static_cast<size_t>(meld)])) continue;
        if (ownedBy(g, meld, team) && isRidavez(facts(g, meld))) ++count;
    }
    return count;
}

bool RecordFactsCache::holdsRidavezsToGoOut(const GameState& g, int team) {
    return ridavezCount(g, team) >= g.settings.ridavezsToGoOut;
}

}  // namespace ridavez
