/*
 * Checks the one-line text form of the settings in both directions. The writer puts numbers in
 * zones of 14 columns and names between commas; the reader goes by separators and ignores columns,
 * so differently spaced lines give the same settings. One expected line is built here without the
 * writer, to keep a layout mistake from confirming itself. The last test covers the number and
 * padding helpers on their own.
 */
#include <gtest/gtest.h>

#include "persistence/print_zone.h"
#include "persistence/settings_line.h"
#include "setup_fields.h"
#include "temp_folder.h"

namespace ridavez {
namespace {

using testing::defaultSetupFields;
using testing::isNameField;
using testing::joinSetupFields;

constexpr size_t kZone = 14;
// 39 numbers of one zone each come before the names, so the first name starts at column 546,
// counted from 0.
constexpr size_t kFirstNameColumn = 39 * kZone;

// The default line as the layout rules describe it, built without the writer.
std::string zonedDefaultLine() {
    const std::vector<std::string> fields = defaultSetupFields();
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) {
        // Names get a comma and no padding, so what follows them can start in the middle of a
        // zone.
        if (isNameField(i)) {
            line += fields[i] + ",";
            continue;
        }
        const std::string& f = fields[i];
        // A number has a place for its sign, blank unless it is negative, and one space after it.
        line += (f[0] == '-' ? f : " " + f) + " ";
        // Stops before the padding, because the line ends right after the last number's own space.
        if (i + 1 == fields.size()) break;
        // Measures the whole line, not the field, so the zones stay at fixed columns after names
        // of different lengths.
        while (line.size() % kZone != 0)
            line += ' ';
    }
    return line + "\r\n";
}

TEST(SettingsLine, DefaultLineLaysNumbersOutInPrintZones) {
    const std::string line = settingsLine(Settings{});
    const std::string twelve(12, ' ');
    EXPECT_EQ(line.substr(0, 4 * kZone),
              " 0" + twelve + " 0" + twelve + " 2" + twelve + " 15" + std::string(11, ' '));
    EXPECT_EQ(line, zonedDefaultLine());
    // toolTipsOn (field 18) is -1: a minus sign instead of the leading space.
    EXPECT_EQ(line.substr(17 * kZone, kZone), "-1" + twelve);
    // The names with their commas take 35 characters; the 36th is the sign place of the number
    // after them.
    EXPECT_EQ(line.substr(kFirstNameColumn, 36), "Bilbo,Gandalf,Frodo,Gollum,Aragorn, ");
    EXPECT_EQ(line.substr(line.size() - 5), " 0 \r\n");
}

TEST(SettingsLine, CommittedDefaultFileIsWhatTheWriterWrites) {
    // A change to the defaults or the layout breaks this until the committed file is changed with
    // it.
    EXPECT_EQ(testing::readBytes(RIDAVEZ_DEFAULT_SETUP_FILE), settingsLine(Settings{}));
}

TEST(SettingsLine, NumbersAfterTheNamesPadToAbsoluteZoneStarts) {
    Settings s;
    s.configuredNames = {"", "A", "B", "C", "D", "E"};  // names end at column 546 + 10
    s.reservedRule2 = -3;
    const std::string line = settingsLine(s);
    // The names take columns 546 to 555 and " 0 " ends at 559. The next zone starts at 40 * 14 =
    // 560, which leaves one space of padding.
    EXPECT_EQ(line.substr(kFirstNameColumn),
              "A,B,C,D,E, 0 " + std::string(1, ' ') + " 0" + std::string(12, ' ') + " 0" +
                  std::string(12, ' ') + " 0" + std::string(12, ' ') + " 0" + std::string(12, ' ') +
                  "-3 \r\n");
}

struct NameCase {
    const char* stored;    // in memory, UTF-8
    const char* written;   // bytes in the file
    const char* readBack;  // in memory after reading
};

TEST(SettingsLine, NamesAreStoredInLatin1) {
    const NameCase cases[] = {
        {"Old Tom", "Old Tom", "Old Tom"},
        {"Zo\xC3\xAB", "Zo\xEB", "Zo\xC3\xAB"},    // e with diaeresis fits Latin-1
        {"\xE6\x97\xA5\xE6\x9C\xAC", "??", "??"},  // no Latin-1 byte
        {"Ann\xF0\x9F\x82\xA1", "Ann?", "Ann?"},   // a four-byte character
        {"Bad\xC3", "Bad?", "Bad?"},               // broken UTF-8
        {"a,b", "a?b", "a?b"},                     // a comma would split the field
        {"tab\there", "tab?here", "tab?here"},     // control characters break lines
        {"", "1", "1"},                            // blank names take the seat number
        {"   ", "1", "1"},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.stored);
        Settings s;
        s.configuredNames[1] = c.stored;
        const std::string line = settingsLine(s);
        // Takes one character more than the name, so that the comma after it is checked too.
        EXPECT_EQ(line.substr(kFirstNameColumn, std::string(c.written).size() + 1),
                  std::string(c.written) + ",");
        Settings read;
        const LineRead result =
            readSettingsLine(line.substr(0, line.size() - 2), kSetupFieldCount, read);
        EXPECT_EQ(result.status, LineReadStatus::complete);
        EXPECT_EQ(read.configuredNames[1], c.readBack);
        // Would fail if a bad name had split its field and shifted the ones behind it.
        EXPECT_EQ(read.configuredNames[2], "Gandalf");
    }
}

TEST(SettingsLine, ReaderDoesNotDependOnTheZones) {
    Settings expected;
    expected.gamesWon = {12, -4};
    expected.tableColor = -77;
    expected.spareFields = {1, 2, 3, 4, 5, 6};
    expected.reservedRule2 = 9;
    expected.configuredNames[3] = "Sam Gamgee";
    const std::string zoned = settingsLine(expected);

    std::vector<std::string> fields = defaultSetupFields();
    fields[0] = "12";
    fields[1] = "-4";
    fields[5] = "-77";
    // These are file positions counted from 1, so 1 is subtracted to index the vector. The spare
    // fields are scattered among the others, not side by side.
    const int spareFieldNumbers[] = {11, 19, 26, 27, 31, 33};
    for (int i = 0; i < 6; ++i)
        fields[static_cast<size_t>(spareFieldNumbers[i] - 1)] = std::to_string(i + 1);
    fields[41] = "Sam Gamgee";
    fields[49] = "9";
    const std::string spaced = joinSetupFields(fields);
    // Commas between the numbers instead of spaces, and a "+" sign, read the same.
    std::string commas = "+";
    for (const std::string& field : fields)
        commas += field + ",";

    // The loop takes copies, because the line end is cut off below; the reader gets the line
    // without it.
    for (std::string line : {zoned, spaced, commas}) {
        SCOPED_TRACE(line);
        if (line.ends_with("\r\n")) line.resize(line.size() - 2);
        Settings read;
        const LineRead result = readSettingsLine(line, kSetupFieldCount, read);
        EXPECT_EQ(result.status, LineReadStatus::complete);
        // Some fields must hold a fixed value. That is reported apart from the status, so a line
        // can be complete and still fail here.
        EXPECT_TRUE(result.fixedFieldsHold);
        EXPECT_EQ(read, expected);
    }
}

TEST(SettingsLine, ReaderTellsEndedEarlyFromUnreadable) {
    const std::string full = joinSetupFields(defaultSetupFields());
    // The 8 is the length of "Aragorn,", so the cut keeps the comma that closes the last name.
    const std::string afterNames = full.substr(0, full.find("Aragorn,") + 8);
    Settings read;
    // The same text is complete or too short depending on how many fields are asked for.
    EXPECT_EQ(readSettingsLine(afterNames, kFieldsBeforeRules, read).status,
              LineReadStatus::complete);
    EXPECT_EQ(readSettingsLine(afterNames, kSetupFieldCount, read).status,
              LineReadStatus::endedEarly);
    EXPECT_EQ(readSettingsLine(testing::setupLineWith(4, "1x5"), kSetupFieldCount, read).status,
              LineReadStatus::unreadable);
    EXPECT_EQ(readSettingsLine(testing::setupLineWith(1, "99999999999"), 2, read).status,
              LineReadStatus::unreadable);
    // Field 20 is a readable number but not the fixed 1, so it is the flag that turns false, not
    // the status that reports it.
    EXPECT_FALSE(readSettingsLine(testing::setupLineWith(20, "0"), 20, read).fixedFieldsHold);
}

TEST(SettingsLine, EveryDisplayDelayRoundTripsThroughHundredths) {
    // Goes through the whole accepted range. Hundredths are not exact in binary: 0.29 * 100 is
    // slightly under 29 in double arithmetic, so cutting off instead of rounding would lose one.
    for (int hundredths = 0; hundredths <= 500; ++hundredths) {
        Settings read;
        readSettingsLine(testing::setupLineWith(7, std::to_string(hundredths)), 7, read);
        EXPECT_EQ(displayDelayFileValue(read.displayDelay), hundredths);
    }
}

TEST(PrintZone, NumbersCarryTheirSignPlaceAndPadToTheZone) {
    EXPECT_EQ(numberText(0), " 0 ");
    EXPECT_EQ(numberText(-32768), "-32768 ");
    std::string line = "x";
    // The number starts where the line stands, and the padding comes after it: "x 12 " has 5
    // characters and needs 9 more to reach 14.
    appendZonedNumber(line, 12);
    EXPECT_EQ(line, "x 12 " + std::string(9, ' '));
    // The line already ends on a zone border, so nothing may be added; a full extra zone would
    // make it 28.
    padToNextZone(line);
    EXPECT_EQ(line.size(), kZone);
}

}  // namespace
}  // namespace ridavez
