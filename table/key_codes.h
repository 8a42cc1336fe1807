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

}  // namespace ridavez
