#include "persistence/settings_file.h"

#include <fstream>
#include <system_error>

#include "model/port.h"
#include "model/table_state.h"
#include "persistence/data_folder.h"
#include "persistence/file_names.h"
#include "persistence/latin1.h"
#include "persistence/settings_checks.h"
#include "persistence/settings_line.h"

namespace ridavez {

namespace fs = std::filesystem;

namespace {

// Far longer than any line the program writes; a huge or binary file is not read whole.
constexpr std::streamsize kMaxSetupLineBytes = 4096;

// The first line of a regular file, without its end. Anything else (no file, a folder,
// a device or pipe that could block) is unreadable.
bool readFirstLine(const fs::path& file, std::string& line) {
    std::error_code error;
    if (!fs::is_regular_file(file, error)) return false;
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::string bytes(static_cast<size_t>(kMaxSetupLineBytes), '\0');
    in.read(bytes.data(), kMaxSetupLineBytes);
    if (in.bad()) return false;
    bytes.resize(static_cast<size_t>(in.gcount()));
    line = bytes.substr(0, bytes.find_first_of("\r\n"));
    return true;
}

SettingsReadResult resetSettings(Settings& settings, const fs::path& setupFile, Port& port) {
    port.messageBox(kCorruptSetupText, kCorruptSetupTitle, MessageButtons::ok,
                    MessageIcon::warning);
    applyDefaultSettings(settings);
    saveFile(settings, setupFile, false, port);
    return SettingsReadResult::reset;
}

// The values a file from before the rules fields gets.
void upgradeFromOlderFile(Settings& settings) {
    const Settings defaults;
    settings.red3LastCardMeldOut = 0;
    settings.mustAskPartner = 0;
    settings.twoNaturalsAlways = 0;
    settings.exactSevenRidavez = 0;
    settings.reservedRule1 = 0;
    settings.reservedRule2 = 0;
    settings.showPileCounts = kFlagOn;
    settings.showFirstMeldTarget = kFlagOn;
    settings.displayDelay = defaults.displayDelay;
}

FileWriteResult writeLine(const fs::path& target, const std::string& line, bool appendMode) {
    return appendMode ? appendToFile(target, line) : replaceFile(target, line);
}

// What can stand in the way of a second attempt: a read-only file, or an empty folder
// where the file belongs (only an empty one: a folder's contents are never removed).
void clearTheWay(const fs::path& target, bool appendMode) {
    clearReadOnly(target);
    std::error_code error;
    if (!appendMode && fs::is_directory(target, error) && fs::is_empty(target, error))
        fs::remove(target, error);
}

}  // namespace

std::string saveFailureText(const FileWriteResult& failure) {
    return "error number " + std::to_string(failure.errorCode) + " (" + failure.description +
           ") at line " + std::to_string(failure.step) +
           " of saveFile().    I cannot save the preferences.   Has there been a corruption in "
           "your data file?";
}

bool saveFile(const Settings& settings, const fs::path& target, bool appendMode, Port& port) {
    const std::string line = settingsLine(settings);
    FileWriteResult result = writeLine(target, line, appendMode);
    if (!result.ok) {
        clearTheWay(target, appendMode);
        result = writeLine(target, line, appendMode);
    }
    if (!result.ok) {
        port.messageBox(saveFailureText(result), kSaveFailureTitle, MessageButtons::ok,
                        MessageIcon::information);
    }
    return result.ok;
}

SettingsReadResult readSettings(Settings& settings, const fs::path& setupFile, Port& port) {
    return readSettingsFrom(settings, setupFile, setupFile, port);
}

namespace {

// Cuts every name longer than the dialog lets a player type; true when one was cut.
bool shortenLongNames(Settings& settings) {
    bool cut = false;
    for (std::string& name : settings.configuredNames) {
        if (utf8Length(name) <= kLongestPlayerName) continue;
        name = utf8Prefix(name, kLongestPlayerName);
        cut = true;
    }
    return cut;
}

void tellOfShortenedNames(Port& port) {
    port.messageBox(kLongNamesText, kCorruptSetupTitle, MessageButtons::ok,
                    MessageIcon::information);
}

}  // namespace

SettingsReadResult readSettingsFrom(Settings& settings, const fs::path& source,
                                    const fs::path& setupFile, Port& port) {
    std::string line;
    if (!readFirstLine(source, line)) return resetSettings(settings, setupFile, port);

    // First pass: the fields every file has. The rules fields keep their values meanwhile.
    Settings firstPass = settings;
    const LineRead first = readSettingsLine(line, kFieldsBeforeRules, firstPass);
    if (first.status != LineReadStatus::complete || !first.fixedFieldsHold ||
        !settingsPassChecks(firstPass))
        return resetSettings(settings, setupFile, port);

    Settings secondPass = settings;
    const LineRead second = readSettingsLine(line, kSetupFieldCount, secondPass);
    if (second.status == LineReadStatus::endedEarly) {
        upgradeFromOlderFile(firstPass);
        settings = firstPass;
        if (shortenLongNames(settings)) tellOfShortenedNames(port);
        saveFile(settings, setupFile, false, port);
        return SettingsReadResult::upgraded;
    }
    if (second.status != LineReadStatus::complete || !second.fixedFieldsHold ||
        !settingsPassChecks(secondPass))
        return resetSettings(settings, setupFile, port);
    settings = secondPass;
    if (shortenLongNames(settings)) {
        tellOfShortenedNames(port);
        saveFile(settings, setupFile, false, port);
    }
    return SettingsReadResult::inUse;
}

fs::path setupFilePath(const GameState& g) {
    return g.dataFolder / kSetupFileName;
}

SettingsReadResult readSettings(GameState& g, Port& port) {
    // Until the player's own set-up file can be made (a full disk at the first start), the
    // installed one is read; it is never written.
    const fs::path own = setupFilePath(g);
    const fs::path installed = g.appFolder / kSetupFileName;
    const bool useInstalled = !fileExists(own) && fileExists(installed);
    return readSettingsFrom(g.settings, useInstalled ? installed : own, own, port);
}

bool saveFile(const GameState& g, Port& port) {
    // The guided hand plays on rules of its own, which must never become the player's.
    if (g.input.lessonRunning) return true;
    return saveFile(g.settings, setupFilePath(g), false, port);
}

}  // namespace ridavez
