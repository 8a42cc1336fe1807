#pragma once

// The table's popup menu "Review Options": its commands in their order, with the
// separators between groups, and what each does. The window only shows the menu and
// reports the chosen command here.

#include <functional>
#include <string>
#include <vector>

namespace ridavez {

struct GameState;
class Port;

inline constexpr char kReviewMenuTitle[] = "Review Options";
// Takes back the last card laid this turn; Ctrl+Z does the same.
inline constexpr char kUndoItem[] = "Undo";

enum class ReviewCommand {
    mainMenu,
    reviewCardsPlayed,
    reviewLastSix,
    reviewDiscardPile,
    reviewScoreCard,
    statistics,
    suggestMeld,
    autoMeld,
    askExpert,
    undo,
    noSort,
    sortLeftToRight,
    sortBySuit,
    sortByValue,
    saveHand,
    loadHand,
    replayHand,
    abortHand,
    help,
};

struct ReviewMenuEntry {
    ReviewCommand command;
    std::string text;
    bool separatorBefore = false;
};

const std::vector<ReviewMenuEntry>& reviewMenuEntries();
// Whether the command's item carries a check mark now (the hand's sort order).
bool reviewCommandChecked(const GameState& g, ReviewCommand command);
void runReviewCommand(GameState& g, Port& port, ReviewCommand command);

// Commands carried out above the table's floor (the review, the shell's windows) are
// handed in when the program starts; until then their items do nothing.
using ReviewCommandAction = std::function<void(GameState&, Port&)>;
void setReviewCommandAction(ReviewCommand command, ReviewCommandAction action);

}  // namespace ridavez
