#include <gtest/gtest.h>

#include "table/screen_size.h"

namespace ridavez {
namespace {

TEST(ScreenSize, TheResolutionSwitchIsReadInAnyCase) {
    struct Case {
        std::string line;
        std::optional<ScreenSize> size;
    };
    const Case cases[] = {
        {"/RESOLUTION640x480", ScreenSize{640, 480}},
        {"/resolution800x600", ScreenSize{800, 600}},
        {"-Resolution1024X768", ScreenSize{1024, 768}},
        {"RESOLUTION 800 x 600", ScreenSize{800, 600}},
        {"RESOLUTION1366x768junk", ScreenSize{1366, 768}},
        {"", std::nullopt},
        {"--players 4", std::nullopt},
        {"RESOLUTION800", std::nullopt},
        {"RESOLUTIONx600", std::nullopt},
        {"RESOLUTIONabcx600", std::nullopt},
        {"RESOLUTION800x", std::nullopt},
        {"RESOLUTION0x0", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(forcedScreenSize(c.line), c.size) << c.line;
}

// A forced size goes through the view mapping like a screen's own: within the limits it
// is laid out as it is, beyond them for the largest screen of its shape within them. The
// screen's own size comes from the port already mapped and is passed on.
TEST(ScreenSize, AForcedSizeGoesThroughTheViewMapping) {
    struct Case {
        std::optional<ScreenSize> forced;
        ScreenSize screen;
        ScreenSize twips;
    };
    const Case cases[] = {
        {ScreenSize{800, 600}, ScreenSize{1392, 783}, ScreenSize{12000, 9000}},
        {ScreenSize{1024, 768}, ScreenSize{1392, 783}, ScreenSize{15360, 11520}},
        {ScreenSize{1366, 768}, ScreenSize{640, 480}, ScreenSize{20490, 11520}},
        {ScreenSize{2560, 1440}, ScreenSize{1024, 768}, ScreenSize{20880, 11745}},
        {ScreenSize{3840, 2160}, ScreenSize{1024, 768}, ScreenSize{20880, 11745}},
        {ScreenSize{1440, 2560}, ScreenSize{1024, 768}, ScreenSize{18420, 32745}},
        {ScreenSize{99999, 600}, ScreenSize{1024, 768}, ScreenSize{20880, 120}},
        {std::nullopt, ScreenSize{1392, 783}, ScreenSize{20880, 11745}},
    };
    for (const Case& c : cases) {
        const ScreenSize twips = screenSizeInTwips(c.forced, c.screen, 15);
        EXPECT_EQ(twips, c.twips) << (c.forced ? c.forced->width : 0) << " x "
                                  << (c.forced ? c.forced->height : 0);
        EXPECT_LE(twips.width, kMaxScreenTwips);
        EXPECT_LE(twips.height, kMaxScreenTwips);
    }
}

}  // namespace
}  // namespace ridavez
