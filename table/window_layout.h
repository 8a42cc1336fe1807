#pragma once

// The table window's load: every region, label and button placed for this screen.

namespace ridavez {

struct GameState;
class Port;

// Gives true when the card supply check changed the settings (to be saved).
bool layOutWindow(GameState& g, Port& port);
// Pile outlines take the card size (load and a change of card size).
void placePileOutlines(GameState& g, Port& port);
// A seat's name label sized to its text and kept on the screen.
void placeNameLabel(GameState& g, Port& port, int seat);
// Button tool tips: their texts when tool tips are on, else empty.
void setButtonToolTips(GameState& g, Port& port);

}  // namespace ridavez
