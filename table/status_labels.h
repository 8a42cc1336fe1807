#pragma once

// The table's lines of text: the centre message, the score header over the score line,
// and the notice telling to whom the discard pile is frozen.

#include <string>

namespace ridavez {

struct GameState;
class Port;

inline constexpr const char* kPickACard = "Pick a card";
inline constexpr const char* kMeldOrDiscard = "meld or discard a card";
inline constexpr const char* kGoingOutSuffix = " is going out";

// The centre message; the text is kept in the table state so it can be restored.
void setCentreMessage(GameState& g, Port& port, const std::string& text);
// Team initials over the two totals: "Bi,Fr Ga,Yo", or with two players "Bilbo You".
std::string scoreHeaderText(const GameState& g);
void setScoreHeader(GameState& g, Port& port);
// The frozen-pile notice's usual longest text.
inline constexpr const char* kFrozenToBoth = "Pile Frozen to Both Teams";
// "Pile Frozen to ..." or "" when the pile is frozen to nobody.
std::string frozenNoticeText(const GameState& g);
void updateFrozenNotice(GameState& g, Port& port);
// Right after a wild card was discarded: frozen to both without a scan.
void showPileFrozenToBoth(Port& port);

}  // namespace ridavez
