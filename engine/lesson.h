#pragma once

// "Learn to Play": a fixed hand of four in which the partner and the opponents play the
// script's moves and a coach walks the player through one of each of the game's moves,
// ending with the hand's score explained. It runs on settings of its own in memory and
// leaves the player's set-up file, scores and statistics alone.

#include <filesystem>

namespace ridavez {

struct GameState;
class Port;
class GameObserver;

enum class LessonEnding {
    finished,    // the hand was played out and its score shown
    left,        // the player went back to the menu
    unavailable  // the lesson's file could not be read (the player was told)
};

// Plays the guided hand on g, which the caller gives over to it: its settings, tables and
// scores are the lesson's afterwards.
LessonEnding playLesson(GameState& g, Port& port, GameObserver* observer = nullptr);

// The main menu's "Learn to Play": the game waiting behind the menu (if any) is kept
// aside and comes back exactly as it was; the menu is shown again afterwards.
void playLessonFromMenu(GameState& g, Port& port, bool continuing);

std::filesystem::path lessonScriptPath(const GameState& g);

}  // namespace ridavez
