// The planner's and the discard choice's decisions on many random tables, held against
// the answers recorded in planner_golden.txt. Work that only makes them faster must not
// change one of them: the plan, the discard, the score, the questions shown, what the
// going-out values were left at and how far the restarts drew from the generator.
//
// After a deliberate change of a decision, write the file again with
// RIDAVEZ_WRITE_PLANNER_GOLDEN=1 computer_tests --gtest_filter='PlannerGolden.*'
// and review its difference like any other change.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "computer/discard_choice.h"
#include "computer/meld_planner.h"
#include "model/headless_port.h"
#include "model/table_state.h"
#include "random_planner_tables.h"

namespace ridavez {
namespace {

using namespace testing;

constexpr std::uint64_t kGoldenSeeds = 600;
// Every so many seeds the partner (or the human) answers No to the going-out question.
constexpr std::uint64_t kRefusingEvery = 7;
constexpr std::uint64_t kRefusingRemainder = 3;
// How the generator stands after the call: the next draw, scaled to whole numbers.
constexpr int kGeneratorProbe = 1000000000;

std::uint32_t fnv1a(const std::string& text) {
    constexpr std::uint32_t kOffsetBasis = 2166136261u;
    constexpr std::uint32_t kPrime = 16777619u;
    std::uint32_t hash = kOffsetBasis;
    for (const unsigned char c : text) {
        hash ^= c;
        hash *= kPrime;
    }
    return hash;
}

std::string shownMessages(const HeadlessPort& port) {
    std::string all;
    for (const ShownMessage& m : port.messages())
        all += m.title + "|" + m.text + "|";
    std::ostringstream line;
    line << port.messages().size() << ":" << std::hex << fnv1a(all);
    return line.str();
}

// One line per seed: the discard chosen on the table as dealt, then the planning call.
std::string decisionsFor(std::uint64_t seed) {
    GameState g = tableFor(seed);
    HeadlessPort port;
    if (seed % kRefusingEvery == kRefusingRemainder)
        port.setDefaultAnswer([](const ShownMessage&) { return MessageAnswer::no; });
    const int player = g.currentPlayer;
    const int discard = chooseDiscard(g, player);

    int cardsLeft = 0;
    int discardSlot = 0;
    int discardValue = 0;
    std::string plan;
    const int score =
        planMeldsWithRestarts(g, port, player, cardsLeft, discardSlot, discardValue, plan);
    const int team = teamOf(player);

    std::ostringstream line;
    line << seed << " discard " << discard << " score " << score << " left " << cardsLeft
         << " slot " << discardSlot << " value " << discardValue << " plan \"" << plan << "\""
         << " messages " << shownMessages(port) << " going-out " << g.turn.goOutPermission << ","
         << g.turn.goOutBarredThisTurn << "," << g.turn.goOutQuestionSettled << ","
         << g.turn.mayGoOutThisTurn << "," << g.teams.refusedPlayer[team] << ","
         << g.teams.permissionsGranted[team] << " next-draw " << g.random.below(kGeneratorProbe)
         << " pumps " << port.pumpCount();
    return line.str();
}

std::vector<std::string> allDecisions() {
    std::vector<std::string> lines;
    for (std::uint64_t seed = 1; seed <= kGoldenSeeds; ++seed)
        lines.push_back(decisionsFor(seed));
    return lines;
}

std::vector<std::string> readLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(PlannerGolden, DecisionsMatchTheRecordedOnes) {
    const std::vector<std::string> actual = allDecisions();
    if (std::getenv("RIDAVEZ_WRITE_PLANNER_GOLDEN") != nullptr) {
        std::ofstream out(RIDAVEZ_PLANNER_GOLDEN_FILE);
        for (const std::string& line : actual)
            out << line << "\n";
        GTEST_SKIP() << "wrote " << RIDAVEZ_PLANNER_GOLDEN_FILE;
    }
    const std::vector<std::string> expected = readLines(RIDAVEZ_PLANNER_GOLDEN_FILE);
    ASSERT_EQ(expected.size(), actual.size()) << "cannot read " << RIDAVEZ_PLANNER_GOLDEN_FILE;
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_EQ(expected[i], actual[i]);
}

}  // namespace
}  // namespace ridavez
