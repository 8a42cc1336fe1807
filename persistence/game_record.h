#pragma once

// The whole game in progress as bytes, for leaving the program in the middle of a hand and
// going on with it at the next start: the settings in force, the seats, both piles, every
// hand, the melds, red threes, the partnerships' counters, the score table, the play record
// and the turn's own state, with the place in the game where play goes on. A header names
// the format's version and the body's length and checksum, so a file that was cut short,
// changed or written by another version is told apart from a good one.

#include <string>

namespace ridavez {

struct GameState;

inline constexpr int kGameRecordVersion = 2;

// Where play goes on when a kept game is continued.
enum class ResumePoint : int {
    handStart = 1,  // a new hand is to be dealt (the previous one was finished)
    turnStart = 2,  // the turn after currentPlayer's begins
    humanDraw = 3,  // the human's turn, waiting for the draw
    humanMeld = 4,  // the human's turn, waiting to meld or discard
    handEnd = 5,    // the hand was scored; the end-of-hand box is to be shown
};

enum class GameRecordFault {
    none,
    damaged,       // cut short, changed, or not a kept game at all
    otherVersion,  // a kept game of another version of the program
};

struct DecodedGame {
    GameRecordFault fault = GameRecordFault::none;
    ResumePoint point = ResumePoint::handStart;
};

std::string encodeGameRecord(const GameState& g, ResumePoint point);
// Fills the game's fields of `into` (settings, seats, cards, tables, record, turn, the
// hand's messages); the screen's layout but for the hand's display order, the sound tables,
// the folders and the input flags are left alone. On a fault `into` may be half filled.
DecodedGame decodeGameRecord(const std::string& bytes, GameState& into);

}  // namespace ridavez
