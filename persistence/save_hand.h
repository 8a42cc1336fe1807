#pragma once

// Saving the hand in play, in the four ways the program keeps a hand: under a name the
// player chooses, appended to an error report, in memory for "Replay This Hand", and in
// the temporary file the program restarts from when the screen turns.

#include <optional>
#include <string>

namespace ridavez {

struct GameState;
class Port;

enum class SaveHandMode {
    named = 0,
    errorReport = 1,
    replay = 2,
    temporary = 3,
};

inline constexpr char kSaveGameCaption[] = "Save Game";
inline constexpr char kSaveGameHeading[] = "Enter A Name";
inline constexpr char kLoadGameCaption[] = "Load Game";
inline constexpr char kLoadGameHeading[] = "Choose A Game";
inline constexpr char kSaveFailedText[] = "There was a problem saving this game";
inline constexpr char kScoresTooLargeText[] =
    "The scores of this game are larger than a saved hand can hold, so I cannot save it.";
inline constexpr char kSaveLoadFailedTitle[] = "them's the breaks";

// Only a named save tells the player when it fails; the other modes are silent. Gives
// whether the hand was kept.
bool saveHand(GameState& g, Port& port, SaveHandMode mode);

// Where loadHand takes the record from: the replay record, the temporary file after a
// restart, or the load dialog. None when the player cancelled; an empty record when the
// chosen file could not be read (the loader then refuses it).
std::optional<std::string> takeHandRecordToLoad(GameState& g, Port& port);

}  // namespace ridavez
