#pragma once

// The facts of the table's meld records, kept with the text they were read from for the
// length of one planning call. A planning call runs its greedy plan once per rotation and
// ordering of the hand and asks about every record tens of thousands of times, while most
// records stand still. Even comparing the texts cost more than the answers, so the cache
// trusts what it read until told otherwise: whatever changes a record for longer than one
// of its own calls lasts says so with recordChanged (the planner's run and its restoring
// of the table do). Decisions that change records in thought and put them back before
// they return need not, as the text is the same when the cache is next asked. Builds with
// assertions check every answer's text against the record. Each fact is read the first
// time it is asked for.

#include <array>
#include <cassert>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "computer/meld_facts.h"
#include "computer/recently_refused.h"
#include "model/table_state.h"

namespace ridavez {

class RecordFactsCache {
  public:
    // Record `meld` (1 .. meldCount) as its text stands now, read as the function named.
    const MeldFacts& facts(const GameState& g, int meld) {  // meldFactsOf
        Entry& entry = current(g, meld);
        if ((entry.known & kFacts) == 0) readFacts(entry);
        return entry.facts;
    }
    int firstNaturalRank(const GameState& g, int meld) {  // firstNaturalRankOf
        Entry& entry = current(g, meld);
        if ((entry.known & kFirstNaturalRank) == 0) readFirstNaturalRank(entry);
        return entry.firstNaturalRank;
    }
    bool ownedBy(const GameState& g, int meld, int team) {  // recordOwnedBy
        if (!knownTeam(team)) return ownedByUnknownTeam(g, meld, team);
        Entry& entry = current(g, meld);
        if ((entry.known & (kOwnedBy << team)) == 0) readOwnedBy(entry, team);
        return entry.ownedBy[static_cast<size_t>(team)];
    }
    // The facts of a record recordOwnedBy that partnership, nothing for another's.
    std::optional<MeldFacts> factsIfOwnedBy(const GameState& g, int meld, int team) {
        if (!knownTeam(team)) {
            if (!ownedByUnknownTeam(g, meld, team)) return std::nullopt;
            return facts(g, meld);
        }
        Entry& entry = current(g, meld);
        if ((entry.known & (kOwnedBy << team)) == 0) readOwnedBy(entry, team);
        if (!entry.ownedBy[static_cast<size_t>(team)]) return std::nullopt;
        if ((entry.known & kFacts) == 0) readFacts(entry);
        return entry.facts;
    }
    // The wildCountOf a record that meldBelongsTo that partnership, nothing for another's.
    std::optional<int> wildCountIfBelongsTo(const GameState& g, int meld, int team) {
        if (!knownTeam(team)) {
            if (!belongsToUnknownTeam(g, meld, team)) return std::nullopt;
            return wildCount(g, meld);
        }
        Entry& entry = current(g, meld);
        if ((entry.known & (kBelongsTo << team)) == 0) readBelongsTo(entry, team);
        if (!entry.belongsTo[static_cast<size_t>(team)]) return std::nullopt;
        if ((entry.known & kWildCount) == 0) readWildCount(entry);
        return entry.wildCount;
    }
    bool belongsTo(const GameState& g, int meld, int team) {  // meldBelongsTo
        if (!knownTeam(team)) return belongsToUnknownTeam(g, meld, team);
        Entry& entry = current(g, meld);
        if ((entry.known & (kBelongsTo << team)) == 0) readBelongsTo(entry, team);
        return entry.belongsTo[static_cast<size_t>(team)];
    }
    int wildCount(const GameState& g, int meld) {  // wildCountOf
        Entry& entry = current(g, meld);
        if ((entry.known & kWildCount) == 0) readWildCount(entry);
        return entry.wildCount;
    }
    int cardCount(const GameState& g, int meld) {  // cardCountOf
        Entry& entry = current(g, meld);
        if ((entry.known & kCardCount) == 0) readCardCount(entry);
        return entry.cardCount;
    }
    // ridavezCountOf with the records read through the cache.
    int ridavezCount(const GameState& g, int team);
    // recordsHoldRidavezsToGoOut with the records read through the cache.
    bool holdsRidavezsToGoOut(const GameState& g, int team);
    // normalisedRecord of the text, kept: a planning call lays the same melds in thought
    // again and again.
    const std::string& normalised(const std::string& record);
    // recentlyRefusedRanks of the seat, read from the play record once: nothing is logged
    // while a planning call lasts.
    RefusedRanks refusedRanks(const GameState& g, int player);

    // Record `meld` has a new text (or is new, or was emptied): it is read again when next
    // asked about.
    void recordChanged(int meld) {
        const auto index = static_cast<size_t>(meld);
        if (meld >= 0 && index < entries_.size()) entries_[index].read = false;
    }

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

    static bool knownTeam(int team) { return team >= 0 && team < kTeamCount; }
    // The entry of the record, read again (its facts forgotten) when it has changed.
    Entry& current(const GameState& g, int meld) {
        const auto index = static_cast<size_t>(meld);
        if (index < entries_.size()) {
            Entry& entry = entries_[index];
            if (entry.read) {
                assert(entry.text == g.meldRecords[index] &&
                       "a meld record changed without recordChanged");
                return entry;
            }
        }
        return reread(g, meld);
    }
    Entry& reread(const GameState& g, int meld);
    static void readFacts(Entry& entry);
    static void readFirstNaturalRank(Entry& entry);
    static void readOwnedBy(Entry& entry, int team);
    static void readBelongsTo(Entry& entry, int team);
    static void readWildCount(Entry& entry);
    static void readCardCount(Entry& entry);
    static bool ownedByUnknownTeam(const GameState& g, int meld, int team);
    static bool belongsToUnknownTeam(const GameState& g, int meld, int team);

    std::vector<Entry> entries_;                                      // index = meld
    std::array<std::optional<RefusedRanks>, kMaxSeats + 1> refused_;  // index = seat
    std::unordered_map<std::string, std::string> normalised_;
};

}  // namespace ridavez
