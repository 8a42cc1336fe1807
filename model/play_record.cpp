/*
 * Keeps a hand's record as a bounded, 1-based table of card movements beside byte-string snapshots
 * of the deal and the scores. Moves are appended through one counter, and the turn's starting
 * count marks where the current turn's entries begin, so deletions have to keep both in step. Meld
 * numbers are stored inside the place codes, which is why removing a meld also rewrites later
 * entries. The snapshot writers and the score reader depend on the same fixed order of fields,
 * high byte first.
 */
#include "model/play_record.h"

#include <algorithm>

#include "model/table_state.h"

namespace ridavez {

namespace {

// A score's two bytes make a 16-bit field.
constexpr int kSnapshotFieldRange = kSnapshotByte * kSnapshotByte;
constexpr int kSnapshotFieldMask = kSnapshotFieldRange - 1;
constexpr int kSnapshotFieldNegative = kSnapshotFieldRange / 2;

void appendByte(std::string& text, int value) {
    text.push_back(static_cast<char>(value & 0xFF));
}

// The unsigned cast keeps bytes from 128 up positive where char is signed. Bytes past the end read
// as 0, so an empty score snapshot restores each score as -10000.
int byteAt(const std::string& text, size_t at) {
    return at < text.size() ? static_cast<unsigned char>(text[at]) : 0;
}

}  // namespace

void sizePlayRecord(GameState& g) {
    g.record.playRecord.resize(kPlayRecordRows, g.deck.deckSize * kMovesPerCard);
    g.record.cardsPlayedCounter = 0;
}

void logMove(GameState& g, int sprite, int toKind, int toIndex, int fromKind, int fromIndex, int x,
             int y) {
    PlayRecord& r = g.record;
    // The counter is also the index of the last entry, so a full record has to stop here, before
    // the increment.
    if (r.cardsPlayedCounter >= r.capacity()) return;
    const int entry = ++r.cardsPlayedCounter;
    r.playRecord(kRowSprite, entry) = sprite;
    r.playRecord(kRowDestination, entry) = placeCode(toKind, toIndex);
    r.playRecord(kRowSource, entry) = placeCode(fromKind, fromIndex);
    r.playRecord(kRowX, entry) = std::min(x, kMaxRecordedCoordinate);
    r.playRecord(kRowY, entry) = std::min(y, kMaxRecordedCoordinate);
}

int playedThisTurn(const GameState& g, int sprite) {
    const PlayRecord& r = g.record;
    // Entries up to the turn's starting count belong to earlier turns; the lower bound of 1 keeps
    // the walk inside the 1-based table.
    const int firstOfTurn = std::max(g.turn.recordEntriesAtTurnStart + 1, 1);
    for (int entry = r.cardsPlayedCounter; entry >= firstOfTurn; --entry) {
        // The human sits in the last seat, so a hand place of kind playerCount on either side
        // marks a human move.
        const bool humanMove = placeKind(r.playRecord(kRowDestination, entry)) == g.playerCount ||
                               placeKind(r.playRecord(kRowSource, entry)) == g.playerCount;
        if (!humanMove) break;
        if (r.playRecord(kRowSprite, entry) == sprite) return kTrue;
    }
    return kFalse;
}

void deletePlayRecordEntry(GameState& g, int entry) {
    PlayRecord& r = g.record;
    // An entry from before this turn (a recalled meld's index may have served an earlier
    // meld) moves the turn's first entry down with the rest.
    if (entry <= g.turn.recordEntriesAtTurnStart) --g.turn.recordEntriesAtTurnStart;
    for (int i = entry; i < r.cardsPlayedCounter; ++i) {
        for (int row = 1; row <= kPlayRecordRows; ++row)
            r.playRecord(row, i) = r.playRecord(row, i + 1);
    }
    --r.cardsPlayedCounter;
}

void forgetMeldInRecord(GameState& g, int meld) {
    PlayRecord& r = g.record;
    const int deleted = placeCode(kPlaceMeld, meld);
    // Walking downwards means the entries a deletion shifts into place have already been checked,
    // so none is skipped.
    for (int entry = r.cardsPlayedCounter; entry >= 1; --entry) {
        if (r.playRecord(kRowDestination, entry) == deleted) deletePlayRecordEntry(g, entry);
    }
    // Renumbering has to follow the deletions: with meld 3 gone, 407 becomes 307, which the first
    // loop would have taken for the deleted meld.
    for (int entry = 1; entry <= r.cardsPlayedCounter; ++entry) {
        const int destination = r.playRecord(kRowDestination, entry);
        if (placeKind(destination) == kPlaceMeld && placeIndex(destination) > meld) {
            r.playRecord(kRowDestination, entry) = destination - kPlaceIndexFactor;
        }
    }
}

void moveMeldColumnInRecord(GameState& g, int meld, int left) {
    PlayRecord& r = g.record;
    for (int entry = 1; entry <= r.cardsPlayedCounter; ++entry) {
        if (r.playRecord(kRowDestination, entry) == placeCode(kPlaceMeld, meld)) {
            r.playRecord(kRowX, entry) = std::min(left, kMaxRecordedCoordinate);
        }
    }
}

int dealSnapshotLength(const GameState& g) {
    return 2 + 3 * g.playerCount * g.hands.handCapacity + 2 * g.deck.deckSize;
}

std::string makeDealSnapshot(const GameState& g) {
    std::string text;
    text.reserve(static_cast<size_t>(dealSnapshotLength(g)));
    appendByte(text, g.deck.discardTop);
    appendByte(text, g.deck.stockCount);
    for (int seat = 1; seat <= g.playerCount; ++seat) {
        for (int slot = 1; slot <= g.hands.handCapacity; ++slot) {
            // Rank 0 marks an empty slot; its suit and copy are written as 0, so leftover values
            // do not reach the snapshot.
            const bool live = g.hands.handRank(slot, seat) != 0;
            appendByte(text, g.hands.handRank(slot, seat));
            appendByte(text, live ? g.hands.handSuit(slot, seat) : 0);
            appendByte(text, live ? g.hands.handCopy(slot, seat) : 0);
        }
    }
    for (int position = 1; position <= g.deck.deckSize; ++position) {
        // Card code 1203 is written as bytes 4 and 179, since 4 * 256 + 179 = 1203.
        appendByte(text, g.deck.deckArray[position] / kSnapshotByte);
        appendByte(text, g.deck.deckArray[position] % kSnapshotByte);
    }
    return text;
}

// The mask wraps negative sums: -10500 gives -500, stored as 65036, and scoreFromSnapshotField
// turns that back into -10500.
int scoreSnapshotField(int score) {
    return (score + kScoreSnapshotBias) & kSnapshotFieldMask;
}

int scoreFromSnapshotField(int field) {
    const int signedField = field >= kSnapshotFieldNegative ? field - kSnapshotFieldRange : field;
    return signedField - kScoreSnapshotBias;
}

// A score of 22768 would be stored as 32768 and come back as -42768, hence the check at both ends.
bool scoresFitSnapshot(const GameState& g) {
    for (int team = 0; team < kTeamCount; ++team) {
        for (int row = 1; row <= kScoreRows; ++row) {
            const int score = g.scoreTable(row, team);
            if (score < kLowestSnapshotScore || score > kHighestSnapshotScore) return false;
        }
    }
    return true;
}

std::string makeScoreSnapshot(const GameState& g) {
    std::string text;
    for (int team = 0; team < kTeamCount; ++team) {
        for (int row = 1; row <= kScoreRows; ++row) {
            const int v = scoreSnapshotField(g.scoreTable(row, team));
            appendByte(text, v / kSnapshotByte);
            appendByte(text, v % kSnapshotByte);
        }
    }
    return text;
}

// Visits teams and rows in the order makeScoreSnapshot writes them, two bytes a score; changing
// one loop means changing the other.
void restoreScoreSnapshot(GameState& g, const std::string& snapshot) {
    size_t at = 0;
    for (int team = 0; team < kTeamCount; ++team) {
        for (int row = 1; row <= kScoreRows; ++row, at += 2) {
            g.scoreTable(row, team) = scoreFromSnapshotField(byteAt(snapshot, at) * kSnapshotByte +
                                                             byteAt(snapshot, at + 1));
        }
    }
}

}  // namespace ridavez
