/*
 * Keeps one action per command in a map that setMenuDialogAction fills and runMenuDialog looks up;
 * a second action for a command replaces the first.
 */
#include "shell/menu_dialogs.h"

#include <map>

namespace ridavez {

namespace {

std::map<MainMenuCommand, MenuDialogAction>& handedInDialogs() {
    static std::map<MainMenuCommand, MenuDialogAction> dialogs;
    return dialogs;
}

}  // namespace

void setMenuDialogAction(MainMenuCommand command, MenuDialogAction action) {
    handedInDialogs()[command] = std::move(action);
}

void runMenuDialog(GameState& g, Port& port, MainMenuCommand command) {
    const auto found = handedInDialogs().find(command);
    // An empty std::function would throw when called.
    if (found != handedInDialogs().end() && found->second) found->second(g, port);
}

}  // namespace ridavez
