#pragma once

// The preferences dialog FormCanC without its window: the lists it offers, the conversions
// between its bars and boxes and the settings, and Continue's steps over the game. Every
// preference reaches the table at once: speeds and delays are read at the next card
// movement and turn, the surface is painted again, tool tips and names are set anew.

#include <array>
#include <string>

#include "model/settings.h"

namespace ridavez {

struct GameState;
class Port;
class SpeakerVolume;

inline constexpr char kPreferencesCaption[] = "Preferences";
inline constexpr int kSoundSetCount = 5;
inline constexpr int kTextureListSize = kTextureCount + 1;
inline constexpr int kNameLength = static_cast<int>(kLongestPlayerName);
inline constexpr int kTimeBarMax = 20;
inline constexpr int kTimeBarLargeStep = 5;
inline constexpr int kColourBarMax = 255;
inline constexpr int kColourBarLargeStep = 35;
inline constexpr int kVolumeSmallStep = 10;
inline constexpr int kVolumeLargeStep = 50;
// Where the volume bar stands when the mixer was not read.
inline constexpr int kVolumeBarDesignPosition = 220;
// The first sound set with a voice of its own (list index 2, 3 and 4).
inline constexpr int kFirstVoiceSet = 2;

const std::array<const char*, kSoundSetCount>& soundSetNames();
const std::array<const char*, kTextureListSize>& textureNames();

// The time bar counts quarters of a second.
int timeBarFor(double displayDelay);
double displayDelayFor(int timeBar);

struct HandOrderChoice {
    bool noOrdering = false;
    bool leftToRight = false;
    bool byValue = false;
    bool operator==(const HandOrderChoice&) const = default;
};
HandOrderChoice handOrderChoiceFor(int handOrder);
int handOrderFor(const HandOrderChoice& choice);

// The bytes of a colour stored as 0x00BBGGRR.
int redOf(int colour);
int greenOf(int colour);
int blueOf(int colour);
int colourOf(int red, int green, int blue);

// A computer player's name as stored: trimmed, without commas, the seat digit when empty.
std::string storedName(const std::string& typed, int seat);

inline constexpr char kTextureHidesColour[] =
    "To see the new back ground colour, you have to remove the texture you have chosen for "
    "the background.";
inline constexpr char kTextureHidesColourTitle[] =
    "Choose 'no texture' from the list just below the scroll bars";
inline constexpr char kToolTipsQuestion[] =
    "Do you really want to remove the Tool Tips?   They are very useful for showing the cards "
    "hidden in melds.";
inline constexpr char kToolTipsTitle[] = "I recommend choosing 'No' to keep them ";
inline constexpr char kResetQuestion[] = "Re-set scores to zero ?";
inline constexpr char kResetTitle[] = "scores re-set";
inline constexpr char kTabletQuestion[] =
    "On this touch tablet, a main menu display with buttons is preferrable.   Will I turn on "
    "the buttons?";
inline constexpr char kTabletTitle[] = "best to say yes";

// Re-set: the effect, the question, and on OK both tallies cleared and saved at once.
// Gives whether the tallies were cleared.
bool resetGamesWon(GameState& g, Port& port);

// What the dialog's controls hold when Continue is pressed.
struct PreferencesChoice {
    int timeBar = 0;
    int speedBar = 0;
    int soundSet = 0;
    HandOrderChoice handOrder;
    int volumeBar = 0;
    bool mixerOpened = false;
    int backgroundColour = 0;
    int textureIndex = 0;
    bool showScoreCard = false;
    bool showAllCards = false;
    bool showMenuButtons = false;
    bool toolTips = false;
    std::array<std::string, kComputerNameCount + 1> names;  // 1..5 as typed
};

// Continue: every preference stored and brought to the table, then saved. The mixer is
// the one the dialog opened (nullptr: none); on a touch tablet the menu buttons are
// offered.
void continuePreferences(GameState& g, Port& port, const PreferencesChoice& choice,
                         SpeakerVolume* mixer, bool touchTablet);

}  // namespace ridavez
