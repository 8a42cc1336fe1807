/*
 * Turns the planner's plan for the human's hand into the sentences shown to the player.
 * suggestionText is the outer layer: it takes planMeldsText for the cards to lay, then adds the
 * discard and what stays in the hand. Plans hold slot numbers, not cards, so each name is looked
 * up in the hand at the moment of the call; the hand must still be the one the plan was made for.
 */
#include "review/meld_hint_text.h"

#include "computer/plan_text.h"
#include "model/hands.h"
#include "model/number_text.h"
#include "model/table_state.h"

namespace ridavez {

namespace {

constexpr char kLf = '\n';
constexpr char kCardGap[] = "   ";
constexpr char kJokerGap[] = "     ";

std::string humanCardName(const GameState& g, int slot) {
    return hintCardName(handCode(g, g.playerCount, slot), g.settings.acesWild != 0);
}

void appendNewMelds(const GameState& g, const PlanPart& group, bool firstGroup, std::string& text) {
    if (firstGroup)
        text += std::string("I suggest you make a meld from:") + kLf;
    else
        text += std::string(2, kLf) + "And from:" + kLf;
    for (int slot : group.slots) {
        const bool joker = isJoker(handCode(g, g.playerCount, slot));
        text += humanCardName(g, slot) + (joker ? kJokerGap : kCardGap);
    }
}

void appendAdditions(const GameState& g, const std::vector<int>& slots, std::string& text) {
    if (slots.empty()) return;
    text += std::string(2, kLf) + "You can add these cards to melds already on the table:";
    for (int slot : slots)
        text += kLf + humanCardName(g, slot);
}

}  // namespace

std::string hintCardName(CardCode code, bool acesWild) {
    // Jokers are sorted out first, so the branches that name a suit are not reached with one.
    if (isJoker(code)) return "Joker";
    if (isWild(code)) return std::string(acesWild ? "Ace" : "2") + " of " + suitName(suitOf(code));
    return rankName(rankOf(code)) + " of " + suitName(suitOf(code));
}

std::string planMeldsText(const GameState& g, const std::string& plan) {
    std::string text;
    // Additions are gathered from the whole plan and written last, as one list, even when they
    // stand between new melds.
    std::vector<int> additions;
    bool firstGroup = true;
    for (const PlanPart& part : parsePlan(plan)) {
        if (part.mark == kPlanGroupMark) {
            appendNewMelds(g, part, firstGroup, text);
            firstGroup = false;
        } else if (part.mark == kPlanAddMark) {
            additions.insert(additions.end(), part.slots.begin(), part.slots.end());
        }
    }
    appendAdditions(g, additions, text);
    return text;
}

std::string suggestionText(const GameState& g, const MeldSuggestion& suggestion) {
    if (suggestion.plan.empty()) return kNoSuggestionText;
    std::string text = planMeldsText(g, suggestion.plan);
    if (suggestion.discardSlot != 0)
        text += std::string(2, kLf) + "You may want to discard the " +
                humanCardName(g, suggestion.discardSlot);
    // The count and the points are printed as the suggestion carries them; nothing is worked out
    // again from the hand.
    text += std::string(2, kLf) + "This will leave you with " + strNumber(suggestion.cardsLeft) +
            " cards in your hand, worth " + strNumber(suggestion.score) + " points.";
    return text;
}

}  // namespace ridavez
