/*
 * Turns a chosen menu command into an effect in one of three ways. Commands that change the course
 * of the game only set flags in g.input and return, so the loop acts on them later, outside the
 * menu's call. Commands about sorting, saving, help, statistics and the discard pile do their work
 * at once through the port and the other modules. The remaining commands are looked up in a map of
 * actions that setReviewCommandAction fills. The entry list supplies text and order for the
 * window, and check marks are worked out from the settings on request.
 */
#include "table/review_menu.h"

#include <map>

#include "model/port.h"
#include "model/table_state.h"
#include "persistence/save_hand.h"
#include "persistence/settings_file.h"
#include "table/control_names.h"
#include "table/discard_pile_listing.h"
#include "table/sort_commands.h"

namespace ridavez {

namespace {

constexpr char kNothingPlayedText[] = "No cards have been played in this hand yet !!";
constexpr char kNothingPlayedTitle[] = "keep going, mate";
constexpr char kAbortQuestion[] = "Are you sure that you want to deal again?";
constexpr char kReplayQuestion[] = "Are you sure that you want to replay this hand?";
constexpr char kLastChanceTitle[] = "last chance here!";

// In the first main menu and during dealing there is no pile to list, so the player gets a message
// in place of the listing.
void reviewDiscardPile(GameState& g, Port& port) {
    if (g.gameState == GameStateCode::mainMenuFirstTime || g.gameState == GameStateCode::dealing) {
        port.messageBox(kNothingPlayedText, kNothingPlayedTitle, MessageButtons::ok,
                        MessageIcon::information);
        return;
    }
    port.showDiscardPile(discardPileListing(g));
}

// Only an explicit yes goes on; any other answer returns before the panel or a flag is touched, so
// the hand continues as it was.
void abortHand(GameState& g, Port& port) {
    if (port.messageBox(kAbortQuestion, kLastChanceTitle, MessageButtons::yesNo,
                        MessageIcon::question) != MessageAnswer::yes) {
        return;
    }
    port.showControl(kScoreCardPanel, false);
    // Of the three requests for a new deal, the menu and a load, one at most may stand. Setting
    // one therefore clears the other two, here and in the two request functions below.
    g.input.dealAgainRequested = kTrue;
    g.input.mainMenuRequested = kFalse;
    g.input.loadGameRequested = kFalse;
}

// The game loop serves one request at its next poll; a new one replaces the others.
void requestLoad(GameState& g) {
    g.input.loadGameRequested = kTrue;
    g.input.dealAgainRequested = kFalse;
    g.input.mainMenuRequested = kFalse;
}

// The loop takes the table to the main menu at its next poll and back to the same hand.
void requestMainMenu(GameState& g) {
    g.input.mainMenuRequested = kTrue;
    g.input.dealAgainRequested = kFalse;
    g.input.loadGameRequested = kFalse;
}

// The hand is kept in memory and the loop deals it again from its start.
void replayHand(GameState& g, Port& port) {
    if (port.messageBox(kReplayQuestion, kLastChanceTitle, MessageButtons::yesNo,
                        MessageIcon::question) != MessageAnswer::yes) {
        return;
    }
    port.showControl(kScoreCardPanel, false);
    // Replay travels through the same flag as Load Hand; what makes it a replay is the hand stored
    // by the next call. Both happen before this returns, after the player has agreed.
    requestLoad(g);
    saveHand(g, port, SaveHandMode::replay);
}

// The save follows the sort so that it writes the state the command has left, not the one before
// it.
void sort(GameState& g, Port& port, SortCommand command) {
    runSortCommand(g, port, command);
    saveFile(g, port);
}

// The map is a local static, built at the first call. An action can therefore be handed in even
// while other units' globals are being constructed, without depending on their order.
std::map<ReviewCommand, ReviewCommandAction>& handedInActions() {
    static std::map<ReviewCommand, ReviewCommandAction> actions;
    return actions;
}

void runHandedInAction(GameState& g, Port& port, ReviewCommand command) {
    // The lookup uses find because operator[] would insert an empty entry for a command nobody has
    // handed in. The second test matters too: calling an empty std::function throws
    // std::bad_function_call.
    const auto found = handedInActions().find(command);
    if (found != handedInActions().end() && found->second) found->second(g, port);
}

}  // namespace

// The order here is the order of the menu and is independent of the enum: undo stands before
// askExpert here and after it there, so an enum value must not serve as an index into this list.
// The flag on an entry opens a new group above it. The list is built once, and the returned
// reference stays valid until the program ends.
const std::vector<ReviewMenuEntry>& reviewMenuEntries() {
    static const std::vector<ReviewMenuEntry> entries{
        {ReviewCommand::mainMenu, "Return to MAIN menu", false},
        {ReviewCommand::reviewCardsPlayed, "Review CARDS played", true},
        {ReviewCommand::reviewLastSix, "Review LAST 6 Cards", false},
        {ReviewCommand::reviewDiscardPile, "Review Cards in DISCARD PILE", false},
        {ReviewCommand::reviewScoreCard, "Review SCORE CARD", false},
        {ReviewCommand::statistics, "Statistics", false},
        {ReviewCommand::suggestMeld, "Suggest a Meld", true},
        {ReviewCommand::autoMeld, "Auto Meld Cards", false},
        {ReviewCommand::undo, kUndoItem, false},
        {ReviewCommand::askExpert, "Ask the Expert", false},
        {ReviewCommand::noSort, "Do NOT Sort Cards", true},
        {ReviewCommand::sortLeftToRight, "Sort Cards Left to Right", false},
        {ReviewCommand::sortBySuit, "Sort Cards by SUIT", false},
        {ReviewCommand::sortByValue, "Sort Cards by VALUE", false},
        {ReviewCommand::saveHand, "Save Hand", true},
        {ReviewCommand::loadHand, "Load Hand", false},
        {ReviewCommand::replayHand, "Replay This Hand", false},
        {ReviewCommand::abortHand, "Abort This Hand", false},
        {ReviewCommand::help, "Help", true},
    };
    return entries;
}

// The marks are derived from settings.handOrder at each call and stored nowhere, so they cannot
// drift from the setting. Commands other than the four sort orders are never checked.
bool reviewCommandChecked(const GameState& g, ReviewCommand command) {
    const SortChecks checks = sortChecks(g.settings.handOrder);
    switch (command) {
        case ReviewCommand::noSort:
            return checks.noSort;
        case ReviewCommand::sortLeftToRight:
            return checks.leftToRight;
        case ReviewCommand::sortBySuit:
            return checks.bySuit;
        case ReviewCommand::sortByValue:
            return checks.byValue;
        default:
            return false;
    }
}

// A command with its own case here never reaches the handed-in actions, so an action set for one
// of those, such as help, is stored but not run.
void runReviewCommand(GameState& g, Port& port, ReviewCommand command) {
    switch (command) {
        case ReviewCommand::mainMenu:
            requestMainMenu(g);
            break;
        // Undo leaves the deal, menu and load requests as they are; it is not one of those that
        // replace each other.
        case ReviewCommand::undo:
            // The loop takes the card back between moves, or says why it cannot.
            g.input.undoRequested = true;
            break;
        case ReviewCommand::help:
            port.showHelp(kHelpContents);
            break;
        case ReviewCommand::statistics:
            port.showStatistics(g.historyFile.string());
            break;
        case ReviewCommand::reviewDiscardPile:
            reviewDiscardPile(g, port);
            break;
        case ReviewCommand::noSort:
            sort(g, port, SortCommand::noSort);
            break;
        case ReviewCommand::sortLeftToRight:
            sort(g, port, SortCommand::leftToRight);
            break;
        case ReviewCommand::sortBySuit:
            sort(g, port, SortCommand::bySuit);
            break;
        case ReviewCommand::sortByValue:
            sort(g, port, SortCommand::byValue);
            break;
        case ReviewCommand::saveHand:
            saveHand(g, port, SaveHandMode::named);
            break;
        // Loading asks no question here, unlike replaying and aborting.
        case ReviewCommand::loadHand:
            requestLoad(g);
            break;
        case ReviewCommand::replayHand:
            replayHand(g, port);
            break;
        case ReviewCommand::abortHand:
            abortHand(g, port);
            break;
        // The default also takes a command newly added to the enum without a case: it does nothing
        // until an action is set for it.
        default:
            runHandedInAction(g, port, command);
            break;
    }
}

// A second action for the same command replaces the first, and an empty one turns the command off
// again.
void setReviewCommandAction(ReviewCommand command, ReviewCommandAction action) {
    handedInActions()[command] = std::move(action);
}

}  // namespace ridavez
