/*
 * Turns the fields of an ExpertAdvice into the text of the Expert's box. Small helpers word one
 * piece each, and those for going out and for the discard give an empty string when they have
 * nothing to say. joined then drops empty pieces and sets a blank line between the rest. No move
 * is chosen here and the table is only read, so a change of wording cannot change the advice.
 */
#include "engine/expert_advice_text.h"

#include <cctype>
#include <vector>

#include "engine/expert_advice.h"
#include "expert/advice_words.h"
#include "model/table_state.h"
#include "review/meld_hint_text.h"

namespace ridavez {

namespace {

constexpr char kLf = '\n';

// Empty words come back without a full stop. The cast to unsigned char is needed because
// std::toupper is undefined for most negative values, which a plain char may hold.
std::string sentence(const std::string& words) {
    if (words.empty()) return words;
    std::string text = words;
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text + ".";
}

std::string withReason(const std::string& move, const std::string& reason) {
    return reason.empty() ? move + "." : move + ": " + reason + ".";
}

std::string pileText(const ExpertAdvice& advice) {
    return advice.takePile ? withReason("Take the Discard Pile", advice.pileReason)
                           : withReason("Draw from the Stockpile", advice.pileReason);
}

// The empty plan is tested first, so a held-back turn with no plan gets the no-suggestion text.
std::string meldsText(const GameState& g, const ExpertAdvice& advice) {
    if (advice.plan.empty()) return kNoSuggestionText;
    if (advice.holdBack)
        return "Hold your melds back this turn: the Expert expects more from them later.";
    std::string text = planMeldsText(g, advice.plan);
    // joined already puts a blank line before this piece; leading line feeds would widen the gap.
    text.erase(0, text.find_first_not_of(kLf));
    return text;
}

std::string goingOutText(const GameState& g, const ExpertAdvice& advice) {
    switch (advice.goingOut) {
        case GoingOutAdvice::askFirst:
            return std::string("You can go out this turn, but ask your partner first with the ") +
                   kKnockButtonName + " button, before you lay a card.";
        case GoingOutAdvice::noAsking:
            // At a table of two there is no partner to mention.
            return g.playerCount <= 2 ? "You can go out this turn."
                                      : "You can go out this turn, without asking your partner.";
        case GoingOutAdvice::granted:
            return "You can go out this turn: your partner has given you leave.";
        case GoingOutAdvice::barred:
            return "You may not go out this turn, so hold these melds back and keep your "
                   "cards.";
        case GoingOutAdvice::shortOfRidavezs:
            return "Your side has not the ridavezs to go out yet, so hold these melds back "
                   "and keep your cards.";
        case GoingOutAdvice::playOn:
            // The partner is named only where the rules ask for leave and there are more than two
            // players.
            return g.settings.mustAskPartner != 0 && g.playerCount > 2
                       ? "You could go out this turn, but do not ask your partner yet: keep a "
                         "card and play on, your side has more to gain from this hand."
                       : "You could go out this turn, but keep a card and play on: your side "
                         "has more to gain from this hand.";
        case GoingOutAdvice::none:
            break;
    }
    return {};
}

std::string discardText(const GameState& g, const ExpertAdvice& advice) {
    if (advice.discard == 0) return {};
    const std::string card = expert::cardInSentence(advice.discard, g.settings.acesWild != 0);
    std::string text = withReason("Discard " + card, advice.discardReason);
    // A single line feed keeps this reason in the same paragraph as the discard.
    if (!advice.keepReason.empty()) text += kLf + sentence(advice.keepReason);
    return text;
}

std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) {
        if (part.empty()) continue;
        if (!text.empty()) text += std::string(2, kLf);
        text += part;
    }
    return text;
}

}  // namespace

std::string expertAdviceText(const GameState& g, const ExpertAdvice& advice) {
    // Before the draw only the pile is spoken of, whatever the other fields hold.
    if (advice.beforeDraw) return joined({kExpertSaysLine, pileText(advice)});
    return joined(
        {kExpertSaysLine, meldsText(g, advice), goingOutText(g, advice), discardText(g, advice)});
}

}  // namespace ridavez
