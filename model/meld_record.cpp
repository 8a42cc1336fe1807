/*
 * Keeps each meld as one line of text, a run of card entries followed by "#" and the meld's left
 * position, and reads, changes, checks and scores it in that form. Readers walk the entries
 * through one shared visitor, while the larger edits turn them into a list and compose the text
 * again. The table's melds are numbered from 1 to meldCount in g.meldRecords, and deleting one
 * moves the later ones down. A wild card may stand in its own form or as a substitute for a
 * natural rank; appending writes the card's own code, and normalising gives it the substitute
 * form.
 */
#include "model/meld_record.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "model/hands.h"
#include "model/table_state.h"

namespace ridavez {

namespace {

// Offsets inside one entry, counted from its comma.
constexpr size_t kCodeDigits = 4;
// Counted from the comma at 0, the code fills 1 to 4, the semicolon is at 5, the team at 6 and a
// star, if there is one, at 7. Changing the layout means changing these together with the two
// entry lengths.
constexpr size_t kTeamOffset = 6;
constexpr size_t kStarOffset = 7;
constexpr size_t kPlainEntryLength = 7;        // ",CCCC;T"
// CCCC is the card the wild card stands for and WWWW is the wild card's own code.
constexpr size_t kSubstituteEntryLength = 12;  // ",CCCC;T*WWWW"
constexpr CardCode kLargestFourDigitCode = 9999;
constexpr int kLargestDigit = 9;
// Room for any int written out, sign included.
constexpr size_t kIntTextRoom = 12;

// Stops at the first character that is not a digit or at the end of the text and gives what it has
// read so far, so "12;4" read for four digits gives 12 and no digits at all give 0.
int digitsAt(const std::string& text, size_t at, size_t count) {
    int value = 0;
    for (size_t i = at; i < at + count && i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return value;
        value = value * 10 + (c - '0');
    }
    return value;
}

// The entry whose comma is at a; end is where the entries end (the "#" or the text's end).
MeldEntry entryAt(const std::string& record, size_t a, size_t end) {
    MeldEntry entry;
    entry.code = digitsAt(record, a + 1, kCodeDigits);
    entry.team = digitsAt(record, a + kTeamOffset, 1);
    if (a + kStarOffset < end && record[a + kStarOffset] == '*') {
        entry.wildCode = digitsAt(record, a + kStarOffset + 1, kCodeDigits);
    }
    return entry;
}

// Calls visit(a, end) with the comma of each entry of the record in order, while it gives
// true. The records are read thousands of times per planning call, so no list is built
// for this, and a caller reads only the parts of an entry it needs.
template <typename Visit>
void forEachEntryAt(const std::string& record, Visit visit) {
    // Commas past the "#" are not entries; a record without "#" is read to its end.
    const size_t hash = record.find('#');
    const size_t end = hash == std::string::npos ? record.size() : hash;
    for (size_t a = record.find(','); a != std::string::npos && a < end;
         a = record.find(',', a + 1)) {
        if (!visit(a, end)) return;
    }
}

// Calls visit(entry) for each entry of the record in order, while it gives true.
template <typename Visit>
void forEachEntry(const std::string& record, Visit visit) {
    forEachEntryAt(record, [&](size_t a, size_t end) { return visit(entryAt(record, a, end)); });
}

// A substitute entry has one comma, so it counts as one card although it holds two codes.
int entryCountOf(const std::string& record) {
    int count = 0;
    forEachEntry(record, [&](const MeldEntry&) {
        ++count;
        return true;
    });
    return count;
}

// The rank of the first natural card of the entries, 0 when there is none.
int naturalRankOfEntries(const std::vector<MeldEntry>& entries) {
    for (const MeldEntry& entry : entries) {
        if (!entry.isWildCard()) return rankOf(entry.code);
    }
    return 0;
}

void appendCode4(std::string& text, CardCode code) {
    // Codes that do not fit four digits go to code4(), which calls back here only for codes that
    // do, so the two cannot call each other without end.
    if (code < 0 || code > kLargestFourDigitCode) {
        text += code4(code);
        return;
    }
    char digits[kCodeDigits];
    // Filled from the last place back, which leaves the leading zeros in front: 512 gives 2, 1, 5,
    // 0 and so "0512".
    for (size_t i = kCodeDigits; i-- > 0;) {
        digits[i] = static_cast<char>('0' + code % 10);
        code /= 10;
    }
    text.append(digits, kCodeDigits);
}

void appendNumber(std::string& text, int value) {
    // The longest 32-bit int, "-2147483648", takes 11 characters. to_chars writes no terminator,
    // so the length comes from the pointer it returns.
    char digits[kIntTextRoom];
    const auto written = std::to_chars(digits, digits + kIntTextRoom, value);
    // By length: the iterator-pair append goes through a temporary string.
    text.append(digits, static_cast<size_t>(written.ptr - digits));
}

// Entries sort by the card they are: a wild card in substitute form by its own code.
bool higherCardFirst(const MeldEntry& a, const MeldEntry& b) {
    // Strictly greater, so that equal cards do not count as out of order and keep their places in
    // the sort.
    return a.ownCode() > b.ownCode();
}

const std::string& recordOf(const GameState& g, int meld) {
    // Static, so the reference handed back stays valid. A number outside the records, 0 included,
    // thus reads as an empty meld and gives its callers zeros instead of an out-of-range access.
    static const std::string empty;
    if (meld < 1 || meld >= static_cast<int>(g.meldRecords.size())) return empty;
    return g.meldRecords[meld];
}

// A stable sort, higher cards first. A record holds a handful of cards and the planner
// normalises one per group it plans, so this sorts in place rather than through the
// buffer a library stable sort asks for.
void sortHigherCardFirst(std::vector<MeldEntry>& entries) {
    for (size_t i = 1; i < entries.size(); ++i) {
        // Copied first because the shifting below overwrites its place. For 5, 9, 7 the 9 moves
        // before the 5, then the 7 passes only the 5, giving 9, 7, 5.
        const MeldEntry entry = entries[i];
        size_t j = i;
        for (; j > 0 && higherCardFirst(entry, entries[j - 1]); --j)
            entries[j] = entries[j - 1];
        entries[j] = entry;
    }
}

int entryPoints(const MeldEntry& entry) {
    // A substitute is worth what the wild card itself is worth. Its entry.code names the card it
    // replaces, so the rank tests below would give it the wrong points; the units digit of its own
    // code tells joker from deuce.
    if (entry.isSubstitute()) {
        return unitsDigit(entry.wildCode) < kWildUnitsOffset ? kJokerPoints : kWildDeucePoints;
    }
    const int rank = rankOf(entry.code);
    if (rank == kAceRank || rank == kDeuceRank) return kAceOrDeucePoints;
    if (rank >= kThreeRank && rank <= 7) return kLowCardPoints;
    if (rank >= 8 && rank <= kKingRank) return kHighCardPoints;
    if (rank == kWildRank) return isJoker(entry.code) ? kJokerPoints : kWildDeucePoints;
    return 0;
}

// A ridavez needs seven cards, more than three of them natural. A meld carrying more wild
// cards than a legal meld may (possible only in the human's unfinished melds) is not one.
bool countsAsRidavez(const std::string& record) {
    const int cards = entryCountOf(record);
    // Seven cards with four wild leave three naturals, which is not more than three, so such a
    // meld is refused by the second test.
    const int wilds = wildCountOf(record);
    return cards >= kRidavezSize && cards - wilds > 3 && wilds <= kMaxWildsInMeld;
}

}  // namespace

std::string code4(CardCode code) {
    if (code >= 0 && code <= kLargestFourDigitCode) {
        std::string text;
        appendCode4(text, code);
        return text;
    }
    char buffer[16];
    // Zeros pad to a width of at least four, the sign included: -5 gives "-005", and 12345 keeps
    // its five digits.
    std::snprintf(buffer, sizeof buffer, "%04d", code);
    return buffer;
}

std::string meldEntryText(CardCode code, int team) {
    std::string text;
    appendMeldEntry(text, code, team);
    return text;
}

void appendMeldEntry(std::string& text, CardCode code, int team) {
    // The readers' fixed offsets hold only for a four-digit code and a one-digit team; anything
    // else is written out at whatever length it needs.
    if (code < 0 || code > kLargestFourDigitCode || team < 0 || team > kLargestDigit) {
        text += ',';
        appendCode4(text, code);
        text += ';';
        appendNumber(text, team);
        return;
    }
    // The usual entry, written whole: ",CCCC;T".
    char entry[kPlainEntryLength];
    entry[0] = ',';
    // Places 4 down to 1 take the digits from the right, so code 512 for team 1 becomes ",0512;1".
    for (size_t i = kCodeDigits; i > 0; --i) {
        entry[i] = static_cast<char>('0' + code % 10);
        code /= 10;
    }
    entry[kTeamOffset - 1] = ';';
    entry[kTeamOffset] = static_cast<char>('0' + team);
    text.append(entry, kPlainEntryLength);
}

std::string meldPositionText(int left) {
    // Zero is written as nothing, which meldLeftPosition() reads back as 0.
    return left == 0 ? std::string() : std::to_string(left);
}

std::vector<MeldEntry> meldEntries(const std::string& record) {
    std::vector<MeldEntry> entries;
    // No entry in the usual layout is shorter than a plain one, so this is room enough for the
    // whole list.
    entries.reserve(record.size() / kPlainEntryLength);
    forEachEntry(record, [&](const MeldEntry& entry) {
        entries.push_back(entry);
        return true;
    });
    return entries;
}

int meldLeftPosition(const std::string& record) {
    const size_t hash = record.find('#');
    if (hash == std::string::npos) return 0;
    // A missing number after the "#" gives 0, and a sign is understood: "#-120" gives -120.
    return std::atoi(record.c_str() + hash + 1);
}

std::string composeMeldRecord(const std::vector<MeldEntry>& entries, int left) {
    std::string text;
    // The last 12 characters hold the "#" and the longest position, so a usual record is built
    // with one allocation.
    text.reserve(entries.size() * kSubstituteEntryLength + kIntTextRoom);
    for (const MeldEntry& entry : entries) {
        appendMeldEntry(text, entry.code, entry.team);
        if (entry.isSubstitute()) {
            text += '*';
            appendCode4(text, entry.wildCode);
        }
    }
    // Written even when there are no entries and no position, because appendToMeld() looks for it
    // to find where the entries end.
    text += '#';
    if (left != 0) appendNumber(text, left);
    return text;
}

// Searches for ";T", which occurs only in front of a team digit, so a single card of that
// partnership is enough. The needle is built on the stack to spare a string for each question.
bool meldBelongsTo(const std::string& record, int team) {
    char needle[kIntTextRoom + 1];
    needle[0] = ';';
    const auto written = std::to_chars(needle + 1, needle + sizeof needle, team);
    return record.find(std::string_view(needle, static_cast<size_t>(written.ptr - needle))) !=
           std::string::npos;
}

// Scans the characters without building entries. In ",0812;0,0811;0*1721,1734;0#" the star counts
// one wild card and ",17" the other, giving 2.
int wildCountOf(const std::string& record) {
    int count = 0;
    const size_t size = record.size();
    for (size_t i = 0; i < size; ++i) {
        if (record[i] == '*') ++count;
        // A wild card in its own form: ",17.." (the substitute form was counted by its '*').
        if (record[i] == ',' && i + 2 < size && record[i + 1] == '1' && record[i + 2] == '7') {
            ++count;
        }
    }
    return count;
}

int cardCountOf(const std::string& record) {
    return entryCountOf(record);
}

int naturalRankOf(const std::string& record) {
    int rank = 0;
    forEachEntry(record, [&](const MeldEntry& entry) {
        if (entry.isWildCard()) return true;
        rank = rankOf(entry.code);
        // The first natural card settles the rank, so the walk ends there; a record with none
        // gives 0.
        return false;
    });
    return rank;
}

std::string normalisedRecord(const std::string& record) {
    // A record without wild cards comes back exactly as it is, the order of its cards included.
    if (record.find(",17") == std::string::npos && record.find("*17") == std::string::npos) {
        return record;
    }
    std::vector<MeldEntry> entries = meldEntries(record);
    for (MeldEntry& entry : entries) {
        // Substitutes go back to their own codes first, so that the sort places them as wild cards
        // and the rank they stand for is taken afresh from the natural cards.
        if (entry.isSubstitute()) entry = MeldEntry{entry.wildCode, entry.team, 0};
    }
    sortHigherCardFirst(entries);
    const int rank = naturalRankOfEntries(entries);
    // With wild cards alone there is no rank to stand for, so they stay in their own form.
    if (rank != 0) {
        for (MeldEntry& entry : entries) {
            // The sort has put the wild cards, whose codes begin with 17, ahead of the naturals,
            // so the first natural ends the work. Without that order, later wild cards would be
            // left out.
            if (!entry.isWildCard()) break;
            // Among eights, a wild card's entry becomes an eight of the wild card's own suit, with
            // its own code kept after the star.
            entry = MeldEntry{makeCode(rank, suitOf(entry.code), kSubstituteUnits), entry.team,
                              entry.code};
        }
    }
    return composeMeldRecord(entries, meldLeftPosition(record));
}

// Takes out one card only, the first match. The code is looked for at the head of an entry and,
// failing that, behind a star as a substitute's own code.
std::string recordWithout(const std::string& record, CardCode code) {
    const std::string digits = code4(code);
    std::string text = record;
    size_t a = text.find("," + digits);
    if (a != std::string::npos) {
        // The entry found may be a substitute, whose star part has to go with it or it would be
        // left hanging on the entry before.
        const bool substitute = a + kStarOffset < text.size() && text[a + kStarOffset] == '*';
        text.erase(a, substitute ? kSubstituteEntryLength : kPlainEntryLength);
    } else {
        const size_t b = text.find("*" + digits);
        // A card that is not there leaves the record unchanged. The second test keeps the
        // subtraction below from running under zero.
        if (b == std::string::npos || b < kStarOffset) return record;
        // The star stands seven places after its comma, so this goes back to the comma and removes
        // all 12 characters.
        text.erase(b - kStarOffset, kSubstituteEntryLength);
    }
    // When the last card is gone only "#" and the position remain; an empty text is given instead,
    // which is how removeFromMeld() knows that the meld is finished.
    if (!text.empty() && text[0] == '#') return {};
    return text;
}

namespace {

// recordIsValid over the record's entries, read once by the caller.
int entriesAreValid(const GameState& g, const std::vector<MeldEntry>& entries, bool relaxed,
                    int* rank) {
    if (rank != nullptr) *rank = 0;
    const int naturalRank = naturalRankOfEntries(entries);
    if (naturalRank == 0) return 0;
    // Set before the remaining rules, so a caller learns the rank even of a meld that is then
    // refused.
    if (rank != nullptr) *rank = naturalRank;
    const int cards = static_cast<int>(entries.size());
    if (g.settings.exactSevenRidavez != 0 && cards > kRidavezSize) return 0;
    // Threes may be melded only when the player on turn has at most one card left. The hand asked
    // about is the current player's, not that of the meld's owner.
    if (naturalRank == kThreeRank && handCount(g, g.currentPlayer) > 1) return 0;
    int naturals = 0;
    for (const MeldEntry& entry : entries) {
        if (entry.isWildCard()) continue;
        if (rankOf(entry.code) != naturalRank) return 0;
        ++naturals;
    }
    // Two natural cards are needed even in the relaxed check, which drops only the least size and
    // the limit on wild cards.
    if (naturals < 2) return 0;
    const int wilds = cards - naturals;
    if (!relaxed && (cards < kMinMeldSize || wilds > kMaxWildsInMeld)) return 0;
    return 1;
}

}  // namespace

int recordIsValid(const GameState& g, const std::string& record, bool relaxed, int* rank) {
    return entriesAreValid(g, meldEntries(record), relaxed, rank);
}

int meldIsValid(const GameState& g, int meld, bool relaxed, int* rank) {
    return recordIsValid(g, recordOf(g, meld), relaxed, rank);
}

MeldInfo parseMeld(const GameState& g, int meld) {
    const std::string& record = recordOf(g, meld);
    MeldInfo info;
    // An empty or blank record gives the default MeldInfo, as does a meld number out of range.
    if (record.find_first_not_of(' ') == std::string::npos) return info;
    const std::vector<MeldEntry> entries = meldEntries(record);
    info.cardCount = static_cast<int>(entries.size());
    info.leftPosition = meldLeftPosition(record);
    int rank = 0;
    // Always the relaxed check, so a meld still being laid out can count as valid here while
    // meldIsValid() in its strict form refuses it.
    info.kind = entriesAreValid(g, entries, true, &rank);
    // The first entry is skipped, and std::min keeps the start inside an empty list. A meld whose
    // only natural card stands first therefore counts as having none, though its rank is still
    // reported.
    const bool naturalAfterFirst =
        std::any_of(entries.begin() + std::min<size_t>(1, entries.size()), entries.end(),
                    [](const MeldEntry& e) { return !e.isWildCard(); });
    if (!naturalAfterFirst) info.kind = kMeldKindNoNaturals;
    info.meldRank = rank;
    info.meldRank2 = rank;
    if (!entries.empty()) info.firstSuit = suitOf(entries.front().code);
    return info;
}

int wildCount(const GameState& g, int meld) {
    return wildCountOf(recordOf(g, meld));
}

void normaliseMeld(GameState& g, int meld) {
    // Checked against meldCount and not the vector's size, because the vector can keep cleared
    // slots past the last meld.
    if (meld < 1 || meld > g.meldCount) return;
    g.meldRecords[meld] = normalisedRecord(g.meldRecords[meld]);
}

void appendToMeld(GameState& g, int meld, int seat, int slot) {
    std::string& record = g.meldRecords[meld];
    const size_t hash = record.find('#');
    const std::string entry = meldEntryText(handCode(g, seat, slot), teamOf(seat));
    // Goes in before the "#", after the cards already there, since anything behind that mark is
    // read as the position. The hand is not changed here; the slot still holds its card.
    record.insert(hash == std::string::npos ? record.size() : hash, entry);
}

// Deleting meld 2 of 4 moves 3 to 2 and 4 to 3, clears slot 4 and leaves a count of 3. Numbers
// held for later melds are one too high afterwards, so a loop that deletes should run from the
// highest down.
void deleteMeld(GameState& g, int meld) {
    for (int i = meld; i < g.meldCount; ++i)
        g.meldRecords[i] = g.meldRecords[i + 1];
    g.meldRecords[g.meldCount].clear();
    --g.meldCount;
}

// True means that the meld itself is gone and the later ones have been renumbered; false means it
// still stands, also when the card was not in it.
bool removeFromMeld(GameState& g, int meld, CardCode code) {
    g.meldRecords[meld] = recordWithout(g.meldRecords[meld], code);
    if (!g.meldRecords[meld].empty()) return false;
    deleteMeld(g, meld);
    const int humanTeam = teamOf(g.playerCount);
    // Asked after the deletion, so the finished meld is no longer found. The team loses its melded
    // mark only when no other meld of theirs is left.
    if (findMeldOf(g, humanTeam) == 0) g.teams.teamHasMelded[humanTeam] = 0;
    return true;
}

// Points go by the team digit of each card, so a meld holding cards of both partnerships is split
// between them.
int meldPointsForTeam(const GameState& g, int meld, int seat) {
    const int team = teamOf(seat);
    const std::string& record = recordOf(g, meld);
    int points = 0;
    forEachEntryAt(record, [&](size_t a, size_t end) {
        // The team digit first: the other partnership's cards need no more reading.
        if (digitsAt(record, a + kTeamOffset, 1) == team)
            points += entryPoints(entryAt(record, a, end));
        return true;
    });
    return points;
}

int teamMeldPoints(const GameState& g, int seat) {
    int points = 0;
    for (int meld = 1; meld <= g.meldCount; ++meld) {
        // Here a meld with any card of the team is counted whole, unlike in meldPointsForTeam(),
        // and ownCode() scores substitutes as the wild cards they are.
        if (!meldBelongsTo(g.meldRecords[meld], teamOf(seat))) continue;
        forEachEntry(g.meldRecords[meld], [&](const MeldEntry& entry) {
            points += meldCardPoints(rankOf(entry.ownCode()), suitOf(entry.ownCode()));
            return true;
        });
    }
    return points;
}

// Gives 0 for a team without melds and kMeldedNoRidavez for one with melds only; the answer is
// also stored in teamMeldStatus, so asking refreshes the state.
int teamRidavezStatus(GameState& g, int seat) {
    const int team = teamOf(seat);
    int status = 0;
    for (int meld = 1; meld <= g.meldCount; ++meld) {
        const std::string& record = g.meldRecords[meld];
        if (!meldBelongsTo(record, team)) continue;
        if (status == 0) status = kMeldedNoRidavez;
        if (countsAsRidavez(record)) {
            // The first ridavez lifts the status to the base plus one and each further one adds
            // one, so three of them give the base plus three.
            status = status <= kRidavezStatusBase ? kRidavezStatusBase + 1 : status + 1;
        }
    }
    g.teams.teamMeldStatus[team] = status;
    return status;
}

int findMeldOf(const GameState& g, int team) {
    // The lowest number wins, and 0 can mean "none" because melds count from 1.
    for (int meld = 1; meld <= g.meldCount; ++meld) {
        if (meldBelongsTo(g.meldRecords[meld], team)) return meld;
    }
    return 0;
}

bool isRidavez(const GameState& g, int meld) {
    // Goes by size alone; the mix of wild and natural cards that countsAsRidavez() tests plays no
    // part.
    return entryCountOf(recordOf(g, meld)) >= kRidavezSize;
}

bool isNaturalRidavez(const GameState& g, int meld) {
    const std::string& record = recordOf(g, meld);
    return isRidavez(g, meld) && record.find(",17") == std::string::npos &&
           record.find("*17") == std::string::npos;
}

bool firstMeldReached(const GameState& g, int seat) {
    int points = 0;
    for (int meld = 1; meld <= g.meldCount; ++meld)
        points += meldPointsForTeam(g, meld, seat);
    // Sums the team's own cards over every meld on the table, so several small melds can reach the
    // target together.
    return points >= g.teams.firstMeldTarget[teamOf(seat)];
}

int createMeld(GameState& g, int left, const std::string& firstEntry) {
    ++g.meldCount;
    // Slot 0 is no meld, so the vector must be one longer than the count: a fifth meld with five
    // slots makes it six. A slot left by deleteMeld() is used again without growing.
    if (g.meldCount >= static_cast<int>(g.meldRecords.size()))
        g.meldRecords.resize(g.meldCount + 1);
    // Taken after the resize, which may move the strings and would leave an earlier reference
    // dangling.
    std::string& record = g.meldRecords[g.meldCount];
    record.reserve(firstEntry.size() + kIntTextRoom);
    record.assign(firstEntry);
    record += '#';
    if (left != 0) appendNumber(record, left);
    return g.meldCount;
}

}  // namespace ridavez
