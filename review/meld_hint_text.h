#pragma once

// The text of the "Suggest a Meld" box: what the planner would lay from the human's hand,
// which card it would discard and what the hand would then hold.

#include <string>

#include "model/cards.h"

namespace ridavez {

struct GameState;

inline constexpr char kSuggestionTitle[] =
    "This is just a hint and I will bear no responsibility for consequential loss suffered";
inline constexpr char kNoSuggestionText[] = "I cannot suggest you make any meld.";

// What the planner answered for the human's hand.
struct MeldSuggestion {
    std::string plan;  // plan text, "" when it found no meld
    int cardsLeft = 0;
    int discardSlot = 0;  // 0: no discard named
    int score = 0;        // points the hand would keep
};

// "Queen of Hearts"; "Joker"; a wild deuce as the 2 of its suit, a wild ace (when aces are
// wild) as the Ace of its suit.
std::string hintCardName(CardCode code, bool acesWild);

// The melds of the plan in the box's words: the new melds ("I suggest you make a meld
// from:" ...), then the cards to add to melds already on the table; "" for an empty plan.
// It starts with the two line feeds before the additions when the plan makes no new meld.
std::string planMeldsText(const GameState& g, const std::string& plan);

// The box's text for the human's hand as it stands; line breaks are single LF characters.
std::string suggestionText(const GameState& g, const MeldSuggestion& suggestion);

}  // namespace ridavez
