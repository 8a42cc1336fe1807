/*
 * Leads the player through a list of lesson steps, with at_ marking the current one. Progress is
 * read from the game state: a step counts as done once the turn's phase, the hand or the go-out
 * question shows it, while a discard is ticked off by turnEnded. At each wait the step's message
 * is shown and an outline and arrow mark its card, if it has one; moves that are not the step's
 * are turned down with its hint. With the list used up, moves pass freely.
 */
#include "engine/lesson_coach.h"

#include <algorithm>
#include <optional>

#include "engine/drop_zones.h"
#include "engine/melding.h"
#include "model/hands.h"
#include "model/port.h"
#include "model/table_state.h"
#include "table/control_names.h"
#include "table/sprites.h"
#include "table/status_labels.h"

namespace ridavez {

namespace {

constexpr int kPointerColor = 0x00FFFF;           // yellow, 0x00BBGGRR
constexpr char kPointerArrow[] = "\xE2\x96\xBC";  // a downward triangle
constexpr double kPointerPoints = 20.0;
constexpr char kPointerFont[] = "Arial";
// The arrow's box and its gap above the target, in twips at scale 1.
constexpr int kPointerBox = 450;
constexpr int kOutlineMargin = 45;

struct Target {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

int upcardSpriteOf(const GameState& g) {
    if (g.deck.discardEmpty()) return 0;
    return cardSpriteIndex(g, g.deck.deckArray[g.deck.discardTop]);
}

bool holdsNamedCard(const GameState& g, const CardName& name) {
    const int human = g.playerCount;
    for (int slot = 1; slot <= g.hands.handCapacity; ++slot) {
        if (cardMatches(handCode(g, human, slot), name)) return true;
    }
    return false;
}

bool isStepCard(const GameState& g, const LessonStep& step, int sprite) {
    const int human = g.playerCount;
    for (int slot = 1; slot <= g.hands.handCapacity; ++slot) {
        const CardCode code = handCode(g, human, slot);
        if (code == 0 || cardSpriteIndex(g, code) != sprite) continue;
        return std::any_of(step.cards.begin(), step.cards.end(),
                           [code](const CardName& name) { return cardMatches(code, name); });
    }
    return false;
}

Target cardTarget(const GameState& g, Port& port, int sprite) {
    return {port.spriteLeft(sprite), port.spriteTop(sprite), g.layout.cardWidth,
            g.layout.cardHeight};
}

// Nothing is given for a knock, for an empty discard pile or when the hand holds none of the
// step's cards; showPointer then hides the marks.
std::optional<Target> stepTarget(const GameState& g, Port& port, const LessonStep& step) {
    switch (step.kind) {
        case LessonStepKind::draw:
            return cardTarget(g, port, stockpileSprite(g));
        case LessonStepKind::take:
            if (upcardSpriteOf(g) == 0) return std::nullopt;
            return cardTarget(g, port, upcardSpriteOf(g));
        case LessonStepKind::meld:
        case LessonStepKind::discard: {
            const int sprite = lessonStepCardSprite(g, step);
            if (sprite == 0) return std::nullopt;
            return cardTarget(g, port, sprite);
        }
        case LessonStepKind::knock:
            return std::nullopt;
    }
    return std::nullopt;
}

void hidePointer(Port& port) {
    port.showControl(kLessonPointer, false);
    port.showControl(kLessonOutline, false);
}

}  // namespace

// The step's order of names decides, not the order of the hand. For a meld of three named cards
// the first is pointed at; once no card of that name is left in the hand, the search falls through
// to the second.
int lessonStepCardSprite(const GameState& g, const LessonStep& step) {
    const int human = g.playerCount;
    for (const CardName& name : step.cards) {
        for (int slot = 1; slot <= g.hands.handCapacity; ++slot) {
            const CardCode code = handCode(g, human, slot);
            if (cardMatches(code, name)) return cardSpriteIndex(g, code);
        }
    }
    return 0;
}

std::size_t LessonCoach::stepReached(const GameState& g) const {
    std::size_t at = at_;
    while (at < steps_.size() && stepDone(g, at))
        ++at;
    return at;
}

// A discard is never done here, which also stops stepReached from running into the next turn. With
// the steps draw, meld, discard, draw, the last draw would otherwise count as done in the same
// meld phase as the first.
bool LessonCoach::stepDone(const GameState& g, std::size_t index) const {
    const LessonStep& step = steps_[index];
    switch (step.kind) {
        case LessonStepKind::draw:
        case LessonStepKind::take:
            return g.turn.humanTurnPhase == kHumanMeldPhase;
        case LessonStepKind::meld:
            // Looks at the cards still held, so the step stays open until the last named card has
            // left the hand; a step naming no cards is done at once.
            return std::none_of(step.cards.begin(), step.cards.end(),
                                [&g](const CardName& name) { return holdsNamedCard(g, name); });
        case LessonStepKind::knock:
            return g.turn.goOutQuestionSettled == kTrue;
        case LessonStepKind::discard:
            return false;
    }
    return false;
}

void LessonCoach::waitingForMove(GameState& g, Port& port) {
    catchUp(g);
    if (finished()) {
        hidePointer(port);
        return;
    }
    setCentreMessage(g, port, steps_[at_].message);
    showPointer(g, port);
}

void LessonCoach::showPointer(GameState& g, Port& port) {
    const std::optional<Target> target = stepTarget(g, port, steps_[at_]);
    if (!target) {
        hidePointer(port);
        return;
    }
    const double sy = g.layout.scaleY;
    const int margin = static_cast<int>(kOutlineMargin * sy);
    // Both marks hang on the target's place. For a card 1000 by 1400 at 2000, 3000 with scaleY 1,
    // the outline starts at 1955, 2955 and measures 1090 by 1490; the arrow's box lands at 2000 +
    // (1000 - 450) / 2 = 2275 and 3000 - 45 - 450 = 2505.
    port.setControlGeometry(kLessonOutline, target->left - margin, target->top - margin,
                            target->width + 2 * margin, target->height + 2 * margin);
    port.setControlColor(kLessonOutline, kPointerColor);
    port.showControl(kLessonOutline, true);
    const int box = static_cast<int>(kPointerBox * sy);
    port.setControlFont(kLessonPointer, FontSpec{kPointerFont, kPointerPoints * g.layout.fontScale,
                                                 true, false, false});
    port.setControlAlignment(kLessonPointer, TextAlign::centre);
    port.setControlColor(kLessonPointer, kPointerColor);
    port.setControlText(kLessonPointer, kPointerArrow);
    port.setControlGeometry(kLessonPointer, target->left + (target->width - box) / 2,
                            target->top - margin - box, box, box);
    port.showControl(kLessonPointer, true);
}

// For melds and discards this judges where the card was let go, read from its sprite's present
// position, so it must run before the card is moved back.
bool LessonCoach::pickIsStep(GameState& g, Port& port, int sprite) const {
    const LessonStep& step = steps_[at_];
    const bool meldPhase = g.turn.humanTurnPhase == kHumanMeldPhase;
    switch (step.kind) {
        case LessonStepKind::draw:
            return !meldPhase && sprite == stockpileSprite(g);
        case LessonStepKind::take:
            return !meldPhase && sprite == upcardSpriteOf(g);
        case LessonStepKind::meld:
            return meldPhase && isStepCard(g, step, sprite) &&
                   meldPhaseDropZone(g, port.spriteLeft(sprite), port.spriteTop(sprite)) ==
                       DropZone::meldBand;
        case LessonStepKind::discard:
            return meldPhase && isStepCard(g, step, sprite) &&
                   meldPhaseDropZone(g, port.spriteLeft(sprite), port.spriteTop(sprite)) ==
                       DropZone::discardZone;
        case LessonStepKind::knock:
            return false;
    }
    return false;
}

bool LessonCoach::allowPick(GameState& g, Port& port, int sprite) {
    catchUp(g);
    if (finished() || pickIsStep(g, port, sprite)) return true;
    refuse(g, port, sprite);
    return false;
}

bool LessonCoach::allowKnock(GameState&, Port& port) {
    if (finished() || steps_[at_].kind == LessonStepKind::knock) return true;
    port.showMessage(steps_[at_].hint);
    return false;
}

// No step asks for Auto Meld, so it is turned down while steps remain; the human's turn asks here
// for the keys' meld and Undo as well.
bool LessonCoach::allowAutoMeld(GameState&, Port& port) {
    if (finished()) return true;
    port.showMessage(steps_[at_].hint);
    return false;
}

void LessonCoach::refuse(GameState& g, Port& port, int sprite) {
    // The stockpile never leaves its place; any other card goes back where it was picked.
    if (sprite != stockpileSprite(g)) returnPickedCard(g, port, sprite);
    port.showMessage(steps_[at_].hint);
    // Comes after the card is sent back, because the marks are placed from the sprite's position
    // at this moment.
    showPointer(g, port);
}

void LessonCoach::turnEnded(Port& port) {
    // Only a discard step moves on here; a turn that ends during another step leaves at_ where it
    // is.
    if (!finished() && steps_[at_].kind == LessonStepKind::discard) ++at_;
    hidePointer(port);
}

}  // namespace ridavez
