/*
 * Converts a Settings record to the single line of the set-up file and back. Both directions walk
 * the same table, in which a row's place is the field's place in the line and its kind tells where
 * the value lives. Writing gets numbers from numberOf and names from storableName; reading cuts
 * out text with FieldCursor, parses numbers and hands them to storeNumber. The reader stores as it
 * goes, so a line that fails midway leaves the earlier fields already changed. It judges form and
 * fixed constants, not ranges.
 */
#include "persistence/settings_line.h"

#include <array>
#include <charconv>
#include <cmath>

#include "persistence/latin1.h"
#include "persistence/print_zone.h"

namespace ridavez {

namespace {

// A fixed field has no member in Settings: its constant is written out, and on reading the number
// found is only compared with it.
enum class FieldKind { value, gamesWon, displayDelay, spare, fixed, name };

// One field of the line. `index` is the team of gamesWon, the slot of a spare, the constant
// of a fixed field or the seat of a name.
struct SetupField {
    FieldKind kind;
    // Set for the kind value alone; it is null for the other kinds and must not be followed there.
    int Settings::*member = nullptr;
    int index = 0;
};

constexpr SetupField value(int Settings::*member) {
    return {FieldKind::value, member, 0};
}
constexpr SetupField other(FieldKind kind, int index) {
    return {kind, nullptr, index};
}

// The order of the rows is the file format: field number minus 1 is the index for writing and
// reading, so moving a row makes existing files load into the wrong members. The rules fields
// stand last, which lets a read with a smaller fieldCount stop before them. Names start at seat 1;
// seat 0 has no row.
constexpr std::array<SetupField, kSetupFieldCount> kSetupFields{{
    other(FieldKind::gamesWon, 0),
    other(FieldKind::gamesWon, 1),
    value(&Settings::handOrder),
    value(&Settings::cardSpeed),
    value(&Settings::soundSet),
    value(&Settings::tableColor),
    other(FieldKind::displayDelay, 0),
    value(&Settings::deckCount),
    value(&Settings::playerCount),
    value(&Settings::cardsDealt),
    other(FieldKind::spare, 0),  // 11
    value(&Settings::jokersInUse),
    other(FieldKind::fixed, 0),  // 13
    value(&Settings::showMenuButtons),
    value(&Settings::acesWild),
    value(&Settings::showScoreCardAfterHand),
    value(&Settings::ridavezsToGoOut),
    value(&Settings::toolTipsOn),
    other(FieldKind::spare, 1),  // 19
    other(FieldKind::fixed, 1),  // 20
    value(&Settings::textureIndex),
    other(FieldKind::fixed, 1),  // 22
    other(FieldKind::fixed, 1),  // 23
    other(FieldKind::fixed, 0),  // 24
    value(&Settings::playStyle),
    other(FieldKind::spare, 2),  // 26
    other(FieldKind::spare, 3),  // 27
    value(&Settings::winningScore),
    value(&Settings::ridavezSign),
    value(&Settings::showPileCounts),
    other(FieldKind::spare, 4),  // 31
    value(&Settings::showFirstMeldTarget),
    other(FieldKind::spare, 5),  // 33
    other(FieldKind::fixed, 0),  // 34
    value(&Settings::pileCountsForFirstMeld),
    other(FieldKind::fixed, 0),  // 36
    value(&Settings::drawTwo),
    value(&Settings::showAllCardsAfterHand),
    value(&Settings::cardSize),
    other(FieldKind::name, 1),
    other(FieldKind::name, 2),
    other(FieldKind::name, 3),
    other(FieldKind::name, 4),
    other(FieldKind::name, 5),
    value(&Settings::red3LastCardMeldOut),
    value(&Settings::mustAskPartner),
    value(&Settings::twoNaturalsAlways),
    value(&Settings::exactSevenRidavez),
    value(&Settings::reservedRule1),
    value(&Settings::reservedRule2),
}};

// Hundredths are stored as a whole number; the guard keeps 0.29 * 100 = 28.999... at 29,
// so reading and writing a file never creeps the delay down.
constexpr double kHundredthsGuard = 1e-6;

int numberOf(const Settings& settings, const SetupField& field) {
    switch (field.kind) {
        case FieldKind::value:
            return settings.*field.member;
        case FieldKind::gamesWon:
            return settings.gamesWon[static_cast<size_t>(field.index)];
        case FieldKind::displayDelay:
            return displayDelayFileValue(settings.displayDelay);
        case FieldKind::spare:
            return settings.spareFields[static_cast<size_t>(field.index)];
        case FieldKind::fixed:
            return field.index;
        case FieldKind::name:
            break;
    }
    return 0;
}

// The reverse of numberOf, except that a fixed field stores nothing. A wrong constant clears
// fixedFieldsHold and reading goes on, so a caller has to look at that flag as well as at the
// status.
void storeNumber(Settings& settings, const SetupField& field, int number, LineRead& read) {
    switch (field.kind) {
        case FieldKind::value:
            settings.*field.member = number;
            break;
        case FieldKind::gamesWon:
            settings.gamesWon[static_cast<size_t>(field.index)] = number;
            break;
        case FieldKind::displayDelay:
            // A file value of 29 becomes 0.29, which displayDelayFileValue turns into 29 again.
            settings.displayDelay = static_cast<double>(number) / kDisplayDelayFileScale;
            break;
        case FieldKind::spare:
            settings.spareFields[static_cast<size_t>(field.index)] = number;
            break;
        case FieldKind::fixed:
            if (number != field.index) read.fixedFieldsHold = false;
            break;
        case FieldKind::name:
            break;
    }
}

// A name as the file can hold it: Latin-1 and never containing a comma. A blank name is
// stored as the seat number, as the name dialog would make it: written blank, the comma
// that ends it would be taken for the separator after the number before it.
std::string storableName(const std::string& name, int seat) {
    std::string stored = utf8ToLatin1(name);
    for (char& c : stored) {
        // A comma left inside the name would end it early on reading, and the rest would be taken
        // for the next field.
        if (c == ',') c = kUnrepresentableCharacter;
    }
    const bool blank = stored.find_first_not_of(' ') == std::string::npos;
    return blank ? std::to_string(seat) : stored;
}

// Walks the fields of one line.
class FieldCursor {
  public:
    explicit FieldCursor(const std::string& line) : line_(line) {}

    void skipSpaces() {
        while (at_ < line_.size() && line_[at_] == ' ')
            ++at_;
    }
    bool atEnd() const { return at_ >= line_.size(); }

    // The text up to (not including) the first of `stops` or the line end.
    std::string takeUntil(const char* stops) {
        const size_t end = line_.find_first_of(stops, at_);
        const size_t stop = end == std::string::npos ? line_.size() : end;
        std::string text = line_.substr(at_, stop - at_);
        // The stop character itself is not consumed; the caller takes it with skipSpaces or
        // skipChar. The position never passes the line's size, so substr cannot throw.
        at_ = stop;
        return text;
    }
    void skipChar(char c) {
        if (!atEnd() && line_[at_] == c) ++at_;
    }

  private:
    // A reference, not a copy: the line must outlive the cursor.
    const std::string& line_;
    size_t at_ = 0;
};

// A number field: optional sign and digits, fitting an int. An empty field (two commas in a
// row) reads as 0.
bool parseNumber(const std::string& text, int& number) {
    number = 0;
    if (text.empty()) return true;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // from_chars accepts a minus sign but no plus, so a plus is stepped over by hand. The two
    // tests below then refuse a lone "+", "++5" and "+-5", the last of which from_chars would
    // otherwise read as -5.
    if (*first == '+') ++first;
    if (first == last || *first == '+') return false;
    if (*first == '-' && first != text.data()) return false;
    const auto [end, error] = std::from_chars(first, last, number);
    // from_chars stops at the first character that is no digit, so "12x" yields 12 without an
    // error; only comparing the end refuses it. A number too large for an int comes back as an
    // error.
    return error == std::errc{} && end == last;
}

}  // namespace

int displayDelayFileValue(double displayDelay) {
    // Rounds down to whole hundredths: 0.256 gives 25.6 and is stored as 25.
    return static_cast<int>(std::floor(displayDelay * kDisplayDelayFileScale + kHundredthsGuard));
}

std::string settingsLine(const Settings& settings) {
    std::string line;
    for (int number = 1; number <= kSetupFieldCount; ++number) {
        const SetupField& field = kSetupFields[static_cast<size_t>(number - 1)];
        if (field.kind == FieldKind::name) {
            line += storableName(settings.configuredNames[static_cast<size_t>(field.index)],
                                 field.index);
            // A name may hold spaces, so a comma has to mark its end; on reading, a space ends
            // only numbers.
            line += ',';
        } else if (number == kSetupFieldCount) {
            line += numberText(numberOf(settings, field));
            line += kLineEnd;
        } else {
            appendZonedNumber(line, numberOf(settings, field));
        }
    }
    return line;
}

LineRead readSettingsLine(const std::string& line, int fieldCount, Settings& settings) {
    LineRead read;
    FieldCursor cursor(line);
    for (int number = 1; number <= fieldCount && number <= kSetupFieldCount; ++number) {
        const SetupField& field = kSetupFields[static_cast<size_t>(number - 1)];
        cursor.skipSpaces();
        // A line that stops right after a separator has ended early; the next field is not taken
        // as empty. In "1,,3" the middle field is empty and reads as 0, but "1,2," has no third
        // field.
        if (cursor.atEnd()) {
            read.status = LineReadStatus::endedEarly;
            return read;
        }
        if (field.kind == FieldKind::name) {
            // Leading spaces were skipped above, so a name loses those but keeps the spaces inside
            // it and at its end.
            const std::string name = latin1ToUtf8(cursor.takeUntil(","));
            cursor.skipChar(',');
            settings.configuredNames[static_cast<size_t>(field.index)] =
                name.empty() ? std::to_string(field.index) : name;
            continue;
        }
        int parsed = 0;
        if (!parseNumber(cursor.takeUntil(" ,"), parsed)) {
            read.status = LineReadStatus::unreadable;
            return read;
        }
        storeNumber(settings, field, parsed, read);
        // Spaces and at most one comma form the separator after a number, so "5 7", "5,7" and "5 ,
        // 7" read alike. A second comma is left for the next field, which is then empty.
        cursor.skipSpaces();
        cursor.skipChar(',');
    }
    return read;
}

}  // namespace ridavez
