/*
 * Saves the hand in play, runs a second program on a game state and headless port of its own, and
 * compares the table it deals with the one recorded at the deal. The watcher copies that table and
 * asks the program to quit, so the run ends and the comparison can follow. An empty result means
 * that the tables agree, or that the scores do not fit a saved hand.
 */
#include "saved_hand_check.h"

#include "engine/game_loop.h"
#include "model/headless_port.h"
#include "model/play_record.h"
#include "persistence/save_hand.h"

namespace ridavez::sim {

namespace {

// Reads the first table the fresh program deals, then ends it.
class FirstTableWatcher : public GameObserver {
  public:
    void turnStarted(GameState& g) override {
        // A further call keeps the first table, as cards may have moved by then.
        if (!table) table.emplace(g);
        g.input.quitRequested = true;
    }
    std::optional<DealtTable> table;
};

// Called once the tables are known to differ, so when the first four comparisons find nothing, the
// hands are all that is left.
std::string describeDifference(const DealtTable& dealt, const DealtTable& reloaded) {
    if (dealt.dealer != reloaded.dealer) return "the dealer differs";
    if (dealt.playerCount != reloaded.playerCount) return "the player count differs";
    if (!(dealt.deck == reloaded.deck)) return "the deck differs";
    if (!(dealt.scores == reloaded.scores)) return "the scores differ";
    return "the hands differ";
}

}  // namespace

DealtTable::DealtTable(const GameState& g)
    : dealer(g.dealer),
      playerCount(g.playerCount),
      deck(g.deck),
      handRank(g.hands.handRank),
      handSuit(g.hands.handSuit),
      handCopy(g.hands.handCopy),
      scores(g.scoreTable) {}

std::string checkSavedHandReloads(GameState& g, Port& port, const DealtTable& dealt,
                                  const StartUpOptions& program) {
    // A score beyond what a saved hand's two bytes hold is refused by the save, not lost.
    if (!scoresFitSnapshot(g)) return {};
    if (!saveHand(g, port, SaveHandMode::temporary)) return "the temporary file was not written";
    GameState fresh;
    HeadlessPort freshPort;
    FirstTableWatcher watcher;
    StartUpOptions startUp = program;
    startUp.replayMarker = true;
    startUp.seed = 1;
    if (runProgram(fresh, freshPort, startUp, &watcher) != kNormalExit)
        return "the fresh program failed";
    if (!watcher.table) return "the fresh program dealt no table";
    if (*watcher.table == dealt) return {};
    for (const ShownMessage& message : freshPort.messages()) {
        if (message.title == kSaveLoadFailedTitle) return "the saved hand was refused";
    }
    return "the reloaded hand differs from the deal: " + describeDifference(dealt, *watcher.table);
}

}  // namespace ridavez::sim
