/*
 * Runs replays in the middle of simulated games and checks that they leave no trace. PlayedHands
 * plays to a human turn and calls the test's hook there; the hook takes a picture of the table,
 * runs the replay and compares. A StepLog, passed to the replay as its watcher, records the order
 * and times of the moves, while duringReview presses the panel's buttons at chosen moments. Times
 * are ticks of the headless port, so a stop of a minute is counted on the port's clock.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/meld_record.h"
#include "model/play_record.h"
#include "model/table_state.h"
#include "played_hand.h"
#include "review/replay_controls.h"
#include "review/replay_hand.h"
#include "review/review_actions.h"
#include "table/review_menu.h"
#include "table/sort_commands.h"
#include "table/sprites.h"
#include "table/status_labels.h"
#include "table_fixture.h"
#include "table_picture.h"

namespace ridavez {
namespace {

using testing::pictureOf;
using testing::PlayedHands;
using testing::TablePicture;

// What a replay may not change: everything of the game but the replay figures and the
// table window's own geometry.
struct GameFacts {
    Deck deck;
    Hands hands;
    std::vector<std::string> meldRecords;
    int meldCount = 0;
    TeamTables teams;
    Grid<int> scoreTable;
    PlayRecord record;
    TurnState turn;
    HumanInput input;
    Settings settings;
    GameStateCode gameState = GameStateCode::play;
    std::string centreMessage;

    // Copies each field from the game. A new field needs an entry here too: without one it would
    // hold no value of the game, and the comparison could miss a change.
    explicit GameFacts(const GameState& g)
        : deck(g.deck),
          hands(g.hands),
          meldRecords(g.meldRecords),
          meldCount(g.meldCount),
          teams(g.teams),
          scoreTable(g.scoreTable),
          record(g.record),
          turn(g.turn),
          input(g.input),
          settings(g.settings),
          gameState(g.gameState),
          centreMessage(g.centreMessage) {}
    bool operator==(const GameFacts&) const = default;
};

// The steps a replay makes, as "F3" and "B3", with the tick each began and ended at.
struct StepLog {
    // The watcher is called twice per step, before and after the move. While a move is under way,
    // began is one longer than ended; during a pause they are equal, which the button tests rely
    // on.
    std::vector<std::string> steps;
    std::vector<std::int64_t> began;
    std::vector<std::int64_t> ended;
    std::vector<int> entries;

    // The watcher keeps references to this log and to the port, so both must outlive the replay it
    // is given to.
    ReplayWatch watch(HeadlessPort& port) {
        return [this, &port](const ReplayStep& step, bool made) {
            if (made) {
                ended.push_back(port.tickCount());
                return;
            }
            steps.push_back((step.forward ? "F" : "B") + std::to_string(step.entry));
            entries.push_back(step.entry);
            began.push_back(port.tickCount());
        };
    }
    // Seconds between the end of step n and the start of the next one.
    double pauseAfter(size_t n) const {
        // Ticks are milliseconds. For the last step there is no next start, and at() throws.
        return static_cast<double>(began.at(n + 1) - ended.at(n)) / 1000.0;
    }
};

// Where meld columns crowd together, play stacks them in the order the cards arrived;
// the rebuilt table stacks every column in record order (checked on its own below).
testing::StackingExempt meldBand(const GameState& g) {
    // The area is copied into the predicate, which therefore does not depend on the game later.
    // The band starts a quarter of the area's height above its top, and both sprites must lie in
    // it for their stacking to be excused.
    const Rect area = g.layout.meldArea[0];
    return [area](const testing::ShownSprite& a, const testing::ShownSprite& b) {
        const auto inBand = [&area](const testing::ShownSprite& s) {
            return s.top >= area.top - area.height / 4 && s.top <= area.bottom();
        };
        return inBand(a) && inBand(b);
    };
}

// Every meld's cards lie in record order, each above the one before it.
std::string meldsOutOfOrder(const GameState& g, HeadlessPort& port) {
    // Stays empty when the order is right. A meld is named once for every card lying lower than
    // the one before it; equal heights pass.
    std::string out;
    for (int meld = 1; meld <= g.meldCount; ++meld) {
        int below = -1000000000;
        for (const MeldEntry& entry : meldEntries(g.meldRecords[meld])) {
            const int z = port.sprite(cardSpriteIndex(g, entry.ownCode())).z;
            if (z < below) out += "meld " + std::to_string(meld) + " ";
            below = z;
        }
    }
    return out;
}

// The destination also carries an index in multiples of kPlaceIndexFactor; the remainder is the
// place alone.
bool discardEntry(const GameState& g, int entry) {
    return g.record.playRecord(kRowDestination, entry) % kPlaceIndexFactor == kPlaceDiscardPile;
}

// Reviews at the start of human turns over several hands: after a full review and after
// the last six cards, the table looks exactly as before and nothing of the game changed.
TEST(Replay, TableLooksTheSameAfterEveryReview) {
    handInReviewActions();
    PlayedHands played(5, "same-table");
    int reviews = 0;
    int withMelds = 0;
    int withRedThrees = 0;
    int withFrozenPile = 0;
    int hands = 0;
    int lastSnapshotHand = -1;
    played.play([&](GameState& g, HeadlessPort& port) {
        // Without a snapshot of the deal this turn is passed over; true lets the game go on.
        if (g.record.dealSnapshot.empty()) return true;
        if (g.turn.turnRound == 1) ++hands;
        if (hands > 4) return false;
        // Even rounds are skipped once the hand has had a review, so a hand whose first usable
        // turn falls in an even round still gets one.
        if (g.turn.turnRound % 2 == 0 && lastSnapshotHand == hands) return true;
        lastSnapshotHand = hands;
        setReplaySpeed(g.replay, kFastestReplaySpeed);
        for (ReviewCommand review :
             {ReviewCommand::reviewCardsPlayed, ReviewCommand::reviewLastSix}) {
            // Picture and facts are taken anew for each of the two reviews, so a difference left
            // by the first is not blamed on the second.
            const TablePicture before = pictureOf(port);
            const GameFacts facts(g);
            const size_t messages = port.messages().size();
            runReviewCommand(g, port, review);
            EXPECT_EQ(testing::differences(before, pictureOf(port), meldBand(g)), "")
                << "hand " << hands << ", round " << g.turn.turnRound << ", entries "
                << g.record.cardsPlayedCounter
                << (review == ReviewCommand::reviewLastSix ? ", last six" : ", full review");
            EXPECT_TRUE(GameFacts(g) == facts);
            EXPECT_EQ(meldsOutOfOrder(g, port), "");
            // A review of a hand with cards played must not open a message box.
            EXPECT_EQ(port.messages().size(), messages);
            EXPECT_FALSE(port.replayPanelVisible());
            ++reviews;
        }
        // These three add 0 or 1 per reviewed turn, so they count turns, whereas reviews goes up
        // by two.
        withMelds += g.meldCount > 0;
        withRedThrees += g.teams.redThreeCount[0] + g.teams.redThreeCount[1] > 0;
        withFrozenPile += !frozenNoticeText(g).empty();
        return true;
    });
    // Guards against a pass on too little: at least six turns must have been reviewed, some with
    // melds, red threes or a frozen pile on the table.
    EXPECT_GE(reviews, 12);
    EXPECT_GT(withMelds, 0);
    EXPECT_GT(withRedThrees, 0);
    EXPECT_GT(withFrozenPile, 0);
}

// Plays until the human's turn sees at least this many entries, then runs the test there.
void atTurnWithEntries(PlayedHands& played, int entries,
                       const std::function<void(GameState&, HeadlessPort&)>& test) {
    // Without this flag a game that never reached enough entries would pass with the test unrun. A
    // failed ASSERT inside the test only leaves that function, so the flag is still set and the
    // failure is reported by itself.
    bool done = false;
    played.play([&](GameState& g, HeadlessPort& port) {
        if (g.record.cardsPlayedCounter < entries) return true;
        test(g, port);
        done = true;
        return false;
    });
    EXPECT_TRUE(done);
}

TEST(Replay, SpeedBarSetsThePauses) {
    struct Case {
        int speed;
        double pause;
        double discardPause;
    };
    // At speed 100 a discard waits no longer than another move; at -20 it waits 12.1 s against
    // 0.805 s.
    for (const Case& c : std::vector<Case>{{100, 0.205, 0.205}, {-20, 0.805, 12.1}}) {
        PlayedHands played(7, "speed-" + std::to_string(c.speed));
        atTurnWithEntries(played, 8, [&](GameState& g, HeadlessPort& port) {
            setReplaySpeed(g.replay, c.speed);
            StepLog log;
            replayHand(g, port, false, log.watch(port));
            ASSERT_EQ(log.steps.size(), static_cast<size_t>(g.record.cardsPlayedCounter));
            // The last step is left out, as no step follows to end its pause.
            for (size_t n = 0; n + 1 < log.steps.size(); ++n) {
                const double expected = discardEntry(g, log.entries[n]) ? c.discardPause : c.pause;
                // A pause is over only when the replay next looks at the clock, so the measured
                // time may run slightly past the expected one.
                EXPECT_NEAR(log.pauseAfter(n), expected, 0.011) << log.steps[n];
            }
        });
    }
}

TEST(Replay, StopHoldsUntilForwardOrReverse) {
    PlayedHands played(7, "stop");
    atTurnWithEntries(played, 8, [&](GameState& g, HeadlessPort& port) {
        setReplaySpeed(g.replay, kFastestReplaySpeed);
        StepLog log;
        std::int64_t stoppedAt = 0;
        // The sizes of the log tell which pause the replay is in. After the second move it is
        // stopped for 60000 ticks and released by forward; 20 ticks after the fourth it is stopped
        // again, and 30000 ticks later reverse releases it.
        played.duringReview = [&] {
            const std::int64_t now = port.tickCount();
            if (log.ended.size() == 2 && stoppedAt == 0) {
                pressReplayStop(g.replay);
                stoppedAt = now;
            } else if (log.ended.size() == 2 && now - stoppedAt == 60000) {
                EXPECT_EQ(log.began.size(), 2u) << "a stopped replay went on";
                pressReplayForward(g.replay);
            } else if (log.ended.size() == 4 && replayStopped(g.replay) == false &&
                       log.began.size() == 4 && now - log.ended[3] == 20) {
                // Equal sizes of 4 mean that the fifth move has not begun, so the stop falls
                // inside the pause.
                pressReplayStop(g.replay);
                stoppedAt = now;
            } else if (log.ended.size() == 4 && now - stoppedAt == 30000) {
                EXPECT_EQ(log.began.size(), 4u);
                pressReplayReverse(g.replay);
            }
        };
        replayHand(g, port, false, log.watch(port));
        // The function refers to the log, which ends with this lambda, so it is taken away before
        // any ASSERT can return early.
        played.duringReview = nullptr;
        ASSERT_GE(log.steps.size(), 7u);
        EXPECT_GE(log.pauseAfter(1), 60.0);
        // The 0.3 s on top of the stop has room for the 0.205 s pause of the fastest speed.
        EXPECT_LT(log.pauseAfter(1), 60.3);
        EXPECT_GE(log.pauseAfter(3), 30.0);
        EXPECT_LT(log.pauseAfter(3), 31.1);  // a rewind pauses a second
        // One reverse undoes two moves, 4 and 3, and play resumes with 3.
        EXPECT_EQ(std::vector<std::string>(log.steps.begin(), log.steps.begin() + 7),
                  (std::vector<std::string>{"F1", "F2", "F3", "F4", "B4", "B3", "F3"}));
    });
}

TEST(Replay, ReversePressedThreeTimesUndoesFourMovesAndReplaysOne) {
    PlayedHands played(7, "reverse");
    atTurnWithEntries(played, 8, [&](GameState& g, HeadlessPort& port) {
        setReplaySpeed(g.replay, kFastestReplaySpeed);
        StepLog log;
        played.duringReview = [&] {
            // The presses come 20 ticks into the pause after the sixth move. Requiring a count of
            // 0 keeps a further pump at the same tick from pressing three more times.
            if (log.ended.size() == 6 && log.began.size() == 6 && g.replay.replayBackSteps == 0 &&
                port.tickCount() - log.ended[5] == 20) {
                for (int press = 0; press < 3; ++press)
                    pressReplayReverse(g.replay);
                EXPECT_EQ(g.replay.replayBackSteps, -3);
            }
        };
        const TablePicture before = pictureOf(port);
        replayHand(g, port, false, log.watch(port));
        played.duringReview = nullptr;
        ASSERT_GE(log.steps.size(), 12u);
        // The slice starts at the sixth step, F6. Three presses undo four moves, 6 down to 3, and
        // play goes on from 3.
        EXPECT_EQ(std::vector<std::string>(log.steps.begin() + 5, log.steps.begin() + 12),
                  (std::vector<std::string>{"F6", "B6", "B5", "B4", "B3", "F3", "F4"}));
        // The detour backwards must not show in the final table either.
        EXPECT_EQ(testing::differences(before, pictureOf(port), meldBand(g)), "");
    });
}

TEST(Replay, LastSixWithFourEntriesEndsAfterTheFirst) {
    // With two players drawing two cards, the human's first turn often finds four entries:
    // the upcard, the computer's two draws and its discard.
    bool reviewed = false;
    // Tries seeds until one game gives the wanted turn, and at most 20, so the search ends even if
    // none does.
    for (std::uint64_t seed = 1; seed <= 20 && !reviewed; ++seed) {
        PlayedHands played(seed, "four-entries-" + std::to_string(seed), 2, {{"--draw-two", 1}});
        played.play([&](GameState& g, HeadlessPort& port) {
            // The hook gives false on both paths, so a game is judged by its first human turn
            // alone.
            if (g.record.cardsPlayedCounter != 4) return false;
            setReplaySpeed(g.replay, kFastestReplaySpeed);
            StepLog log;
            const TablePicture before = pictureOf(port);
            replayHand(g, port, true, log.watch(port));
            // Every move is undone and none played again, yet the table must end as it was: its
            // return cannot come from forward steps.
            EXPECT_EQ(log.steps, (std::vector<std::string>{"B4", "B3", "B2", "B1"}));
            EXPECT_EQ(testing::differences(before, pictureOf(port), meldBand(g)), "");
            reviewed = true;
            return false;
        });
    }
    EXPECT_TRUE(reviewed) << "no human turn began with four entries";
}

TEST(Replay, HandSortedBySuitIsSortedBySuitAgain) {
    PlayedHands played(9, "by-suit");
    atTurnWithEntries(played, 6, [&](GameState& g, HeadlessPort& port) {
        // Sorted before the picture is taken, so the comparison expects the hand by suit. The
        // display order is copied as well, since the setting alone would not show that the cards
        // lie in their old places.
        runSortCommand(g, port, SortCommand::bySuit);
        const int order = g.settings.handOrder;
        const Grid<int> display = g.layout.handDisplayOrder;
        const TablePicture before = pictureOf(port);
        setReplaySpeed(g.replay, kFastestReplaySpeed);
        replayHand(g, port, false);
        EXPECT_EQ(g.settings.handOrder, order);
        EXPECT_EQ(g.layout.handDisplayOrder, display);
        EXPECT_EQ(testing::differences(before, pictureOf(port), meldBand(g)), "");
    });
}

// Uses a table laid out by hand instead of a played game. With no cards played the replay shows
// one scrolled message and never leaves the panel open. The pictures are compared without the meld
// exemption, so the stacking must match everywhere.
TEST(Replay, NothingPlayedYetLeavesTheTableAlone) {
    GameState g = testing::makeGame(4, 11);
    HeadlessPort port;
    testing::layOutTable(g, port);
    g.gameState = GameStateCode::dealing;
    const TablePicture before = pictureOf(port);
    replayHand(g, port, false);
    ASSERT_EQ(port.messages().size(), 1u);
    EXPECT_TRUE(port.messages()[0].scrolled);
    EXPECT_EQ(port.messages()[0].text, "No cards have\r\n been played in\r\n    this hand yet !!!");
    EXPECT_EQ(testing::differences(before, pictureOf(port)), "");
    EXPECT_FALSE(port.replayPanelVisible());
}

}  // namespace
}  // namespace ridavez
