// The simulator's command line for the play styles of seats and partnerships and for the
// counts of mistakes: what each form sets, and a clear message for what it refuses.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim_options.h"

namespace ridavez::sim {
namespace {

// Each command line must parse without an error, give the listed style for each seat in order, and
// set the player count from the length of that list. "2,expert,2,2" has four entries, so four
// players, though no --players was given.
TEST(SimOptions, SeatStylesNameEverySeatAndSetThePlayers) {
    struct Case {
        std::vector<std::string> args;
        std::vector<int> styles;
        int players;
    };
    // The third case gives a --players that agrees with its six seats; in the fourth the seat list
    // stands in place of --styles.
    const Case cases[] = {
        {{"--seat-styles", "2,expert,2,2"}, {2, kExpertStyle, 2, 2}, 4},
        {{"--seat-styles=expert,0"}, {kExpertStyle, 0}, 2},
        {{"--players", "6", "--seat-styles", "0,1,2,expert,2,1"}, {0, 1, 2, kExpertStyle, 2, 1}, 6},
        {{"--styles", "0,1", "--seat-styles", "1,1,2"}, {1, 1, 2}, 3},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.args.back());
        const ParseResult parsed = parseSimOptions(test.args);
        // An assertion here ends the whole test, so one refused command line also keeps the later
        // cases from running.
        ASSERT_EQ(parsed.error, "");
        EXPECT_EQ(parsed.options.seatStyles, test.styles);
        // at() throws when the key is absent, so a count that was never recorded fails the test
        // too.
        EXPECT_EQ(parsed.options.overrides.at("--players"), test.players);
    }
}

// Only a fragment of each message is matched, so the wording around it may change.
TEST(SimOptions, BadSeatStylesAreRefusedWithTheReason) {
    struct Case {
        std::vector<std::string> args;
        const char* reason;
    };
    // An empty entry counts as a bad style, even after a trailing comma: "2,2," is not read as two
    // seats. The clash with --players must be found even when that option comes second.
    const Case cases[] = {
        {{"--seat-styles", "2,3,2,2"}, "a play style 0..2 or expert"},
        {{"--seat-styles", "2,,2,2"}, "a play style 0..2 or expert"},
        {{"--seat-styles", "2,2,"}, "a play style 0..2 or expert"},
        {{"--seat-styles", "expert"}, "2 to 6 seats"},
        {{"--seat-styles", "2,2,2,2,2,2,2"}, "2 to 6 seats"},
        {{"--seat-styles"}, "needs a value"},
        {{"--seat-styles", "2,2,2", "--players", "4"}, "names 3 seats, but --players is 4"},
        {{"--random-options", "--seat-styles", "2,2"}, "--random-options"},
    };
    for (const Case& test : cases) {
        // The case with no value has only one argument, so args[1] would be out of range there.
        SCOPED_TRACE(test.args.size() > 1 ? test.args[1] : test.args[0]);
        const ParseResult parsed = parseSimOptions(test.args);
        // An accepted command line leaves the error empty, where no reason can be found, so it
        // fails here as well.
        EXPECT_NE(parsed.error.find(test.reason), std::string::npos) << parsed.error;
    }
}

TEST(SimOptions, MistakesAreCountedOnlyWhenAsked) {
    EXPECT_FALSE(parseSimOptions({}).options.mistakes);
    EXPECT_TRUE(parseSimOptions({"--mistakes"}).options.mistakes);
    EXPECT_NE(simUsage().find("--mistakes"), std::string::npos);
    EXPECT_NE(simUsage().find("--seat-styles"), std::string::npos);
}

}  // namespace
}  // namespace ridavez::sim
