#pragma once

// The settings dialogs the main menu opens (card options, rules options, preferences) live
// in windows of their own; the program hands each in when it starts. A command without
// one does nothing.

#include <functional>

#include "model/table_state.h"

namespace ridavez {

class Port;

using MenuDialogAction = std::function<void(GameState&, Port&)>;

void setMenuDialogAction(MainMenuCommand command, MenuDialogAction action);
// Opens the command's dialog, modal; returns once it is closed.
void runMenuDialog(GameState& g, Port& port, MainMenuCommand command);

}  // namespace ridavez
