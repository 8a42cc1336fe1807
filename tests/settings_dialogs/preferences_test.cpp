/*
 * Checks the conversions between stored preferences and dialog controls, then runs
 * continuePreferences on a small four-seat game. The tests of that function start from a choice
 * copied out of the current settings, alter a few fields and read the result from the settings,
 * the port's counters and the recording mixer. Starting from an unchanged choice ties an effect to
 * the field that was altered.
 */
#include "shell/preferences.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "model/headless_port.h"
#include "model/table_state.h"
#include "persistence/settings_file.h"
#include "sound/volume_bar.h"
#include "test_game.h"

namespace ridavez {
namespace {

TEST(Preferences, TimeBarCountsQuartersOfASecond) {
    EXPECT_EQ(timeBarFor(1.25), 5);
    EXPECT_EQ(timeBarFor(0.0), 0);
    EXPECT_EQ(timeBarFor(5.0), 20);
    EXPECT_DOUBLE_EQ(displayDelayFor(7), 1.75);
}

// Both directions are checked on the same row, so the five stored values need five different
// choices. Values 0 and 2, for instance, differ in the third flag alone, and 0 and 1 in the
// second.
TEST(Preferences, HandOrderSurvivesTheDialogForEveryStoredValue) {
    const struct {
        int handOrder;
        HandOrderChoice choice;
    } cases[] = {{0, {false, true, false}},
                 {1, {false, false, false}},
                 {2, {false, true, true}},
                 {3, {false, false, true}},
                 {4, {true, false, false}}};
    for (const auto& c : cases) {
        EXPECT_EQ(handOrderChoiceFor(c.handOrder), c.choice) << c.handOrder;
        EXPECT_EQ(handOrderFor(c.choice), c.handOrder) << c.handOrder;
    }
}

// Red is the lowest byte: 0x12 + 0x34 * 0x100 + 0x56 * 0x10000 = 0x563412, the reverse of the
// usual written order.
TEST(Preferences, ColourBytesAreRedGreenBlueFromTheLowEnd) {
    const int colour = colourOf(0x12, 0x34, 0x56);
    EXPECT_EQ(colour, 0x563412);
    EXPECT_EQ(redOf(colour), 0x12);
    EXPECT_EQ(greenOf(colour), 0x34);
    EXPECT_EQ(blueOf(colour), 0x56);
}

// A name with nothing left once commas and outer blanks are gone becomes its seat number, so " ,,
// " at seat 3 is stored as "3". Long names are cut to ten characters: the eleven of "Bartholomew"
// lose the last.
TEST(Preferences, NamesLoseCommasAndBlanksBecomeTheSeatDigit) {
    const struct {
        const char* typed;
        int seat;
        const char* stored;
    } cases[] = {{"Bil,bo,", 1, "Bilbo"}, {"   ", 2, "2"},       {"", 5, "5"},
                 {" ,, ", 3, "3"},        {"  Sam  ", 4, "Sam"}, {"Bartholomew", 1, "Bartholome"}};
    for (const auto& c : cases)
        EXPECT_EQ(storedName(c.typed, c.seat), c.stored) << c.typed;
}

// Entry 0 means no texture, so the names run from 0 to kTextureCount inclusive and the list is one
// longer than the count.
TEST(Preferences, TextureListHasEveryCellOfTheSheet) {
    EXPECT_EQ(textureNames().size(), static_cast<size_t>(kTextureCount + 1));
    EXPECT_STREQ(textureNames()[0], " --  no texture  -- ");
    EXPECT_STREQ(textureNames()[kTextureCount], "wall");
}

// A mixer that remembers what it was told.
class RecordingMixer : public SpeakerVolume {
  public:
    std::optional<int> openMixerAndReadVolume() override { return 100; }
    bool setVolume(int bar) override {
        setTo = bar;
        return true;
    }
    // Stays at -1 until setVolume is called, which tells an untouched mixer from one that was set
    // to 0.
    int setTo = -1;
};

struct ContinuePreferences : ::testing::Test {
    GameState g = testing::makeGame(4, 11);
    HeadlessPort port;
    RecordingMixer mixer;
    // The process id keeps test processes running at the same time out of one another's folder,
    // which TearDown deletes whole.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("preferences-" + std::to_string(::getpid()));
    void SetUp() override {
        std::filesystem::create_directories(folder);
        g.dataFolder = folder;
        // Lowered here so that a test can see continuePreferences raise it.
        g.layout.texturePending = false;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    // Fills the choice through the same conversions the dialog relies on, so passing it back
    // should alter nothing. Names count from 1; volumeBar and mixerOpened keep their defaults, and
    // a sound test has to set them itself.
    PreferencesChoice unchanged() const {
        PreferencesChoice c;
        const Settings& s = g.settings;
        c.timeBar = timeBarFor(s.displayDelay);
        c.speedBar = s.cardSpeed;
        c.soundSet = s.soundSet;
        c.handOrder = handOrderChoiceFor(s.handOrder);
        c.backgroundColour = s.tableColor;
        c.textureIndex = s.textureIndex;
        c.toolTips = s.toolTipsOn != 0;
        for (int k = 1; k <= kComputerNameCount; ++k)
            c.names[k] = s.configuredNames[k];
        return c;
    }
};

TEST_F(ContinuePreferences, ANewSoundSetOpensTheSoundFilesAfreshAndSetsTheVolume) {
    PreferencesChoice c = unchanged();
    c.soundSet = 3;
    c.volumeBar = 128;
    c.mixerOpened = true;
    continuePreferences(g, port, c, &mixer, false);
    EXPECT_EQ(port.soundDevicesClosed(), 1);
    EXPECT_EQ(mixer.setTo, 128);
    EXPECT_TRUE(std::filesystem::exists(setupFilePath(g)));
}

// mixerOpened is true here as well, so it is sound set 0 that keeps the volume from being set.
TEST_F(ContinuePreferences, NoSoundLeavesTheMixerAlone) {
    PreferencesChoice c = unchanged();
    c.soundSet = 0;
    c.mixerOpened = true;
    continuePreferences(g, port, c, &mixer, false);
    EXPECT_EQ(port.soundDevicesClosed(), 0);
    EXPECT_EQ(mixer.setTo, -1);
}

// The mixer pointer may be null when the sound set stays as it was.
TEST_F(ContinuePreferences, ANewTextureRepaintsTheTable) {
    PreferencesChoice c = unchanged();
    c.textureIndex = 0;
    c.backgroundColour = colourOf(1, 2, 3);
    continuePreferences(g, port, c, nullptr, false);
    EXPECT_TRUE(g.layout.texturePending);
    EXPECT_EQ(g.settings.tableColor, colourOf(1, 2, 3));
}

TEST_F(ContinuePreferences, TouchTabletOffersTheMenuButtons) {
    for (MessageAnswer answer : {MessageAnswer::yes, MessageAnswer::no}) {
        // Messages pile up in the port, so the count of one below holds for the second answer only
        // after clearing.
        port.clearMessages();
        port.queueAnswer(answer);
        continuePreferences(g, port, unchanged(), nullptr, true);
        ASSERT_EQ(port.messages().size(), 1u);
        EXPECT_EQ(port.messages()[0].title, "best to say yes");
        EXPECT_EQ(g.settings.showMenuButtons, answer == MessageAnswer::yes ? 1 : 0);
        // Puts the setting back so that both answers start from the same state.
        g.settings.showMenuButtons = 0;
    }
}

// The name must reach the running game's table as well as the settings, cleaned of its comma in
// both places.
TEST_F(ContinuePreferences, NewNamesReachTheSeats) {
    PreferencesChoice c = unchanged();
    c.names[2] = "Sam,";
    continuePreferences(g, port, c, nullptr, false);
    EXPECT_EQ(g.settings.configuredNames[2], "Sam");
    EXPECT_EQ(g.playerNames(1, 2), "Sam");
}

}  // namespace
}  // namespace ridavez
