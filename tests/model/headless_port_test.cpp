/*
 * Checks the port that stands in for a real screen, clock and player, so that game code can run
 * without waiting. Time is virtual and moves 10 ms with a pump, and the timer and sound playback
 * both follow it.
 */
#include <gtest/gtest.h>

#include "model/headless_port.h"

namespace ridavez {
namespace {

TEST(HeadlessPort, PumpAdvancesTheClockAndRunsTheScriptedHuman) {
    HeadlessPort port;
    int polls = 0;
    port.setOnPump([&] { ++polls; });
    const auto start = port.tickCount();
    for (int i = 0; i < 5; ++i) {
        port.pump();
        port.sleepMs(10);
    }
    // The five pumps alone account for the 50 ms, so sleepMs(10) right after a pump adds nothing
    // to the total.
    EXPECT_EQ(port.tickCount() - start, 50);
    EXPECT_EQ(polls, 5);
}

TEST(HeadlessPort, TimerWrapsAtMidnight) {
    HeadlessPort port(24LL * 3600 * 1000 - 10);
    EXPECT_NEAR(port.timer(), 86399.99, 1e-6);
    port.pump();
    EXPECT_EQ(port.timer(), 0.0);
}

TEST(HeadlessPort, BoxesAnsweredFromScriptThenDefault) {
    HeadlessPort port;
    port.queueAnswer(MessageAnswer::no);
    EXPECT_EQ(port.messageBox("May I?", "Yeh or Nah", MessageButtons::yesNo, MessageIcon::question),
              MessageAnswer::no);
    // The queue held one answer, now used up, so this box gets the default, yes.
    EXPECT_EQ(port.messageBox("Again?", "t", MessageButtons::yesNo, MessageIcon::question),
              MessageAnswer::yes);
    port.showMessage("line 1\r\nline 2");
    ASSERT_EQ(port.messages().size(), 3u);
    EXPECT_EQ(port.messages()[0].title, "Yeh or Nah");
    EXPECT_TRUE(port.messages()[2].scrolled);
}

TEST(HeadlessPort, SoundPlaysForItsLengthOnTheVirtualClock) {
    HeadlessPort port;
    // The segment lasts 1025 - 1000 = 25 ms: still playing after two pumps (20 ms), over after the
    // third (30 ms).
    port.playSoundSegment("2.crd", 1000, 1025);
    EXPECT_TRUE(port.soundPlaying());
    port.pump();
    port.pump();
    EXPECT_TRUE(port.soundPlaying());
    port.pump();
    EXPECT_FALSE(port.soundPlaying());
}

}  // namespace
}  // namespace ridavez
