#include "shell/main_menu_commands.h"

#include "model/port.h"
#include "sound/play_sound.h"
#include "sound/sound_events.h"
#include "table/control_names.h"
#include "table/seat_backs.h"
#include "table/status_labels.h"

namespace ridavez {

namespace {

// The names of this game's seats written into the name labels, as a hand's start does,
// without showing them.
void writeSeatNames(GameState& g, Port& port) {
    assignSeatNames(g);
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const int player = playerAtSeat(g.layout, g.playerCount, seat);
        port.setControlText(controlName(kNameLabel, seat),
                            player == 0 ? std::string() : g.playerNames(1, player));
    }
}

}  // namespace

void startFromMenu(GameState& g, Port& port, bool continuing) {
    if (continuing) port.showTableWindow(false);
    port.setBusyPointer(true);
    // Before the first game the tables are not sized yet; the first hand names the seats.
    if (g.playerCount > 0) {
        writeSeatNames(g, port);
        setScoreHeader(g, port);
    }
    if (g.gameState == GameStateCode::endOfHandBox) g.gameState = GameStateCode::reshowEndOfHand;
    port.closeMainMenu(false);
    port.showTableWindow(true);
}

void greetFromMenu(GameState& g, Port& port) {
    port.setBusyPointer(true);
    playSoundFor(g, port, SoundEvent::greeting);
    port.setBusyPointer(false);
}

bool quitFromMenu(GameState& g, Port& port) {
    port.setBusyPointer(false);
    if (port.messageBox(kQuitQuestion, kQuitTitle, MessageButtons::yesNo, MessageIcon::question) !=
        MessageAnswer::yes) {
        return false;
    }
    playSoundFor(g, port, SoundEvent::quitting);
    port.closeHelp();
    waitForSound(port);
    port.closeSoundDevices();
    port.closeMainMenu(true);
    port.showTaskBar(true);
    return true;
}

void openHelpFromMenu(Port& port) {
    port.setBusyPointer(false);
    port.showHelp(kHelpContents);
}

}  // namespace ridavez
