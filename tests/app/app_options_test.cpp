/*
 * Checks how command-line words become an action, an error text and a set of options, and how
 * those options then change the settings of the first hand. Each test passes its words through one
 * helper and reads the result: the action for help and version requests, the error for refused
 * words, the options otherwise. An empty error means the line was accepted, so tests that go on to
 * read options assert that first. The last test leaves the command line and checks the bounds on
 * view enlargement and picture density.
 */
#include <gtest/gtest.h>

#include "app/app_options.h"
#include "ridavez_version.h"
#include "shell/command_line.h"
#include "table/view_mapping.h"

namespace ridavez {
namespace {

AppOptionsResult parse(std::vector<std::string> args) {
    return parseAppOptions(args);
}

TEST(AppOptions, HelpAndVersionAreAnsweredWithoutPlaying) {
    EXPECT_EQ(parse({"--help"}).action, AppAction::printHelp);
    EXPECT_EQ(parse({"-h"}).action, AppAction::printHelp);
    EXPECT_EQ(parse({"--version"}).action, AppAction::printVersion);
    // Help wins over version even when it comes second on the line.
    EXPECT_EQ(parse({"--version", "--help"}).action, AppAction::printHelp);
    EXPECT_EQ(parse({}).action, AppAction::play);
    EXPECT_NE(usageText().find("--help"), std::string::npos);
    EXPECT_EQ(versionLine(), std::string("ridavez ") + kProgramVersion + "\n");
}

TEST(AppOptions, UnknownSwitchesAndBadValuesAreNamed) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    const Case cases[] = {
        {{"--bogus"}, "unknown option --bogus (ridavez --help lists the options)"},
        {{"stray"}, "unknown option stray (ridavez --help lists the options)"},
        {{"--seed"}, "--seed needs a value"},
        {{"--seed", "x1"}, "--seed takes a whole number, not x1"},
        {{"--players", "7"}, "--players takes a number from 2 to 6, not 7"},
    };
    // Whole messages are compared, so a change of wording in the parser must be made here too.
    for (const Case& c : cases)
        EXPECT_EQ(parse(c.args).error, c.error);
}

TEST(AppOptions, TheProgramsOwnSwitchesAndTheWindowSystemsAreAccepted) {
    // The window system's switches are mixed in on purpose: neither -platform, its separate value
    // offscreen, nor -reverse may be reported as unknown.
    const AppOptionsResult result =
        parse({kNewGameMarker, "/resolution800x600", "-platform", "offscreen", "--seed", "9",
               "--players", "4", "-reverse"});
    ASSERT_EQ(result.error, "");
    EXPECT_TRUE(result.options.newGameMarker);
    EXPECT_FALSE(result.options.replayMarker);
    // A size given as a single word is kept exactly as typed, slash and lower case included,
    // unlike the value of --resolution.
    EXPECT_EQ(result.options.resolutionSwitch, "/resolution800x600");
    EXPECT_EQ(result.options.seed, 9u);
    EXPECT_EQ(result.options.players, 4);
    // A seed and a player count alone do not start the deal; --screenshot does, without
    // --deal-at-once beside it.
    EXPECT_FALSE(result.options.dealAtOnce);
    EXPECT_TRUE(parse({kReplayMarker}).options.replayMarker);
    EXPECT_TRUE(parse({"--screenshot", "x.png"}).options.dealAtOnce);
    EXPECT_TRUE(parse({"--deal-at-once"}).options.dealAtOnce);
    EXPECT_EQ(parse({"--platform", "xcb"}).error, "");
}

// Both forms for every option with a value, as the simulator takes them.
TEST(AppOptions, ValuesComeAfterASpaceOrAnEqualsSign) {
    const AppOptionsResult joined =
        parse({"--seed=5", "--players=3", "--screenshot=x.png", "--resolution=1024x768"});
    ASSERT_EQ(joined.error, "");
    EXPECT_EQ(joined.options.seed, 5u);
    EXPECT_EQ(joined.options.players, 3);
    EXPECT_EQ(joined.options.screenshotFile, "x.png");
    // The --resolution value is rewritten into the one-word form in capitals, so 1024x768 becomes
    // RESOLUTION1024X768.
    EXPECT_EQ(joined.options.resolutionSwitch, "RESOLUTION1024X768");
    const AppOptionsResult apart = parse({"--resolution", "800X600", "--seed", "5"});
    ASSERT_EQ(apart.error, "");
    EXPECT_EQ(apart.options.resolutionSwitch, "RESOLUTION800X600");
    EXPECT_EQ(apart.options.seed, 5u);
    // Nothing after the equals sign counts as an empty value, not a missing one, so the number
    // message appears and ends in a blank.
    EXPECT_EQ(parse({"--seed="}).error, "--seed takes a whole number, not ");
    EXPECT_EQ(parse({"--deal-at-once=yes"}).error, "--deal-at-once takes no value");
}

// Only a size a screen can have is taken; everything else that names the switch is refused.
TEST(AppOptions, TheScreenSizeIsReadStrictlyAndBoundedByTheLargestScreen) {
    struct Case {
        std::vector<std::string> args;
        bool taken;
    };
    // The limit holds either way round: 4320X7680 passes, while one pixel more on either side of
    // 7680x4320 fails. The twenty-digit width is beyond a signed 64-bit integer and must be
    // refused, not wrapped into a small number.
    const Case cases[] = {
        {{"RESOLUTION640x480"}, true},
        {{"/resolution7680x4320"}, true},
        {{"-Resolution4320X7680"}, true},
        {{"--resolution", "7680x4320"}, true},
        {{"RESOLUTION7681x4320"}, false},
        {{"RESOLUTION7680x4321"}, false},
        {{"RESOLUTION30000x30000"}, false},
        {{"RESOLUTION100000x100000"}, false},
        {{"RESOLUTION12345678901234567890x600"}, false},
        {{"--resolution=banana"}, false},
        {{"--resolution", "1024"}, false},
        {{"RESOLUTION1366x768junk"}, false},
        {{"RESOLUTION0x0"}, false},
        {{"myRESOLUTION800x600"}, false},
        {{"--resolution", "-800x600"}, false},
    };
    for (const Case& c : cases) {
        const AppOptionsResult result = parse(c.args);
        EXPECT_EQ(result.error.empty(), c.taken) << c.args.back() << ": " << result.error;
        // A refused size must also leave the switch empty, so no unusable size remains in the
        // options.
        EXPECT_EQ(result.options.resolutionSwitch.empty(), !c.taken) << c.args.back();
    }
    EXPECT_EQ(parse({"RESOLUTION30000x30000"}).error,
              "a screen of 30000 x 30000 pixels is larger than any screen (at most 7680 x 4320, "
              "either way round)");
    EXPECT_EQ(parse({"--resolution=banana"}).error,
              "the screen size is given as WIDTHxHEIGHT in pixels, as in --resolution 1024x768 "
              "or RESOLUTION1024x768, not banana");
}

// As the card options do: two or three players are dealt 13 cards, more players 11.
TEST(AppOptions, ThePlayerCountBringsItsOwnDeal) {
    for (const auto& [players, dealt] :
         {std::pair{2, 13}, std::pair{3, 13}, std::pair{4, 11}, std::pair{6, 11}}) {
        Settings settings;
        // 17 is neither 13 nor 11, so a match below proves that the player count replaced the
        // deal.
        settings.cardsDealt = 17;
        applyFirstHandOptions(parse({"--players", std::to_string(players)}).options, settings);
        EXPECT_EQ(settings.playerCount, players);
        EXPECT_EQ(settings.cardsDealt, dealt) << players << " players";
    }
    // Without --players the cards dealt stay as they were set, here 17.
    Settings untouched;
    untouched.cardsDealt = 17;
    applyFirstHandOptions(parse({}).options, untouched);
    EXPECT_EQ(untouched.cardsDealt, 17);
}

TEST(AppOptions, TheHelpNamesEveryOption) {
    // The value placeholders are part of the text searched for, so the help must show N, WxH and
    // FILE as well as the option names.
    for (const char* option : {"--help", "--version", "--resolution WxH", "--seed N", "--players N",
                               "--deal-at-once", "--screenshot FILE"})
        EXPECT_NE(usageText().find(option), std::string::npos) << option;
}

// However large the screen claims to be, the view is enlarged no more than the largest
// real screen needs, and the pictures are drawn no denser.
TEST(ViewBounds, TheViewAndItsPicturesStopAtTheLargestScreen) {
    EXPECT_NEAR(viewMappingFor(7680, 4320).factor, kMostViewFactor, 1e-9);
    EXPECT_LE(viewMappingFor(30000, 30000).factor, kMostViewFactor);
    EXPECT_LE(viewMappingFor(100000, 100000).factor, kMostViewFactor);
    EXPECT_EQ(viewMappingFor(1024, 768).factor, 1.0);
    // Two factors of 2.0 give 4.0, which lies under the bound and passes unchanged; 21.0 is cut to
    // it, and a view already at the bound gains nothing from a denser screen.
    EXPECT_DOUBLE_EQ(boundedPictureDensity(2.0, 2.0), 4.0);
    EXPECT_DOUBLE_EQ(boundedPictureDensity(21.0, 1.0), kMostViewFactor);
    EXPECT_DOUBLE_EQ(boundedPictureDensity(kMostViewFactor, 2.0), kMostViewFactor);
}

}  // namespace
}  // namespace ridavez
