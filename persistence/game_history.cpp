/*
 * Keeps a history of hands and games as a text file with a header line and then one JSON record a
 * line. Reading checks the header's version first, then takes records until one cannot be read.
 * Adding a record checks the existing file, moves one it cannot continue out of the way, and then
 * either starts a new file or adds a line. The size and time of the file after the last successful
 * addition are held for the whole process, which lets later additions skip the check. Problems
 * come back as states and messages for the player.
 */
#include "persistence/game_history.h"

#include <cstdint>
#include <ctime>
#include <fstream>
#include <sstream>
#include <system_error>

#include "persistence/file_write.h"
#include "persistence/flat_json.h"

namespace ridavez {

namespace {

namespace fs = std::filesystem;

constexpr char kFormatName[] = "ridavez-history";
constexpr char kHandType[] = "hand";
constexpr char kGameType[] = "game";

// Both teams' values share one flat object, so the team goes into the key: team 0 and "melds" give
// "t0_melds".
std::string teamKey(int team, const char* field) {
    return "t" + std::to_string(team) + "_" + field;
}

// These keys must stay the same as those in readSplit. A key changed on one side only raises no
// error: the value just reads back as 0.
void addSplit(FlatJsonWriter& out, int team, const HandSplit& split) {
    out.add(teamKey(team, "melds"), split.melds)
        .add(teamKey(team, "naturalRidavezs"), split.naturalRidavezs)
        .add(teamKey(team, "mixedRidavezs"), split.mixedRidavezs)
        .add(teamKey(team, "ridavezBonus"), split.ridavezBonus)
        .add(teamKey(team, "redThrees"), split.redThrees)
        .add(teamKey(team, "goingOut"), split.goingOut)
        .add(teamKey(team, "cardsLeft"), split.cardsLeft)
        .add(teamKey(team, "permissionPenalty"), split.permissionPenalty)
        .add(teamKey(team, "score"), split.score)
        .add(teamKey(team, "total"), split.total)
        .add(teamKey(team, "pileTakes"), split.pileTakes);
}

// A missing or non-numeric value becomes 0, so a record that lacks a field is still accepted.
int intOf(const FlatJsonObject& object, const std::string& key) {
    return static_cast<int>(flatJsonInt(object, key));
}

HandSplit readSplit(const FlatJsonObject& object, int team) {
    HandSplit split;
    split.melds = intOf(object, teamKey(team, "melds"));
    split.naturalRidavezs = intOf(object, teamKey(team, "naturalRidavezs"));
    split.mixedRidavezs = intOf(object, teamKey(team, "mixedRidavezs"));
    split.ridavezBonus = intOf(object, teamKey(team, "ridavezBonus"));
    split.redThrees = intOf(object, teamKey(team, "redThrees"));
    split.goingOut = intOf(object, teamKey(team, "goingOut"));
    split.cardsLeft = intOf(object, teamKey(team, "cardsLeft"));
    split.permissionPenalty = intOf(object, teamKey(team, "permissionPenalty"));
    split.score = intOf(object, teamKey(team, "score"));
    split.total = intOf(object, teamKey(team, "total"));
    split.pileTakes = intOf(object, teamKey(team, "pileTakes"));
    return split;
}

std::string textOf(const FlatJsonObject& object, const std::string& key) {
    const auto found = object.find(key);
    return found == object.end() ? std::string() : found->second;
}

HandHistory readHand(const FlatJsonObject& object) {
    HandHistory hand;
    hand.when = textOf(object, "when");
    hand.players = intOf(object, "players");
    hand.playStyle = intOf(object, "playStyle");
    hand.options = textOf(object, "options");
    hand.humanTeam = intOf(object, "humanTeam");
    hand.wentOut = intOf(object, "wentOut");
    // The fallback here is not 0, because 0 is a real team: a record without this key must not
    // credit team 0 with going out.
    hand.wentOutTeam = static_cast<int>(flatJsonInt(object, "wentOutTeam", kAbandonedGame));
    // The parser keeps true and false as text, so the comparison is with the word.
    hand.concealed = textOf(object, "concealed") == "true";
    hand.handNumber = intOf(object, "hand");
    hand.target = intOf(object, "target");
    for (int team = 0; team < kHistoryTeams; ++team)
        hand.teams[team] = readSplit(object, team);
    return hand;
}

GameHistory readGame(const FlatJsonObject& object) {
    GameHistory game;
    game.when = textOf(object, "when");
    game.players = intOf(object, "players");
    game.playStyle = intOf(object, "playStyle");
    game.humanTeam = intOf(object, "humanTeam");
    // As with wentOutTeam, a missing winner must not read as a win for team 0.
    game.winner = static_cast<int>(flatJsonInt(object, "winner", kAbandonedGame));
    game.hands = intOf(object, "hands");
    game.durationSeconds = intOf(object, "durationSeconds");
    game.target = intOf(object, "target");
    for (int team = 0; team < kHistoryTeams; ++team)
        game.totals[team] = intOf(object, teamKey(team, "total"));
    return game;
}

std::optional<HistoryRecord> readRecord(const std::string& line) {
    const auto object = parseFlatJson(line);
    if (!object) return std::nullopt;
    const std::string type = textOf(*object, "type");
    if (type == kHandType) return readHand(*object);
    if (type == kGameType) return readGame(*object);
    // A well-formed object of an unknown type counts as unreadable, which makes parseHistory call
    // the file damaged at that line.
    return std::nullopt;
}

// The header's version, 0 when the line is not our header.
int headerVersion(const std::string& line) {
    const auto object = parseFlatJson(line);
    if (!object || textOf(*object, "format") != kFormatName) return 0;
    // A header of ours without a usable version also gives 0.
    return static_cast<int>(flatJsonInt(*object, "version", 0));
}

// An empty file is read successfully as no bytes; it is parseHistory that then calls it damaged,
// having found no header.
bool readWhole(const fs::path& file, std::string& bytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    bytes = text.str();
    return !in.bad();
}

// Sorts the file into fine, newerVersion or damaged. A cut-short last line alone leaves it fine,
// and a header with no records is fine too. When a record is damaged, those before it stay in the
// result, so the caller still has them.
HistoryContents parseHistory(const std::string& whole) {
    HistoryContents contents;
    contents.state = HistoryState::fine;
    // A last line without its line end is a record whose write was cut short by a crash or
    // a full disk: it never happened, and the next record is written in its place.
    const size_t wholeLines = whole.rfind('\n') == std::string::npos ? 0 : whole.rfind('\n') + 1;
    // For "A\nB\nC" the size is 5 and the whole lines end at 4, so the "C" is left out and
    // cutShort is set.
    contents.cutShort = wholeLines != whole.size();
    const std::string bytes = whole.substr(0, wholeLines);
    std::istringstream lines(bytes);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (number == 1) {
            contents.version = headerVersion(line);
            // A newer version returns at once, before any record is looked at, since its records
            // may follow rules unknown here. Any other mismatch leaves the loop and ends as
            // damaged.
            if (contents.version > kHistoryFormatVersion) {
                contents.state = HistoryState::newerVersion;
                return contents;
            }
            if (contents.version != kHistoryFormatVersion) break;
            continue;
        }
        const auto record = readRecord(line);
        if (!record) break;
        contents.records.push_back(*record);
    }
    // The text ends in a line feed, so each getline that delivers a line leaves the stream good,
    // and only the one that finds nothing more turns it bad. A stream still good after the loop
    // therefore means a break on a line that could not be read.
    if (contents.version != kHistoryFormatVersion || lines.good() || number == 0) {
        contents.state = HistoryState::damaged;
        contents.damagedLine = number;
    }
    return contents;
}

// The file this program last added to, as it left it: a file nobody changed since is known
// to be sound and is not read again for the next record, so a long record costs one read
// a run, not one a hand.
struct LeftAs {
    std::string path;
    std::uintmax_t size = 0;
    fs::file_time_type written;
};
// One record shared by the whole process, created empty on first use, so the first addition to an
// existing file in a run reads it.
LeftAs& lastLeft() {
    static LeftAs left;
    return left;
}

// Path, size and time must all match. The path is compared as text, so the same file spelled
// another way is just read again.
bool stillAsWeLeftIt(const fs::path& file) {
    std::error_code failed;
    const LeftAs& left = lastLeft();
    const std::uintmax_t size = fs::file_size(file, failed);
    if (failed || left.path != file.string() || size != left.size) return false;
    return fs::last_write_time(file, failed) == left.written && !failed;
}

void rememberAsLeft(const fs::path& file) {
    std::error_code failed;
    LeftAs& left = lastLeft();
    left.path = file.string();
    left.size = fs::file_size(file, failed);
    left.written = fs::last_write_time(file, failed);
    // Without a modification time nothing can be compared later, so the path is cleared and the
    // next addition reads the file again.
    if (failed) left.path.clear();
}

std::string recordLine(const HistoryRecord& record) {
    if (const auto* hand = std::get_if<HandHistory>(&record)) return handHistoryLine(*hand);
    return gameHistoryLine(std::get<GameHistory>(record));
}

// A free name beside the file for a copy that is kept but no longer added to.
fs::path asideName(const fs::path& file, const std::string& why) {
    // Some file systems refuse colons in names, so a time of 20:15:30 goes into the name as
    // 20-15-30.
    const std::string stamp = historyTimeNow();
    std::string safeStamp;
    for (const char c : stamp)
        safeStamp += (c == ':') ? '-' : c;
    // The first try has no number; if that name is taken, "-1", "-2" and so on follow the stamp.
    // This keeps two copies set aside within the same second apart.
    for (int copy = 0;; ++copy) {
        fs::path candidate = file;
        candidate.replace_filename(file.stem().string() + "." + why + "-" + safeStamp +
                                   (copy ? "-" + std::to_string(copy) : "") +
                                   file.extension().string());
        std::error_code failed;
        if (!fs::exists(candidate, failed)) return candidate;
    }
}

std::string setAsideMessage(const HistoryContents& contents, const fs::path& aside) {
    if (contents.state == HistoryState::newerVersion) {
        return "Your statistics were kept by a newer version of Ridavez, so this one "
               "starts a new record of its own.\nThe newer file is kept as \"" +
               aside.filename().string() + "\".";
    }
    return "Your statistics file was damaged, so I have put it aside as \"" +
           aside.filename().string() +
           "\" and started a new one.\nYour settings and saved "
           "hands are not affected.";
}

}  // namespace

std::string historyHeaderLine() {
    return FlatJsonWriter().add("format", kFormatName).add("version", kHistoryFormatVersion).text();
}

// The key "hand" holds the hand's number, while "type" tells hands from games. The keys must match
// those readHand asks for, since a missing one is filled with a fallback and not reported.
std::string handHistoryLine(const HandHistory& hand) {
    FlatJsonWriter out;
    out.add("type", kHandType)
        .add("when", hand.when)
        .add("players", hand.players)
        .add("playStyle", hand.playStyle)
        .add("options", hand.options)
        .add("humanTeam", hand.humanTeam)
        .add("hand", hand.handNumber)
        .add("target", hand.target)
        .add("wentOut", hand.wentOut)
        .add("wentOutTeam", hand.wentOutTeam)
        .add("concealed", hand.concealed);
    for (int team = 0; team < kHistoryTeams; ++team)
        addSplit(out, team, hand.teams[team]);
    return out.text();
}

std::string gameHistoryLine(const GameHistory& game) {
    FlatJsonWriter out;
    out.add("type", kGameType)
        .add("when", game.when)
        .add("players", game.players)
        .add("playStyle", game.playStyle)
        .add("humanTeam", game.humanTeam)
        .add("winner", game.winner)
        .add("hands", game.hands)
        .add("durationSeconds", game.durationSeconds)
        .add("target", game.target);
    // A game keeps only each team's total, under the same key that a hand record uses for it.
    for (int team = 0; team < kHistoryTeams; ++team)
        out.add(teamKey(team, "total"), game.totals[team]);
    return out.text();
}

HistoryContents readHistory(const fs::path& file) {
    std::error_code failed;
    // A missing file is not an error: the caller gets default contents with no state set here.
    if (!fs::exists(file, failed)) return HistoryContents{};
    std::string bytes;
    if (!readWhole(file, bytes)) {
        HistoryContents contents;
        contents.state = HistoryState::unreadable;
        return contents;
    }
    return parseHistory(bytes);
}

// Adds one record and tells what happened: whether it was written, where an old file was put, and
// what to show the player. The message can be filled even when the record was written, because
// putting a file aside is worth telling on its own.
HistoryWrite appendHistory(const fs::path& file, const HistoryRecord& record) {
    HistoryWrite result;
    std::error_code failed;
    const bool exists = fs::exists(file, failed);
    bool startAfresh = !exists;
    // An unchanged file is known to be sound, so its contents are not parsed again before the line
    // is added.
    if (exists && !stillAsWeLeftIt(file)) {
        std::string bytes;
        if (!readWhole(file, bytes)) {
            result.message =
                "I could not read your statistics file, so this hand is not in "
                "your statistics.";
            return result;
        }
        const HistoryContents contents = parseHistory(bytes);
        if (contents.state != HistoryState::fine) {
            result = putHistoryAside(file, contents);
            // An empty setAside means the rename failed and the old file is still in place. Going
            // on would replace it, so the record is given up and the message says why.
            if (result.setAside.empty()) return result;
            startAfresh = true;
        }
    }
    const std::string line = recordLine(record);
    // A new file gets its header and first record in one replacement, so a crash cannot leave a
    // header without the record. For an existing file, appendWholeLine also removes the cut-short
    // last line that parseHistory lets pass.
    const FileWriteResult written =
        startAfresh ? replaceFile(file, historyHeaderLine() + "\n" + line + "\n")
                    : appendWholeLine(file, line);
    result.written = written.ok;
    if (written.ok) {
        // Only a successful write is remembered. After a failed one the old size and time stay, so
        // a file that the attempt changed no longer matches and is read again.
        rememberAsLeft(file);
    } else {
        // The message may already say that the old file was put aside; the write error then goes
        // on a line of its own.
        if (!result.message.empty()) result.message += "\n";
        result.message += "I could not write your statistics (" + written.description +
                          "), so this hand is not in them.";
    }
    return result;
}

// Renames the file within its own folder, so its contents are kept as they are. The state picks
// both the word in the new name and the message. On failure setAside stays empty, which is what
// appendHistory tests.
HistoryWrite putHistoryAside(const fs::path& file, const HistoryContents& contents) {
    HistoryWrite result;
    const fs::path aside =
        asideName(file, contents.state == HistoryState::newerVersion ? "newer" : "damaged");
    std::error_code failed;
    fs::rename(file, aside, failed);
    if (failed) {
        result.message = "Your statistics file is damaged and I could not put it aside (" +
                         failed.message() + "), so nothing more is added to it.";
        return result;
    }
    result.setAside = aside;
    result.message = setAsideMessage(contents, aside);
    return result;
}

// Resetting only renames the file, and the next addition starts a new one. The kept name has no
// time stamp, so a second reset replaces the copy from the first. With no file there is nothing to
// do and the result is true; error is set only when the rename fails.
bool resetHistory(const fs::path& file, std::string& error) {
    std::error_code failed;
    if (!fs::exists(file, failed)) return true;
    fs::path kept = file;
    kept.replace_filename(file.stem().string() + ".before-reset" + file.extension().string());
    fs::rename(file, kept, failed);
    if (failed) error = failed.message();
    return !failed;
}

std::string historyTimeNow() {
    const std::time_t now = std::time(nullptr);
    // localtime_r fills this local variable instead of a buffer shared between threads. The text
    // is local time without a zone, 19 characters long, which fits in the 32 below.
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

}  // namespace ridavez
