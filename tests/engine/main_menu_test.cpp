// The main menu as the game loop meets it: the splash and the menu before the first deal,
// the restart markers, each command, Quit answered No and Yes, and a visit from the table
// that comes back to the same hand.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/main_menu.h"
#include "engine/polling.h"
#include "loop_run.h"
#include "model/headless_port.h"
#include "persistence/settings_file.h"
#include "shell/main_menu_commands.h"
#include "shell/menu_dialogs.h"
#include "table/control_names.h"
#include "test_game.h"

namespace ridavez {
namespace {

using testing::LoopRun;
using testing::TempFolder;

// The menu's choices, made one after another once the menu has stood a few polls.
class MenuScript {
  public:
    // Takes over the port's polling hook and keeps a pointer to this object in it. The script
    // therefore has to stay alive, and in the same place, until the run has returned.
    MenuScript(GameState& g, HeadlessPort& port, std::vector<MainMenuCommand> commands)
        : g_(g), port_(port), commands_(std::move(commands)) {
        port_.setOnPump([this] { onPump(); });
    }
    int pollsInMenu() const { return polls_; }
    bool dealtBeforeStart() const { return dealtBeforeStart_; }

  private:
    // Counts only polls made while the menu is open, and hands out one command at every fifth: the
    // first at poll 5, the second at poll 10. When the list is used up it goes on counting but
    // orders nothing more.
    void onPump() {
        if (!port_.mainMenuOpen()) return;
        ++polls_;
        // Looked at on every poll of the menu and never reset, so even a deal that was made and
        // cleared again between two commands would be noticed.
        if (g_.meldCount != 0 || g_.deck.stockCount != 0) dealtBeforeStart_ = true;
        if (polls_ % kPollsBetween != 0 || next_ >= commands_.size()) return;
        // The command is only left in the input state, as a click would leave it. The menu has to
        // pick it up by itself, which is why the commands are spaced out.
        g_.input.menuCommand = commands_[next_++];
    }

    static constexpr int kPollsBetween = 5;
    GameState& g_;
    HeadlessPort& port_;
    std::vector<MainMenuCommand> commands_;
    std::size_t next_ = 0;
    int polls_ = 0;
    bool dealtBeforeStart_ = false;
};

struct MenuRun {
    // The folder must be declared before the run, because the run is built from its path. It is
    // also destroyed after the run, so the files stay available until the run is gone.
    TempFolder data;
    LoopRun run{data.path()};
    int hands = 0;

    explicit MenuRun() {
        // The first turn of the first hand is enough: the test quits there.
        run.watcher.onTurn = [](GameState& g, int, int) { g.input.quitRequested = true; };
        // The hook points back at this object, so a MenuRun has to stay where it was built. A
        // count of 0 after the run means the program ended without dealing.
        run.watcher.beforeEachHand = [this](GameState&) { ++hands; };
    }
    // Starts the program through the menu, where LoopRun's own run leaves startAtOnce at its
    // default. The three flags stand for the ways the program can be started, and the seed is
    // fixed so that a run can be repeated.
    int start(bool newGameMarker = false, bool replayMarker = false, bool touchScreen = false) {
        StartUpOptions options;
        options.touchScreen = touchScreen;
        options.seed = 5;
        // The application folder seeds the data folder with a sound set-up file.
        const std::filesystem::path appFolder = data.path() / "app";
        std::filesystem::create_directories(appFolder);
        Settings defaults;
        applyDefaultSettings(defaults);
        // The save gets a port of its own, so whatever it might record stays out of the run's
        // port, whose messages and calls the tests count.
        HeadlessPort quiet;
        saveFile(defaults, appFolder / "scores.can", false, quiet);
        options.appFolder = appFolder.string();
        options.startAtOnce = false;
        options.newGameMarker = newGameMarker;
        options.replayMarker = replayMarker;
        return runProgram(run.g, run.port, options, &run.watcher);
    }
};

TEST(MainMenuStartUp, TheSplashAndTheMenuComeFirstAndNothingIsDealtBeforeStart) {
    MenuRun menu;
    MenuScript script(menu.run.g, menu.run.port, {MainMenuCommand::start});
    EXPECT_EQ(menu.start(), kNormalExit);
    EXPECT_EQ(menu.run.port.splashesShown(), 1);
    EXPECT_EQ(menu.run.port.mainMenuShows(), 1);
    EXPECT_EQ(menu.run.port.mainMenuCaption(), kStartGameCaption);
    // Start is given at the fifth poll, so fewer polls would mean that the menu closed without
    // waiting for it.
    EXPECT_GE(script.pollsInMenu(), 5);
    EXPECT_FALSE(script.dealtBeforeStart());
    EXPECT_EQ(menu.hands, 1);
    EXPECT_TRUE(menu.run.port.tableWindowVisible());
    EXPECT_FALSE(menu.run.port.mainMenuOpen());
}

TEST(MainMenuStartUp, RestartMarkersSkipTheSplash) {
    {
        MenuRun menu;
        // A new-game restart drops the splash but still waits in the menu, so it needs the start
        // command like an ordinary start.
        MenuScript script(menu.run.g, menu.run.port, {MainMenuCommand::start});
        EXPECT_EQ(menu.start(true, false), kNormalExit);
        EXPECT_EQ(menu.run.port.splashesShown(), 0);
        EXPECT_EQ(menu.run.port.mainMenuShows(), 1);
        EXPECT_GE(script.pollsInMenu(), 5);
    }
    {
        // A restart for a turned screen goes straight through the menu into the game.
        MenuRun menu;
        // The empty list is what matters here. No command ever arrives, so the hand can only be
        // dealt if the program passes through the menu unaided.
        MenuScript script(menu.run.g, menu.run.port, {});
        EXPECT_EQ(menu.start(false, true), kNormalExit);
        EXPECT_EQ(menu.run.port.splashesShown(), 0);
        EXPECT_EQ(menu.run.port.mainMenuShows(), 1);
        EXPECT_EQ(menu.hands, 1);
    }
}

TEST(MainMenuStartUp, AFirstStartOnATouchScreenShowsTheButtons) {
    for (const bool touch : {false, true}) {
        MenuRun menu;
        bool buttonsWhenShown = false;
        // This test uses its own hook instead of a MenuScript because it has to read the settings
        // while the menu is open, before start is ordered in the same poll.
        menu.run.port.setOnPump([&] {
            if (!menu.run.port.mainMenuOpen()) return;
            buttonsWhenShown = menu.run.g.settings.showMenuButtons != 0;
            menu.run.g.input.menuCommand = MainMenuCommand::start;
        });
        EXPECT_EQ(menu.start(false, false, touch), kNormalExit);
        // The set-up file is the same in both rounds, so the difference in the buttons can only
        // come from the touch screen flag.
        EXPECT_EQ(buttonsWhenShown, touch);
    }
}

TEST(MainMenuCommands, DialogsAndHelpOpenAndTheMenuStays) {
    std::vector<MainMenuCommand> opened;
    for (MainMenuCommand command : {MainMenuCommand::cardOptions, MainMenuCommand::rulesOptions,
                                    MainMenuCommand::preferences}) {
        // The command is captured by value, since the loop variable changes, while the list is
        // captured by reference and collects the calls in order.
        setMenuDialogAction(command,
                            [&opened, command](GameState&, Port&) { opened.push_back(command); });
    }
    MenuRun menu;
    MenuScript script(
        menu.run.g, menu.run.port,
        {MainMenuCommand::cardOptions, MainMenuCommand::rulesOptions, MainMenuCommand::preferences,
         MainMenuCommand::help, MainMenuCommand::start});
    EXPECT_EQ(menu.start(), kNormalExit);
    // The actions are registered outside any game and would outlive this test, still pointing at
    // its local list. They are taken out before the results are checked, which also leaves the
    // next test with no dialog handed in.
    for (MainMenuCommand command : {MainMenuCommand::cardOptions, MainMenuCommand::rulesOptions,
                                    MainMenuCommand::preferences})
        setMenuDialogAction(command, nullptr);
    const std::vector<MainMenuCommand> expected{
        MainMenuCommand::cardOptions, MainMenuCommand::rulesOptions, MainMenuCommand::preferences};
    EXPECT_EQ(opened, expected);
    EXPECT_EQ(menu.run.port.helpTopics(), std::vector<int>{kHelpContents});
    // Four commands were handled before start, yet the menu was shown once. It stays open behind
    // the dialogs and the help instead of being built again.
    EXPECT_EQ(menu.run.port.mainMenuShows(), 1);
    EXPECT_EQ(menu.hands, 1);
}

TEST(MainMenuCommands, WithoutADialogHandedInTheOptionsDoNothing) {
    MenuRun menu;
    MenuScript script(menu.run.g, menu.run.port,
                      {MainMenuCommand::cardOptions, MainMenuCommand::start});
    EXPECT_EQ(menu.start(), kNormalExit);
    EXPECT_TRUE(menu.run.port.messages().empty());
    EXPECT_EQ(menu.hands, 1);
    // An option without a dialog must also leave the pointer normal, so the player does not seem
    // to be waiting for something.
    EXPECT_FALSE(menu.run.port.busyPointer());
}

TEST(MainMenuCommands, QuitAnsweredNoChangesNothing) {
    MenuRun menu;
    menu.run.port.queueAnswer(MessageAnswer::no);
    int pumpsAfterNo = 0;
    bool menuStayed = true;
    GameState snapshot;
    // Runs while the question is on the screen and keeps a copy of the state at that moment, to be
    // compared after the No. The ASSERT leaves only this hook, not the test.
    menu.run.port.setOnShown([&](const ShownMessage& shown) {
        ASSERT_EQ(shown.text, kQuitQuestion);
        snapshot = menu.run.g;
    });
    menu.run.port.setOnPump([&] {
        // Once a message has been recorded, each poll is counted, and the tenth does the checking.
        // The count then moves past 10, so the block runs once. The delay gives a late effect of
        // the No time to appear.
        if (!menu.run.port.messages().empty() && ++pumpsAfterNo == 10) {
            menuStayed = menu.run.port.mainMenuOpen();
            EXPECT_EQ(menu.run.g.settings, snapshot.settings);
            EXPECT_EQ(menu.run.g.input, snapshot.input);
            EXPECT_EQ(menu.run.port.soundDevicesClosed(), 0);
            EXPECT_EQ(menu.run.port.helpClosed(), 0);
            EXPECT_TRUE(menu.run.port.taskBarCalls().empty());
            EXPECT_FALSE(menu.run.port.busyPointer());
            menu.run.g.input.menuCommand = MainMenuCommand::start;
        } else if (menu.run.port.messages().empty() && menu.run.port.mainMenuOpen()) {
            menu.run.g.input.menuCommand = MainMenuCommand::quit;
        }
    });
    EXPECT_EQ(menu.start(), kNormalExit);
    ASSERT_EQ(menu.run.port.messages().size(), 1u);
    EXPECT_EQ(menu.run.port.messages()[0].title, kQuitTitle);
    EXPECT_EQ(menu.run.port.messages()[0].buttons, MessageButtons::yesNo);
    EXPECT_EQ(menu.run.port.messages()[0].icon, MessageIcon::question);
    EXPECT_TRUE(menuStayed);
    EXPECT_EQ(menu.hands, 1);
}

TEST(MainMenuCommands, QuitAnsweredYesLeavesTheProgramCleanly) {
    MenuRun menu;
    MenuScript script(menu.run.g, menu.run.port, {MainMenuCommand::quit});
    menu.run.port.queueAnswer(MessageAnswer::yes);
    EXPECT_EQ(menu.start(), kNormalExit);
    EXPECT_EQ(menu.hands, 0);
    EXPECT_FALSE(menu.run.port.mainMenuOpen());
    EXPECT_TRUE(menu.run.port.menuButtonsFlew());
    // Closing the help and the sound may happen more than once on the way out, so at least one
    // call is asked for.
    EXPECT_GE(menu.run.port.helpClosed(), 1);
    EXPECT_GE(menu.run.port.soundDevicesClosed(), 1);
    ASSERT_FALSE(menu.run.port.taskBarCalls().empty());
    EXPECT_TRUE(menu.run.port.taskBarCalls().back());
    EXPECT_FALSE(menu.run.port.tableWindowVisible());
}

TEST(MainMenuCommands, TheMenusCloseBoxEndsTheProgramWithoutAsking) {
    MenuRun menu;
    menu.run.port.setOnPump([&] {
        // The close box is played by setting quitRequested directly. The Quit command asks first,
        // but this way there must be no message at all, and no hand is dealt.
        if (menu.run.port.mainMenuOpen()) menu.run.g.input.quitRequested = true;
    });
    EXPECT_EQ(menu.start(), kNormalExit);
    EXPECT_TRUE(menu.run.port.messages().empty());
    EXPECT_EQ(menu.hands, 0);
}

// From the table: the table hides, the menu offers to continue, and the same hand goes on.
TEST(MainMenuVisit, ContinueBringsTheSameTableBack) {
    GameState g = testing::makeGame(4, 11);
    HeadlessPort port;
    // The table window has to be visible beforehand, or finding it hidden during the visit would
    // prove nothing.
    port.showTableWindow(true);
    g.input.mainMenuRequested = kTrue;
    g.centreMessage = "Pick a card";
    bool hiddenWhileMenu = false;
    port.setOnPump([&] {
        if (!port.mainMenuOpen()) return;
        hiddenWhileMenu = !port.tableWindowVisible();
        g.input.menuCommand = MainMenuCommand::start;
    });
    // Both copies are taken after the set-up and before the visit. The state is later compared
    // field by field and not as a whole, because the visit has to change the input: the request
    // for the menu is cleared.
    const GameState before = g;
    const auto sprites = port.sprites();
    visitMainMenu(g, port);
    EXPECT_EQ(port.mainMenuCaption(), kContinueGameCaption);
    EXPECT_TRUE(hiddenWhileMenu);
    EXPECT_TRUE(port.tableWindowVisible());
    EXPECT_FALSE(port.mainMenuOpen());
    EXPECT_EQ(g.input.mainMenuRequested, kFalse);
    EXPECT_EQ(g.deck, before.deck);
    EXPECT_EQ(g.hands.handRank, before.hands.handRank);
    EXPECT_EQ(g.meldRecords, before.meldRecords);
    EXPECT_EQ(g.gameState, before.gameState);
    EXPECT_EQ(g.centreMessage, "Pick a card");
    // Hiding and showing the window must not move or redraw any card, so the full set of sprites
    // has to be equal to the copy.
    EXPECT_EQ(port.sprites(), sprites);
}

TEST(MainMenuVisit, AHandUnderReviewShowsItsReportAgain) {
    GameState g = testing::makeGame(4, 11);
    HeadlessPort port;
    // In the visit above the game state came back unchanged. A hand that stands at its closing
    // report is the exception: it gets a state that asks for the report to be shown again.
    g.gameState = GameStateCode::endOfHandBox;
    port.setOnPump([&] {
        if (port.mainMenuOpen()) g.input.menuCommand = MainMenuCommand::start;
    });
    visitMainMenu(g, port);
    EXPECT_EQ(g.gameState, GameStateCode::reshowEndOfHand);
}

}  // namespace
}  // namespace ridavez
