/*
 * Converts between a card and the index of its sprite. The packs follow one another from index 1,
 * each packSize long, so the index of a card beyond the first pack depends on jokersInUse.
 * cardSpriteIndex gives 0 when no sprite fits, and spriteCardName undoes the same arithmetic. The
 * two stockpile backs come right after the deck's cards.
 */
#include "table/sprites.h"

#include "model/table_state.h"

namespace ridavez {

namespace {

// Within a pack the 52 naturals come suit by suit, Ace last of each suit; the jokers follow.
constexpr int kJokerSpriteOffset = 48;

// The ace has rank 1 but takes place 13, so the others move down by one. With 54 cards to a pack,
// the ace of suit 2 in pack 1 is 13 + 13 + 54 = 80.
int naturalSprite(int rank, int suit, int pack, int size) {
    const int rankOffset = rank == kAceRank ? kRanksPerSuit : rank - 1;
    return (suit - 1) * kRanksPerSuit + rankOffset + pack * size;
}

bool validSuit(int suit) {
    return suit >= kSpades && suit <= kHearts;
}

}  // namespace

int packSize(const GameState& g) {
    return kCardsPerPack + kJokersPerPack * g.settings.jokersInUse;
}

int cardSpriteIndex(const GameState& g, int rank, int suit, int copy) {
    const int size = packSize(g);
    if (rank >= kAceRank && rank <= kKingRank && validSuit(suit) && copy >= 0 &&
        copy < kWildUnitsOffset)
        return naturalSprite(rank, suit, copy, size);
    if (!isWildRank(rank)) return 0;
    if (suit == kFirstJokerSuit || suit == kSecondJokerSuit)
        return copy * size + kJokerSpriteOffset + suit;
    // For a wild card made from a natural, the copy number carries the pack raised by
    // kWildUnitsOffset; a smaller one matches no sprite.
    if (!validSuit(suit) || copy < kWildUnitsOffset) return 0;
    // A wild deuce or ace shows the natural card it was made from.
    const int madeFrom = g.settings.acesWild != 0 ? kAceRank : kDeuceRank;
    return naturalSprite(madeFrom, suit, copy - kWildUnitsOffset, size);
}

int cardSpriteIndex(const GameState& g, CardCode code) {
    return cardSpriteIndex(g, rankOf(code), suitOf(code), unitsDigit(code));
}

std::string spriteCardName(const GameState& g, int vcCardIndex) {
    if (vcCardIndex < 1) return {};
    // Counts from 0 within the pack so that division gives the suit: index 80 in packs of 54 gives
    // 25, hence suit 2 and the thirteenth place, the ace.
    const int within = (vcCardIndex - 1) % packSize(g);
    if (within >= kCardsPerPack) return rankName(kWildRank);
    const int suit = within / kRanksPerSuit + 1;
    const int rankOffset = within % kRanksPerSuit + 1;
    const int rank = rankOffset == kRanksPerSuit ? kAceRank : rankOffset + 1;
    return rankName(rank) + " of " + suitName(suit);
}

int stockpileSprite(const GameState& g) {
    return g.deck.deckSize + 1;
}

int secondStockpileSprite(const GameState& g) {
    return g.deck.deckSize + 2;
}

}  // namespace ridavez
