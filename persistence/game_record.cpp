/*
 * Turns a GameState into text behind a checked header, and back again. On the way out, Writer runs
 * through gameFields to build the body, and encodeGameRecord puts the magic line, version, length
 * and checksum in front of it. On the way in, decodeGameRecord tests these in the same order
 * before Reader walks the very same field lists and fills the caller's state in place. Reader
 * reports bad input by throwing Malformed, which decodeGameRecord turns into a fault. What was
 * read must then still pass tableMakesSense, since a matching checksum says nothing about whether
 * the values fit together.
 */
#include "persistence/game_record.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "model/table_invariants.h"
#include "model/table_state.h"
#include "persistence/settings_checks.h"

namespace ridavez {

namespace {

constexpr std::string_view kMagic = "Ridavez current game\n";
// No table of the game comes near these; a larger count is damage, not a bigger game.
constexpr std::int64_t kMostItems = 1'000'000;
constexpr std::uint64_t kChecksumBasis = 14695981039346656037ULL;
constexpr std::uint64_t kChecksumPrime = 1099511628211ULL;
constexpr int kHexBase = 16;

// The 64-bit FNV-1a hash: a byte is xored in first, then the sum is multiplied, wrapping modulo
// 2^64 as unsigned arithmetic does. An empty input gives kChecksumBasis itself.
std::uint64_t checksumOf(std::string_view bytes) {
    std::uint64_t sum = kChecksumBasis;
    for (const char c : bytes) {
        // Without the cast, bytes from 0x80 up would be sign-extended where char is signed, and
        // the same file would give different sums on different platforms.
        sum ^= static_cast<unsigned char>(c);
        sum *= kChecksumPrime;
    }
    return sum;
}

// Thrown by Reader from any depth of the field lists, so that these need no error returns;
// decodeGameRecord catches it.
struct Malformed {};

// Numbers as decimal words, texts as their length, a colon and their bytes; every item
// ends with a space. The same field lists below drive both directions, so the two can
// never disagree about the order.
class Writer {
  public:
    void operator()(int value) { number(value); }
    void operator()(std::int64_t value) { number(value); }
    void operator()(bool value) { number(value ? 1 : 0); }
    // Given no precision, to_chars writes the shortest text that from_chars reads back as exactly
    // the same value, and it ignores the locale, so the decimal sign is a point everywhere.
    void operator()(double value) {
        char text[64];
        const auto done = std::to_chars(text, text + sizeof text, value);
        out_.append(text, done.ptr);
        out_ += ' ';
    }
    // "hello" becomes "5:hello ": number() leaves "5 ", and pop_back takes its space away to make
    // room for the colon. As the length is stated, the text itself may hold spaces, colons or line
    // ends.
    void operator()(const std::string& text) {
        number(static_cast<std::int64_t>(text.size()));
        out_.pop_back();
        out_ += ':';
        out_ += text;
        out_ += ' ';
    }
    void operator()(GameStateCode code) { number(static_cast<int>(code)); }
    void operator()(const Random& random) { (*this)(random.state()); }
    void operator()(const RedThreePlace& place) {
        number(place.sprite);
        number(place.left);
        number(place.top);
    }
    template <typename T>
    void operator()(const std::vector<T>& items) {
        number(static_cast<std::int64_t>(items.size()));
        for (const T& item : items)
            (*this)(item);
    }
    // No count is written, because N is part of the type; changing N therefore changes the format.
    template <typename T, size_t N>
    void operator()(const std::array<T, N>& items) {
        for (const T& item : items)
            (*this)(item);
    }
    // Both bounds are included in the loops, so a grid of 2 rows and 3 columns writes its two
    // sizes and then 3 * 4 = 12 cells, row by row.
    template <typename T>
    void operator()(const Grid<T>& grid) {
        number(grid.rows());
        number(grid.columns());
        for (int row = 0; row <= grid.rows(); ++row)
            for (int column = 0; column <= grid.columns(); ++column)
                (*this)(grid(row, column));
    }
    // A missing text is "0 " and an empty one "1 0: ", so the two stay distinct.
    void operator()(const std::optional<std::string>& text) {
        (*this)(text.has_value());
        if (text) (*this)(*text);
    }

    const std::string& text() const { return out_; }

  private:
    void number(std::int64_t value) {
        out_ += std::to_string(value);
        out_ += ' ';
    }
    std::string out_;
};

// Takes back what Writer wrote, overload for overload: a change to how one of them lays out an
// item must be made in the other too. It only views the body, whose bytes must outlive it.
class Reader {
  public:
    explicit Reader(std::string_view body) : in_(body) {}

    void operator()(int& value) { value = static_cast<int>(number(INT32_MIN, INT32_MAX)); }
    void operator()(std::int64_t& value) { value = number(INT64_MIN, INT64_MAX); }
    void operator()(bool& value) { value = number(0, 1) == 1; }
    void operator()(double& value) {
        const size_t end = wordEnd();
        const auto done = std::from_chars(in_.data() + at_, in_.data() + end, value);
        // The number must fill the whole word; "1.5x" stops at the x and is refused.
        if (done.ec != std::errc() || done.ptr != in_.data() + end) throw Malformed{};
        at_ = end + 1;
    }
    void operator()(std::string& text) {
        const size_t colon = in_.find(':', at_);
        if (colon == std::string_view::npos) throw Malformed{};
        const std::int64_t length = parse(in_.substr(at_, colon - at_), 0, kMostItems);
        const size_t start = colon + 1;
        // The sum may not even equal the size, since the closing space must still follow the text.
        // In "5:hello " the text starts at 2, and 2 + 5 = 7 is below the size of 8.
        if (start + static_cast<size_t>(length) >= in_.size()) throw Malformed{};
        text.assign(in_.substr(start, static_cast<size_t>(length)));
        at_ = start + static_cast<size_t>(length);
        space();
    }
    void operator()(GameStateCode& code) {
        // The range is checked before the cast, so no value outside play to reviewDuringPlay
        // becomes a GameStateCode.
        code =
            static_cast<GameStateCode>(number(static_cast<int>(GameStateCode::play),
                                              static_cast<int>(GameStateCode::reviewDuringPlay)));
    }
    void operator()(Random& random) {
        std::string state;
        (*this)(state);
        if (!random.restoreState(state)) throw Malformed{};
    }
    void operator()(RedThreePlace& place) {
        (*this)(place.sprite);
        (*this)(place.left);
        (*this)(place.top);
    }
    template <typename T>
    void operator()(std::vector<T>& items) {
        // The count is bounded before anything is allocated, so a damaged one cannot ask for a
        // huge vector.
        items.assign(static_cast<size_t>(number(0, kMostItems)), T{});
        for (T& item : items)
            (*this)(item);
    }
    template <typename T, size_t N>
    void operator()(std::array<T, N>& items) {
        for (T& item : items)
            (*this)(item);
    }
    template <typename T>
    void operator()(Grid<T>& grid) {
        const auto rows = static_cast<int>(number(0, kMostItems));
        const auto columns = static_cast<int>(number(0, kMostItems));
        // Each size may pass alone while their product is far too large, so the cells are counted
        // as well, in 64 bits because the product can exceed an int. 999 by 999 gives exactly
        // 1,000,000 cells and passes; 1000 by 999 gives 1,001,000 and does not.
        if ((static_cast<std::int64_t>(rows) + 1) * (columns + 1) > kMostItems) throw Malformed{};
        grid.resize(rows, columns);
        for (int row = 0; row <= rows; ++row)
            for (int column = 0; column <= columns; ++column)
                (*this)(grid(row, column));
    }
    void operator()(std::optional<std::string>& text) {
        bool present = false;
        (*this)(present);
        // The target may hold a text from before, which must not survive when the record has none.
        text.reset();
        if (!present) return;
        text.emplace();
        (*this)(*text);
    }

    bool atEnd() const { return at_ == in_.size(); }

  private:
    // Finds the space that ends the word at at_. An empty word, as two spaces in a row would give,
    // is refused, and so is a last word without its space.
    size_t wordEnd() const {
        const size_t end = in_.find(' ', at_);
        if (end == std::string_view::npos || end == at_) throw Malformed{};
        return end;
    }
    void space() {
        if (at_ >= in_.size() || in_[at_] != ' ') throw Malformed{};
        ++at_;
    }
    // Accepts a word only if all of it is a decimal number from low to high, both included. An
    // empty word, trailing characters and a value too large for 64 bits are all Malformed.
    static std::int64_t parse(std::string_view word, std::int64_t low, std::int64_t high) {
        std::int64_t value = 0;
        const auto done = std::from_chars(word.data(), word.data() + word.size(), value);
        if (done.ec != std::errc() || done.ptr != word.data() + word.size()) throw Malformed{};
        if (value < low || value > high) throw Malformed{};
        return value;
    }
    std::int64_t number(std::int64_t low, std::int64_t high) {
        const size_t end = wordEnd();
        const std::int64_t value = parse(in_.substr(at_, end - at_), low, high);
        at_ = end + 1;
        return value;
    }

    std::string_view in_;
    // Between items this stands on the first byte of the next one, just past the space that closed
    // the last.
    size_t at_ = 0;
};

// The order of these calls is the file format. The body holds bare values without names, so
// adding, removing or moving a line here or in the lists below makes older records read into the
// wrong fields unless kGameRecordVersion is raised too. S is const when writing and not when
// reading, which lets one list serve both.
template <typename A, typename S>
void settingsFields(A& a, S& s) {
    a(s.gamesWon);
    a(s.handOrder);
    a(s.cardSpeed);
    a(s.soundSet);
    a(s.tableColor);
    a(s.displayDelay);
    a(s.deckCount);
    a(s.playerCount);
    a(s.cardsDealt);
    a(s.jokersInUse);
    a(s.showMenuButtons);
    a(s.acesWild);
    a(s.showScoreCardAfterHand);
    a(s.ridavezsToGoOut);
    a(s.toolTipsOn);
    a(s.textureIndex);
    a(s.playStyle);
    a(s.winningScore);
    a(s.ridavezSign);
    a(s.showPileCounts);
    a(s.showFirstMeldTarget);
    a(s.pileCountsForFirstMeld);
    a(s.drawTwo);
    a(s.showAllCardsAfterHand);
    a(s.cardSize);
    a(s.configuredNames);
    a(s.red3LastCardMeldOut);
    a(s.mustAskPartner);
    a(s.twoNaturalsAlways);
    a(s.exactSevenRidavez);
    a(s.reservedRule1);
    a(s.reservedRule2);
    a(s.spareFields);
}

template <typename A, typename T>
void teamFields(A& a, T& t) {
    a(t.teamHasMelded);
    a(t.firstMeldTarget);
    a(t.teamMeldStatus);
    a(t.redThreeCount);
    a(t.redThreeRow);
    a(t.pileTakes);
    a(t.permissionsGranted);
    a(t.refusedPlayer);
}

template <typename A, typename T>
void turnFields(A& a, T& t) {
    a(t.turnRound);
    a(t.recordEntriesAtTurnStart);
    a(t.laidCardsThisTurn);
    a(t.playersWhoMelded);
    a(t.goOutPermission);
    a(t.mayGoOutThisTurn);
    a(t.goOutQuestionSettled);
    a(t.goOutBarredThisTurn);
    a(t.partnerGrantedGoOut);
    a(t.goOutRefusalUnsaid);
    a(t.humanPartnerSaidNo);
    a(t.blackThreeOnPile);
    a(t.pileFrozen);
    a(t.redThreesToReplace);
    a(t.firstMeldThisTurn);
    a(t.firstMeldMode);
    a(t.meldSnapshot);
    a(t.pickedUpUpcard);
    a(t.pileNeedsWild);
    a(t.humanTurnPhase);
    a(t.keptDiscardSlot);
    a(t.cardsDrawnThisTurn);
    a(t.lastStockRedThree);
    a(t.pileTakePhase);
    a(t.turnStartTime);
    a(t.upcardTakenCode);
    a(t.pileRankCount);
    a(t.handCountAfterPileTake);
    a(t.unloggedHumanLays);
    a(t.laidCardBeforeAsking);
}

// The body after the resume point, with the settings first. Of the layout only meldColumnSpacing
// and handDisplayOrder are kept; a GameState field not named here keeps whatever value the target
// already had.
template <typename A, typename G>
void gameFields(A& a, G& g) {
    settingsFields(a, g.settings);
    a(g.random);
    a(g.playerCount);
    a(g.playerNames);
    a(g.dealer);
    a(g.currentPlayer);
    a(g.gameState);
    a(g.deck.deckSize);
    a(g.deck.deckArray);
    a(g.deck.stockCount);
    a(g.deck.discardTop);
    a(g.hands.handCapacity);
    a(g.hands.handRank);
    a(g.hands.handSuit);
    a(g.hands.handCopy);
    a(g.hands.knownCards);
    a(g.meldRecords);
    a(g.meldCount);
    teamFields(a, g.teams);
    a(g.scoreTable);
    a(g.meldTurns);
    a(g.record.playRecord);
    a(g.record.cardsPlayedCounter);
    a(g.record.dealSnapshot);
    a(g.record.handStartScores);
    turnFields(a, g.turn);
    a(g.handReport);
    a(g.centreMessage);
    a(g.wellDoneText);
    a(g.layout.meldColumnSpacing);
    a(g.layout.handDisplayOrder);
    a(g.replayRecord);
    a(g.handToLoad);
    a(g.historyHands);
    a(g.historyGameStart);
}

template <typename T>
bool sameShape(const Grid<T>& a, const Grid<T>& b) {
    return a.rows() == b.rows() && a.columns() == b.columns();
}

// The settings are ones the set-up file could hold, and the tables have the shape a new
// game of them gives, so no rule reads beyond a table's end.
bool shapedForSettings(const GameState& g) {
    // This has to come first: the game set up below is built from these settings, so they must be
    // known to be in range by then.
    if (!settingsPassChecks(g.settings)) return false;
    // A new game with the same settings serves as the yardstick, so the expected sizes are not
    // repeated here. Sizes must be equal except for the red three rows, which may have grown
    // longer, and meldCount must stay below the number of records: with 10 of them, 0 to 9 pass.
    GameState fresh;
    fresh.settings = g.settings;
    setUpNewGame(fresh);
    const Hands& hands = g.hands;
    return g.playerCount == fresh.playerCount && g.deck.deckSize == fresh.deck.deckSize &&
           g.deck.deckArray.size() == fresh.deck.deckArray.size() &&
           hands.handCapacity == fresh.hands.handCapacity &&
           sameShape(hands.handRank, fresh.hands.handRank) &&
           sameShape(hands.handSuit, fresh.hands.handSuit) &&
           sameShape(hands.handCopy, fresh.hands.handCopy) &&
           sameShape(hands.knownCards, fresh.hands.knownCards) &&
           g.meldRecords.size() == fresh.meldRecords.size() && g.meldCount >= 0 &&
           g.meldCount < static_cast<int>(g.meldRecords.size()) &&
           g.teams.redThreeRow[0].size() >= fresh.teams.redThreeRow[0].size() &&
           g.teams.redThreeRow[1].size() >= fresh.teams.redThreeRow[1].size() &&
           g.meldTurns.size() == fresh.meldTurns.size() &&
           sameShape(g.record.playRecord, fresh.record.playRecord) &&
           sameShape(g.scoreTable, fresh.scoreTable) && sameShape(g.playerNames, fresh.playerNames);
}

// Zero is allowed for the dealer and the current player as well as the seats up to playerCount.
// The stock must end below discardTop: with a deckSize of 108, discardTop may be at most 109, and
// a stockCount of 40 needs it to be at least 41.
bool seatsInRange(const GameState& g) {
    return g.dealer >= 0 && g.dealer <= g.playerCount && g.currentPlayer >= 0 &&
           g.currentPlayer <= g.playerCount && g.deck.stockCount >= 0 &&
           g.deck.stockCount < g.deck.discardTop && g.deck.discardTop <= g.deck.deckSize + 1;
}

// A hand in play must hold every card once; between hands the tables hold the last one.
bool tableMakesSense(const GameState& g, ResumePoint point) {
    if (!shapedForSettings(g) || !seatsInRange(g)) return false;
    // Only handStart skips the card check; handEnd still goes through it, as do the points within
    // a turn.
    return point == ResumePoint::handStart || checkTable(g).empty();
}

// Relies on the points being numbered without gaps from handStart to handEnd. A new one added
// after handEnd would be refused until this bound is moved.
bool knownPoint(int value) {
    return value >= static_cast<int>(ResumePoint::handStart) &&
           value <= static_cast<int>(ResumePoint::handEnd);
}

// "version V\nlength N check C\n", read from `at`; false when the header is not that.
struct Header {
    int version = 0;
    std::int64_t length = -1;
    std::uint64_t check = 0;
};

// Matches the label at `at`, reads the unsigned number behind it and leaves `at` on the first
// character after the digits. As `at` only moves past characters that matched, it never exceeds
// the size, which substr would answer with an exception.
bool readHeaderLine(std::string_view bytes, size_t& at, std::string_view label, std::int64_t& value,
                    int base = 10) {
    if (bytes.substr(at, label.size()) != label) return false;
    at += label.size();
    const char* begin = bytes.data() + at;
    const char* end = bytes.data() + bytes.size();
    std::uint64_t read = 0;
    const auto done = std::from_chars(begin, end, read, base);
    if (done.ec != std::errc() || done.ptr == begin) return false;
    // A checksum with its top bit set turns negative here; readHeader casts it back to unsigned,
    // which restores the same 64 bits.
    value = static_cast<std::int64_t>(read);
    at = static_cast<size_t>(done.ptr - bytes.data());
    return true;
}

// Accepts just the layout encodeGameRecord writes, single spaces and line ends included. On
// success `at` is the first byte of the body.
std::optional<Header> readHeader(std::string_view bytes, size_t& at) {
    Header header;
    std::int64_t version = 0;
    std::int64_t check = 0;
    if (!readHeaderLine(bytes, at, "version ", version)) return std::nullopt;
    header.version = static_cast<int>(version);
    if (bytes.substr(at, 1) != "\n") return std::nullopt;
    ++at;
    if (!readHeaderLine(bytes, at, "length ", header.length)) return std::nullopt;
    if (!readHeaderLine(bytes, at, " check ", check, kHexBase)) return std::nullopt;
    header.check = static_cast<std::uint64_t>(check);
    if (bytes.substr(at, 1) != "\n") return std::nullopt;
    ++at;
    return header;
}

}  // namespace

// The body is built first, because the header in front of it states its length and checksum. The
// result starts with the magic line, then "version 2", then a line such as "length 5120 check "
// with the sum in hexadecimal.
std::string encodeGameRecord(const GameState& g, ResumePoint point) {
    Writer body;
    // The resume point leads the body, so humanMeld makes it begin with "4 ".
    body(static_cast<int>(point));
    gameFields(body, g);
    char check[32];
    const auto done = std::to_chars(check, check + sizeof check, checksumOf(body.text()), kHexBase);
    std::string bytes(kMagic);
    bytes += "version " + std::to_string(kGameRecordVersion) + "\n";
    bytes += "length " + std::to_string(body.text().size()) + " check " +
             std::string(check, done.ptr) + "\n";
    bytes += body.text();
    return bytes;
}

DecodedGame decodeGameRecord(const std::string& bytes, GameState& into) {
    const std::string_view all(bytes);
    if (all.substr(0, kMagic.size()) != kMagic) return {GameRecordFault::damaged};
    size_t at = kMagic.size();
    // The version comes first: another version may lay out the rest differently.
    std::int64_t version = 0;
    // A copy of the position is used, so that readHeader can read the version line again from its
    // start.
    size_t versionAt = at;
    if (!readHeaderLine(all, versionAt, "version ", version)) return {GameRecordFault::damaged};
    if (version != kGameRecordVersion) return {GameRecordFault::otherVersion};
    const std::optional<Header> header = readHeader(all, at);
    if (!header) return {GameRecordFault::damaged};
    const std::string_view body = all.substr(at);
    // The body must reach exactly to the end of the bytes; extra ones after it count as damage
    // just as missing ones do.
    if (static_cast<std::int64_t>(body.size()) != header->length ||
        checksumOf(body) != header->check)
        return {GameRecordFault::damaged};
    DecodedGame decoded;
    try {
        Reader reader(body);
        int point = 0;
        reader(point);
        if (!knownPoint(point)) return {GameRecordFault::damaged};
        decoded.point = static_cast<ResumePoint>(point);
        // From here on `into` is being overwritten, so after a fault the caller must not play on
        // with it.
        gameFields(reader, into);
        // Values left over mean that the body does not match the field lists, even if each one
        // read so far was well formed.
        if (!reader.atEnd()) return {GameRecordFault::damaged};
    } catch (const Malformed&) {
        return {GameRecordFault::damaged};
    }
    if (!tableMakesSense(into, decoded.point)) return {GameRecordFault::damaged};
    return decoded;
}

}  // namespace ridavez
