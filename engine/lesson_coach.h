#pragma once

// The guided hand's coach: it walks the player through the script's steps in order,
// saying at each what to do and pointing at the card, the pile or the button, and sends
// back any other move with the step's hint before the rules see it. The step's own moves
// go on to the rules, which may still refuse them with their own message.

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/human_turn_coach.h"
#include "engine/lesson_script.h"

namespace ridavez {

inline constexpr char kLessonPointer[] = "LessonPointer";
inline constexpr char kLessonOutline[] = "ShapeLessonTarget";

class LessonCoach : public HumanTurnCoach {
  public:
    explicit LessonCoach(std::vector<LessonStep> steps) : steps_(std::move(steps)) {}

    void waitingForMove(GameState& g, Port& port) override;
    bool allowPick(GameState& g, Port& port, int sprite) override;
    bool allowKnock(GameState& g, Port& port) override;
    bool allowAutoMeld(GameState& g, Port& port) override;

    // The human's turn is over: its discard step is done; the pointer goes.
    void turnEnded(Port& port);
    bool finished() const { return at_ >= steps_.size(); }
    // The step the player is on as the table now stands (steps_.size() when all are
    // done), and that step.
    std::size_t stepReached(const GameState& g) const;
    const LessonStep* stepAt(std::size_t index) const {
        return index < steps_.size() ? &steps_[index] : nullptr;
    }

  private:
    bool stepDone(const GameState& g, std::size_t index) const;
    void catchUp(const GameState& g) { at_ = stepReached(g); }
    bool pickIsStep(GameState& g, Port& port, int sprite) const;
    void refuse(GameState& g, Port& port, int sprite);
    void showPointer(GameState& g, Port& port);

    std::vector<LessonStep> steps_;
    std::size_t at_ = 0;
};

// The sprite of the first card of the step still in the human's hand, 0 when none is.
int lessonStepCardSprite(const GameState& g, const LessonStep& step);

}  // namespace ridavez
