#pragma once

// A game played headless by the simulator's seats, stopped at the human's turns so that a
// test can look at (and review) a real table in the middle of a real hand.

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "engine/game_loop.h"
#include "human_pilot.h"
#include "model/headless_port.h"
#include "model/table_state.h"
#include "sim_observer.h"

namespace ridavez::testing {

class PlayedHands {
  public:
    // atHumanTurn runs once at the start of every human turn, before the human draws;
    // it gives false to end the game there.
    using TurnHook = std::function<bool(GameState&, HeadlessPort&)>;

    PlayedHands(std::uint64_t seed, const std::string& folder, int players = 4,
                const std::map<std::string, int>& rules = {})
        : options_(makeOptions(seed, players, rules)),
          pilot_(g, port, sim::PilotKind::autopilot, seed),
          observer_(options_, pilot_, port) {
        port.setOnPump([this] { onPump(); });
        port.setDefaultAnswer(
            [this](const ShownMessage& box) { return pilot_.answer(box.title, box.buttons); });
        dataFolder_ = std::filesystem::temp_directory_path() / ("ridavez-review-" + folder);
        std::filesystem::remove_all(dataFolder_);
        setenv("APPDATA", dataFolder_.c_str(), 1);
    }
    ~PlayedHands() { std::filesystem::remove_all(dataFolder_); }

    void play(TurnHook atHumanTurn) {
        atHumanTurn_ = std::move(atHumanTurn);
        StartUpOptions startUp;
        startUp.seed = options_.seed;
        runProgram(g, port, startUp, &observer_);
    }

    // Runs at every pump while a review made by the hook is going on (panel presses).
    std::function<void()> duringReview;

    GameState g;
    HeadlessPort port;

  private:
    static sim::SimOptions makeOptions(std::uint64_t seed, int players,
                                       const std::map<std::string, int>& rules) {
        sim::SimOptions options;
        options.overrides = rules;
        options.hands = 1000;
        options.seed = seed;
        options.overrides["--players"] = players;
        return options;
    }

    void onPump() {
        if (g.replay.running || inHook_) {
            if (duringReview) duringReview();
            return;
        }
        const bool newTurn =
            g.turn.humanTurnPhase == kHumanDrawPhase && g.input.pickedCard == 0 && !seenThisTurn_;
        if (g.turn.humanTurnPhase != kHumanDrawPhase) seenThisTurn_ = false;
        if (newTurn && observer_.handsBegun()) {
            seenThisTurn_ = true;
            inHook_ = true;
            const bool goOn = atHumanTurn_(g, port);
            inHook_ = false;
            if (!goOn) {
                g.input.quitRequested = true;
                return;
            }
        }
        pilot_.onPump();
    }

    sim::SimOptions options_;
    sim::HumanPilot pilot_;
    sim::SimObserver observer_;
    TurnHook atHumanTurn_;
    bool seenThisTurn_ = false;
    bool inHook_ = false;
    std::filesystem::path dataFolder_;
};

}  // namespace ridavez::testing
