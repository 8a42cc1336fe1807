/*
 * Makes the hand record and sends it to one of four places, and later picks the place a record is
 * loaded from. A replay save leaves its record in g.replayRecord, which the next load takes before
 * it looks anywhere else. After that comes the temporary file, if g.restartReplay is set, and last
 * the player's choice in the dialog.
 */
#include "persistence/save_hand.h"

#include "model/play_record.h"
#include "model/port.h"
#include "model/table_state.h"
#include "persistence/error_report.h"
#include "persistence/file_write.h"
#include "persistence/hand_record.h"
#include "persistence/print_zone.h"
#include "persistence/saved_hand_files.h"

namespace ridavez {

namespace {

std::string savedMessage() {
    return std::string("This game has been") + kLineEnd + " saved, you can replay it" + kLineEnd +
           "      by choosing 'Load Hand'" + kLineEnd + "        from the popup menu.";
}

SavedHandDialogRequest dialogRequest(const GameState& g, SavedHandDialogMode mode) {
    const bool saving = mode == SavedHandDialogMode::save;
    return SavedHandDialogRequest{mode, saving ? kSaveGameCaption : kLoadGameCaption,
                                  saving ? kSaveGameHeading : kLoadGameHeading,
                                  savedGamesFolder(g).string()};
}

bool saveNamed(GameState& g, Port& port) {
    // The scores are checked before the dialog opens, so the player is not asked for a name that
    // could not be used.
    if (!scoresFitSnapshot(g)) {
        port.messageBox(kScoresTooLargeText, kSaveLoadFailedTitle, MessageButtons::ok,
                        MessageIcon::warning);
        return false;
    }
    prepareSavedGamesFolder(g);
    const std::string name = port.chooseSavedHand(dialogRequest(g, SavedHandDialogMode::save));
    // A blank name counts as cancelling: nothing is written and no box is shown.
    if (trimmedName(name).empty()) return false;
    // A name that is too long becomes an empty path, as a refused name does, so both end in the
    // same failure box as a failed write.
    const std::optional<std::filesystem::path> file =
        savedGameNameTooLong(trimmedName(name)) ? std::nullopt : savedGamePath(g, name);
    if (!file || !writeNamedSavedHand(g, *file).ok) {
        port.messageBox(kSaveFailedText, kSaveLoadFailedTitle, MessageButtons::ok,
                        MessageIcon::warning);
        return false;
    }
    port.showMessage(savedMessage());
    return true;
}

}  // namespace

bool saveHand(GameState& g, Port& port, SaveHandMode mode) {
    switch (mode) {
        case SaveHandMode::named:
            return saveNamed(g, port);
        case SaveHandMode::errorReport:
            return appendToFile(errorReportPath(g), makeHandRecord(g)).ok;
        case SaveHandMode::replay:
            g.replayRecord = makeHandRecord(g);
            return true;
        case SaveHandMode::temporary:
            return writeTemporaryHand(g).ok;
    }
    return false;
}

std::optional<std::string> takeHandRecordToLoad(GameState& g, Port& port) {
    if (!g.replayRecord.empty()) {
        std::string record;
        // The swap empties the replay record as it is taken, so it serves one load and the next
        // call moves on to the other sources.
        record.swap(g.replayRecord);
        return record;
    }
    if (g.restartReplay) {
        // The flag is cleared before the file is read, so a failed read is not tried again on the
        // next load.
        g.restartReplay = false;
        return readHandRecordFile(temporaryHandPath(g)).value_or(std::string());
    }
    prepareSavedGamesFolder(g);
    const std::string name = port.chooseSavedHand(dialogRequest(g, SavedHandDialogMode::load));
    if (trimmedName(name).empty()) return std::nullopt;
    const std::optional<std::filesystem::path> file = savedGamePath(g, name);
    if (!file) return std::string();
    return readHandRecordFile(*file).value_or(std::string());
}

}  // namespace ridavez
