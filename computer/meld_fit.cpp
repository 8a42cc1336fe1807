// findMeldForCard: which of a partnership's melds a card from the hand would join.

#include <array>
#include <optional>

#include "computer/hand_evaluation.h"
#include "computer/meld_facts.h"
#include "computer/record_facts_cache.h"
#include "model/hands.h"
#include "model/meld_record.h"
#include "model/table_state.h"

namespace ridavez {

namespace {

// Preference tiers for a wild card, best first.
enum WildTier { kTierPermitted = 0, kTierGrowing = 1, kTierLargeMixed = 2, kTierLargeNatural = 3 };
constexpr int kTierCount = 4;
// A meld of this many cards becomes a ridavez with one more card.
constexpr int kOneShortOfRidavez = kRidavezSize - 1;
constexpr int kHighestRank = kWildRank;

bool exactSeven(const GameState& g) {
    return g.settings.exactSevenRidavez != 0;
}

// How many of the hand's natural cards of each rank would join a meld of their rank.
// Under the exact-seven rule a card counts only while it brings the first meld within
// reach or a meld was started this turn.
std::array<int, kHighestRank + 1> joiningNaturals(const GameState& g, int player, int team) {
    std::array<int, kHighestRank + 1> counts{};
    const bool filtered = exactSeven(g) && g.turn.firstMeldThisTurn == 0;
    const int teamPoints = filtered ? teamMeldPoints(g, team == 0 ? 1 : 2) : 0;
    for (int slot = 1; slot <= g.hands.handCapacity; ++slot) {
        const int rank = g.hands.handRank(slot, player);
        if (rank == 0 || isWildRank(rank) || rank > kHighestRank) continue;
        if (filtered &&
            teamPoints + handCardPoints(g, player, slot) < g.teams.firstMeldTarget[team]) {
            continue;
        }
        ++counts[rank];
    }
    return counts;
}

// A partnership record whose first natural card has this rank takes another card of it.
// A record whose first natural card has this rank takes another card of it, whichever
// partnership owns it.
bool factsTakeNatural(const GameState& g, const MeldFacts& facts, int rank) {
    const int kind = kindOf(g, facts);
    if (kind != 1 && kind != kMeldKindNoNaturals) return false;
    if (facts.naturalRank != rank) return false;
    return !(exactSeven(g) && facts.cards > kOneShortOfRidavez);
}

bool meldTakesNatural(const GameState& g, const std::string& record, int rank) {
    return factsTakeNatural(g, meldFactsOf(record), rank);
}

bool naturalMayJoin(const GameState& g, const std::string& record, int rank, int team) {
    return recordOwnedBy(record, team) && meldTakesNatural(g, record, rank);
}

int meldForNatural(const GameState& g, int rank, int team) {
    for (int meld = 1; meld <= g.meldCount; ++meld) {
        const std::string& record = g.meldRecords[meld];
        // Most records are of another rank: that is the cheapest test, so it comes first.
        if (firstNaturalRankOf(record) != rank) continue;
        if (naturalMayJoin(g, record, rank, team)) return meld;
    }
    return 0;
}

// meldForNatural with the records read through the planning call's cache: the planner
// asks this for every natural card of every run while most records stand still.
int meldForNatural(const GameState& g, int rank, int team, RecordFactsCache& records) {
    for (int meld = 1; meld <= g.meldCount; ++meld) {
        if (records.firstNaturalRank(g, meld) != rank) continue;
        if (records.ownedBy(g, meld, team) && factsTakeNatural(g, records.facts(g, meld), rank))
            return meld;
    }
    return 0;
}

int meldForWild(const GameState& g, int player, int team, RecordFactsCache* records,
                const std::array<int, kHighestRank + 1>& joining) {
    const bool permitted = g.teams.refusedPlayer[team] != 0 || g.turn.goOutPermission == player;
    std::array<int, kTierCount> best{};
    std::array<int, kTierCount> bestSize{};
    for (int meld = 1; meld <= g.meldCount; ++meld) {
        const std::string& record = g.meldRecords[meld];
        std::optional<MeldFacts> owned;
        if (records != nullptr) {
            owned = records->factsIfOwnedBy(g, meld, team);
        } else if (recordOwnedBy(record, team)) {
            owned = meldFactsOf(record);
        }
        if (!owned) continue;
        const MeldFacts& facts = *owned;
        if (facts.wilds >= kMaxWildsInMeld) continue;
        if (exactSeven(g) && facts.cards == kRidavezSize) continue;
        const int joined = facts.naturalRank == 0 ? 0 : joining[facts.naturalRank];
        const int size = facts.cards + joined;
        const int naturals = facts.cards - facts.wilds + joined;
        if (size == kOneShortOfRidavez) return meld;
        auto consider = [&](WildTier tier, bool bySize) {
            if (best[tier] == 0 || (bySize && size > bestSize[tier])) {
                best[tier] = meld;
                bestSize[tier] = size;
            }
        };
        if (size < kOneShortOfRidavez) {
            if (permitted && naturals > 3) consider(kTierPermitted, true);
            consider(kTierGrowing, true);
        } else if (!exactSeven(g)) {
            consider(facts.wilds > 0 ? kTierLargeMixed : kTierLargeNatural, false);
        }
    }
    for (const int meld : best) {
        if (meld != 0) return meld;
    }
    return 0;
}

// joiningNaturals from the hand's cards already counted by rank: without the exact-seven
// filter every natural card joins, so the counts are those of the hand but the wild rank's.
std::array<int, kHighestRank + 1> joiningNaturals(const GameState& g, int player, int team,
                                                  const std::array<int, kWildRank + 1>& held) {
    if (exactSeven(g) && g.turn.firstMeldThisTurn == 0) return joiningNaturals(g, player, team);
    std::array<int, kHighestRank + 1> counts = held;
    counts[kWildRank] = 0;
    return counts;
}

}  // namespace

int findMeldForWild(const GameState& g, int player, int team,
                    const std::array<int, kWildRank + 1>& heldByRank, RecordFactsCache* facts) {
    return g.meldCount > 0
               ? meldForWild(g, player, team, facts, joiningNaturals(g, player, team, heldByRank))
               : 0;
}

NaturalMelds::NaturalMelds(const GameState& g, RecordFactsCache* facts) : g_(g), facts_(facts) {
    holdRecords(g.meldCount);
    for (int meld = 1; meld <= g.meldCount; ++meld)
        record(meld).firstNaturalRank = firstNaturalRankOfMeld(meld);
    linkByRank();
}

bool NaturalMelds::holdRecords(int count) {
    if (count >= kInlineRecords) spilled_.resize(static_cast<size_t>(count - kInlineRecords + 1));
    const bool added = count > records_;
    for (int meld = records_ + 1; meld <= count; ++meld)
        record(meld) = Record{0, 0, 0, false};
    records_ = count;
    return added;
}

void NaturalMelds::linkByRank() {
    firstOfRank_.fill(0);
    for (int meld = records_; meld >= 1; --meld) {
        Record& r = record(meld);
        if (r.firstNaturalRank < 0 || r.firstNaturalRank > kWildRank) continue;
        int& first = firstOfRank_[static_cast<size_t>(r.firstNaturalRank)];
        r.nextOfRank = first;
        first = meld;
    }
}

void NaturalMelds::cardsLaidOn(int meld) {
    const int before = records_;
    bool relink = holdRecords(g_.meldCount) || records_ < before;
    if (meld >= 1 && meld <= g_.meldCount) {
        const int rank = firstNaturalRankOfMeld(meld);
        relink = relink || rank != record(meld).firstNaturalRank;
        record(meld).firstNaturalRank = rank;
    }
    if (relink) linkByRank();
    ++round_;
}

bool NaturalMelds::takesNatural(int meld, int rank) {
    Record& r = record(meld);
    if (r.askedIn != round_) {
        r.takesNatural = facts_ != nullptr ? factsTakeNatural(g_, facts_->facts(g_, meld), rank)
                                           : meldTakesNatural(g_, g_.meldRecords[meld], rank);
        r.askedIn = round_;
    }
    return r.takesNatural;
}

int NaturalMelds::firstNaturalRankOfMeld(int meld) {
    return facts_ != nullptr ? facts_->firstNaturalRank(g_, meld)
                             : firstNaturalRankOf(g_.meldRecords[static_cast<size_t>(meld)]);
}

bool NaturalMelds::ownedBy(int meld, int team) {
    return facts_ != nullptr ? facts_->ownedBy(g_, meld, team)
                             : recordOwnedBy(g_.meldRecords[meld], team);
}

int NaturalMelds::meldFor(int rank, int team) {
    if (rank < 0 || rank > kWildRank || team < 0 || team >= static_cast<int>(byRank_.size()))
        return meldForNatural(g_, rank, team);
    Answer& known = byRank_[static_cast<size_t>(team)][static_cast<size_t>(rank)];
    if (known.round == round_) return known.meld;
    known = {round_, 0};
    for (int meld = firstOfRank_[static_cast<size_t>(rank)]; meld != 0 && known.meld == 0;
         meld = record(meld).nextOfRank) {
        if (ownedBy(meld, team) && takesNatural(meld, rank)) known.meld = meld;
    }
    return known.meld;
}

int findMeldForCard(const GameState& g, int player, int slot, int team, RecordFactsCache* facts) {
    if (!slotHoldsCard(g, player, slot)) return 0;
    const int rank = g.hands.handRank(slot, player);
    if (isWildRank(rank)) {
        // No record has a natural card of the wild rank, so only the wild card's own rules
        // can find it a meld.
        return g.meldCount > 0
                   ? meldForWild(g, player, team, facts, joiningNaturals(g, player, team))
                   : 0;
    }
    return findMeldForNatural(g, rank, team, facts);
}

int findMeldForNatural(const GameState& g, int rank, int team, RecordFactsCache* facts) {
    return facts != nullptr ? meldForNatural(g, rank, team, *facts) : meldForNatural(g, rank, team);
}

}  // namespace ridavez
