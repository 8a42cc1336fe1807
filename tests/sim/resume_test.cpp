// Whole games played headless and left through the close box at random moments: the next
// start offers "Continue Game" and puts back the very table, sprite for sprite, and the
// very game, field for field, that was kept last before leaving; and the kept game goes on
// to be played.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/game_loop.h"
#include "human_pilot.h"
#include "model/headless_port.h"
#include "model/random.h"
#include "model/table_invariants.h"
#include "model/table_state.h"
#include "persistence/file_names.h"
#include "persistence/game_record.h"
#include "persistence/resume_file.h"
#include "persistence/settings_file.h"
#include "shell/main_menu_commands.h"
#include "table_difference.h"

namespace ridavez::sim {
namespace {

namespace fs = std::filesystem;

constexpr int kMoments = 20;
constexpr int kFastestCards = 20;
constexpr double kShortDelay = 0.1;
// A few hands' worth of the loop's polls at the fastest cards and no pause.
constexpr int kMostPollsBeforeLeaving = 20000;
constexpr int kMostEventsBefore = 12;
constexpr int kMostPollsAfterEvent = 12;

constexpr int kFewestPlayers = 2;
constexpr int kPlayerCounts = 5;
constexpr int kSmallTablePlayers = 4;
constexpr int kSmallTableDeal = 13;
constexpr int kLargeTableDeal = 11;

enum class Moment { anyPoll, computerTurn, humanTurn, handEnd };
constexpr int kMomentKinds = 4;
// Turns the continued game plays before it is left again.
constexpr int kTurnsAfterContinuing = 6;

void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What a player sees of every sprite: whether it shows, and where and which picture when it
// does (a hidden sprite's place is nobody's business).
struct SeenSprite {
    bool visible = false;
    int left = 0;
    int top = 0;
    PictureClip picture;
    bool operator==(const SeenSprite&) const = default;
};

std::map<int, SeenSprite> seenTable(const HeadlessPort& port) {
    std::map<int, SeenSprite> seen;
    for (const auto& [index, sprite] : port.sprites()) {
        SeenSprite s;
        s.visible = sprite.visible;
        if (sprite.visible) {
            s.left = sprite.left;
            s.top = sprite.top;
            s.picture = sprite.picture;
        }
        seen[index] = s;
    }
    return seen;
}

std::string spriteDifference(const std::map<int, SeenSprite>& before,
                             const std::map<int, SeenSprite>& after) {
    std::set<int> indices;
    for (const auto& entry : before)
        indices.insert(entry.first);
    for (const auto& entry : after)
        indices.insert(entry.first);
    std::string differences;
    for (const int index : indices) {
        const auto was = before.find(index);
        const auto is = after.find(index);
        const SeenSprite a = was == before.end() ? SeenSprite{} : was->second;
        const SeenSprite b = is == after.end() ? SeenSprite{} : is->second;
        if (a == b) continue;
        differences += "sprite " + std::to_string(index) + ": " + (a.visible ? "shown" : "hidden") +
                       " at " + std::to_string(a.left) + "," + std::to_string(a.top) + " " +
                       a.picture.file + " -> " + (b.visible ? "shown" : "hidden") + " at " +
                       std::to_string(b.left) + "," + std::to_string(b.top) + " " + b.picture.file +
                       "\n";
    }
    return differences;
}

// Hears every game kept and can leave the program at a chosen moment after one.
class KeptWatcher : public GameObserver {
  public:
    explicit KeptWatcher(HeadlessPort& port) : port_(port) {}

    void gameKept(const GameState& g) override {
        ++keeps;
        lastKept = g;
        lastSeen = seenTable(port_);
        if (onKept) onKept(g);
    }
    void beforeHand(GameState&) override { ++hands; }
    void handScored(GameState&, int, int) override {
        if (onScored) onScored();
    }
    void turnStarted(GameState& g) override {
        ++turns;
        if (onTurn) onTurn(g);
    }

    int keeps = 0;
    int turns = 0;
    int hands = 0;
    std::optional<GameState> lastKept;
    std::map<int, SeenSprite> lastSeen;
    std::function<void(const GameState&)> onKept;
    std::function<void(GameState&)> onTurn;
    std::function<void()> onScored;

  private:
    HeadlessPort& port_;
};

// One run of the program, headless, through the main menu, with the human piloted.
struct ProgramRun {
    GameState g;
    HeadlessPort port;
    HumanPilot pilot;
    KeptWatcher watcher;
    std::string menuCaption;
    // What the player chooses on the main menu.
    MainMenuCommand menuChoice = MainMenuCommand::start;
    std::function<void()> onPoll;

    ProgramRun(std::uint64_t seed) : pilot(g, port, PilotKind::autopilot, seed), watcher(port) {
        port.setDefaultAnswer(
            [this](const ShownMessage& box) { return pilot.answer(box.title, box.buttons); });
        port.setOnPump([this] {
            if (port.mainMenuOpen()) {
                menuCaption = port.mainMenuCaption();
                g.input.menuCommand = menuChoice;
                return;
            }
            if (onPoll) onPoll();
            pilot.onPump();
        });
    }

    int run(const fs::path& appFolder, std::uint64_t seed) {
        StartUpOptions startUp;
        startUp.appFolder = appFolder.string();
        startUp.seed = seed;
        startUp.startAtOnce = false;
        startUp.keepGames = true;
        return runProgram(g, port, startUp, &watcher);
    }
};

class ResumeFolder {
  public:
    ResumeFolder(const std::string& name, int players)
        : root_(fs::temp_directory_path() / ("ridavez-resume-" + name)) {
        fs::remove_all(root_);
        fs::create_directories(appFolder());
        ::setenv("APPDATA", root_.c_str(), 1);
        Settings quick;
        applyDefaultSettings(quick);
        // Short pauses after each turn and before a computer melds: leaving there is served
        // while a computer's turn is under way.
        quick.displayDelay = kShortDelay;
        quick.cardSpeed = kFastestCards;
        quick.playerCount = players;
        quick.cardsDealt = players > kSmallTablePlayers ? kLargeTableDeal : kSmallTableDeal;
        HeadlessPort quiet;
        saveFile(quick, appFolder() / kSetupFileName, false, quiet);
    }
    ~ResumeFolder() { fs::remove_all(root_); }

    fs::path appFolder() const { return root_ / "app"; }
    fs::path dataFolder() const { return root_ / kPublisherFolderName / kProgramFolderName; }
    fs::path resumeFile() const { return resumeFilePath(dataFolder()); }

  private:
    fs::path root_;
};

const char* pointName(ResumePoint point) {
    switch (point) {
        case ResumePoint::handStart:
            return "hand start";
        case ResumePoint::turnStart:
            return "turn start";
        case ResumePoint::humanDraw:
            return "human draw";
        case ResumePoint::humanMeld:
            return "human meld";
        case ResumePoint::handEnd:
            return "hand end";
    }
    return "?";
}

TEST(Resume, LeavingThroughTheCloseBoxAtRandomMomentsComesBackToTheKeptTable) {
    Random moments(2027);
    std::map<std::string, int> pointsSeen;
    for (int moment = 1; moment <= kMoments; ++moment) {
        SCOPED_TRACE("moment " + std::to_string(moment));
        const std::uint64_t seed = 100 + moment;
        const int players = kFewestPlayers + moment % kPlayerCounts;
        ResumeFolder folder("closebox-" + std::to_string(moment), players);
        // Any poll of the game, or a few polls into a computer's turn, the human's turn or
        // the end of a hand, which take few of the loop's polls each.
        const Moment kind = static_cast<Moment>(moment % kMomentKinds);
        const int pollsBeforeLeaving = 1 + moments.below(kMostPollsBeforeLeaving);
        const int eventsBefore = 1 + moments.below(kMostEventsBefore);
        const int pollsAfterEvent = moments.below(kMostPollsAfterEvent);

        ProgramRun first(seed);
        int polls = 0;
        int leaveAtPoll = kind == Moment::anyPoll ? pollsBeforeLeaving : -1;
        int events = 0;
        auto countEvent = [&](Moment happened) {
            if (happened == kind && ++events == eventsBefore)
                leaveAtPoll = polls + 1 + pollsAfterEvent;
        };
        first.watcher.onTurn = [&](GameState& g) {
            countEvent(isHuman(g, g.currentPlayer) ? Moment::humanTurn : Moment::computerTurn);
        };
        first.watcher.onScored = [&] { countEvent(Moment::handEnd); };
        first.onPoll = [&] {
            // The close box: the window sets the flag, the loop unwinds from its wait.
            if (++polls == leaveAtPoll) first.g.input.quitRequested = true;
        };
        EXPECT_EQ(first.run(folder.appFolder(), seed), kNormalExit);
        EXPECT_EQ(first.menuCaption, kStartGameCaption);
        ASSERT_TRUE(fs::exists(folder.resumeFile()));
        ASSERT_TRUE(first.watcher.lastKept.has_value());
        const std::string setupBefore = readBytes(folder.dataFolder() / kSetupFileName);

        GameState decodedScratch;
        const DecodedGame decoded =
            decodeGameRecord(readBytes(folder.resumeFile()), decodedScratch);
        ASSERT_EQ(decoded.fault, GameRecordFault::none);
        ++pointsSeen[pointName(decoded.point)];
        std::printf("%d players, left at poll %d of hand %d (turn of seat %d): kept at %s\n",
                    players, polls, first.watcher.hands, first.g.currentPlayer,
                    pointName(decoded.point));

        ProgramRun second(seed + 1000);
        bool compared = false;
        bool fileGoneOnContinuing = false;
        second.watcher.onKept = [&](const GameState& g) {
            if (compared) return;
            compared = true;
            fileGoneOnContinuing = !fs::exists(folder.resumeFile());
            // Continuing leaves the set-up file as it was (a game won later may change it).
            EXPECT_EQ(readBytes(folder.dataFolder() / kSetupFileName), setupBefore);
            // The input flags are the window's, not the game's.
            GameState restored = g;
            restored.input = first.watcher.lastKept->input;
            EXPECT_EQ(testing::tableDifference(restored, *first.watcher.lastKept), "")
                << "left at " << pointName(decoded.point);
            EXPECT_EQ(spriteDifference(first.watcher.lastSeen, second.watcher.lastSeen), "")
                << "left at " << pointName(decoded.point);
            EXPECT_EQ(checkTable(g), "");
        };
        // The continued game goes on under the rules, then is left again.
        second.watcher.onTurn = [&](GameState& g) {
            EXPECT_EQ(checkTable(g), "");
            if (second.watcher.turns >= kTurnsAfterContinuing) g.input.quitRequested = true;
        };
        EXPECT_EQ(second.run(folder.appFolder(), seed + 1000), kNormalExit);
        EXPECT_EQ(second.menuCaption, kContinueGameCaption);
        EXPECT_TRUE(compared);
        EXPECT_TRUE(fileGoneOnContinuing) << "the kept game must not come back twice";
    }
    for (const auto& [point, count] : pointsSeen)
        std::printf("left at %s: %d\n", point.c_str(), count);
}

// A kept game of this version, as a game left at its first turn writes it.
std::string goodKeptGame(const ResumeFolder& folder) {
    ProgramRun run(7);
    run.watcher.onTurn = [](GameState& g) { g.input.quitRequested = true; };
    run.run(folder.appFolder(), 7);
    return readBytes(folder.resumeFile());
}

struct BrokenFile {
    const char* name;
    std::string (*make)(const std::string& good);
};

const BrokenFile kBrokenFiles[] = {
    {"cut short", [](const std::string& good) { return good.substr(0, good.size() * 2 / 3); }},
    {"of another version",
     [](const std::string& good) {
         std::string other = good;
         const std::string line = "version " + std::to_string(kGameRecordVersion) + "\n";
         other.replace(other.find(line), line.size(), "version 99\n");
         return other;
     }},
    {"garbage", [](const std::string&) { return std::string("\x89PNG\r\n\x1a\n not a game"); }},
    {"a set-up file", [](const std::string&) { return std::string(" 0  0  2  15 \r\n"); }},
};

TEST(Resume, ABrokenKeptGameIsSetAsideWithAMessageAndANewGameStarts) {
    for (const BrokenFile& broken : kBrokenFiles) {
        SCOPED_TRACE(broken.name);
        ResumeFolder folder(std::string("broken-") + broken.name, 4);
        const std::string bad = broken.make(goodKeptGame(folder));
        writeBytes(folder.resumeFile(), bad);
        const std::string setupBefore = readBytes(folder.dataFolder() / kSetupFileName);

        ProgramRun run(8);
        bool dealtAfresh = false;
        run.watcher.onTurn = [&](GameState& g) {
            dealtAfresh = g.turn.turnRound == 1 && g.meldCount == 0 && g.scoreTable(1, 0) == 0 &&
                          g.scoreTable(1, 1) == 0;
            g.input.quitRequested = true;
        };
        run.port.setDefaultAnswer([](const ShownMessage&) { return MessageAnswer::ok; });
        EXPECT_EQ(run.run(folder.appFolder(), 8), kNormalExit);

        EXPECT_EQ(run.menuCaption, kStartGameCaption);
        EXPECT_TRUE(dealtAfresh);
        bool told = false;
        for (const ShownMessage& message : run.port.messages())
            told = told || (message.title == "them's the breaks" &&
                            message.text.find("current game.unreadable") != std::string::npos &&
                            message.text.find("new game") != std::string::npos);
        EXPECT_TRUE(told);
        fs::path aside = folder.resumeFile();
        aside += kSetAsideSuffix;
        EXPECT_EQ(readBytes(aside), bad);
        EXPECT_EQ(readBytes(folder.dataFolder() / kSetupFileName), setupBefore);
    }
}

// "Return to MAIN menu" at the human's wait, then Quit answered Yes: the game is kept at
// that wait and the next start goes on there.
TEST(Resume, QuitOnTheMainMenuInTheMiddleOfAHandKeepsTheGame) {
    ResumeFolder folder("menu-quit", 4);
    ProgramRun first(31);
    first.watcher.onKept = [&](const GameState& g) {
        if (g.turn.humanTurnPhase != kHumanMeldPhase) return;
        first.g.input.mainMenuRequested = kTrue;
        first.menuChoice = MainMenuCommand::quit;
    };
    first.port.setDefaultAnswer([&](const ShownMessage& box) {
        return box.title == "Ridavez From Tamberlyn" ? MessageAnswer::yes
                                                     : first.pilot.answer(box.title, box.buttons);
    });
    EXPECT_EQ(first.run(folder.appFolder(), 31), kNormalExit);
    EXPECT_EQ(first.menuChoice, MainMenuCommand::quit);
    GameState scratch;
    const DecodedGame kept = decodeGameRecord(readBytes(folder.resumeFile()), scratch);
    ASSERT_EQ(kept.fault, GameRecordFault::none);
    EXPECT_EQ(kept.point, ResumePoint::humanMeld);

    ProgramRun second(32);
    std::optional<GameState> restored;
    second.watcher.onKept = [&](const GameState& g) {
        if (!restored) restored = g;
        second.g.input.quitRequested = true;
    };
    EXPECT_EQ(second.run(folder.appFolder(), 32), kNormalExit);
    EXPECT_EQ(second.menuCaption, kContinueGameCaption);
    ASSERT_TRUE(restored.has_value());
    GameState same = *restored;
    same.input = first.watcher.lastKept->input;
    EXPECT_EQ(testing::tableDifference(same, *first.watcher.lastKept), "");
    EXPECT_EQ(spriteDifference(first.watcher.lastSeen, second.watcher.lastSeen), "");
}

}  // namespace
}  // namespace ridavez::sim
