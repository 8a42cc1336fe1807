/*
 * Gives a card's meld points and its English names from rank and suit digit. Ranks and suits it
 * does not know yield 0 points or empty text instead of an error, so callers get no signal of a
 * bad code.
 */
#include "model/cards.h"

namespace ridavez {

int meldCardPoints(int rank, int suitDigit) {
    if (suitDigit == 0) return 0;
    // Under the wild rank only the suit digit tells a joker from a wild deuce.
    if (rank == kWildRank) return suitDigit >= kFirstJokerSuit ? kJokerPoints : kWildDeucePoints;
    if (rank == kAceRank || rank == kDeuceRank) return kAceOrDeucePoints;
    // Red threes have their own value; black ones count as low cards.
    if (rank == kThreeRank) return isRedThree(rank, suitDigit) ? kRedThreePoints : kLowCardPoints;
    if (rank >= 4 && rank <= 7) return kLowCardPoints;
    if (rank >= 8 && rank <= kKingRank) return kHighCardPoints;
    return 0;
}

std::string rankName(int rank) {
    switch (rank) {
        case kAceRank:
        case kHighAceRank:
            return "Ace";
        case 11:
            return "Jack";
        case 12:
            return "Queen";
        case kKingRank:
            return "King";
        case kWildRank:
            return "Joker";
        default:
            return rank >= 2 && rank <= 10 ? std::to_string(rank) : std::string();
    }
}

std::string suitName(int suitDigit) {
    switch (suitDigit) {
        case kSpades:
            return "Spades";
        case kClubs:
            return "Clubs";
        case kDiamonds:
            return "Diamonds";
        case kHearts:
            return "Hearts";
        default:
            return {};
    }
}

std::string cardDescription(CardCode code, bool acesWild) {
    // Tested before isWild, whose branch would name the card as an ace or a 2 with a suit.
    if (isJoker(code)) return "Joker";
    if (isWild(code))
        return std::string(acesWild ? "The Ace of " : "The 2 of ") + suitName(suitOf(code));
    return rankName(rankOf(code)) + " of " + suitName(suitOf(code));
}

}  // namespace ridavez
