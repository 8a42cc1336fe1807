#pragma once

// Meld records: one text per meld, ",CODE;T" per card (",RRS9;T*WILD" for a wild card
// standing in for the meld's rank), then "#" and the meld column's left position in
// twips. The text is the format saved hands, the planner and the display agree on, so
// it is kept as text; these helpers are the only code that knows its character offsets.

#include <string>
#include <vector>

#include "model/cards.h"

namespace ridavez {

struct GameState;

struct MeldEntry {
    CardCode code = 0;      // the four digits after the comma
    int team = 0;           // the digit after ";"
    CardCode wildCode = 0;  // the wild card's own code in substitute form, else 0

    CardCode ownCode() const { return wildCode != 0 ? wildCode : code; }
    bool isWildCard() const { return isWild(ownCode()); }
    bool isSubstitute() const { return wildCode != 0; }
    bool operator==(const MeldEntry&) const = default;
};

struct MeldInfo {
    int cardCount = 0;
    int leftPosition = 0;
    int kind = 0;  // 1 legal (relaxed), 0 not, 3 no natural card after the first entry
    int meldRank = 0;
    int meldRank2 = 0;
    int firstSuit = 0;
    bool operator==(const MeldInfo&) const = default;
};

inline constexpr int kMeldKindNoNaturals = 3;
inline constexpr int kMinMeldSize = 3;
inline constexpr int kMaxWildsInMeld = 3;

// --- The text itself -------------------------------------------------------------
std::string code4(CardCode code);
std::string meldEntryText(CardCode code, int team);
// meldEntryText added to the end of text, for building records without temporaries.
void appendMeldEntry(std::string& text, CardCode code, int team);
std::vector<MeldEntry> meldEntries(const std::string& record);
int meldLeftPosition(const std::string& record);
std::string meldPositionText(int left);
std::string composeMeldRecord(const std::vector<MeldEntry>& entries, int left);
bool meldBelongsTo(const std::string& record, int team);
int wildCountOf(const std::string& record);
// The cards of a record, as parseMeld counts them.
int cardCountOf(const std::string& record);
// Wild cards first (by own code, high to low), then natural cards high to low; wild cards
// ahead of the first natural card take the substitute form of the meld's rank.
std::string normalisedRecord(const std::string& record);
// Removes one card; gives the record unchanged when the card is not in it and "" when
// the meld has no card left.
std::string recordWithout(const std::string& record, CardCode code);
// The rank of the first natural card of a record, 0 when there is none.
int naturalRankOf(const std::string& record);

// --- Operations on the table's meld records (index 1 .. meldCount) ------------------
MeldInfo parseMeld(const GameState& g, int meld);
int wildCount(const GameState& g, int meld);
// 1 when legal, else 0. The rank is 0 for a meld without a natural card.
int meldIsValid(const GameState& g, int meld, bool relaxed, int* rank = nullptr);
int recordIsValid(const GameState& g, const std::string& record, bool relaxed, int* rank = nullptr);
void normaliseMeld(GameState& g, int meld);
void appendToMeld(GameState& g, int meld, int seat, int slot);
// Removes one card; an emptied record is deleted and the records above it move down.
// Gives true when the meld was deleted.
bool removeFromMeld(GameState& g, int meld, CardCode code);
void deleteMeld(GameState& g, int meld);
int meldPointsForTeam(const GameState& g, int meld, int seat);
int teamMeldPoints(const GameState& g, int seat);
int teamRidavezStatus(GameState& g, int seat);
// The first meld of the team, 0 when it has none.
int findMeldOf(const GameState& g, int team);
bool isRidavez(const GameState& g, int meld);
bool isNaturalRidavez(const GameState& g, int meld);
bool firstMeldReached(const GameState& g, int seat);
// Appends a new record: "#left" for a computer seat (cards are inserted next), or with
// its first card for the human. Gives the new meld's index.
int createMeld(GameState& g, int left, const std::string& firstEntry = {});

}  // namespace ridavez
