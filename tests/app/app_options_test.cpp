/*
 * Checks how an argument list becomes an action, a set of options or an error text, without
 * starting the program. Each case goes through one small helper that hands its strings to
 * parseAppOptions, and then looks only at the part of the result it is about.
 */
#include <gtest/gtest.h>

#include "app/app_options.h"
#include "shell/command_line.h"

namespace ridavez {
namespace {

AppOptionsResult parse(std::vector<std::string> args) {
    return parseAppOptions(args);
}

TEST(AppOptions, HelpAndVersionAreAnsweredWithoutPlaying) {
    EXPECT_EQ(parse({"--help"}).action, AppAction::printHelp);
    EXPECT_EQ(parse({"-h"}).action, AppAction::printHelp);
    EXPECT_EQ(parse({"--version"}).action, AppAction::printVersion);
    // Version stands first here and help still has to win, so the answer does not follow the order
    // of the switches.
    EXPECT_EQ(parse({"--version", "--help"}).action, AppAction::printHelp);
    EXPECT_EQ(parse({}).action, AppAction::play);
    EXPECT_NE(usageText().find("--help"), std::string::npos);
    EXPECT_EQ(versionLine(), "ridavez 3.25\n");
}

TEST(AppOptions, UnknownSwitchesAndBadValuesAreNamed) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // The whole text is compared, so a changed wording fails as well as a changed rule. The 7 lies
    // just above the upper bound of 6.
    const Case cases[] = {
        {{"--bogus"}, "unknown option --bogus (ridavez --help lists the options)"},
        {{"stray"}, "unknown option stray (ridavez --help lists the options)"},
        {{"--seed"}, "--seed needs a value"},
        {{"--seed", "x1"}, "--seed takes a whole number, not x1"},
        {{"--players", "7"}, "--players takes a number from 2 to 6, not 7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parse(c.args).error, c.error);
}

TEST(AppOptions, TheProgramsOwnSwitchesAndTheWindowSystemsAreAccepted) {
    // The window system's switches must pass without an error, and so must the separate value
    // after -platform, which is not to be reported like the stray word above.
    const AppOptionsResult result =
        parse({kNewGameMarker, "/resolution800x600", "-platform", "offscreen", "--seed", "9",
               "--players", "4", "-reverse"});
    ASSERT_EQ(result.error, "");
    EXPECT_TRUE(result.options.newGameMarker);
    EXPECT_FALSE(result.options.replayMarker);
    EXPECT_EQ(result.options.resolutionSwitch, "/resolution800x600");
    EXPECT_EQ(result.options.seed, 9u);
    EXPECT_EQ(result.options.players, 4);
    EXPECT_FALSE(result.options.dealAtOnce);
    EXPECT_TRUE(parse({kReplayMarker}).options.replayMarker);
    EXPECT_TRUE(parse({"--screenshot", "x.png"}).options.dealAtOnce);
    EXPECT_TRUE(parse({"--deal-at-once"}).options.dealAtOnce);
    EXPECT_EQ(parse({"--platform", "xcb"}).error, "");
}

}  // namespace
}  // namespace ridavez
