/*
 * Turns names typed by the player into paths inside the saved games folder, and writes and reads
 * the hand files there. Each path to a named hand is built by savedGameFile, which trims the name
 * and then refuses it if it could lead elsewhere. Both writers make the folder first and replace
 * the file through replaceFile. The reader takes only the leading record, which is why a named
 * file puts its readable trailer last.
 */
#include "persistence/saved_hand_files.h"

#include <fstream>
#include <system_error>

#include "model/table_state.h"
#include "persistence/error_report.h"
#include "persistence/file_names.h"
#include "persistence/hand_record.h"
#include "persistence/play_record_text.h"
#include "persistence/print_zone.h"

namespace ridavez {

namespace {

constexpr char kRefusedCharacters[] = "*?\\/\":<>.";
constexpr char kBlank[] = " \t";
constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7F;

bool isControl(char c) {
    // Where char is signed, a byte of an accented UTF-8 letter is negative: 0xC3 would be -61,
    // less than 0x20, and the name would be refused as holding a control character.
    const auto byte = static_cast<unsigned char>(c);
    return byte < kFirstPrintable || byte == kDelete;
}

}  // namespace

std::filesystem::path savedGamesFolder(const GameState& g) {
    // Without a data folder, the saved games lie under the program's own folder.
    const std::filesystem::path& root = g.dataFolder.empty() ? g.appFolder : g.dataFolder;
    return root / kSavedGamesFolderName;
}

bool prepareSavedGamesFolder(const GameState& g) {
    std::error_code error;
    std::filesystem::create_directories(savedGamesFolder(g), error);
    // The folder is looked up afterwards because create_directories also gives false when it
    // already existed.
    return std::filesystem::is_directory(savedGamesFolder(g), error);
}

std::string trimmedName(const std::string& name) {
    const size_t first = name.find_first_not_of(kBlank);
    if (first == std::string::npos) return {};
    // For "  ab " the first kept position is 2 and the last is 3, so the length is 3 - 2 + 1 = 2.
    return name.substr(first, name.find_last_not_of(kBlank) - first + 1);
}

bool savedGameNameRefused(const std::string& name) {
    if (name.find_first_of(kRefusedCharacters) != std::string::npos) return true;
    for (const char c : name) {
        if (isControl(c)) return true;
    }
    return false;
}

bool savedGameNameTooLong(const std::string& name) {
    return name.size() > kLongestSavedGameNameBytes;
}

std::optional<std::filesystem::path> savedGameFile(const std::filesystem::path& folder,
                                                   const std::string& name) {
    const std::string trimmed = trimmedName(name);
    // With no full stop and no slash, a name can be neither "." nor ".." nor a path.
    if (trimmed.empty() || savedGameNameRefused(trimmed)) return std::nullopt;
    return folder / trimmed;
}

std::optional<std::filesystem::path> savedGamePath(const GameState& g, const std::string& name) {
    return savedGameFile(savedGamesFolder(g), name);
}

std::filesystem::path temporaryHandPath(const GameState& g) {
    return savedGamesFolder(g) / kTemporaryHandName;
}

std::string namedSavedHandText(const GameState& g) {
    return makeHandRecord(g) + kLineEnd + kReportSeparator + kLineEnd + playRecordText(g);
}

FileWriteResult writeNamedSavedHand(const GameState& g, const std::filesystem::path& file) {
    prepareSavedGamesFolder(g);
    return replaceFile(file, namedSavedHandText(g));
}

FileWriteResult writeTemporaryHand(const GameState& g) {
    prepareSavedGamesFolder(g);
    return replaceFile(temporaryHandPath(g), makeHandRecord(g));
}

std::optional<std::string> readHandRecordFile(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    // The buffer has room for a full record and is then cut to what was read. Reaching the end
    // early does not set badbit, so a file of 1200 bytes gives a 1200-byte record rather than
    // none.
    std::string record(static_cast<size_t>(kHandRecordLength), '\0');
    in.read(record.data(), kHandRecordLength);
    if (in.bad()) return std::nullopt;
    record.resize(static_cast<size_t>(in.gcount()));
    return record;
}

}  // namespace ridavez
