/*
 * Plays the shipped lesson from start to end without a screen and checks what the player would
 * see. Walk holds a game, a headless port and a LessonPilot; the real playLesson loop pumps the
 * port, and the pump callback lets the pilot make the moves that the running coach expects. The
 * tests cover a straight run, a run with a wrong move at each step, and leaving early with the
 * waiting game restored. Two shorter tests check that settings stay unsaved during a lesson and
 * that a missing script is reported.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

#include "engine/game_loop.h"
#include "engine/lesson.h"
#include "engine/lesson_coach.h"
#include "engine/lesson_script.h"
#include "lesson_pilot.h"
#include "model/hands.h"
#include "model/headless_port.h"
#include "model/meld_record.h"
#include "model/table_state.h"
#include "persistence/settings_file.h"
#include "table/layout_geometry.h"
#include "temp_folder.h"
#include "test_game.h"

namespace ridavez::testing {
namespace {

// The layout is scaled in twips: 1024 * 15 gives a width of 15360 and 768 * 15 a height of 11520.
constexpr int kTwips = 15;
constexpr int kWidthPx = 1024;
constexpr int kHeightPx = 768;

// Steers the pilot to the coach of the running lesson once it is on duty.
class Walk {
  public:
    explicit Walk(bool wrongFirst) : wrongFirst_(wrongFirst) {
        g = makeGame(6, 13);
        g.appFolder = RIDAVEZ_DATA_SOURCE_DIR;
        g.dataFolder = data.path();
        g.historyFile = data.path() / "history";
        computeScale(g.layout, kWidthPx * kTwips, kHeightPx * kTwips, kTwips, kTwips);
        g.settings.displayDelay = 0;
        g.settings.cardSpeed = 20;
        // Boxes with a lone OK button get OK and the others get yes, so a question such as the
        // partner's permission never stops the walk.
        port.setDefaultAnswer([](const ShownMessage& m) {
            return m.buttons == MessageButtons::ok ? MessageAnswer::ok : MessageAnswer::yes;
        });
        // The coach exists only once the lesson is running, so the pilot can't be built in the
        // constructor; the first pump that finds a LessonCoach builds it, and later pumps reuse
        // it. The callback captures this, so a Walk must stay at one address while its port can
        // pump.
        port.setOnPump([this] {
            const auto* coach = dynamic_cast<const LessonCoach*>(humanTurnCoach());
            if (coach != nullptr && pilot == nullptr) {
                pilot = std::make_unique<LessonPilot>(g, port, *coach, wrongFirst_);
                if (leaveAt_) pilot->leaveAtStep(*leaveAt_);
            }
            if (coach != nullptr) pilot->onPump();
            // Nobody is there to close the end-of-hand box, so the pump dismisses it whether or
            // not a coach is on duty.
            if (g.gameState == GameStateCode::endOfHandBox) g.input.endOfHandDismissed = true;
        });
    }
    // Call this before the lesson starts: the step is handed over at the moment the pilot is
    // built, and a later call has no effect on it.
    void leaveAt(std::size_t step) { leaveAt_ = step; }

    // Members are destroyed in reverse order, so the pilot goes before the port and game it was
    // given, and the folder goes last.
    TempFolder data;
    GameState g;
    HeadlessPort port;
    std::unique_ptr<LessonPilot> pilot;

  private:
    bool wrongFirst_;
    std::optional<std::size_t> leaveAt_;
};

// The shipped script must parse, since the result is used without a check. Counting its steps here
// lets the script grow without changes to the tests.
std::size_t stepCount() {
    GameState g;
    g.appFolder = RIDAVEZ_DATA_SOURCE_DIR;
    std::ifstream in(lessonScriptPath(g));
    std::ostringstream text;
    text << in.rdbuf();
    return parseLessonScript(text.str()).script->steps.size();
}

bool holds(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(LessonWalk, TheExpectedMovesPlayTheHandOutAndTheScoreIsExplained) {
    Walk walk(false);
    EXPECT_EQ(playLesson(walk.g, walk.port), LessonEnding::finished);
    ASSERT_NE(walk.pilot, nullptr);
    // Holds 0, 1, 2 and so on up to the last step, so the comparison fails if a step is skipped,
    // repeated or seen out of order.
    std::vector<std::size_t> every(stepCount());
    for (std::size_t i = 0; i < every.size(); ++i)
        every[i] = i;
    EXPECT_EQ(walk.pilot->stepsSeen(), every);
    // You went out: every card of yours is on the table, with a mixed ridavez of Queens.
    EXPECT_EQ(handCount(walk.g, kLessonPlayers), 0);
    ASSERT_EQ(walk.port.endOfHandBoxes().size(), 1u);
    const std::string& report = walk.port.endOfHandBoxes()[0].text;
    EXPECT_TRUE(holds(report, "You have gone out.")) << report;
    EXPECT_TRUE(holds(report, " 1 red 3, worth  100 points.")) << report;
    EXPECT_TRUE(holds(report,
                      "1 Mixed Ridavez, and  0 Natural Ridavezs, plus 100 points for "
                      "going out."))
        << report;
    EXPECT_TRUE(holds(report, "(each red 3 is worth 100")) << report;
    EXPECT_TRUE(holds(report, "(the lines above added up")) << report;
    // No rule refused a step: the only messages are the partner's permission.
    for (const ShownMessage& m : walk.port.messages())
        EXPECT_TRUE(m.title == "Your choice" || holds(m.text, "permission")) << m.text;
    // The player's files are left alone: no set-up file, no history.
    EXPECT_TRUE(std::filesystem::is_empty(walk.data.path()));
}

TEST(LessonWalk, AWrongMoveAtEachStepGetsItsHintAndChangesNothing) {
    Walk walk(true);
    EXPECT_EQ(playLesson(walk.g, walk.port), LessonEnding::finished);
    ASSERT_NE(walk.pilot, nullptr);
    const std::vector<WrongMove>& wrong = walk.pilot->wrongMoves();
    // Without this count an empty list would pass, because the loop below would have nothing to
    // check.
    ASSERT_EQ(wrong.size(), stepCount());
    for (std::size_t i = 0; i < wrong.size(); ++i) {
        EXPECT_EQ(wrong[i].step, i);
        EXPECT_FALSE(wrong[i].hint.empty());
        EXPECT_EQ(wrong[i].shown, wrong[i].hint) << "step " << i;
        EXPECT_TRUE(wrong[i].tableKept) << "step " << i;
    }
    EXPECT_EQ(handCount(walk.g, kLessonPlayers), 0);
}

TEST(LessonWalk, LeavingForTheMenuEndsTheLessonAndTheGameComesBack) {
    Walk walk(false);
    walk.leaveAt(3);
    GameState& g = walk.g;
    // A game of six in the middle of a hand waits behind the menu.
    g.gameState = GameStateCode::play;
    // An arbitrary score that serves as a mark: it must still be there after the lesson has used
    // the same GameState.
    g.scoreTable(1, 0) = 1230;
    // These copies are taken before the lesson starts and are the reference for the comparisons
    // after it.
    const Settings settings = g.settings;
    const Hands hands = g.hands;
    const Deck deck = g.deck;
    playLessonFromMenu(g, walk.port, true);
    EXPECT_EQ(g.settings, settings);
    EXPECT_EQ(g.hands, hands);
    EXPECT_EQ(g.deck.deckArray, deck.deckArray);
    EXPECT_EQ(g.deck.stockCount, deck.stockCount);
    EXPECT_EQ(g.deck.discardTop, deck.discardTop);
    EXPECT_EQ(g.deck.deckSize, deck.deckSize);
    EXPECT_EQ(g.scoreTable(1, 0), 1230);
    EXPECT_FALSE(g.input.lessonRunning);
    EXPECT_EQ(humanTurnCoach(), nullptr);
    ASSERT_NE(walk.pilot, nullptr);
    // Steps count from 0, so the pilot left at the fourth step, before the hand could end; that is
    // why no end-of-hand box is expected.
    EXPECT_EQ(walk.pilot->stepsSeen().back(), 3u);
    EXPECT_TRUE(walk.port.endOfHandBoxes().empty());
    EXPECT_TRUE(std::filesystem::is_empty(walk.data.path()));
}

TEST(LessonWalk, SettingsAreNotSavedWhileTheLessonRuns) {
    TempFolder data;
    GameState g;
    g.dataFolder = data.path();
    g.input.lessonRunning = true;
    HeadlessPort port;
    // While lessonRunning is set, saving reports success yet writes nothing, so a caller sees no
    // failure to tell the player about.
    EXPECT_TRUE(saveFile(g, port));
    EXPECT_TRUE(std::filesystem::is_empty(data.path()));
}

TEST(LessonWalk, AMissingScriptIsToldAndNothingIsPlayed) {
    TempFolder app;
    GameState g = makeGame();
    // The new temporary folder holds no lesson file, so playLesson has to give up with a single
    // message.
    g.appFolder = app.path();
    HeadlessPort port;
    EXPECT_EQ(playLesson(g, port), LessonEnding::unavailable);
    ASSERT_EQ(port.messages().size(), 1u);
    EXPECT_EQ(port.messages()[0].title, "Nobody's Perfect");
}

}  // namespace
}  // namespace ridavez::testing
