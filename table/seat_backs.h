#pragma once

// Where each computer player sits and how the backs of its hand are fanned at that seat.

#include "model/table_layout.h"

namespace ridavez {

struct GameState;
class Port;

enum Seat : int {
    kSeatLeft = 0,
    kSeatTop = 1,
    kSeatRight = 2,
    kSeatUpperLeft = 3,
    kSeatUpperRight = 4,
};

// The seat of computer player 1..playerCount-1 (kNoSeat otherwise).
int seatOf(int playerCount, int player);
void fillSeatMap(TableLayout& layout, int playerCount);
// The computer player sitting at a seat, 0 when the seat is empty.
int playerAtSeat(const TableLayout& layout, int playerCount, int seat);
// m: backs 0..m exist at every seat.
int lastBackIndex(int handCapacity);
// Snapped fan position of back j at a seat, as newbackcolor lays it out.
Point backFanPosition(const TableLayout& layout, int seat, int j);
// The top seat's fan re-centred for n backs.
Point topSeatBackPosition(const TableLayout& layout, int j, int n);
// Lays out the backs of every computer seat, makes the movement frames, writes the meld
// captions.
void newbackcolor(GameState& g, Port& port);
// Shows the first n (at most 13) backs of a computer player and hides the rest.
void showBacks(GameState& g, Port& port, int player, int n);

}  // namespace ridavez
