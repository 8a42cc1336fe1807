#pragma once

// The evaluation functions every decision of a computer seat shares: what a card is
// worth, where the wild cards and the best card of a hand are, whether the pile holds a
// prize, and which table meld a card would join. They read the table state; the only one
// that changes it is reclaimForDiscard, which moves a card back into the hand on purpose.
//
// Seats, slots and melds are 1-based. Flags in the rules' style are -1 (kTrue) / 0.

#include <array>
#include <span>
#include <vector>

#include "model/cards.h"
#include "model/table_state.h"

namespace ridavez {

struct GameState;
class RecordFactsCache;

// The value the card in that slot would have with the given rank and its own suit.
// An emptied slot is valued by the card whose trace it keeps.
int cardPointsAsRank(const GameState& g, int rank, int player, int slot);

// Slot of the n-th wild card of the hand (n >= 1). jokersFirst = kTrue: jokers in slot
// order first, then the other wild cards; kFalse: the other wild cards first, then
// jokers. 0 when the hand holds fewer than n wild cards.
int nthWildSlot(const GameState& g, int player, int n, int jokersFirst);

// Slot of the highest-ranking natural card (an ace counts above the king; the first slot
// wins ties). With none and allowWild = 1: the first wild card, deuces before jokers.
// Else 0.
int highestCardSlot(const GameState& g, int player, int allowWild);
// The same over these slots alone, lowest first, for a caller that knows every slot that
// may hold a card.
int highestCardSlot(const GameState& g, int player, int allowWild, std::span<const int> slots);

// kTrue when any card of the discard pile (discardTop .. deckSize) is wild or a red three.
int pileHoldsWildOrRedThree(const GameState& g);

// The meld record (index 1 .. meldCount) of partnership `team` that the card in the slot
// would be added to, or 0 (also 0 for an empty slot). A wild card prefers the meld it
// makes a ridavez, then the preference tiers of the rules; a natural card goes to the
// first meld of its rank that may still grow.
// With `facts`, the records are read through that cache.
int findMeldForCard(const GameState& g, int player, int slot, int team,
                    RecordFactsCache* facts = nullptr);

// findMeldForCard for a natural card of that rank, for a caller that knows the rank.
int findMeldForNatural(const GameState& g, int rank, int team, RecordFactsCache* facts = nullptr);

// findMeldForCard for a wild card of the hand, for a caller that has counted the hand's
// cards by rank (index = rank, every card with a rank from 1 to kWildRank): the hand is
// not scanned again for them.
int findMeldForWild(const GameState& g, int player, int team,
                    const std::array<int, kWildRank + 1>& heldByRank,
                    RecordFactsCache* facts = nullptr);

// findMeldForCard for the natural cards of a hand, for a caller that asks about many cards
// while the table stands still: each record's rank is read once, and each rank's meld
// when it is first asked for. Valid only until the table changes.
class NaturalMelds {
  public:
    // With `facts`, the records are read through that cache.
    explicit NaturalMelds(const GameState& g, RecordFactsCache* facts = nullptr);
    // The meld of the partnership a natural card of that rank would join, 0 for none.
    int meldFor(int rank, int team);
    // Cards were laid onto this record (new or on the table) and left the hand: that record
    // is read again and every answer, which the hand's size may change, asked again.
    void cardsLaidOn(int meld);

  private:
    // Records kept without allocating: a table of two packs has room for 37 melds, and the
    // planner builds one of these for every run. Larger tables spill into a vector.
    static constexpr int kInlineRecords = 48;
    // One record as far as it has been read. No member initialisers: the inline records
    // are set as they come into use, not each time the whole array is made.
    struct Record {
        int firstNaturalRank;
        int nextOfRank;  // the next record of the same first natural rank
        // Whether it takes a natural card of its rank, once asked (in answer round
        // askedIn), whoever owns it.
        int askedIn;
        bool takesNatural;
    };
    Record& record(int meld) {
        return meld < kInlineRecords ? inline_[static_cast<size_t>(meld)]
                                     : spilled_[static_cast<size_t>(meld - kInlineRecords)];
    }
    // Records 1 .. count exist; those beyond the records read so far start unread. True
    // when records were added.
    bool holdRecords(int count);
    // Chains the records of each first natural rank, lowest index first.
    void linkByRank();
    bool takesNatural(int meld, int rank);
    int firstNaturalRankOfMeld(int meld);
    bool ownedBy(int meld, int team);

    const GameState& g_;
    RecordFactsCache* facts_ = nullptr;
    int records_ = 0;  // records held: 1 .. records_
    std::array<Record, kInlineRecords> inline_;
    std::vector<Record> spilled_;  // records kInlineRecords and up
    std::array<int, kWildRank + 1> firstOfRank_{};
    // Each lay starts a new round of answers; an answer of an earlier round is not one.
    // Counting rounds spares clearing every answer at every lay.
    struct Answer {
        int round = 0;
        int meld = 0;
    };
    int round_ = 1;
    std::array<std::array<Answer, kWildRank + 1>, kTeamCount> byRank_{};
};

// What reclaimForDiscard moved, so the engine can animate and log it.
struct ReclaimedCard {
    CardCode code = 0;
    int slot = 0;      // the hand slot it went back into
    int fromMeld = 0;  // the meld it left (its index before the move)
};

// Takes the lowest-valued natural card back from a partnership meld holding more than two
// natural cards, into the first empty slot of the hand, and removes it from its record.
// Gives the meld a wild card should now go onto: that meld when it holds at most two wild
// cards, else the meld findMeldForCard names for the hand's first wild card (jokers
// first), else 0. Gives 0 and changes nothing when no card can be taken back.
int reclaimForDiscard(GameState& g, int player, ReclaimedCard* reclaimed = nullptr);

}  // namespace ridavez
