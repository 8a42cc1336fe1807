#pragma once

// The score card panel over the table: the score history of this run of games, shown on
// request, after a hand when the player asks for it, and when a game is won.

namespace ridavez {

struct GameState;
class Port;

enum ScoreCardMode : int {
    // Waits for the player's "click to continue", then takes the card away.
    kScoreCardWaits = 0,
    // Leaves the card on the table; the caller takes it away (after a hand).
    kScoreCardStays = 1,
};

inline constexpr char kClickToContinue[] = "      click to continue";
inline constexpr char kScoreCardReviewTitle[] = "score card review";
inline constexpr char kScoreCardFailure[] =
    "There is a problem with showing you the score card.   This is most likely caused by an "
    "old video driver, or not enough memory when you are showing a lot of players and cards.";
inline constexpr char kScoreCardFailureTitle[] = "Who wants to know the score anyway?";

// A card that cannot be drawn is reported in a box and the game goes on without it.
void showScoreCard(GameState& g, Port& port, int mode);

}  // namespace ridavez
