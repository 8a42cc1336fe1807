/*
 * Checks the flight of a card across the table: how many steps each kind of move takes at a given
 * speed, and which pictures moveCard shows on the way. The port calls a hook whenever it is
 * pumped, and the fixture uses that hook to note each moving frame as it appears, with its place
 * and time. The tests compare those notes with the steps asked for, then check that the card
 * itself ends up visible at its target.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "table/card_movement.h"
#include "table/card_sheets.h"
#include "table/sprites.h"
#include "table_fixture.h"

namespace ridavez {
namespace {

TEST(StepCounts, BySpeed) {
    struct Case {
        int speed, human, computer, upcard, replay;
    };
    // The human's counts fit 3 * (22 - speed), with three quarters of that for the computer and
    // replay and half for the upcard. Halves round to the even number: at speed 0, 49.5 gives 50,
    // while at speed 15, 10.5 gives 10.
    const Case cases[] = {
        {15, 21, 16, 10, 16},
        {20, 6, 4, 3, 4},  // computer: Round(4.5) = 4; upcard Round(3) = 3
        {0, 66, 50, 33, 50},
        {19, 9, 7, 4, 7},  // Round(6.75) = 7, Round(4.5) = 4, Round(6.75) = 7
    };
    for (const Case& c : cases) {
        EXPECT_EQ(humanMoveSteps(c.speed), c.human) << c.speed;
        EXPECT_EQ(computerMoveSteps(c.speed), c.computer) << c.speed;
        EXPECT_EQ(upcardSteps(c.speed), c.upcard) << c.speed;
        EXPECT_EQ(replayMoveSteps(c.speed), c.replay) << c.speed;
    }
}

struct Shown {
    int frame;
    Point at;
    std::int64_t from;
};

class MovementTest : public testing::TableTest {
  protected:
    void SetUp() override {
        layOut(4, 11);
        port.moveSprite(kSprite, 1000, 2000);
        port.showSprite(kSprite, true);
        // Hooked up last, so that nothing pumped during the layout can end up in the notes.
        port.setOnPump([this] { notePictures(); });
    }

    // Every frame on show at a pump, with the time it was first seen.
    void notePictures() {
        for (int frame = 0; frame <= kMovingFrameCount; ++frame) {
            const SpriteRecord& s = port.sprite(movingFrameSprite(frame));
            if (!s.visible) continue;
            // A picture is held over several pumps, so a frame equal to the last one noted is the
            // same picture still on show.
            if (!shown.empty() && shown.back().frame == frame) continue;
            shown.push_back({frame, {s.left, s.top}, port.tickCount()});
        }
    }

    static constexpr int kSprite = 40;
    std::vector<Shown> shown;
};

TEST_F(MovementTest, PicturesAtTheOddFractionsEachHeldTwentyMs) {
    const std::int64_t start = port.tickCount();
    // 2100 units in 21 steps makes 100 a step. Frame i stands at step i + 1, so the frames 0, 2 ..
    // 18 show steps 1, 3 .. 19, the last one at (2900, 3900).
    moveCard(g, port, kSprite, 3100, 4100, 21);
    ASSERT_EQ(shown.size(), 10u);
    for (size_t k = 0; k < shown.size(); ++k) {
        const int i = static_cast<int>(2 * k);
        EXPECT_EQ(shown[k].frame, i);
        EXPECT_EQ(shown[k].at.left, 1000 + (i + 1) * 100);
        EXPECT_EQ(shown[k].at.top, 2000 + (i + 1) * 100);
        if (k > 0) {
            EXPECT_GE(shown[k].from - shown[k - 1].from, kMinFrameMs);
        }
    }
    EXPECT_GE(port.tickCount() - start, 10 * kMinFrameMs);
    EXPECT_EQ(port.sprite(movingFrameSprite(0)).picture, cardSpritePicture(g, kSprite));
    const SpriteRecord& card = port.sprite(kSprite);
    EXPECT_TRUE(card.visible);
    EXPECT_EQ((Point{card.left, card.top}), (Point{3100, 4100}));
    // No moving frame may stay behind once the card has landed.
    for (int frame = 0; frame <= kMovingFrameCount; ++frame)
        EXPECT_FALSE(port.sprite(movingFrameSprite(frame)).visible) << frame;
}

TEST_F(MovementTest, PictureCountFollowsTheSteps) {
    // The number of pictures is half the steps, rounded down. After the first case the card
    // already lies at (500, 500), so the later ones show that a move over no distance is still
    // drawn and timed in full.
    const std::pair<int, size_t> cases[] = {{6, 3}, {4, 2}, {3, 1}, {2, 1}, {66, 33}};
    for (const auto& [steps, pictures] : cases) {
        shown.clear();
        const std::int64_t start = port.tickCount();
        moveCard(g, port, kSprite, 500, 500, steps);
        EXPECT_EQ(shown.size(), pictures) << steps;
        EXPECT_GE(port.tickCount() - start, static_cast<std::int64_t>(pictures) * kMinFrameMs)
            << steps;
    }
}

// Half of one step rounds down to no picture, so the card goes straight to its target.
TEST_F(MovementTest, FewerThanTwoStepsJump) {
    moveCard(g, port, kSprite, 700, 800, 1);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(port.sprite(kSprite).left, 700);
    EXPECT_TRUE(port.sprite(kSprite).visible);
}

TEST_F(MovementTest, MainMenuRequestEndsTheWaits) {
    int pumps = 0;
    port.setOnPump([&] {
        notePictures();
        // The request arrives at the fourth pump, early in a flight of 33 pictures. The rest must
        // not be waited for, yet the card still has to arrive and the last frame, 64, must be
        // hidden.
        if (++pumps == 4) g.input.mainMenuRequested = kTrue;
    });
    const std::int64_t start = port.tickCount();
    moveCard(g, port, kSprite, 3100, 4100, 66);
    EXPECT_LT(port.tickCount() - start, 33 * kMinFrameMs);
    EXPECT_EQ(port.sprite(kSprite).left, 3100);
    EXPECT_TRUE(port.sprite(kSprite).visible);
    EXPECT_FALSE(port.sprite(movingFrameSprite(64)).visible);
}

TEST_F(MovementTest, WaitCheckRunsWhileAPictureIsHeld) {
    int checks = 0;
    setMovementWaitCheck([&](GameState&, Port&) { ++checks; });
    moveCard(g, port, kSprite, 3100, 4100, 6);
    // The hook is set without g or port and refers to a local counter, so it has to be removed
    // before the test ends.
    setMovementWaitCheck(nullptr);
    // Six steps give three pictures, so at least one check for each.
    EXPECT_GE(checks, 3);
}

}  // namespace
}  // namespace ridavez
