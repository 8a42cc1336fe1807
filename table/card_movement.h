#pragma once

// A card's visible journey across the table: straight line, a picture at every odd
// fraction of the way, each shown at least 20 ms by the port's clock; where a hand's
// cards leave and arrive; the fanning of the computer hands when a hand starts.

#include <cstdint>
#include <functional>

#include "model/table_layout.h"

namespace ridavez {

struct GameState;
class Port;

inline constexpr int kMinFrameMs = 20;
inline constexpr int kComputerTakeBackSteps = 3;

// Step counts by kind of movement, from cardSpeed 0..20.
int humanMoveSteps(int cardSpeed);
int computerMoveSteps(int cardSpeed);
int upcardSteps(int cardSpeed);
int replayMoveSteps(int cardSpeed);

// Moves the sprite to (destLeft, destTop) in n steps; returns when it stands there, shown
// and raised. The waits end early when a main-menu, deal-again or load request is set.
void moveCard(GameState& g, Port& port, int sprite, int destLeft, int destTop, int steps);
// Where the cards of a player's hand leave from and arrive at.
Point handPoint(GameState& g, int player);
// A computer player's hand point as it stands with this many cards (a replay's count).
Point computerHandPoint(const GameState& g, int player, int cards);
// The fanning of the computer hands after the deal.
void fanComputerHands(GameState& g, Port& port);

// Keeps a picture shown at shownAt (tick count) on screen for kMinFrameMs, pumping and
// running the wait check meanwhile; ends at once when a request flag is set.
void holdPicture(GameState& g, Port& port, std::int64_t shownAt);

// The screen orientation check (owned by the shell) the movement runs while it waits.
using WaitCheck = std::function<void(GameState&, Port&)>;
void setMovementWaitCheck(WaitCheck check);

}  // namespace ridavez
