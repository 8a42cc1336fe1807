#pragma once

// How "Auto Meld Cards" makes the planner's plan (computer/plan_text.h) safe for the human
// before laying it: plain text work on the plan, tested on its own.

#include <optional>
#include <string>

namespace ridavez {

struct GameState;

// A plan that would lay every card, cut so that it does not: the first new meld dropped
// when another section follows it, else the first additions. Nothing when no cut is left.
std::optional<std::string> planCutShortOfGoingOut(const std::string& plan);

// The plan without wild cards: every new meld holding one and every single wild addition
// go, whole.
std::string planWithoutWildCards(const GameState& g, const std::string& plan);

// The plan without threes, which may be laid only when going out.
std::string planWithoutThrees(const GameState& g, const std::string& plan);

// The plan with further natural cards of the human's hand laid off on the partnership's
// melds, slot by slot, while more than two cards would stay in the hand.
std::string planWithLayOffs(const GameState& g, const std::string& plan);

}  // namespace ridavez
