#pragma once

// The record of a hand: the deal snapshot, one entry per card movement, and the scores
// at the hand's start. Together they replay a hand, save it, and go into error reports.

#include <string>

namespace ridavez {

struct GameState;

// Where a card went to or came from: kind + 100 * index.
enum PlaceKind : int {
    kPlaceMeld = 7,
    kPlaceDiscardPile = 8,
    kPlaceStockpile = 9,
    kPlaceRedThreeRow = 10,
};
// Seats 1..6 are their own place kinds (a hand, indexed by slot).

inline constexpr int kPlaceIndexFactor = 100;
inline constexpr int kPlayRecordRows = 5;
inline constexpr int kMovesPerCard = 4;
// Coordinates above this are stored as this value, so they fit a 16-bit field.
inline constexpr int kMaxRecordedCoordinate = 32760;
// Snapshots hold one small number per byte; a card code or a score takes two, high first.
inline constexpr int kSnapshotByte = 256;
// Score snapshots store value + 10000 so a negative score fits two unsigned bytes.
inline constexpr int kScoreSnapshotBias = 10000;

// The two bytes of a score, as one number: value + 10000 kept to 16 bits, so a score below
// -10000 is stored as the 16-bit field's negative numbers instead of spilling out of it.
// Scores from -10000 up are stored exactly as they always were.
int scoreSnapshotField(int score);
// The score back from its two bytes (high * 256 + low): fields from 32768 up are the 16-bit
// field's negative numbers, which no score of a game played to at most 9999 comes near.
int scoreFromSnapshotField(int field);
// The scores two bytes can bring back: the 16-bit field's range less the bias.
inline constexpr int kLowestSnapshotScore = -32768 - kScoreSnapshotBias;
inline constexpr int kHighestSnapshotScore = 32767 - kScoreSnapshotBias;
struct GameState;
// Whether every score of the score table fits a snapshot; one beyond it would come back as
// another number, so a hand holding it is not saved.
bool scoresFitSnapshot(const GameState& g);

enum PlayRecordRow : int {
    kRowSprite = 1,
    kRowDestination = 2,
    kRowSource = 3,
    kRowX = 4,
    kRowY = 5,
};

constexpr int placeCode(int kind, int index) {
    return kind + kPlaceIndexFactor * index;
}
constexpr int placeKind(int place) {
    return place % kPlaceIndexFactor;
}
constexpr int placeIndex(int place) {
    return place / kPlaceIndexFactor;
}

// Sizes the record for deckSize*4 movements.
void sizePlayRecord(GameState& g);
// Records one movement; beyond the capacity the movement goes unrecorded and play goes on.
void logMove(GameState& g, int sprite, int toKind, int toIndex, int fromKind, int fromIndex, int x,
             int y);
// -1 when the human moved this sprite in the current turn (walking back over the human's
// own entries), else 0.
int playedThisTurn(const GameState& g, int sprite);
// Deletes entry i; later entries move down.
void deletePlayRecordEntry(GameState& g, int entry);
// After the human's incomplete meld was returned to the hand: drops the entries of the
// cards that went to that meld and renumbers entries pointing at melds above it.
void forgetMeldInRecord(GameState& g, int meld);
// Sets x of every entry whose destination is this meld, after its column moved.
void moveMeldColumnInRecord(GameState& g, int meld, int left);

std::string makeDealSnapshot(const GameState& g);
std::string makeScoreSnapshot(const GameState& g);
// Writes a score snapshot back into the score table (a saved hand shown at hand end).
void restoreScoreSnapshot(GameState& g, const std::string& snapshot);
int dealSnapshotLength(const GameState& g);

}  // namespace ridavez
