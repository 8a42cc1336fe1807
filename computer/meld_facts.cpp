/*
 * Reads meld records straight from their text and answers questions about rank, legality,
 * ownership and ridavezs. A scan steps from comma to comma and stops at the first '#', and the
 * facts it gathers are then judged against the settings and the current player's hand. The
 * table-wide queries walk records 1 to meldCount on every call and keep nothing between calls, so
 * their answers follow the table as it stands.
 */
#include "computer/meld_facts.h"

#include "model/cards.h"
#include "model/hands.h"
#include "model/meld_record.h"
#include "model/table_state.h"

namespace ridavez {

namespace {

// Offsets inside one entry, counted from its comma (",CCCC;T" or ",CCCC;T*WWWW").
constexpr size_t kRankDigits = 2;
constexpr size_t kStarOffset = 7;
constexpr size_t kWildCodeOffset = 8;
// An entry is at least ",CCCC;T" long, so the next comma is never nearer than this.
constexpr size_t kShortestEntry = 7;

// Text that ends too early or holds a non-digit gives 0, so a damaged code never reads past the
// string. "0512" at its start gives 5.
int twoDigitsAt(const std::string& text, size_t at) {
    if (at + kRankDigits > text.size()) return 0;
    const char a = text[at];
    const char b = text[at + 1];
    if (a < '0' || a > '9' || b < '0' || b > '9') return 0;
    return (a - '0') * 10 + (b - '0');
}

// Entries are counted at least kShortestEntry characters apart, so a text too short to
// hold seven of them is no ridavez, and most records are told apart without reading them.
bool tooShortForRidavez(const std::string& record) {
    // With seven cards needed, the seventh comma can stand no earlier than index 6 * 7 = 42, so 42
    // characters or fewer cannot hold it.
    return record.size() <= static_cast<size_t>(kRidavezSize - 1) * kShortestEntry;
}

}  // namespace

MeldFacts meldFactsOf(const std::string& record) {
    MeldFacts facts;
    const char* text = record.data();
    const size_t size = record.size();
    for (size_t i = 0; i < size && facts.blank; ++i)
        facts.blank = text[i] == ' ';
    for (size_t a = 0; a < size && text[a] != '#'; ++a) {
        if (text[a] != ',') continue;
        // A star right after the owner digit means a wild card stands in here: its own code
        // follows the star, while the code after the comma is the card it represents.
        const bool substitute = a + kStarOffset < size && text[a + kStarOffset] == '*';
        const int ownRank =
            substitute ? twoDigitsAt(record, a + kWildCodeOffset) : twoDigitsAt(record, a + 1);
        ++facts.cards;
        a += kShortestEntry - 1;
        if (isWildRank(ownRank)) {
            ++facts.wilds;
            continue;
        }
        ++facts.naturals;
        if (facts.cards > 1) facts.naturalAfterFirst = true;
        if (facts.naturalRank == 0) {
            facts.naturalRank = ownRank;
        } else if (ownRank != facts.naturalRank) {
            facts.mixedRanks = true;
        }
    }
    return facts;
}

int firstNaturalRankOf(const std::string& record) {
    const size_t size = record.size();
    for (size_t a = 0; a < size && record[a] != '#'; ++a) {
        if (record[a] != ',') continue;
        const bool substitute = a + kStarOffset < size && record[a + kStarOffset] == '*';
        const int ownRank =
            substitute ? twoDigitsAt(record, a + kWildCodeOffset) : twoDigitsAt(record, a + 1);
        if (!isWildRank(ownRank)) return ownRank;
        a += kShortestEntry - 1;
    }
    return 0;
}

int kindOf(const GameState& g, const MeldFacts& facts) {
    if (facts.blank) return 0;
    // Tested before the size and rank rules, so a record without cards or with a lone natural card
    // gets this kind rather than 0.
    if (!facts.naturalAfterFirst) return kMeldKindNoNaturals;
    if (facts.naturalRank == 0) return 0;
    if (g.settings.exactSevenRidavez != 0 && facts.cards > kRidavezSize) return 0;
    // Threes are judged by the hand of the player whose turn it is, so the same record can change
    // kind as that hand shrinks to one card.
    if (facts.naturalRank == kThreeRank && handCount(g, g.currentPlayer) > 1) return 0;
    if (facts.mixedRanks || facts.naturals < 2) return 0;
    return 1;
}

bool recordOwnedBy(const std::string& record, int team) {
    // The two characters have no terminating null, so the search must be given their length. The
    // team must be a single digit.
    const char owner[] = {';', static_cast<char>('0' + team)};
    return record.find(owner, 0, sizeof owner) != std::string::npos;
}

int ridavezCountOf(const GameState& g, int team) {
    int count = 0;
    for (int meld = 1; meld <= g.meldCount; ++meld) {
        const std::string& record = g.meldRecords[meld];
        if (tooShortForRidavez(record) || !recordOwnedBy(record, team)) continue;
        const MeldFacts facts = meldFactsOf(record);
        // Four natural and three wild cards count; three natural and four wild do not.
        if (facts.cards >= kRidavezSize && facts.naturals > 3 && facts.wilds <= kMaxWildsInMeld) {
            ++count;
        }
    }
    return count;
}

bool recordsHoldRidavezsToGoOut(const GameState& g, int team) {
    return ridavezCountOf(g, team) >= g.settings.ridavezsToGoOut;
}

int tablePointsOf(const GameState& g, int player) {
    int points = 0;
    for (int meld = 1; meld <= g.meldCount; ++meld)
        points += meldPointsForTeam(g, meld, player);
    return points;
}

int meldHolding(const GameState& g, int code) {
    const std::string digits = code4(code);
    for (int meld = 1; meld <= g.meldCount; ++meld) {
        const std::string& record = g.meldRecords[meld];
        if (record.find("," + digits) != std::string::npos ||
            record.find("*" + digits) != std::string::npos) {
            return meld;
        }
    }
    return 0;
}

}  // namespace ridavez
