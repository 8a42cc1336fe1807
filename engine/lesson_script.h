#pragma once

// The guided first hand as its data file tells it: the fixed deal, the moves of the
// scripted seats, and the player's steps with what the table says at each and the hint
// for any other move.

#include <optional>
#include <string>
#include <vector>

#include "model/cards.h"

namespace ridavez {

struct Settings;

// A card as the script names it: "QS", "10D", a deuce "2S" (wild), "JO" any joker.
struct CardName {
    int rank = 0;
    int suit = 0;
    bool joker = false;
    bool operator==(const CardName&) const = default;
};

std::optional<CardName> parseCardName(const std::string& token);
bool cardMatches(CardCode code, const CardName& name);
// How the lesson speaks of a card: "Queen of Spades", "Joker".
std::string cardNameText(const CardName& name);

enum class ScriptedMoveKind { draw, discard };

struct ScriptedMove {
    ScriptedMoveKind kind = ScriptedMoveKind::draw;
    CardName card;
};

struct ScriptedTurn {
    int seat = 0;
    std::vector<ScriptedMove> moves;
};

enum class LessonStepKind { draw, take, meld, knock, discard };

struct LessonStep {
    LessonStepKind kind = LessonStepKind::draw;
    std::vector<CardName> cards;
    std::string message;
    std::string hint;
};

struct LessonScript {
    int dealer = 0;
    // By seat 1..4; index 0 unused.
    std::vector<std::vector<CardName>> hands;
    CardName upcard;
    // From the top of the stockpile down.
    std::vector<CardName> stock;
    std::vector<ScriptedTurn> seatTurns;
    std::vector<LessonStep> steps;
};

inline constexpr int kLessonPlayers = 4;
inline constexpr int kLessonCardsDealt = 11;
inline constexpr char kLessonFolder[] = "lesson";
inline constexpr char kLessonFileName[] = "lesson.txt";

// The script's text read; an error names the line that could not be read.
struct LessonScriptResult {
    std::optional<LessonScript> script;
    std::string error;
};
LessonScriptResult parseLessonScript(const std::string& text);

// The deck of the lesson's settings ordered for the script's deal: position 1 is the
// bottom of the stockpile, the stockpile's top card at stockCount, the upcard at the end.
// Hands are filled into hands[seat]. Empty when the script names a card the deck lacks.
struct LessonDeal {
    std::vector<std::vector<CardCode>> hands;
    std::vector<CardCode> deck;  // positions 1..deckSize, [0] unused
    int stockCount = 0;
};
std::optional<LessonDeal> arrangeLessonDeal(const LessonScript& script, const Settings& settings);

}  // namespace ridavez
