#pragma once

// The game loop run headless in a data folder of its own, watched turn by turn: a test
// says what to do when a turn starts (save, ask for a load, quit) and reads the table as
// dealt. No seat needs a pilot as long as the test quits before the human must move.

#include <cstdlib>
#include <functional>
#include <string>

#include "engine/game_loop.h"
#include "model/grid.h"
#include "model/headless_port.h"
#include "model/table_state.h"
#include "persistence/file_names.h"
#include "persistence/settings_file.h"
#include "temp_folder.h"

namespace ridavez::testing {

// What a deal leaves on the table before the first turn's moves.
struct DealtTable {
    int dealer = 0;
    int playerCount = 0;
    Deck deck;
    Grid<int> handRank;
    Grid<int> handSuit;
    Grid<int> handCopy;
    Grid<int> scores;

    explicit DealtTable(const GameState& g)
        : dealer(g.dealer),
          playerCount(g.playerCount),
          deck(g.deck),
          handRank(g.hands.handRank),
          handSuit(g.hands.handSuit),
          handCopy(g.hands.handCopy),
          scores(g.scoreTable) {}
    bool operator==(const DealtTable&) const = default;
};

class TurnWatcher : public GameObserver {
  public:
    // Called with the hand's number (from 1) and the turn's number within it (from 1).
    std::function<void(GameState&, int hand, int turn)> onTurn;
    std::function<void(GameState&)> beforeEachHand;

    void beforeHand(GameState& g) override {
        ++hand_;
        turn_ = 0;
        if (beforeEachHand) beforeEachHand(g);
    }
    void turnStarted(GameState& g) override {
        if (onTurn) onTurn(g, hand_, ++turn_);
    }

  private:
    int hand_ = 0;
    int turn_ = 0;
};

class LoopRun {
  public:
    explicit LoopRun(const std::filesystem::path& dataRoot) : appFolder_(dataRoot / "app") {
        ::setenv("APPDATA", dataRoot.c_str(), 1);
        // Without a set-up file to seed it from, the data folder would fall back to the
        // application folder, which is the test's working folder.
        std::filesystem::create_directories(appFolder_);
        Settings defaults;
        applyDefaultSettings(defaults);
        HeadlessPort quiet;
        saveFile(defaults, appFolder_ / kSetupFileName, false, quiet);
    }

    StartUpOptions options(bool replayMarker = false, std::uint64_t seed = 5) const {
        StartUpOptions startUp;
        startUp.appFolder = appFolder_.string();
        startUp.seed = seed;
        startUp.replayMarker = replayMarker;
        return startUp;
    }
    int run(bool replayMarker = false, std::uint64_t seed = 5) {
        return run(options(replayMarker, seed));
    }
    int run(const StartUpOptions& startUp) { return runProgram(g, port, startUp, &watcher); }

    bool shown(const std::string& title) const {
        for (const ShownMessage& message : port.messages()) {
            if (message.title == title) return true;
        }
        return false;
    }

    GameState g;
    HeadlessPort port;
    TurnWatcher watcher;

  private:
    std::filesystem::path appFolder_;
};

}  // namespace ridavez::testing
