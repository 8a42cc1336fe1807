/*
 * Checks the conversions between a mixer control's value and the volume bar, first each way by a
 * table of cases, then as a round trip. The tables fix two rules: results round to the nearest
 * step, and input outside the range is held at its end. The round trip depends on that rounding.
 */
#include <gtest/gtest.h>

#include "sound/volume_bar.h"

namespace ridavez {
namespace {

TEST(VolumeBar, SpreadsTheBarOverTheControlsBounds) {
    struct Case {
        VolumeBounds bounds;
        long value;
        int bar;
    };
    const Case cases[] = {
        {{0, 65536}, 0, 0},       {{0, 65536}, 65536, 256}, {{0, 65536}, 32768, 128},
        {{0, 65536}, 57344, 224}, {{0, 31}, 15, 124},       {{0, 31}, 16, 132},
        {{-6000, 0}, -3000, 128}, {{0, 100}, 150, 256},  // above the bounds: kept on the bar
        {{0, 100}, -5, 0},        {{5, 5}, 5, 0},        // a control with no range
    };
    for (const Case& c : cases) {
        EXPECT_EQ(volumeBarFor(c.value, c.bounds), c.bar)
            << c.bounds.minimum << ".." << c.bounds.maximum << " at " << c.value;
    }
}

TEST(VolumeBar, WritesMinimumPlusTheBarsShareRounded) {
    struct Case {
        VolumeBounds bounds;
        int bar;
        long value;
    };
    // In 0..31 a bar of 103 comes to 12.47 and is written as 12, while 104 comes to 12.59 and is
    // written as 13.
    const Case cases[] = {
        {{0, 65536}, 0, 0}, {{0, 65536}, 256, 65536}, {{0, 65536}, 220, 56320},
        {{0, 31}, 100, 12}, {{0, 31}, 101, 12},       {{0, 31}, 103, 12},
        {{0, 31}, 104, 13}, {{-6000, 0}, 128, -3000}, {{0, 100}, 300, 100},
        {{0, 100}, -1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(volumeValueFor(c.bar, c.bounds), c.value)
            << c.bounds.minimum << ".." << c.bounds.maximum << " bar " << c.bar;
    }
}

// With a control finer than the bar, what Preferences sets is what it reads next time.
TEST(VolumeBar, ABarSetIsReadBackUnchanged) {
    // Both ranges have more than 256 steps, so rounding to a control value moves the bar by less
    // than half a step. In 0..31 it would not hold: bar 100 becomes 12, which is bar 99.
    for (VolumeBounds bounds : {VolumeBounds{0, 65536}, VolumeBounds{-10239, 400}}) {
        for (int bar = 0; bar <= kVolumeBarMax; ++bar)
            EXPECT_EQ(volumeBarFor(volumeValueFor(bar, bounds), bounds), bar);
    }
}

}  // namespace
}  // namespace ridavez
