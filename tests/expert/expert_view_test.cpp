// The Expert decides from what the seat may know: two tables that differ only in cards the
// seat cannot see give the same decisions, and thinking draws nothing from the game's own
// generator.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "engine/ask_expert.h"
#include "engine/game_loop.h"
#include "expert/expert_player.h"
#include "expert/lean_from_game.h"
#include "human_pilot.h"
#include "model/hands.h"
#include "model/headless_port.h"
#include "model/table_state.h"
#include "sim_observer.h"

namespace ridavez::expert {
namespace {

namespace fs = std::filesystem;

// Plays a tournament game and keeps a copy of the table at the start of the given turn.
class TableTaker : public sim::SimObserver {
  public:
    TableTaker(const sim::SimOptions& options, sim::HumanPilot& pilot, Port& port, int turn,
               bool humanSeat)
        : SimObserver(options, pilot, port), turn_(turn), humanSeat_(humanSeat) {}
    void turnStarted(GameState& g) override {
        SimObserver::turnStarted(g);
        if (++turns_ >= turn_ && !taken && (!humanSeat_ || isHuman(g, g.currentPlayer))) {
            taken = g;
            g.input.quitRequested = true;
        }
    }
    std::optional<GameState> taken;

  private:
    int turn_;
    bool humanSeat_;
    int turns_ = 0;
};

GameState tableAtTurn(std::uint64_t seed, int turn, int players, bool humanSeat = false) {
    sim::SimOptions options;
    options.seed = seed;
    options.hands = 5;
    options.tournament = true;
    options.overrides["--players"] = players;
    GameState g;
    HeadlessPort port;
    sim::HumanPilot pilot(g, port, sim::PilotKind::computer, seed);
    TableTaker taker(options, pilot, port, turn, humanSeat);
    port.setOnPump([&] { pilot.onPump(); });
    taker.hearPort(port, g);
    const fs::path folder = fs::temp_directory_path() / ("ridavez-view-" + std::to_string(seed));
    fs::remove_all(folder);
    StartUpOptions startUp;
    startUp.seed = seed;
    startUp.userDataRoot = folder.string();
    runProgram(g, port, startUp, &taker);
    fs::remove_all(folder);
    EXPECT_TRUE(taker.taken.has_value());
    return taker.taken ? *taker.taken : g;
}

bool knownToAll(const GameState& g, int seat, CardCode code) {
    for (int cell = 1; cell <= g.hands.knownCards.rows(); ++cell) {
        if (g.hands.knownCards(cell, seat) == rankOf(code) * 10 + suitOf(code)) return true;
    }
    return false;
}

// Swaps every card the next seat holds unseen with a stockpile card of another kind.
GameState withHiddenCardsMoved(const GameState& g, int seat) {
    GameState other = g;
    const int next = nextSeat(seat, g.playerCount);
    int position = 1;
    for (int slot = 1; slot <= g.hands.handCapacity; ++slot) {
        if (!slotHoldsCard(g, next, slot)) continue;
        const CardCode held = handCode(g, next, slot);
        if (knownToAll(g, next, held) || isRedThree(held)) continue;
        while (position <= other.deck.stockCount &&
               (kindOf(other.deck.deckArray[static_cast<size_t>(position)]) == kindOf(held) ||
                isRedThree(other.deck.deckArray[static_cast<size_t>(position)])))
            ++position;
        if (position > other.deck.stockCount) break;
        setHandCard(other, next, slot, other.deck.deckArray[static_cast<size_t>(position)]);
        other.deck.deckArray[static_cast<size_t>(position)] = held;
        ++position;
    }
    return other;
}

TEST(ExpertView, CardsTheSeatCannotSeeDoNotChangeItsDecisions) {
    int compared = 0;
    for (const int players : {2, 4}) {
        for (const int turn : {6, 15, 24}) {
            GameState g = tableAtTurn(static_cast<std::uint64_t>(31 + turn), turn, players);
            const int seat = g.currentPlayer;
            GameState moved = withHiddenCardsMoved(g, seat);
            ASSERT_NE(g.hands.handRank, moved.hands.handRank);
            const SeatView a = seatViewOf(g, seat);
            const SeatView b = seatViewOf(moved, seat);
            EXPECT_EQ(a.hidden, b.hidden);
            EXPECT_EQ(a.hiddenInHand, b.hiddenInHand);
            g.expert.budgetMs = moved.expert.budgetMs = 5;
            EXPECT_EQ(expertTakesPile(g, seat), expertTakesPile(moved, seat));
            int first = 0;
            for (int slot = 1; slot <= g.hands.handCapacity && first == 0; ++slot)
                if (slotHoldsCard(g, seat, slot)) first = slot;
            EXPECT_EQ(expertDiscardSlot(g, seat, first), expertDiscardSlot(moved, seat, first));
            ++compared;
        }
    }
    EXPECT_EQ(compared, 6);
}

TEST(ExpertView, ThinkingLeavesTheGamesGeneratorAlone) {
    GameState g = tableAtTurn(5, 9, 4);
    const Random before = g.random;
    g.expert.budgetMs = 5;
    expertTakesPile(g, g.currentPlayer);
    int first = 0;
    for (int slot = 1; slot <= g.hands.handCapacity && first == 0; ++slot)
        if (slotHoldsCard(g, g.currentPlayer, slot)) first = slot;
    expertDiscardSlot(g, g.currentPlayer, first);
    EXPECT_EQ(g.random, before);
    EXPECT_GE(g.expert.decisionSeconds.size(), 1U);
}

// "Ask the Expert" on the human's move: advice in a box, before the draw and after it, and
// the table exactly as it was; outside the human's move, a word that it must wait.
TEST(AskTheExpert, AdvisesTheHumansMoveAndChangesNothing) {
    GameState g = tableAtTurn(12, 10, 4, true);
    ASSERT_TRUE(isHuman(g, g.currentPlayer));
    g.expert.budgetMs = 5;
    for (const int phase : {kHumanDrawPhase, kHumanMeldPhase}) {
        g.turn.humanTurnPhase = phase;
        const GameState before = g;
        HeadlessPort port;
        askTheExpert(g, port);
        ASSERT_EQ(port.messages().size(), 1U);
        EXPECT_EQ(port.messages()[0].title, kAskExpertTitle);
        EXPECT_EQ(port.messages()[0].text.rfind("The Expert says:", 0), 0U)
            << port.messages()[0].text;
        const std::string advice = port.messages()[0].text;
        if (phase == kHumanDrawPhase) {
            EXPECT_TRUE(advice.find("Stockpile") != std::string::npos ||
                        advice.find("Discard Pile") != std::string::npos);
        } else {
            EXPECT_NE(advice.find("Discard "), std::string::npos);
        }
        EXPECT_EQ(g.hands, before.hands);
        EXPECT_EQ(g.deck, before.deck);
        EXPECT_EQ(g.meldRecords, before.meldRecords);
        EXPECT_EQ(g.turn, before.turn);
        EXPECT_EQ(g.teams, before.teams);
        EXPECT_EQ(g.random, before.random);
        EXPECT_EQ(g.expert.decisions, before.expert.decisions);
    }
    g.turn.humanTurnPhase = kHumanNotWaiting;
    HeadlessPort port;
    askTheExpert(g, port);
    ASSERT_EQ(port.messages().size(), 1U);
    EXPECT_EQ(port.messages()[0].text, kAskExpertNotNowText);
}

}  // namespace
}  // namespace ridavez::expert
