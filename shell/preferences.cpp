/*
 * Converts preferences between the form the dialog's controls use and the form the settings store,
 * and carries out Continue. continuePreferences runs the choice through the small converters,
 * writes the results into g.settings, brings sound, table and seat labels up to date, and saves
 * last. Some steps compare a new value with the stored one, so they must keep their place relative
 * to the assignments. resetGamesWon stands apart: it changes and saves the tally at once, without
 * waiting for Continue.
 */
#include "shell/preferences.h"

#include <algorithm>
#include <cmath>

#include "model/port.h"
#include "model/table_state.h"
#include "persistence/latin1.h"
#include "persistence/settings_file.h"
#include "sound/sound_events.h"
#include "sound/volume_bar.h"
#include "table/control_names.h"
#include "table/seat_backs.h"
#include "table/table_setup.h"
#include "table/window_layout.h"

namespace ridavez {

namespace {

constexpr double kTimeBarSteps = 4.0;  // quarters of a second
constexpr int kByteBits = 8;
constexpr int kByteMask = 0xFF;
constexpr int kHandOrderRightToLeft = 1;
constexpr int kHandOrderByValue = 2;
constexpr int kAllCardsShown = 1;

// Strips spaces and tabs at the ends only. A text of nothing but blanks becomes empty, which
// storedName relies on to detect a missing name.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return std::string();
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// The seats' labels read the new names at once; the next hand uses them as well.
void renameSeats(GameState& g, Port& port) {
    // Without players there are no seats to rename yet; the names are already stored and the first
    // game picks them up.
    if (g.playerCount <= 0) return;
    assignSeatNames(g);
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const int player = playerAtSeat(g.layout, g.playerCount, seat);
        // An empty seat has no player number to look up a name with, so its label is left alone.
        if (player == 0) continue;
        port.setControlText(controlName(kNameLabel, seat), g.playerNames(1, player));
        placeNameLabel(g, port, seat);
    }
}

}  // namespace

// Entry 0 must remain the silent one, because continuePreferences takes a sound set of 0 to mean
// no sound.
const std::array<const char*, kSoundSetCount>& soundSetNames() {
    static const std::array<const char*, kSoundSetCount> names{" --  no sound-- ", "Part Sound",
                                                               "Alvora", "Brenic", "Cadmi"};
    return names;
}

// "love" and "table" each occur twice, so a name alone does not identify a texture; its position
// does. Inserting or reordering entries would shift the positions after them.
const std::array<const char*, kTextureListSize>& textureNames() {
    static const std::array<const char*, kTextureListSize> names{" --  no texture  -- ",
                                                                 "paper",
                                                                 "storm",
                                                                 "love",
                                                                 "pond",
                                                                 "grass",
                                                                 "blizzard",
                                                                 "pebbles",
                                                                 "night",
                                                                 "bat",
                                                                 "space",
                                                                 "sky",
                                                                 "wood",
                                                                 "marble",
                                                                 "mud",
                                                                 "stream",
                                                                 "blue poles",
                                                                 "electric",
                                                                 "japan",
                                                                 "jungle",
                                                                 "lava",
                                                                 "mars",
                                                                 "hope",
                                                                 "moon",
                                                                 "psycho",
                                                                 "vert",
                                                                 "raindeer",
                                                                 "page",
                                                                 "link",
                                                                 "cell",
                                                                 "pad",
                                                                 "worm",
                                                                 "tart",
                                                                 "shadow",
                                                                 "USA",
                                                                 "bench",
                                                                 "serge",
                                                                 "weave",
                                                                 "skin",
                                                                 "table",
                                                                 "wheat",
                                                                 "business",
                                                                 "snow",
                                                                 "straw",
                                                                 "matrix",
                                                                 "curtain",
                                                                 "mist",
                                                                 "dust",
                                                                 "sea",
                                                                 "beige",
                                                                 "ghost",
                                                                 "blind",
                                                                 "love",
                                                                 "pole",
                                                                 "christmas",
                                                                 "eye",
                                                                 "Oz",
                                                                 "pinyin",
                                                                 "table",
                                                                 "top",
                                                                 "garden",
                                                                 "panel",
                                                                 "wall"};
    return names;
}

// Rounds to the nearest quarter: 1.25 seconds gives 5, and 1.3 gives 5 as well, so a delay between
// steps comes back from displayDelayFor as 1.25.
int timeBarFor(double displayDelay) {
    return static_cast<int>(std::lround(displayDelay * kTimeBarSteps));
}

double displayDelayFor(int timeBar) {
    // The divisor is a double, so bar position 3 gives 0.75; an integer division would lose the
    // quarters.
    return timeBar / kTimeBarSteps;
}

HandOrderChoice handOrderChoiceFor(int handOrder) {
    // "No ordering" is a value of its own and must be tested before the number is read as two
    // bits. Otherwise 0 is left to right, 1 right to left, and adding 2 sorts by value, so 3 means
    // right to left by value.
    if (handOrder == kHandOrderNone) return HandOrderChoice{true, false, false};
    return HandOrderChoice{false, (handOrder & kHandOrderRightToLeft) == 0,
                           (handOrder & kHandOrderByValue) != 0};
}

// Inverse of handOrderChoiceFor. With no ordering chosen the other two fields are ignored and not
// remembered.
int handOrderFor(const HandOrderChoice& choice) {
    if (choice.noOrdering) return kHandOrderNone;
    return (choice.leftToRight ? 0 : kHandOrderRightToLeft) +
           (choice.byValue ? kHandOrderByValue : 0);
}

// Red sits in the lowest byte, green in the next and blue above: 33023 is 255 + 128 * 256, so red
// 255, green 128 and blue 0.
int redOf(int colour) {
    return colour & kByteMask;
}

int greenOf(int colour) {
    return (colour >> kByteBits) & kByteMask;
}

int blueOf(int colour) {
    // Masking after the shift drops whatever lies above the third byte, including copies of the
    // sign bit of a negative number.
    return (colour >> (2 * kByteBits)) & kByteMask;
}

// Each part is cut to one byte before it is moved into place, so 256 becomes 0 instead of spilling
// into the neighbouring colour.
int colourOf(int red, int green, int blue) {
    return (red & kByteMask) | ((green & kByteMask) << kByteBits) |
           ((blue & kByteMask) << (2 * kByteBits));
}

std::string storedName(const std::string& typed, int seat) {
    std::string name = trimmed(typed);
    name.erase(std::remove(name.begin(), name.end(), ','), name.end());
    // Trimmed a second time because removing a comma can expose a blank: ", Anna" becomes " Anna"
    // and then "Anna".
    name = trimmed(name);
    // Letters, not bytes: an accented letter is never cut in half.
    name = utf8Prefix(name, kLongestPlayerName);
    // A name left with nothing, such as " , ", is replaced by its number, so seat 3 is called "3"
    // and a stored name is not empty.
    return name.empty() ? std::to_string(seat) : name;
}

// The sound plays before the question, so it is heard even when the player cancels. Any answer but
// OK leaves the tally and the file untouched and gives false.
bool resetGamesWon(GameState& g, Port& port) {
    playSoundFor(g, port, SoundEvent::winsTallyReset);
    if (port.messageBox(kResetQuestion, kResetTitle, MessageButtons::okCancel,
                        MessageIcon::question) != MessageAnswer::ok)
        return false;
    g.settings.gamesWon = {0, 0};
    saveFile(g, port);
    return true;
}

void continuePreferences(GameState& g, Port& port, const PreferencesChoice& c, SpeakerVolume* mixer,
                         bool touchTablet) {
    Settings& s = g.settings;
    s.displayDelay = displayDelayFor(c.timeBar);
    s.cardSpeed = c.speedBar;
    // Remembered before the assignment, since the next step needs to know whether the set really
    // changed.
    const int soundSetBefore = s.soundSet;
    s.soundSet = c.soundSet;
    // Devices are closed only on a change to another audible set; switching to silence leaves them
    // as they are.
    if (s.soundSet != soundSetBefore && s.soundSet != 0) port.closeSoundDevices();
    s.handOrder = handOrderFor(c.handOrder);
    // Tests the newly chosen set, not the earlier one. The mixer may be null, and unless the
    // choice says it was opened the volume stays as it is.
    if (s.soundSet != 0 && mixer != nullptr && c.mixerOpened) mixer->setVolume(c.volumeBar);
    // Must come before the two assignments below, or nothing would ever differ. The flag is only
    // raised here, so a request already pending survives an unchanged choice.
    if (s.tableColor != c.backgroundColour || s.textureIndex != c.textureIndex)
        g.layout.texturePending = true;
    s.tableColor = c.backgroundColour;
    s.textureIndex = c.textureIndex;
    s.showScoreCardAfterHand = c.showScoreCard ? kFlagTrue : 0;
    s.showAllCardsAfterHand = c.showAllCards ? kAllCardsShown : 0;
    bool menuButtons = c.showMenuButtons;
    // On a tablet, turning the menu buttons off needs a second answer: Yes switches them on after
    // all, anything else keeps them off.
    if (touchTablet && !menuButtons)
        menuButtons = port.messageBox(kTabletQuestion, kTabletTitle, MessageButtons::yesNo,
                                      MessageIcon::none) == MessageAnswer::yes;
    s.showMenuButtons = menuButtons ? kFlagOn : 0;
    const int toolTipsBefore = s.toolTipsOn;
    s.toolTipsOn = c.toolTips ? kFlagTrue : 0;
    // Applied at once only when the setting changed and the table's sprites exist; otherwise just
    // the stored value changes.
    if (s.toolTipsOn != toolTipsBefore && g.layout.spritesReady) setTableToolTips(g, port);
    // Names count from 1, and the same number serves as the fallback for a blank entry.
    for (int k = 1; k <= kComputerNameCount; ++k)
        s.configuredNames[k] = storedName(c.names[k], k);
    // Follows the loop so that the labels are written from the names just stored; the save comes
    // last so that it covers every change above.
    renameSeats(g, port);
    saveFile(g, port);
}

}  // namespace ridavez
