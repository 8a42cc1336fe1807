#pragma once

// The hand record: one hand as dealt, in exactly 3000 single-byte positions (the dealer,
// the options that shape the deal, the deal snapshot and the scores at the hand's start,
// padded with "1"). Saved hands and error reports carry it.

#include <string>

namespace ridavez {

struct GameState;

inline constexpr int kHandRecordLength = 3000;
inline constexpr char kRuleBytesMarker = '*';
inline constexpr char kHandRecordPadding = '1';
// Rule options are stored as value + 9, so -1 is 8, 0 is 9 and 1 is 10.
inline constexpr int kRuleByteOffset = 9;

// Before any deal the snapshot is empty and the record describes an empty deal.
std::string makeHandRecord(const GameState& g);

}  // namespace ridavez
