#include "engine/main_menu.h"

#include <utility>

#include "engine/first_meld_progress.h"
#include "engine/lesson.h"
#include "engine/pile_counters.h"
#include "engine/polling.h"
#include "model/port.h"
#include "model/table_state.h"
#include "persistence/error_report.h"
#include "shell/main_menu_commands.h"
#include "shell/menu_dialogs.h"
#include "sound/sound_events.h"
#include "table/control_names.h"
#include "table/hand_display.h"
#include "table/meld_display.h"
#include "table/red_threes.h"
#include "table/seat_backs.h"
#include "table/status_labels.h"
#include "table/table_redraw.h"
#include "table/table_surface.h"

namespace ridavez {

namespace {

constexpr char kMenuLoadProcedure[] = "formCanD_load";
// The steps of the menu's load, so its box says which failed.
enum MenuLoadStep : int {
    kStepShowMenu = 1,
    kStepStartAtOnce = 2,
};

// The menu cannot be offered, so the program cannot go on: the menu's own box, the report
// under the menu's name for whoever reproduces it, then the program ends.
[[noreturn]] void endFromMenuLoad(GameState& g, Port& port, const ErrorDetails& error) {
    port.setBusyPointer(false);
    showErrorBox(port, error);
    writeErrorReport(g, error);
    throw ProgramFailed{};
}

void pollInMenu(GameState& g, Port& port) {
    if (g.input.quitRequested) throw ProgramQuit{};
    port.pump();
    port.sleepMs(kPollSleepMs);
    if (g.input.quitRequested) throw ProgramQuit{};
}

// The screen settles on the table before the game goes on.
void letTableSettle(GameState& g, Port& port) {
    const std::int64_t start = port.tickCount();
    while (port.tickCount() - start < kTableSettleMs)
        pollInMenu(g, port);
}

// Carries out one command; true when the game is to go on at the table.
bool carryOut(GameState& g, Port& port, MainMenuCommand command, bool continuing) {
    switch (command) {
        case MainMenuCommand::start:
            startFromMenu(g, port, continuing);
            letTableSettle(g, port);
            return true;
        case MainMenuCommand::cardOptions:
        case MainMenuCommand::rulesOptions:
        case MainMenuCommand::preferences:
            port.setBusyPointer(false);
            runMenuDialog(g, port, command);
            break;
        case MainMenuCommand::help:
            openHelpFromMenu(port);
            break;
        case MainMenuCommand::statistics:
            port.setBusyPointer(false);
            port.showStatistics(g.historyFile.string());
            break;
        case MainMenuCommand::learnToPlay:
            playLessonFromMenu(g, port, continuing);
            break;
        case MainMenuCommand::quit:
            if (quitFromMenu(g, port)) throw ProgramQuit{};
            break;
        case MainMenuCommand::none:
            return false;
    }
    port.setBusyPointer(false);
    return false;
}

// Back from the menu with a new card size (the dialogs bring their other changes to the
// table themselves): the backs made again for it and the table redrawn from the game's
// state. Without it the hidden table is left exactly as it stood (at the end of a hand
// the computer players' cards lie face up).
void rebuildForCardSize(GameState& g, Port& port) {
    newbackcolor(g, port);
    redrawTable(g, port, kRedrawMelds);
    sortHand(g, port);
    redrawTable(g, port, kRedrawAll);
    for (int player = 1; player < g.playerCount; ++player)
        redrawTable(g, port, kRedrawBacks, player);
    hideRidavezSigns(g, port);
    showAllRidavezSigns(g, port);
    showRedThrees(g, port);
}

// Shows the menu; true when it went straight on into the game (a turned screen).
bool loadMainMenu(GameState& g, Port& port, const MainMenuVisit& visit) {
    int step = kStepShowMenu;
    try {
        port.showMainMenu(visit.continuing || visit.keptGame ? kContinueGameCaption
                                                             : kStartGameCaption);
        g.input.menuCommand = MainMenuCommand::none;
        if (!visit.startAtOnce) return false;
        step = kStepStartAtOnce;
        carryOut(g, port, MainMenuCommand::start, visit.continuing);
        return true;
    } catch (const std::exception& failure) {
        endFromMenuLoad(g, port, errorDetailsFor(failure, step, kMenuLoadProcedure));
    }
}

}  // namespace

void runMainMenu(GameState& g, Port& port, const MainMenuVisit& visit) {
    if (loadMainMenu(g, port, visit)) return;
    port.setBusyPointer(false);
    if (visit.greet) greetFromMenu(g, port);
    for (;;) {
        const MainMenuCommand command = std::exchange(g.input.menuCommand, MainMenuCommand::none);
        if (carryOut(g, port, command, visit.continuing)) return;
        pollInMenu(g, port);
    }
}

void visitMainMenu(GameState& g, Port& port) {
    g.input.mainMenuRequested = kFalse;
    const Settings before = g.settings;
    port.showControl(kFirstMeldWindow, false);
    playSoundFor(g, port, SoundEvent::mainMenuReturn);
    const std::string centreMessage = g.centreMessage;
    port.showTableWindow(false);
    runMainMenu(g, port, MainMenuVisit{true, false, false});
    if (g.settings.cardSize != before.cardSize) rebuildForCardSize(g, port);
    // The surface is painted again only for a new colour or texture: its scattered tiles
    // would otherwise move.
    if (g.settings.tableColor != before.tableColor ||
        g.settings.textureIndex != before.textureIndex) {
        g.layout.texturePending = true;
        paintTableSurface(g, port);
    }
    setCentreMessage(g, port, centreMessage);
    updateFrozenNotice(g, port);
    updatePileCounters(g, port);
    showFirstMeldProgress(g, port);
    // The hourglass of the start command stays only while the table is not the human's.
    port.setBusyPointer(g.input.tableLocked != kFalse);
}

}  // namespace ridavez
