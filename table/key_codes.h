#pragma once

// Key codes of the keys the table listens to: F1..F12 follow kKeyF1, letters are their
// upper-case character codes.

namespace ridavez {

inline constexpr int kKeyF1 = 112;
inline constexpr int kKeyF10 = 121;
inline constexpr int kKeyF12 = 123;
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeyReturn = 13;
inline constexpr int kKeyStockpile = 'S';
inline constexpr int kKeyDiscardPile = 'D';
// The keys of keyboard-only play.
inline constexpr int kKeySpace = ' ';
inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyUp = 38;
inline constexpr int kKeyRight = 39;
inline constexpr int kKeyDown = 40;
inline constexpr int kKeyMenu = 93;
inline constexpr int kKeyMeld = 'M';
inline constexpr int kKeyKnock = 'K';
inline constexpr int kKeyUndo = 'Z';

}  // namespace ridavez
