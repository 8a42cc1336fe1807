/*
 * Turns the play record into text, a counter line followed by one line per entry, with each number
 * but the last of a line padded to a print zone.
 */
#include "persistence/play_record_text.h"

#include <algorithm>

#include "model/play_record.h"
#include "model/table_state.h"
#include "persistence/print_zone.h"

namespace ridavez {

namespace {

constexpr char kPlayRecordCounterLabel[] = "cardsPlayedCounter% = ";

}  // namespace

std::string playRecordText(const GameState& g) {
    const PlayRecord& record = g.record;
    std::string text = kPlayRecordCounterLabel + numberText(record.cardsPlayedCounter) + kLineEnd;
    // The counter line keeps the full count, while the entry lines stop at what the record can
    // hold.
    const int entries = std::min(record.cardsPlayedCounter, record.capacity());
    for (int entry = 1; entry <= entries; ++entry) {
        // Zones count from the start of each line.
        std::string line;
        for (int row = kRowSprite; row < kPlayRecordRows; ++row)
            appendZonedNumber(line, record.playRecord(row, entry));
        text += line + numberText(record.playRecord(kPlayRecordRows, entry)) + kLineEnd;
    }
    return text;
}

}  // namespace ridavez
