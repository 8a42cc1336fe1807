#pragma once

// The knock button ("May I go out") is offered only while asking the partner still means
// something: during the human's own turn, before any card but the upcard just taken has
// been laid, before the question was settled this turn, and only with a partner to ask
// (3 or more players). Every place that sets the button's state goes through here, so a
// window activation after a message box cannot bring it back when it must stay off.

namespace ridavez {

struct GameState;
class Port;

bool knockButtonAllowed(const GameState& g);

void refreshKnockButton(const GameState& g, Port& port);

}  // namespace ridavez
