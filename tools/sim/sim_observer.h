#pragma once

// Watches a simulated game: checks the table after every move and every turn, counts
// hands, turns and games, and asks the game to end after the hands wanted.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "computer_turn_checks.h"
#include "engine/game_loop.h"
#include "going_out_plan_check.h"
#include "mistake_counts.h"
#include "model/headless_port.h"
#include "model/random.h"
#include "pile_take_checks.h"
#include "rule_watch.h"
#include "saved_hand_check.h"
#include "sim_options.h"

namespace ridavez::sim {

class HumanPilot;

struct SimTotals {
    int hands = 0;
    int games = 0;
    long long turns = 0;
    long long points[2] = {0, 0};
    int gamesWon[2] = {0, 0};
    // Hands saved at a random turn and dealt again in a fresh program (--save-load-check).
    int savedHandsReloaded = 0;
    // A tournament's fingerprint of every deal (the hands and the deck before the first
    // turn), the same for two runs that differ only in who plays.
    std::uint64_t dealPrint = 0;
    bool tournament = false;
    // Wall-clock seconds of each of the Expert's decisions.
    std::vector<double> expertSeconds;
    int violations = 0;
    std::string firstViolation;
    // Violations by their first line with the numbers left out, for --keep-going.
    std::map<std::string, int> violationKinds;
    // Wall-clock seconds of each computer turn, for the timing report.
    std::vector<double> turnSeconds;
    // --mistakes: the partnerships' mistakes, counted.
    std::optional<MistakeTotals> mistakes;
};

class SimObserver : public GameObserver {
  public:
    SimObserver(const SimOptions& options, HumanPilot& pilot, Port& port);

    void beforeHand(GameState& g) override;
    void turnStarted(GameState& g) override;
    void turnEnded(GameState& g) override;
    void afterMove(GameState& g) override;
    void goingOutPlanned(GameState& g, const std::string& plan, int discardSlot) override;
    void expertHeldBack(GameState& g) override;
    void expertPlayedOn(GameState& g) override;
    void handScored(GameState& g, int scoreTeam0, int scoreTeam1) override;
    // Saves the tally of games won, but not the run's rule settings, into the set-up file.
    void gameWon(GameState& g, int team) override;
    bool computerPlaysHumanSeat(const GameState& g) const override;

    // Listens to the port: what the table shows, and the pilot's answer to every box, from
    // which the rule watch learns of leave given and refused. `shown` hears every box and
    // message too, `asked` every box the pilot answers.
    void hearPort(HeadlessPort& port, GameState& g,
                  std::function<void(const ShownMessage&)> shown = {},
                  std::function<void(const ShownMessage&)> asked = {});

    // Any fault found outside the checks: an exception escaping the game, or a hand the
    // human's pilot gave up because it could not finish its turn.
    void violation(GameState& g, const std::string& what);

    const SimTotals& totals() const { return totals_; }
    const GoingOutPlanCheck& goingOutPlans() const { return goingOutPlans_; }
    // The first hand has begun: start-up is over.
    bool handsBegun() const { return handsBegun_; }

  private:
    void applyRandomOptions(GameState& g);
    void applyStyleOfSeatOnTurn(GameState& g);
    void report(GameState& g, const std::string& problem);
    void checkSavedHand(GameState& g);

    const SimOptions& options_;
    HumanPilot& pilot_;
    Port& port_;
    Random optionRandom_;
    Random checkRandom_;
    // The table of this hand's first turn, and the turn at which the hand is saved.
    std::optional<DealtTable> dealt_;
    int turnOfHand_ = 0;
    int saveTurn_ = 0;
    SimTotals totals_;
    RuleWatch rules_;
    int turnsThisHand_ = 0;
    bool handsBegun_ = false;
    // The settings as the set-up file holds them, before this run's overrides.
    Settings fileSettings_;
    int scoresBefore_[2] = {0, 0};
    std::chrono::steady_clock::time_point turnStarted_;
    ComputerTurnChecks computerChecks_;
    PileTakeChecks pileTakeChecks_;
    GoingOutPlanCheck goingOutPlans_;
    MistakeCounts mistakes_;
};

}  // namespace ridavez::sim
