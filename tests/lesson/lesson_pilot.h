#pragma once

// The player of the guided hand: at each wait of the human's turn it makes the step's
// move through the input flags, as the table's mouse handlers would; asked to, it first
// makes a wrong move at every step and notes what the table said back.

#include <string>
#include <vector>

#include "engine/lesson_coach.h"
#include "model/headless_port.h"
#include "model/table_state.h"

namespace ridavez::testing {

struct WrongMove {
    std::size_t step = 0;
    std::string hint;        // the step's hint
    std::string shown;       // what the table said back
    bool tableKept = false;  // hands and piles as before the move
};

class LessonPilot {
  public:
    LessonPilot(GameState& g, HeadlessPort& port, const LessonCoach& coach, bool wrongFirst)
        : g_(g), port_(port), coach_(coach), wrongFirst_(wrongFirst) {}

    // Only while the coach is on duty: it lives as long as the lesson's turns.
    void onPump();
    const std::vector<WrongMove>& wrongMoves() const { return wrongMoves_; }
    // The steps reached, in order (each once).
    const std::vector<std::size_t>& stepsSeen() const { return stepsSeen_; }
    // Leave for the menu once this step is reached.
    void leaveAtStep(std::size_t step) { leaveAt_ = step; }

  private:
    bool waiting() const;
    void rightMove(const LessonStep& step);
    void wrongMove(const LessonStep& step);
    void pick(int sprite, int left, int top);
    void noteWrongMoveAnswer();

    GameState& g_;
    HeadlessPort& port_;
    const LessonCoach& coach_;
    bool wrongFirst_;
    std::size_t wrongTriedAt_ = static_cast<std::size_t>(-1);
    std::size_t leaveAt_ = static_cast<std::size_t>(-1);
    bool checkingWrong_ = false;
    std::size_t messagesBefore_ = 0;
    Deck deckBefore_;
    Grid<int> ranksBefore_;
    std::vector<WrongMove> wrongMoves_;
    std::vector<std::size_t> stepsSeen_;
};

}  // namespace ridavez::testing
