/*
 * Plays whole games through runProgram on a headless port and then checks the state, the records
 * and the observer's totals. PlayedGame wires the parts together: while the program waits, the
 * port pumps a callback that runs the test's own onPoll hook first and the pilot after it. The
 * hook is how a test reads the live state or raises a request in the middle of a game, since run()
 * returns when the game is over. Hooks and the application folder therefore have to be set between
 * building a PlayedGame and calling run().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/game_loop.h"
#include "human_pilot.h"
#include "model/headless_port.h"
#include "model/table_state.h"
#include "sim_observer.h"
#include "sim_summary.h"
#include "sound/sound_cue_file.h"
#include "test_sound_cues.h"

namespace ridavez::sim {
namespace {

namespace fs = std::filesystem;

// A whole game played headless, every seat automated, in a data folder of its own.
struct PlayedGame {
    GameState g;
    HeadlessPort port;
    SimOptions options;
    HumanPilot pilot;
    SimObserver observer;

    // Members are built in the order they are declared, so options, g and port exist before the
    // pilot and the observer that take them. The pump callback captures this, so a PlayedGame must
    // stay where it was built and not be copied or moved.
    PlayedGame(int hands, std::uint64_t seed, const std::string& folder,
               PilotKind kind = PilotKind::autopilot, bool randomOptions = false)
        : options(makeOptions(hands, seed, kind, randomOptions)),
          pilot(g, port, kind, seed),
          observer(options, pilot, port) {
        port.setOnPump([this] {
            if (onPoll) onPoll();
            pilot.onPump();
        });
        observer.hearPort(port, g);
        // The destructor deletes this folder, so two games alive at the same time need different
        // names.
        dataFolder = fs::temp_directory_path() / ("ridavez-loop-" + folder);
        fs::remove_all(dataFolder);
        // The variable belongs to the whole process, so building a second game redirects the first
        // as well. The tests with two games run the first before they build the second.
        setenv("APPDATA", dataFolder.c_str(), 1);
    }
    ~PlayedGame() { fs::remove_all(dataFolder); }

    static SimOptions makeOptions(int hands, std::uint64_t seed, PilotKind kind,
                                  bool randomOptions) {
        SimOptions options;
        options.hands = hands;
        options.seed = seed;
        options.human = kind;
        options.randomOptions = randomOptions;
        return options;
    }

    std::string summary() const { return summaryText(observer.totals(), pilot.handsGivenUp()); }

    void run() {
        StartUpOptions startUp;
        startUp.seed = options.seed;
        startUp.appFolder = appFolder;
        runProgram(g, port, startUp, &observer);
    }

    // Looked up at each pump and skipped while unset, so it can be assigned after construction.
    std::function<void()> onPoll;
    fs::path dataFolder;
    std::string appFolder;
};

TEST(GameLoop, SameSeedPlaysTheSameGame) {
    PlayedGame first(3, 42, "same-1");
    first.run();
    PlayedGame second(3, 42, "same-2");
    second.run();
    // The deal and the play record are compared along with the scores, because different play
    // could still end in equal scores.
    EXPECT_EQ(first.observer.totals().turns, second.observer.totals().turns);
    EXPECT_EQ(first.g.scoreTable, second.g.scoreTable);
    EXPECT_EQ(first.g.record.dealSnapshot, second.g.record.dealSnapshot);
    EXPECT_EQ(first.g.record.playRecord, second.g.record.playRecord);
    EXPECT_EQ(first.observer.totals().violations, 0);
}

TEST(GameLoop, SameSeedAndOptionsGiveTheSameSummaryWhateverTheHumanDoes) {
    // The monkey's random moves, its recoveries and random rules on every hand.
    PlayedGame first(6, 2026, "monkey-1", PilotKind::monkey, true);
    first.run();
    PlayedGame second(6, 2026, "monkey-2", PilotKind::monkey, true);
    second.run();
    EXPECT_EQ(first.summary(), second.summary());
    EXPECT_EQ(first.g.record.playRecord, second.g.record.playRecord);
    EXPECT_EQ(first.observer.totals().hands, 6);
    EXPECT_EQ(first.observer.totals().violations, 0) << first.observer.totals().firstViolation;
}

TEST(GameLoop, DealerMovesOnAfterEveryHand) {
    PlayedGame game(2, 7, "dealer");
    std::vector<int> dealers;
    // A dealer is noted when it differs from the last one noted, so a dealer who stayed on would
    // add no entry and the size check below would fail before dealers[1] is read. Polls before the
    // first hand are ignored.
    game.onPoll = [&] {
        if (!game.observer.handsBegun()) return;
        if (dealers.empty() || dealers.back() != game.g.dealer) dealers.push_back(game.g.dealer);
    };
    game.run();
    ASSERT_GE(dealers.size(), 2u);
    // Seats count from 1, so the step wraps through the modulus: with four players, dealer 2 gives
    // 3 and dealer 4 gives 4 % 4 + 1 = 1.
    EXPECT_EQ(dealers[1], dealers[0] % game.g.playerCount + 1);
}

TEST(GameLoop, AbortDuringAComputerTurnDealsAgainWithoutScoring) {
    PlayedGame game(1, 5, "abort");
    bool aborted = false;
    game.onPoll = [&] {
        // Seat 0 is no player, so it is ruled out before isHuman is asked about it.
        const bool computerTurn =
            game.g.currentPlayer != 0 && !isHuman(game.g, game.g.currentPlayer);
        // The flag keeps this to one request; without it the hand dealt afresh would be aborted as
        // well and the game could not finish. The counter makes sure that cards have been played
        // by then.
        if (!aborted && computerTurn && game.g.record.cardsPlayedCounter > 3) {
            aborted = true;
            game.g.input.dealAgainRequested = kTrue;
        }
    };
    game.run();
    EXPECT_TRUE(aborted);
    // One hand was scored after the abort; the aborted one left no score history.
    EXPECT_EQ(game.observer.totals().hands, 1);
    EXPECT_EQ(game.g.scoreTable(2, 0), 0);
    EXPECT_EQ(game.g.scoreTable(2, 1), 0);
}

TEST(GameLoop, ClosingTheWindowUnwindsFromAnyWait) {
    // A hundred hands keep the game from ending by itself before the request is made.
    PlayedGame game(100, 9, "quit");
    int polls = 0;
    game.onPoll = [&] {
        // The request is raised once, at poll 500, and counting goes on. The limit below thus
        // allows at most 99 further polls before the program has to be out.
        if (++polls == 500) game.g.input.quitRequested = true;
    };
    game.run();
    // Animations pump on their own; the loop leaves at its next polling step.
    EXPECT_LT(polls, 600);
    EXPECT_EQ(game.observer.totals().hands, 0);
    EXPECT_EQ(game.observer.totals().violations, 0);
    EXPECT_EQ(game.port.soundDevicesClosed(), 1);
}

// The sounds of a played hand come from the cue table in the application folder: the
// shuffle before the deal, the door when the table goes to the main menu (and the game
// goes on from the menu at once).
TEST(GameLoop, AHandsSoundsComeFromTheCueTableInTheApplicationFolder) {
    PlayedGame game(1, 11, "sounds");
    // Lies inside the data folder, so the destructor removes it too.
    const fs::path appFolder = game.dataFolder / "app";
    fs::create_directories(appFolder);
    // The stream is a temporary and closes at the end of this statement, so the table is fully on
    // disk before run() starts.
    std::ofstream(appFolder / kSoundCueFile) << formatSoundCues(testing::testSoundCues());
    game.appFolder = appFolder.string();
    game.onPoll = [&] {
        if (game.port.pumpCount() == 200) game.g.input.mainMenuRequested = kTrue;
        if (game.port.mainMenuOpen()) game.g.input.menuCommand = MainMenuCommand::start;
    };
    game.run();
    // The door belongs to the events that need a voice set, which play from sound set 2 upwards.
    // With a lower setting its count below would be 0.
    ASSERT_EQ(game.g.settings.soundSet, 2);
    const auto& sounds = game.port.sounds();
    // Counts calls that match in file, start and end, so other sounds played during the hand do
    // not disturb the result.
    const auto played = [&](Effect effect) {
        const EffectRange range = testing::testEffectRange(effect);
        return std::count(sounds.begin(), sounds.end(),
                          SoundCall{kEffectsFile, range.startMs, range.endMs});
    };
    EXPECT_EQ(played(Effect::handShuffle), 1);
    EXPECT_EQ(played(Effect::tableLeft), 1);
}

}  // namespace
}  // namespace ridavez::sim
