#include <gtest/gtest.h>

#include "table/layout_geometry.h"
#include "table/view_mapping.h"

namespace ridavez {
namespace {

constexpr int kTwipsPerPixel = 15;

struct MappingCase {
    int width;
    int height;
    int layoutWidth;
    int layoutHeight;
    double factor;
};

// Screens within the limits keep their own layout; larger ones are laid out for the
// largest screen of their shape within them and scaled by the rest.
TEST(ViewMapping, LargestScreenOfTheSameShapeWithinTheLimits) {
    const MappingCase cases[] = {
        {640, 480, 640, 480, 1.0},
        {1024, 768, 1024, 768, 1.0},
        {1366, 768, 1366, 768, 1.0},
        {1392, 2183, 1392, 2183, 1.0},
        {1080, 1920, 1080, 1920, 1.0},
        {1920, 1080, 1392, 783, 1920.0 / 1392},
        {2560, 1440, 1392, 783, 2560.0 / 1392},
        {3840, 2160, 1392, 783, 3840.0 / 1392},
        {1920, 1200, 1392, 870, 1920.0 / 1392},
        {1440, 2560, 1228, 2183, 2560.0 / 2183},
        {2160, 3840, 1228, 2183, 3840.0 / 2183},
        {1393, 700, 1392, 699, 1393.0 / 1392},
    };
    for (const MappingCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const ViewMapping mapping = viewMappingFor(c.width, c.height);
        EXPECT_EQ(mapping.layoutWidth, c.layoutWidth);
        EXPECT_EQ(mapping.layoutHeight, c.layoutHeight);
        EXPECT_DOUBLE_EQ(mapping.factor, c.factor);
        // Scaled back up, the layout screen covers the real one to within a pixel.
        EXPECT_NEAR(mapping.layoutWidth * mapping.factor, c.width, 1.0);
        EXPECT_NEAR(mapping.layoutHeight * mapping.factor, c.height, 1.0);
    }
}

// The limits are where the layout's own caps start to bite: the widest layout screen
// keeps the whole of its width scale, one pixel more is capped.
TEST(ViewMapping, LimitsAreWhereTheLayoutsCapsBegin) {
    TableLayout widest;
    computeScale(widest, kWidestLayoutPx * kTwipsPerPixel, 783 * kTwipsPerPixel, kTwipsPerPixel,
                 kTwipsPerPixel);
    EXPECT_DOUBLE_EQ(widest.scaleX, kWidestLayoutPx / 640.0);
    TableLayout wider;
    computeScale(wider, (kWidestLayoutPx + 1) * kTwipsPerPixel, 783 * kTwipsPerPixel,
                 kTwipsPerPixel, kTwipsPerPixel);
    EXPECT_LT(wider.scaleX, (kWidestLayoutPx + 1) / 640.0);
    EXPECT_LE(kTallestLayoutPx * kTwipsPerPixel, 32746);
    EXPECT_GT((kTallestLayoutPx + 1) * kTwipsPerPixel, 32746);
}

}  // namespace
}  // namespace ridavez
