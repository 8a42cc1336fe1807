/*
 * Turns key presses into a moving focus, a list of marks and an open meld choice, and turns those
 * into requests written to g_.input. Focus and marks are held as sprite indices and are looked up
 * in the hand again whenever a card code is needed. keyPressed first settles both against the
 * present hand, then gives the key to the open choice if there is one, otherwise to the ordinary
 * commands. Melding runs from meldMarked, which fills choice_, to layOnOffered, which files the
 * request; chosen_ is -1 while no choice is open.
 */
#include "table/keyboard_play.h"

#include <algorithm>

#include "model/cards.h"
#include "model/hands.h"
#include "model/meld_record.h"
#include "model/port.h"
#include "model/table_state.h"
#include "table/card_movement.h"
#include "table/control_names.h"
#include "table/hand_display.h"
#include "table/key_codes.h"
#include "table/meld_choice.h"
#include "table/sprites.h"

namespace ridavez {

namespace {

constexpr int kCtrlBit = 2;

// The card code behind a sprite of the human's hand; 0 when it is not there.
CardCode handCodeOfSprite(const GameState& g, int sprite) {
    const int human = g.playerCount;
    for (int slot = 1; slot <= g.hands.handCapacity; ++slot) {
        if (slotHoldsCard(g, human, slot) && cardSpriteIndex(g, handCode(g, human, slot)) == sprite)
            return handCode(g, human, slot);
    }
    return 0;
}

// Meld 0 is a meld not yet begun, so it is answered before meldRecords is indexed. A record with
// natural rank 0 is named by its card count alone.
std::string meldName(const GameState& g, int meld) {
    if (meld == 0) return "a new meld";
    const std::string& record = g.meldRecords[meld];
    const int rank = naturalRankOf(record);
    const std::string cards = std::to_string(meldEntries(record).size()) + " cards";
    return rank == 0 ? "the meld of " + cards : "the " + rankName(rank) + " meld of " + cards;
}

}  // namespace

std::vector<int> KeyboardPlay::handSprites() const {
    std::vector<int> sprites;
    const int human = g_.playerCount;
    // Walking positions instead of slots gives the order on screen. Empty places are skipped, so
    // an index into the result is not a display position: cards at positions 1 and 3 get indices 0
    // and 1.
    for (int position = 1; position <= g_.hands.handCapacity; ++position) {
        const int slot = slotAtDisplayPosition(g_, position);
        if (slot != 0 && slotHoldsCard(g_, human, slot))
            sprites.push_back(cardSpriteIndex(g_, handCode(g_, human, slot)));
    }
    return sprites;
}

void KeyboardPlay::settle() {
    const std::vector<int> hand = handSprites();
    std::erase_if(marked_,
                  [&](int sprite) { return std::ranges::find(hand, sprite) == hand.end(); });
    // An empty hand must leave here: the upper bound of the clamp below would be -1, under its
    // lower bound.
    if (hand.empty()) {
        focus_ = 0;
        return;
    }
    // The focus keeps its place in the fan, not its card: a drawn card sorted in moves the
    // cards, not the focus, and a table shown again (a continued game) shows it where it was.
    focusIndex_ = std::clamp(focusIndex_, 0, static_cast<int>(hand.size()) - 1);
    // With focusIndex_ 10 and a hand cut to 9 cards, the focus lands on index 8, the last card.
    focus_ = hand[focusIndex_];
}

bool KeyboardPlay::isMarked(int sprite) const {
    return std::ranges::find(marked_, sprite) != marked_.end();
}

// 0 is a valid answer, so callers test for a negative value. choice_ keeps its old entries after a
// choice closes; only chosen_ tells whether they count.
int KeyboardPlay::offeredMeld() const {
    return chosen_ < 0 ? -1 : choice_[chosen_];
}

bool KeyboardPlay::mayPlay() const {
    const HumanInput& in = g_.input;
    // A card already picked blocks further play; discardFocused sets pickedCard itself, so a
    // second Enter does nothing until it is 0 again.
    return !g_.replay.running && in.tableLocked == kFalse && in.pickedCard == 0 &&
           in.engineBusy == 0;
}

bool KeyboardPlay::inMeldPhase() const {
    return mayPlay() && g_.turn.humanTurnPhase == kHumanMeldPhase;
}

bool KeyboardPlay::keyPressed(int key, int shift) {
    settle();
    // Tested before the open choice, which would otherwise swallow the key.
    if (key == kKeyUndo && (shift & kCtrlBit) != 0) {
        g_.input.undoRequested = true;
        return true;
    }
    if (chosen_ >= 0) {
        // The count is at least 1, because meldsForMarkedCards never returns an empty list. Adding
        // it before subtracting keeps the remainder from going negative: with 3 melds, Up from 0
        // gives (0 + 3 - 1) % 3 = 2.
        const int count = static_cast<int>(choice_.size());
        if (key == kKeyUp || key == kKeyLeft) chosen_ = (chosen_ + count - 1) % count;
        if (key == kKeyDown || key == kKeyRight) chosen_ = (chosen_ + 1) % count;
        if (key == kKeyMeld || key == kKeyReturn) layOnOffered();
        if (key == kKeyEscape) chosen_ = -1;
        // While a choice is open even keys without a meaning here count as used, so the focus and
        // marks cannot be changed by them.
        return true;
    }
    switch (key) {
        case kKeyLeft:
            moveFocus(-1);
            return true;
        case kKeyRight:
            moveFocus(1);
            return true;
        case kKeySpace:
            toggleMark();
            return true;
        case kKeyEscape:
            marked_.clear();
            return true;
        case kKeyMeld:
            meldMarked();
            return true;
        case kKeyKnock:
            knock();
            return true;
        case kKeyReturn:
            discardFocused();
            return true;
        case kKeyDiscardPile:
            // In the draw phase D takes the discard pile, as the card keys have it.
            if (!inMeldPhase()) return false;
            discardFocused();
            return true;
        default:
            return false;
    }
}

void KeyboardPlay::moveFocus(int step) {
    const std::vector<int> hand = handSprites();
    if (hand.empty()) return;
    // Stops at both ends of the hand, unlike the meld choice, which wraps round.
    focusIndex_ = std::clamp(focusIndex_ + step, 0, static_cast<int>(hand.size()) - 1);
    focus_ = hand[focusIndex_];
}

void KeyboardPlay::toggleMark() {
    if (focus_ == 0) return;
    if (isMarked(focus_))
        std::erase(marked_, focus_);
    else
        marked_.push_back(focus_);
}

// Marks win over the focus, which counts only when nothing is marked. Both steps of melding ask
// here, so they agree on the cards.
std::vector<int> KeyboardPlay::cardsToLay() const {
    std::vector<int> sprites = marked_;
    if (sprites.empty() && focus_ != 0) sprites.push_back(focus_);
    return sprites;
}

void KeyboardPlay::meldMarked() {
    if (!inMeldPhase()) return;
    std::vector<CardCode> codes;
    for (int sprite : cardsToLay())
        codes.push_back(handCodeOfSprite(g_, sprite));
    if (codes.empty()) return;
    choice_ = meldsForMarkedCards(g_, codes);
    chosen_ = 0;
    // A single candidate, a new meld included, is laid without asking.
    if (choice_.size() == 1) layOnOffered();
}

void KeyboardPlay::layOnOffered() {
    const int meld = offeredMeld();
    // Closed before the checks, so the choice ends even if the meld phase is over; the meld has to
    // be read first, since offeredMeld depends on chosen_.
    chosen_ = -1;
    if (!inMeldPhase() || meld < 0) return;
    std::vector<CardCode> codes;
    for (int sprite : cardsToLay())
        codes.push_back(handCodeOfSprite(g_, sprite));
    HumanInput& in = g_.input;
    in.keyMeldSprites.clear();
    for (CardCode code : naturalsFirst(codes))
        if (code != 0) in.keyMeldSprites.push_back(cardSpriteIndex(g_, code));
    in.keyMeldTarget = meld;
    in.keyMeldRequested = true;
    marked_.clear();
}

// The focused card flies to the discard pile as its F-key would send it.
void KeyboardPlay::discardFocused() {
    if (!inMeldPhase() || focus_ == 0) return;
    HumanInput& in = g_.input;
    // The starting place is read before moveCard sends the sprite to the pile.
    in.pickedCardLeft = port_.spriteLeft(focus_);
    in.pickedCardTop = port_.spriteTop(focus_);
    in.pickedCard = focus_;
    std::erase(marked_, focus_);
    const Point pile = g_.layout.discardPile;
    moveCard(g_, port_, focus_, pile.left, pile.top, humanMoveSteps(g_.settings.cardSpeed));
}

// As a press of the knock button: only while the button is offered.
void KeyboardPlay::knock() {
    // The turn phase is not tested here; the button's enabled state decides that part.
    if (mayPlay() && port_.controlEnabled(kKnockButton)) g_.input.knockRequested = true;
}

std::string KeyboardPlay::focusedCardName() const {
    const CardCode code = handCodeOfSprite(g_, focus_);
    if (code == 0) return "";
    const std::vector<int> hand = handSprites();
    const auto at = std::ranges::find(hand, focus_);
    std::string name = cardDescription(code, g_.settings.acesWild != 0) + ", in your hand";
    if (isMarked(focus_)) name += ", marked";
    name +=
        ", card " + std::to_string(at - hand.begin() + 1) + " of " + std::to_string(hand.size());
    return name;
}

std::string KeyboardPlay::choicePrompt() const {
    const int meld = offeredMeld();
    if (meld < 0) return "";
    // Without marks cardsToLay falls back on the focused card, hence the singular.
    const std::string cards = marked_.empty() ? "this card" : "the marked cards";
    return "Lay " + cards + " on " + meldName(g_, meld) +
           "?  Up and Down choose another, M lays them, Esc keeps them.";
}

}  // namespace ridavez
