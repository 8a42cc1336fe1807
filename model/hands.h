#pragma once

// Hands, the deck array and the known cards: the card-level operations every rule uses.

#include <vector>

#include "model/cards.h"

namespace ridavez {

struct GameState;
struct Settings;

// --- Deck positions ----------------------------------------------------------------
// kNoRank when the position lies past the discard pile, so an empty pile's "upcard"
// matches no card.
int cardRank(const GameState& g, int position);
int cardSuit(const GameState& g, int position);
int cardCopy(const GameState& g, int position);
// The deck's cards in pack, suit, rank order, with deuces (or aces) wild and the jokers.
std::vector<CardCode> deckCards(const Settings& settings);
// Fills deckArray in pack, suit, rank order, with deuces (or aces) wild and the jokers.
void buildDeck(GameState& g);
int deckSizeFor(int deckCount, int jokersInUse);
// The stockpile must keep this many cards after the deal.
inline constexpr int kSpareStockCards = 10;
// Whether the packs hold every hand of the deal and the spare stockpile cards.
bool cardSupplyEnough(const Settings& settings);

// --- Hands ---------------------------------------------------------------------------
CardCode handCode(const GameState& g, int seat, int slot);
bool slotHoldsCard(const GameState& g, int seat, int slot);
int handCount(const GameState& g, int seat);
// A hand has room for what one seat could ever hold, up to a limit; a discard pile past
// that limit would lose cards, so it is not taken.
bool pileFitsHand(const GameState& g, int seat);
// Natural cards of that rank in the seat's hand (wild cards never count).
int naturalsOfRank(const GameState& g, int seat, int rank);
int handCardPoints(const GameState& g, int seat, int slot);
int handPoints(const GameState& g, int seat);
void setHandCard(GameState& g, int seat, int slot, CardCode code);
// Empties the slot, keeping the departed card's trace so it can come back this turn.
void leaveTrace(GameState& g, int seat, int slot);
// The slot whose trace is this card, 0 when there is none.
int traceSlotOf(const GameState& g, int seat, CardCode code);
// The lowest empty slot, where a card entering the hand goes; 0 when the hand is full.
int firstEmptySlot(const GameState& g, int seat);
// Puts the card in the lowest empty slot and gives the slot (0 when there was no room).
int addToHand(GameState& g, int seat, CardCode code);

// --- Known cards -------------------------------------------------------------------
inline constexpr int kNoteAdd = 0;
inline constexpr int kNoteRemove = 1;
void noteKnownCard(GameState& g, int seat, int rank, int suit, int mode);

}  // namespace ridavez
