/*
 * Plays hands through whole runs of the program loop, keeps one as a named file, a replay record
 * or the temporary file, and checks that loading it deals the same table again. The watcher's
 * callbacks do the work inside a run: beforeEachHand sets the options in force, and onTurn copies
 * the table into a DealtTable, asks for saves and loads, and mostly ends the run through
 * quitRequested. firstDeal makes a record in one run and replayInFreshRun feeds it, whole or
 * damaged, to a second run under the same root folder. The tests then compare the two tables, the
 * settings and the messages shown.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/hand_loading.h"
#include "loop_run.h"
#include "persistence/file_names.h"
#include "persistence/hand_record.h"
#include "persistence/save_hand.h"
#include "persistence/saved_hand_files.h"
#include "temp_folder.h"

namespace ridavez {
namespace {

using testing::DealtTable;
using testing::LoopRun;
using testing::TempFolder;

constexpr char kSavedName[] = "round trip";

// The record and the table of the first deal of a game with these options.
struct FirstDeal {
    // Both members are filled on the first turn. If the run never gets that far the table stays
    // empty, so a test has to check it before dereferencing it.
    std::string record;
    std::optional<DealtTable> table;
};

// The seed is 5 by default, while the replaying run uses 99, so an equal table there has to come
// from the record and not from the same shuffle.
FirstDeal firstDeal(const std::filesystem::path& root,
                    const std::function<void(Settings&)>& options, std::uint64_t seed = 5) {
    LoopRun run(root);
    FirstDeal deal;
    // The options go in before the hand is dealt, so that the deal and the record are both made
    // with them.
    run.watcher.beforeEachHand = [&](GameState& g) { options(g.settings); };
    run.watcher.onTurn = [&](GameState& g, int, int) {
        // The scores are set before the record is made and the table copied, so both hold the same
        // non-zero totals, one of them negative.
        g.scoreTable(1, 0) = 1340;
        g.scoreTable(1, 1) = -85;
        deal.record = makeHandRecord(g);
        deal.table.emplace(g);
        // Quitting on the first turn matters: a later call would overwrite the record and the
        // table with a hand already under way.
        g.input.quitRequested = true;
    };
    run.run(false, seed);
    return deal;
}

// Starts a fresh program as after a turned screen, with the record as the temporary file.
struct ReplayedDeal {
    std::optional<DealtTable> table;
    Settings settings;
    std::vector<ShownMessage> messages;
};

// The inForce callback sets up options or scores that differ from the record's before each hand,
// so a test can tell what the load takes over and what it leaves alone.
ReplayedDeal replayInFreshRun(const std::filesystem::path& root, const std::string& record,
                              const std::function<void(GameState&)>& inForce = {}) {
    LoopRun run(root);
    ReplayedDeal replayed;
    run.watcher.beforeEachHand = [&](GameState& g) {
        // The default argument is an empty std::function, and calling that would throw.
        if (inForce) inForce(g);
    };
    run.watcher.onTurn = [&](GameState& g, int, int) {
        replayed.table.emplace(g);
        // The settings are copied during the run because the game state belongs to the local
        // LoopRun and is gone when this function returns.
        replayed.settings = g.settings;
        g.input.quitRequested = true;
    };
    const std::filesystem::path folder =
        root / kPublisherFolderName / kProgramFolderName / kSavedGamesFolderName;
    // The folder may exist already when a test replays several records under one root;
    // create_directories accepts that.
    std::filesystem::create_directories(folder);
    testing::writeBytes(folder / kTemporaryHandName, record);
    // A normal exit is expected even for a broken record. This has to be EXPECT, because ASSERT
    // returns without a value and this function returns a ReplayedDeal.
    EXPECT_EQ(run.run(true, 99), kNormalExit);
    replayed.messages = run.port.messages();
    return replayed;
}

bool anyTitled(const std::vector<ShownMessage>& messages, const std::string& title) {
    for (const ShownMessage& message : messages) {
        if (message.title == title) return true;
    }
    return false;
}

// The pointer leads into the caller's vector, so it is good only while that vector lives
// unchanged. It is null when no message has the title.
const ShownMessage* titled(const std::vector<ShownMessage>& messages, const std::string& title) {
    for (const ShownMessage& message : messages) {
        if (message.title == title) return &message;
    }
    return nullptr;
}

// The name is entered with blanks around it for the save and without them for the load, and the
// file must exist under the bare name, so the save has to trim what was typed.
TEST(SavedHandLoading, SaveThenLoadThroughTheMenuDealsTheSameHandWithoutAMessage) {
    TempFolder root;
    LoopRun run(root.path());
    std::optional<DealtTable> saved;
    std::optional<DealtTable> loaded;
    run.watcher.onTurn = [&](GameState& g, int hand, int turn) {
        if (hand == 1 && turn == 1) {
            g.scoreTable(1, 0) = 2210;
            saved.emplace(g);
            run.port.queueSavedHandName(std::string("  ") + kSavedName + " ");
            ASSERT_TRUE(saveHand(g, run.port, SaveHandMode::named));
            // Clearing the total after the save means that the 2210 seen in hand 2 can only come
            // from the file.
            g.scoreTable(1, 0) = 0;
            run.port.queueSavedHandName(kSavedName);
            // This only sets a request. The loop serves it after the callback, and the loaded deal
            // then arrives as hand 2.
            g.input.loadGameRequested = kTrue;
        } else if (hand == 2) {
            loaded.emplace(g);
            g.input.quitRequested = true;
        }
    };
    EXPECT_EQ(run.run(), kNormalExit);
    ASSERT_TRUE(saved && loaded);
    EXPECT_EQ(*loaded, *saved);
    EXPECT_EQ(loaded->scores(1, 0), 2210);
    // The options did not change between the save and the load, so there is nothing to announce.
    EXPECT_FALSE(run.shown(kSavedOptionsTitle));
    EXPECT_FALSE(run.shown(kSaveLoadFailedTitle));
    ASSERT_EQ(run.port.savedHandDialogs().size(), 2u);
    EXPECT_EQ(run.port.savedHandDialogs()[0].caption, "Save Game");
    EXPECT_EQ(run.port.savedHandDialogs()[1].heading, "Choose A Game");
    EXPECT_TRUE(std::filesystem::exists(savedGamesFolder(run.g) / kSavedName));
}

// The second save is made on turn 2 of the replayed hand, when play has moved on. Hand 3 must
// still equal the table of hand 1, turn 1, so the record has to keep the deal and not the current
// position.
TEST(SavedHandLoading, ReplayThisHandAfterALoadDealsTheLoadedHandAgain) {
    TempFolder root;
    LoopRun run(root.path());
    std::optional<DealtTable> first;
    std::optional<DealtTable> replayed;
    run.watcher.onTurn = [&](GameState& g, int hand, int turn) {
        if (hand == 1 && turn == 1) {
            first.emplace(g);
            saveHand(g, run.port, SaveHandMode::replay);
            g.input.loadGameRequested = kTrue;
        } else if (hand == 2 && turn == 2) {
            // The replayed hand is under way: replay it once more.
            saveHand(g, run.port, SaveHandMode::replay);
            g.input.loadGameRequested = kTrue;
        } else if (hand == 3) {
            replayed.emplace(g);
            g.input.quitRequested = true;
        }
    };
    EXPECT_EQ(run.run(), kNormalExit);
    ASSERT_TRUE(first && replayed);
    EXPECT_EQ(*replayed, *first);
    EXPECT_TRUE(run.port.savedHandDialogs().empty());
    // The load uses the replay record up, so none is left after the second replay.
    EXPECT_TRUE(run.g.replayRecord.empty());
}

// Cards dealt changed in the card options during a hand: the hand was dealt with the old
// number, and every way of keeping it must bring back that deal with its scores.
constexpr int kDealtBeforeTheChange = 11;
constexpr int kDealtAfterTheChange = 13;
constexpr int kScoreAtTheChange = 2210;

// Only the setting and the total change here; the cards on the table are still those of the
// 11-card deal.
void changeCardsDealtMidHand(GameState& g) {
    g.settings.cardsDealt = kDealtAfterTheChange;
    g.scoreTable(1, 0) = kScoreAtTheChange;
}

// A failed ASSERT leaves only this helper and not the test that called it, so it is called as the
// last step.
void expectTheDealBack(const DealtTable& saved, const std::optional<DealtTable>& loaded,
                       const Settings& settings, const std::vector<ShownMessage>& messages) {
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, saved);
    EXPECT_EQ(loaded->scores(1, 0), kScoreAtTheChange);
    EXPECT_EQ(settings.cardsDealt, kDealtBeforeTheChange);
    EXPECT_FALSE(anyTitled(messages, kSaveLoadFailedTitle));
}

TEST(SavedHandLoading, AHandKeptAfterCardsDealtChangedMidGameComesBackAsDealt) {
    for (const SaveHandMode mode : {SaveHandMode::named, SaveHandMode::replay}) {
        SCOPED_TRACE(static_cast<int>(mode));
        TempFolder root;
        LoopRun run(root.path());
        std::optional<DealtTable> saved;
        std::optional<DealtTable> loaded;
        run.watcher.onTurn = [&](GameState& g, int hand, int turn) {
            if (hand == 1 && turn == 1) {
                // The whole test rests on the game starting with 11 cards dealt; with 13 the
                // change would change nothing.
                ASSERT_EQ(g.settings.cardsDealt, kDealtBeforeTheChange);
                changeCardsDealtMidHand(g);
                saved.emplace(g);
                if (mode == SaveHandMode::named) {
                    run.port.queueSavedHandName(kSavedName);  // the save, then the load
                    run.port.queueSavedHandName(kSavedName);
                }
                ASSERT_TRUE(saveHand(g, run.port, mode));
                g.input.loadGameRequested = kTrue;
            } else if (hand == 2) {
                loaded.emplace(g);
                g.input.quitRequested = true;
            }
        };
        EXPECT_EQ(run.run(), kNormalExit);
        ASSERT_TRUE(saved);
        expectTheDealBack(*saved, loaded, run.g.settings, run.port.messages());
    }
}

TEST(SavedHandLoading, TheTurnedScreenRestartAfterCardsDealtChangedBringsBackTheDeal) {
    TempFolder root;
    std::optional<DealtTable> saved;
    std::string record;
    {
        LoopRun run(root.path());
        run.watcher.onTurn = [&](GameState& g, int, int) {
            changeCardsDealtMidHand(g);
            saved.emplace(g);
            ASSERT_TRUE(saveHand(g, run.port, SaveHandMode::temporary));
            // The bytes are read while the run is still on its turn, so the test does not depend
            // on what the end of the run does with the file.
            record = testing::readBytes(temporaryHandPath(g));
            g.input.quitRequested = true;
        };
        run.run();
    }
    ASSERT_TRUE(saved);
    // The fresh run starts with 13 cards set, so getting 11 back shows that the record's number
    // wins over the one in force.
    const ReplayedDeal replayed = replayInFreshRun(
        root.path(), record, [](GameState& g) { g.settings.cardsDealt = kDealtAfterTheChange; });
    expectTheDealBack(*saved, replayed.table, replayed.settings, replayed.messages);
}

TEST(SavedHandLoading, CancellingTheLoadDialogGoesOnWithTheSameHand) {
    TempFolder root;
    LoopRun run(root.path());
    int hands = 0;
    std::string dealt;
    std::string dealtAfterDialog;
    run.watcher.onTurn = [&](GameState& g, int hand, int turn) {
        hands = hand;
        // Later turns must not ask again, or the dialog count checked below could pass one.
        if (turn != 1) return;
        dealt = g.record.dealSnapshot;
        g.input.loadGameRequested = kTrue;  // the dialog answers "cancel"
    };
    // The poll after the dialog: the hand must still be on the table.
    run.port.setOnPump([&] {
        // Waits until the dialog has been shown once, then takes a single snapshot and quits.
        if (run.port.savedHandDialogs().size() != 1 || !dealtAfterDialog.empty()) return;
        dealtAfterDialog = run.g.record.dealSnapshot;
        run.g.input.quitRequested = true;
    });
    run.run();
    EXPECT_EQ(hands, 1);
    // Without this check two empty snapshots would count as the same hand.
    EXPECT_FALSE(dealt.empty());
    EXPECT_EQ(dealtAfterDialog, dealt);
    EXPECT_EQ(run.g.input.loadGameRequested, kFalse);
    EXPECT_FALSE(run.shown(kSaveLoadFailedTitle));
}

TEST(SavedHandLoading, SixPlayerHandLoadedWhileFourAreSetTakesOverTheOptions) {
    TempFolder root;
    const FirstDeal six = firstDeal(root.path(), [](Settings& s) {
        s.playerCount = 6;
        s.cardsDealt = 13;
    });
    ASSERT_TRUE(six.table);
    const ReplayedDeal loaded =
        replayInFreshRun(root.path(), six.record, [](GameState& g) { g.settings.playerCount = 4; });
    ASSERT_TRUE(loaded.table);
    EXPECT_EQ(*loaded.table, *six.table);
    EXPECT_EQ(loaded.settings.playerCount, 6);
    EXPECT_EQ(loaded.table->handRank.columns(), 6);
    const ShownMessage* warning = titled(loaded.messages, kSavedOptionsTitle);
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->icon, MessageIcon::information);
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test and the rest of the message is left open.
    EXPECT_EQ(warning->text.rfind(
                  "I have set some of the game options to the options of this saved game -\n 2 "
                  "packs are used, with  6 players, and  13 cards per player\r\n 1 Ridavezs to go "
                  "out.",
                  0),
              0u);
}

TEST(SavedHandLoading, APlayStyleOnlyDifferenceIsTakenOverSilently) {
    TempFolder root;
    const FirstDeal deal = firstDeal(root.path(), [](Settings& s) { s.playStyle = 2; });
    const ReplayedDeal loaded =
        replayInFreshRun(root.path(), deal.record, [](GameState& g) { g.settings.playStyle = 0; });
    ASSERT_TRUE(loaded.table);
    EXPECT_EQ(loaded.settings.playStyle, 2);
    EXPECT_FALSE(anyTitled(loaded.messages, kSavedOptionsTitle));
}

TEST(SavedHandLoading, OlderRecordDealsFromPositionNineAndKeepsTheRulesInForce) {
    TempFolder root;
    const FirstDeal deal = firstDeal(root.path(), [](Settings& s) { s.drawTwo = 1; });
    // Drops the 11 characters at indexes 8 to 18, so what stood at index 19 now starts at index 8,
    // the ninth position. The resize then pads the record to its full length again, so that it is
    // not refused for being short.
    std::string older = deal.record.substr(0, 8) + deal.record.substr(19);
    older.resize(kHandRecordLength, kHandRecordPadding);
    const ReplayedDeal loaded = replayInFreshRun(root.path(), older, [](GameState& g) {
        // The deal was made with drawTwo at 1. It must stay 0 after the load, which shows that
        // such a record brings back the cards but not the rules.
        g.settings.drawTwo = 0;
        g.settings.mustAskPartner = kFlagTrue;
    });
    ASSERT_TRUE(loaded.table);
    EXPECT_EQ(*loaded.table, *deal.table);
    EXPECT_EQ(loaded.settings.drawTwo, 0);
    EXPECT_EQ(loaded.settings.mustAskPartner, kFlagTrue);
    EXPECT_FALSE(anyTitled(loaded.messages, kSavedOptionsTitle));
}

TEST(SavedHandLoading, ABrokenRecordShowsTheFailureAndStartsAfreshWithClearedScores) {
    TempFolder root;
    const FirstDeal deal = firstDeal(root.path(), [](Settings&) {});
    // Three kinds of damage: a record cut to 100 characters, an empty one, and one of the right
    // length filled with bytes of 0xff, which a length check alone would let through.
    for (const std::string& broken :
         {deal.record.substr(0, 100), std::string(), std::string(kHandRecordLength, '\xff')}) {
        const ReplayedDeal loaded =
            replayInFreshRun(root.path(), broken, [](GameState& g) { g.scoreTable(1, 0) = 500; });
        ASSERT_TRUE(loaded.table);
        const ShownMessage* failure = titled(loaded.messages, kSaveLoadFailedTitle);
        ASSERT_NE(failure, nullptr);
        EXPECT_EQ(failure->text, kLoadFailedText);
        EXPECT_EQ(failure->icon, MessageIcon::warning);
        // The 500 points set before the hand must be gone too: a failed load does not carry the
        // old totals into the new game.
        Grid<int> cleared(kScoreRows, 1);
        EXPECT_EQ(loaded.table->scores, cleared);
    }
}

}  // namespace
}  // namespace ridavez
