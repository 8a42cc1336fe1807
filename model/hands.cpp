/*
 * Builds the deck from the settings and reads and changes the seats' hands. A hand is a column of
 * numbered slots split over three grids for rank, suit and copy, and rank 0 marks an empty slot.
 * An emptied slot can keep a trace of its last card in the suit and copy grids, so the rank must
 * be tested before the other two are believed. Slots, seats and deck positions count from 1, which
 * leaves 0 free to mean no card or no slot.
 */
#include "model/hands.h"

#include <algorithm>

#include "model/table_state.h"

namespace ridavez {

int cardRank(const GameState& g, int position) {
    // Outside the deck the rank is kNoRank, while cardSuit and cardCopy give 0, so a caller can
    // compare without checking the position first.
    if (position > g.deck.deckSize || position < 1) return kNoRank;
    return rankOf(g.deck.deckArray[position]);
}

int cardSuit(const GameState& g, int position) {
    if (position > g.deck.deckSize || position < 1) return 0;
    return suitOf(g.deck.deckArray[position]);
}

int cardCopy(const GameState& g, int position) {
    if (position > g.deck.deckSize || position < 1) return 0;
    return unitsDigit(g.deck.deckArray[position]);
}

int deckSizeFor(int deckCount, int jokersInUse) {
    // jokersInUse acts as a factor of 0 or 1: two packs make 2 * (52 + 2) = 108 cards with jokers
    // and 104 without.
    return deckCount * (kCardsPerPack + kJokersPerPack * jokersInUse);
}

bool cardSupplyEnough(const Settings& s) {
    // Jokers are left out of the count, so the answer is the same whether they are in use or not.
    return s.deckCount * kCardsPerPack >= s.playerCount * s.cardsDealt + kSpareStockCards;
}

std::vector<CardCode> deckCards(const Settings& s) {
    const int wildRank = s.acesWild != 0 ? kAceRank : kDeuceRank;
    std::vector<CardCode> cards;
    cards.reserve(static_cast<size_t>(deckSizeFor(s.deckCount, s.jokersInUse)));
    for (int pack = 0; pack < s.deckCount; ++pack) {
        for (int suit = 1; suit <= kSuitCount; ++suit) {
            for (int rank = 1; rank <= kRanksPerSuit; ++rank) {
                // Wild aces and wild deuces get the same codes. Suit 2 of pack 1 gives 1705 + 20 +
                // 1 = 1726, whose units digit 6 is 5 + pack and tells it from a joker.
                cards.push_back(rank == wildRank ? kWildDeuceBase + suit * 10 + pack
                                                 : makeCode(rank, suit, pack));
            }
        }
        if (s.jokersInUse == 1) {
            cards.push_back(kFirstJokerBase + pack);
            cards.push_back(kSecondJokerBase + pack);
        }
    }
    return cards;
}

void buildDeck(GameState& g) {
    const std::vector<CardCode> cards = deckCards(g.settings);
    // Place 0 stays unused. The array must already have room for all the cards, and deckSize is
    // not changed here.
    std::copy(cards.begin(), cards.end(), g.deck.deckArray.begin() + 1);
}

CardCode handCode(const GameState& g, int seat, int slot) {
    const Hands& h = g.hands;
    if (h.handRank(slot, seat) == 0) return 0;
    return makeCode(h.handRank(slot, seat), h.handSuit(slot, seat), h.handCopy(slot, seat));
}

bool slotHoldsCard(const GameState& g, int seat, int slot) {
    return slot >= 1 && slot <= g.hands.handCapacity && g.hands.handRank(slot, seat) != 0;
}

int handCount(const GameState& g, int seat) {
    int count = 0;
    for (int slot = 1; slot <= g.hands.handCapacity; ++slot) {
        if (g.hands.handRank(slot, seat) != 0) ++count;
    }
    return count;
}

bool pileFitsHand(const GameState& g, int seat) {
    // An exact fit is enough. Slots holding only a trace count as free.
    return handCount(g, seat) + g.deck.discardCount() <= g.hands.handCapacity;
}

int naturalsOfRank(const GameState& g, int seat, int rank) {
    // Rank 0 would otherwise count the empty slots, and a wild card is no natural of any rank.
    if (rank == 0 || isWildRank(rank)) return 0;
    int count = 0;
    for (int slot = 1; slot <= g.hands.handCapacity; ++slot) {
        if (g.hands.handRank(slot, seat) == rank) ++count;
    }
    return count;
}

int handCardPoints(const GameState& g, int seat, int slot) {
    if (slot < 1 || slot > g.hands.handCapacity) return 0;
    const int rank = g.hands.handRank(slot, seat);
    if (rank == 0) return 0;
    return meldCardPoints(rank, g.hands.handSuit(slot, seat));
}

int handPoints(const GameState& g, int seat) {
    int points = 0;
    for (int slot = 1; slot <= g.hands.handCapacity; ++slot)
        points += handCardPoints(g, seat, slot);
    return points;
}

void setHandCard(GameState& g, int seat, int slot, CardCode code) {
    // Overwrites all three grids, so any trace in the slot is lost.
    g.hands.handRank(slot, seat) = rankOf(code);
    g.hands.handSuit(slot, seat) = suitOf(code);
    g.hands.handCopy(slot, seat) = unitsDigit(code);
}

void leaveTrace(GameState& g, int seat, int slot) {
    Hands& h = g.hands;
    // The suit is worked out before the rank is cleared, as it needs both. A queen of hearts (12,
    // 4) leaves 124, with the copy untouched. Calling it again changes nothing, since 0 * 10 + 124
    // is still 124.
    h.handSuit(slot, seat) = h.handRank(slot, seat) * 10 + h.handSuit(slot, seat);
    h.handRank(slot, seat) = 0;
}

int traceSlotOf(const GameState& g, int seat, CardCode code) {
    const Hands& h = g.hands;
    const int trace = rankOf(code) * 10 + suitOf(code);
    for (int slot = 1; slot <= h.handCapacity; ++slot) {
        // The rank must be 0, so a card still held never matches. The copy tells equal cards of
        // different packs apart.
        if (h.handRank(slot, seat) == 0 && h.handSuit(slot, seat) == trace &&
            h.handCopy(slot, seat) == unitsDigit(code)) {
            return slot;
        }
    }
    return 0;
}

int firstEmptySlot(const GameState& g, int seat) {
    const int capacity = g.hands.handCapacity;
    for (int slot = 1; slot < capacity; ++slot) {
        if (g.hands.handRank(slot, seat) == 0) return slot;
    }
    if (capacity >= 1 && g.hands.handRank(capacity, seat) == 0) return capacity;
    return 0;
}

int addToHand(GameState& g, int seat, CardCode code) {
    const int slot = firstEmptySlot(g, seat);
    // A full hand gives 0 and the card is not stored, so the caller must look at the result.
    if (slot != 0) setHandCard(g, seat, slot, code);
    return slot;
}

void noteKnownCard(GameState& g, int seat, int rank, int suit, int mode) {
    Grid<int>& known = g.hands.knownCards;
    // The copy is not noted, so equal cards from two packs fill two cells, and a removal clears
    // just one of them.
    const int value = rank * 10 + suit;
    for (int cell = 1; cell <= known.rows(); ++cell) {
        // The first free cell is used, gaps from removals included. When the column is full the
        // card goes unnoted, without a sign to the caller.
        if (mode == kNoteAdd && known(cell, seat) == 0) {
            known(cell, seat) = value;
            return;
        }
        if (mode == kNoteRemove && known(cell, seat) == value) {
            known(cell, seat) = 0;
            return;
        }
    }
}

}  // namespace ridavez
