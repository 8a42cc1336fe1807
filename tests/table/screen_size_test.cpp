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

TEST(ScreenSize, AForcedSizeIsClampedAndTheScreensOwnIsPassedOn) {
    EXPECT_EQ(screenSizeInTwips(ScreenSize{800, 600}, ScreenSize{1920, 1080}, 15),
              (ScreenSize{12000, 9000}));
    EXPECT_EQ(screenSizeInTwips(ScreenSize{99999, 600}, ScreenSize{1920, 1080}, 15),
              (ScreenSize{kMaxScreenTwips, 9000}));
    EXPECT_EQ(screenSizeInTwips(std::nullopt, ScreenSize{2560, 1440}, 15),
              (ScreenSize{38400, 21600}));
}

}  // namespace
}  // namespace ridavez
