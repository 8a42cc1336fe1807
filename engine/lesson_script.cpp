/*
 * Reads the lesson's text into a LessonScript and lays out a deck that deals exactly what the
 * script names. Reading goes line by line: the first word of a line picks its parser, each parser
 * adds its part to the one shared script, and the first line that cannot be read ends the work
 * with its number. The finished script is then checked for its required parts. Arranging starts
 * from a full deck and removes each named card from a shared pool, so no card is dealt twice and
 * whatever is left fills the stockpile.
 */
#include "engine/lesson_script.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "model/hands.h"
#include "model/settings.h"

namespace ridavez {

namespace {

constexpr char kLineBreakMark = '/';
constexpr char kLineBreak[] = "\r\n";
constexpr char kJokerName[] = "JO";
constexpr int kTenRank = 10;
constexpr int kJackRank = 11;
constexpr int kQueenRank = 12;

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    // Blank text must leave here: first would be npos, and substr throws on a start past the end.
    if (first == std::string::npos) return "";
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::vector<std::string> splitOn(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    // An empty part between two separators is kept, but nothing follows a trailing one: "a||b"
    // gives three parts, "a|" only one. A step line therefore needs some text after its second
    // bar.
    while (std::getline(in, part, separator))
        parts.push_back(trimmed(part));
    return parts;
}

std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> list;
    std::istringstream in(text);
    std::string word;
    while (in >> word)
        list.push_back(word);
    return list;
}

// "/" in the script's texts starts a new line of the message.
std::string withLineBreaks(const std::string& text) {
    std::string shown;
    for (const std::string& line : splitOn(text, kLineBreakMark)) {
        // Once some text is there, an empty part still adds its break, so "A//B" shows a blank
        // line between A and B, while slashes at the start add nothing.
        if (!shown.empty()) shown += kLineBreak;
        shown += line;
    }
    return shown;
}

int rankOfName(const std::string& rank) {
    static const std::array<const char*, kKingRank> names{"A", "2", "3",  "4", "5", "6", "7",
                                                          "8", "9", "10", "J", "Q", "K"};
    for (int i = 0; i < kKingRank; ++i) {
        // Ranks count from 1 for the ace, so "J" at index 10 gives 11. That leaves 0 free to mean
        // an unknown name.
        if (rank == names[static_cast<size_t>(i)]) return i + 1;
    }
    return 0;
}

int suitOfName(char suit) {
    switch (suit) {
        case 'S':
            return kSpades;
        case 'C':
            return kClubs;
        case 'D':
            return kDiamonds;
        case 'H':
            return kHearts;
        default:
            return 0;
    }
}

// Reads the tokens from the given index on. No tokens left gives an empty list, which is not a
// failure; a single unreadable card gives nullopt for the whole list.
std::optional<std::vector<CardName>> parseCards(const std::vector<std::string>& tokens,
                                                size_t from) {
    std::vector<CardName> cards;
    for (size_t i = from; i < tokens.size(); ++i) {
        const std::optional<CardName> card = parseCardName(tokens[i]);
        if (!card) return std::nullopt;
        cards.push_back(*card);
    }
    return cards;
}

std::optional<LessonStepKind> stepKindOf(const std::string& word) {
    if (word == "draw") return LessonStepKind::draw;
    if (word == "take") return LessonStepKind::take;
    if (word == "meld") return LessonStepKind::meld;
    if (word == "knock") return LessonStepKind::knock;
    if (word == "discard") return LessonStepKind::discard;
    return std::nullopt;
}

// The line has three parts divided by bars: the move, the message and the hint. In "step meld QS
// QH | text | hint" the first part has the kind as its second word and the cards from the third
// on.
bool parseStep(const std::string& line, LessonScript& script) {
    const std::vector<std::string> parts = splitOn(line, '|');
    if (parts.size() != 3) return false;
    const std::vector<std::string> head = words(parts[0]);
    if (head.size() < 2) return false;
    const std::optional<LessonStepKind> kind = stepKindOf(head[1]);
    const std::optional<std::vector<CardName>> cards = parseCards(head, 2);
    if (!kind || !cards) return false;
    const bool needsCards = *kind == LessonStepKind::meld || *kind == LessonStepKind::discard;
    // Refuses both mismatches at once: a meld or discard that names no card, and a draw, take or
    // knock that names one.
    if (needsCards == cards->empty()) return false;
    if (*kind == LessonStepKind::discard && cards->size() != 1) return false;
    script.steps.push_back({*kind, *cards, withLineBreaks(parts[1]), withLineBreaks(parts[2])});
    return true;
}

bool parseSeatTurn(const std::vector<std::string>& tokens, const std::string& line,
                   LessonScript& script) {
    // The token may still carry its colon, as in "2:", because atoi stops at the first character
    // that is not a digit. Text without a number gives 0 and is refused, and so is the last seat,
    // which has no scripted turns.
    const int seat = std::atoi(tokens[1].c_str());
    if (seat < 1 || seat >= kLessonPlayers) return false;
    ScriptedTurn turn{seat, {}};
    // Without a colon, npos + 1 wraps round to 0 and the whole line is taken as moves; its first
    // move then begins with "seat" and is refused below.
    const std::string moves = line.substr(line.find(':') + 1);
    for (const std::string& move : splitOn(moves, ',')) {
        const std::vector<std::string> w = words(move);
        if (w.size() == 1 && w[0] == "draw") {
            turn.moves.push_back({ScriptedMoveKind::draw, {}});
        } else if (w.size() == 2 && w[0] == "discard") {
            const std::optional<CardName> card = parseCardName(w[1]);
            if (!card) return false;
            turn.moves.push_back({ScriptedMoveKind::discard, *card});
        } else {
            return false;
        }
    }
    script.seatTurns.push_back(turn);
    return true;
}

bool parseHand(const std::vector<std::string>& tokens, LessonScript& script) {
    const int seat = std::atoi(tokens[1].c_str());
    const std::optional<std::vector<CardName>> cards = parseCards(tokens, 2);
    if (seat < 1 || seat > kLessonPlayers || !cards) return false;
    if (static_cast<int>(cards->size()) != kLessonCardsDealt) return false;
    // A second line for the same seat replaces the first hand.
    script.hands[static_cast<size_t>(seat)] = *cards;
    return true;
}

bool parseLine(const std::string& line, LessonScript& script) {
    const std::vector<std::string> tokens = words(line);
    // The line must hold at least one word, because the first token is read without a check. The
    // caller skips blank lines before it comes here.
    const std::string& key = tokens[0];
    if (key == "step") return parseStep(line, script);
    if (key == "dealer" && tokens.size() == 2) {
        script.dealer = std::atoi(tokens[1].c_str());
        return script.dealer >= 1 && script.dealer <= kLessonPlayers;
    }
    if (key == "upcard" && tokens.size() == 2) {
        const std::optional<CardName> card = parseCardName(tokens[1]);
        if (card) script.upcard = *card;
        return card.has_value();
    }
    if (key == "stock") {
        const std::optional<std::vector<CardName>> cards = parseCards(tokens, 1);
        if (cards) script.stock = *cards;
        return cards.has_value();
    }
    // The hand and seat parsers read tokens[1] unchecked and rely on this test.
    if (tokens.size() < 2) return false;
    if (key == "hand") return parseHand(tokens, script);
    if (key == "seat") return parseSeatTurn(tokens, line, script);
    return false;
}

// Dealer and upcard rank stay 0 until their lines have been read, which is how a missing one
// shows. The stock and the seats' turns are not required here.
bool complete(const LessonScript& script) {
    for (int seat = 1; seat <= kLessonPlayers; ++seat) {
        if (script.hands[static_cast<size_t>(seat)].empty()) return false;
    }
    return script.dealer != 0 && script.upcard.rank != 0 && !script.steps.empty();
}

// Takes the first copy of the named card still in the pool; 0 when none is left.
CardCode takeCard(std::vector<CardCode>& pool, const CardName& name) {
    const auto found = std::find_if(pool.begin(), pool.end(),
                                    [&name](CardCode code) { return cardMatches(code, name); });
    if (found == pool.end()) return 0;
    const CardCode code = *found;
    // Removing the card makes a second use of the same name find the next copy, or none once the
    // copies run out.
    pool.erase(found);
    return code;
}

}  // namespace

std::optional<CardName> parseCardName(const std::string& token) {
    if (token == kJokerName) return CardName{kWildRank, 0, true};
    if (token.size() < 2) return std::nullopt;
    // The last character is the suit and all before it the rank, so "10D" splits into "10" and
    // 'D'.
    const int rank = rankOfName(token.substr(0, token.size() - 1));
    const int suit = suitOfName(token.back());
    if (rank == 0 || suit == 0) return std::nullopt;
    return CardName{rank, suit, false};
}

bool cardMatches(CardCode code, const CardName& name) {
    if (code == 0) return false;
    if (name.joker) return isJoker(code);
    // A deuce is wild and would fail the last test, which accepts natural cards only, so it is
    // matched here by being a wild card of the right suit that is no joker.
    if (name.rank == kDeuceRank) return isWild(code) && !isJoker(code) && suitOf(code) == name.suit;
    return !isWild(code) && rankOf(code) == name.rank && suitOf(code) == name.suit;
}

// Apart from the joker, the name needs a rank from 1 to 13 and a suit from 1 to 4, as both index
// the tables less one: rank 12 reads entry 11, "Queen". A default CardName, with zeros, must not
// come here.
std::string cardNameText(const CardName& name) {
    if (name.joker) return "Joker";
    static const std::array<const char*, kKingRank> ranks{
        "Ace", "2", "3", "4", "5", "6", "7", "8", "9", "10", "Jack", "Queen", "King"};
    static const std::array<const char*, kSuitCount> suits{"Spades", "Clubs", "Diamonds", "Hearts"};
    return std::string(ranks[static_cast<size_t>(name.rank - 1)]) + " of " +
           suits[static_cast<size_t>(name.suit - 1)];
}

LessonScriptResult parseLessonScript(const std::string& text) {
    LessonScript script;
    script.hands.resize(kLessonPlayers + 1);
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Comments and blank lines count too, so the number in an error matches the line in the
        // file.
        ++number;
        const std::string content = trimmed(line);
        if (content.empty() || content[0] == '#') continue;
        if (!parseLine(content, script))
            return {std::nullopt, "line " + std::to_string(number) + ": " + content};
    }
    if (!complete(script)) return {std::nullopt, "the deal or the steps are missing"};
    return {script, ""};
}

std::optional<LessonDeal> arrangeLessonDeal(const LessonScript& script, const Settings& settings) {
    std::vector<CardCode> pool = deckCards(settings);
    const size_t deckSize = pool.size();
    LessonDeal deal;
    deal.hands.resize(kLessonPlayers + 1);
    // Hands take their cards first, then the upcard, then the named stock. A name that finds no
    // copy left in the pool ends the deal with nullopt.
    for (int seat = 1; seat <= kLessonPlayers; ++seat) {
        for (const CardName& name : script.hands[static_cast<size_t>(seat)]) {
            const CardCode code = takeCard(pool, name);
            if (code == 0) return std::nullopt;
            deal.hands[static_cast<size_t>(seat)].push_back(code);
        }
    }
    const CardCode upcard = takeCard(pool, script.upcard);
    std::vector<CardCode> stockTop;
    for (const CardName& name : script.stock) {
        const CardCode code = takeCard(pool, name);
        if (upcard == 0 || code == 0) return std::nullopt;
        stockTop.push_back(code);
    }
    // Bottom first: the unnamed rest, then the named cards, the first named on top.
    deal.deck.assign(deckSize + 1, 0);
    size_t position = 1;
    for (const CardCode code : pool)
        deal.deck[position++] = code;
    // Walked backwards so that the first named card is placed last and lands at stockCount, the
    // top of the stockpile.
    for (auto it = stockTop.rbegin(); it != stockTop.rend(); ++it)
        deal.deck[position++] = *it;
    // The four hands of 11 and the upcard are not in the stockpile. With a deck of 108, stockCount
    // would be 63, positions 64 to 107 would stay 0 and the upcard would lie at 108.
    deal.stockCount = static_cast<int>(position - 1);
    deal.deck[deckSize] = upcard;
    return deal;
}

}  // namespace ridavez
