#pragma once

// "Auto Meld Cards": the planner's plan for the human's hand, made safe for the human (no
// wild cards, threes only when going out, the hand emptied only with leave, enough points
// for a first meld), with further lay-offs, carried out card by card as the human's own
// melding would. The human still discards afterwards, and may take any of the cards back.

#include <optional>
#include <string>

namespace ridavez {

struct GameState;
class Port;

inline constexpr char kAutoMeldNotDrawnText[] =
    "I am so sorry, but you have to pick up a card before melding.";
inline constexpr char kAutoMeldNotDrawnTitle[] = "I share your disappointment.";
inline constexpr char kAutoMeldTooLateText[] =
    "Sorry, if I Auto Melded I would want to meld ALL the cards and go out, and it is too late "
    "to ask your partner for permission!";
inline constexpr char kAutoMeldTooLateTitle[] = "You can also meld some manually";
inline constexpr char kAutoMeldFirstMeldTitle[] = "Please tell me if I am wrong here";
inline constexpr char kAutoMeldNothingText[] =
    "Sorry, but I can't meld for you automatically at this time.";
inline constexpr char kAutoMeldNothingTitle[] = "Look for a discard";
inline constexpr char kAutoMeldLeaveRestText[] =
    "I will leave you to meld the other cards where you need to.";
inline constexpr char kAutoMeldLeaveRestTitle[] = "You must do this to go out";

// What the planner proposed for the human's hand.
struct AutoMeldProposal {
    std::string plan;
    int cardsLeft = 0;  // cards the hand keeps after the plan and the discard
};

// The popup's command: before the human has drawn only a warning; otherwise the game loop
// is asked to lay the cards at its next wait for the human's move.
void requestAutoMeld(GameState& g, Port& port);

// True when the centre message and the turn allow Auto Meld now.
bool autoMeldAllowedNow(const GameState& g);

// The proposal made final: the cuts for going out (pressing the knock button for the human
// where the rules ask for leave), the wild cards and threes taken out, the first-meld check.
// Nothing when a message ended the command.
std::optional<std::string> finalAutoMeldPlan(GameState& g, Port& port, AutoMeldProposal p);

// Lays the plan's cards, new melds first as the plan lists them, then its additions.
void carryOutAutoMeldPlan(GameState& g, Port& port, const std::string& plan);

// The whole command once allowed: planning, the plan made final, lay-offs, laying.
void autoMeld(GameState& g, Port& port);

}  // namespace ridavez
