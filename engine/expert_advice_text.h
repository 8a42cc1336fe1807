#pragma once

// The Expert's advice in the words of its box: the move, each with its reason, the melds in
// the words of "Suggest a Meld", and the card to throw. Line breaks are single LF characters.

#include <string>

namespace ridavez {

struct GameState;
struct ExpertAdvice;

inline constexpr char kExpertSaysLine[] = "The Expert says:";
inline constexpr char kKnockButtonName[] = "\"May I go out\"";

// The box's text; the plan's cards are named from the human's hand as it stands.
std::string expertAdviceText(const GameState& g, const ExpertAdvice& advice);

}  // namespace ridavez
