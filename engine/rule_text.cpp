/*
 * Builds message text from numbers, cards and lists of lines; a wild rank is named without its
 * suit, and a zero vanishes altogether where the digits are optional.
 */
#include "engine/rule_text.h"

#include "model/cards.h"

namespace ridavez {

std::string joinLines(std::initializer_list<std::string> lines) {
    std::string text;
    bool first = true;
    for (const std::string& line : lines) {
        if (!first) text += kCrLf;
        text += line;
        first = false;
    }
    return text;
}

std::string trimmedNumber(int n) {
    return std::to_string(n);
}

std::string optionalDigits(int n) {
    return n == 0 ? std::string() : std::to_string(n);
}

std::string rankAndSuitText(int rank, int suit) {
    if (isWildRank(rank)) return rankName(rank);
    return rankName(rank) + " of " + suitName(suit);
}

}  // namespace ridavez
