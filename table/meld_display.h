#pragma once

// Melds on the table: each meld a column of overlapping cards in its team's meld area,
// compressed when the area overflows, with a ridavez sign over a meld of seven or more
// cards and tool tips naming the meld's size.

#include "model/cards.h"
#include "model/table_layout.h"

namespace ridavez {

struct GameState;
class Port;

enum MeldLayoutMode : int {
    kMeldPlace = 0,     // sort, position, overflow check
    kMeldSortOnly = 2,  // sort after adding a card
    kMeldRestack = 3,   // sort, position and raise every card
    kMeldOverflowOnly = 4,
};

// Lays out one meld; gives the shift applied to the meld's column by a compression.
int layoutMeld(GameState& g, Port& port, int meld, int mode);
// Re-lays the team's melds from the one holding card (or from the leftmost when card is 0).
void restackMelds(GameState& g, Port& port, int team, CardCode card);
// Left position for a new meld of the team; crowding columns are moved aside.
int newMeldColumn(GameState& g, Port& port, int team);
// Where the team's next meld would start, before any column is moved aside.
int nextMeldColumnLeft(const GameState& g, int team);
// Top of the k-th card (k from 0) of a meld column at the usual step.
int meldRowTop(const GameState& g, int row);
// A column of this many cards keeps clear of the human's hand: its step shrinks down to
// the rank index, and a ridavez that still would not fit is squared up into one stack
// (step 0) showing its count.
int meldRowStep(const GameState& g, int cards);
int meldRowTopIn(const GameState& g, int row, int cards);
bool meldSquaredUp(const GameState& g, int cards);
// Moves a meld's column: record, cards, ridavez sign and logged positions.
void moveMeldColumn(GameState& g, Port& port, int meld, int left);
void setMeldToolTips(GameState& g, Port& port, int meld);
// Strips the "n card meld, " prefix of a card that left a meld.
void clearMeldToolTip(GameState& g, Port& port, CardCode card);
void showRidavezSign(GameState& g, Port& port, int meld);
void hideRidavezSigns(GameState& g, Port& port);
// After a clear or a replay: the sign of every meld of seven or more cards.
void showAllRidavezSigns(GameState& g, Port& port);
// meldColumnSpacing of both teams at the start of a hand.
void resetMeldColumnSpacing(GameState& g);

}  // namespace ridavez
