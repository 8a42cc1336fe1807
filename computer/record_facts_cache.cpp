/*
 * Answers questions about meld records by parsing a text once and keeping the result for later
 * calls. An accessor goes through reread when the entry is not marked as read, then through the
 * matching read function when the fact's bit in known is missing, so a changed text only has to
 * clear the bits. Normalised texts and refused ranks are kept apart from the entries and are not
 * touched by recordChanged.
 */
#include "computer/record_facts_cache.h"

#include <algorithm>
#include <cassert>

#include "model/cards.h"
#include "model/meld_record.h"

namespace ridavez {

namespace {

// Entries are at least ",CCCC;T" apart, so a text this short holds fewer than seven cards
// and is no ridavez whatever it says: such records are told apart by their length alone.
constexpr size_t kShortestEntry = 7;

// With a ridavez of seven the bound is 6 * 7 = 42: a text of 42 characters is skipped, one of 43
// goes on to the full check.
bool tooShortForRidavez(const std::string& record) {
    return record.size() <= static_cast<size_t>(kRidavezSize - 1) * kShortestEntry;
}

// Size alone is not enough: seven cards with only three naturals do not count.
bool isRidavez(const MeldFacts& facts) {
    return facts.cards >= kRidavezSize && facts.naturals > 3 && facts.wilds <= kMaxWildsInMeld;
}

}  // namespace

// The returned reference points into entries_, so use it before asking about another meld: a later
// resize would leave it dangling.
RecordFactsCache::Entry& RecordFactsCache::reread(const GameState& g, int meld) {
    const auto index = static_cast<size_t>(meld);
    if (entries_.size() <= index) entries_.resize(std::max(index, g.meldRecords.size()) + 1);
    Entry& entry = entries_[index];
    entry.read = true;
    // A run's records go back to the table's texts at every rotation: those keep their facts.
    if (entry.text == g.meldRecords[index]) return entry;
    entry.text = g.meldRecords[index];
    entry.known = 0;
    return entry;
}

void RecordFactsCache::readFacts(Entry& entry) {
    entry.facts = meldFactsOf(entry.text);
    entry.known |= kFacts;
}

void RecordFactsCache::readFirstNaturalRank(Entry& entry) {
    entry.firstNaturalRank = firstNaturalRankOf(entry.text);
    entry.known |= kFirstNaturalRank;
}

// Team 0 uses the bit kOwnedBy itself and team 1 the next one up. The team must have passed
// knownTeam, as it indexes the array unchecked.
void RecordFactsCache::readOwnedBy(Entry& entry, int team) {
    entry.ownedBy[static_cast<size_t>(team)] = recordOwnedBy(entry.text, team);
    entry.known |= kOwnedBy << team;
}

void RecordFactsCache::readBelongsTo(Entry& entry, int team) {
    entry.belongsTo[static_cast<size_t>(team)] = meldBelongsTo(entry.text, team);
    entry.known |= kBelongsTo << team;
}

void RecordFactsCache::readWildCount(Entry& entry) {
    entry.wildCount = wildCountOf(entry.text);
    entry.known |= kWildCount;
}

void RecordFactsCache::readCardCount(Entry& entry) {
    entry.cardCount = cardCountOf(entry.text);
    entry.known |= kCardCount;
}

// A team outside the known range has no array slot or bit, so the live record is read at each
// call.
bool RecordFactsCache::ownedByUnknownTeam(const GameState& g, int meld, int team) {
    return recordOwnedBy(g.meldRecords[static_cast<size_t>(meld)], team);
}

bool RecordFactsCache::belongsToUnknownTeam(const GameState& g, int meld, int team) {
    return meldBelongsTo(g.meldRecords[static_cast<size_t>(meld)], team);
}

int RecordFactsCache::ridavezCount(const GameState& g, int team) {
    int count = 0;
    for (int meld = 1; meld <= g.meldCount; ++meld) {
        if (tooShortForRidavez(g.meldRecords[static_cast<size_t>(meld)])) continue;
        const std::optional<MeldFacts> owned = factsIfOwnedBy(g, meld, team);
        if (owned && isRidavez(*owned)) ++count;
    }
    return count;
}

// Entries are keyed by the text itself and so cannot go stale. The map keeps its elements in place
// when it grows, so earlier returned references stay valid.
const std::string& RecordFactsCache::normalised(const std::string& record) {
    auto known = normalised_.find(record);
    if (known == normalised_.end())
        known = normalised_.emplace(record, normalisedRecord(record)).first;
    return known->second;
}

RefusedRanks RecordFactsCache::refusedRanks(const GameState& g, int player) {
    if (player < 0 || player > kMaxSeats) return recentlyRefusedRanks(g, player);
    std::optional<RefusedRanks>& known = refused_[static_cast<size_t>(player)];
    if (!known) known = recentlyRefusedRanks(g, player);
    assert(known->refused == recentlyRefusedRanks(g, player).refused &&
           "the play record changed during a planning call");
    return *known;
}

bool RecordFactsCache::holdsRidavezsToGoOut(const GameState& g, int team) {
    return ridavezCount(g, team) >= g.settings.ridavezsToGoOut;
}

}  // namespace ridavez
