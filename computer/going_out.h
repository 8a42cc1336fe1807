#pragma once

// The check a seat makes before it goes out: are the ridavezs within reach, is the first
// meld made, would too many cards remain, and, for a computer seat, the question to the
// partner (or to the human) with its announcement. The planners run the check many
// times a turn; a question or an announcement is shown at most once per turn
// (goOutQuestionSettled), and after a Yes or a refusal the later calls answer at once.
//
// The check writes goOutPermission, refusedPlayer, permissionsGranted,
// goOutBarredThisTurn and goOutQuestionSettled; it leaves the hand and the melds alone.

#include <string>

namespace ridavez {

struct GameState;
class RecordFactsCache;
class Port;

enum GoOutResult : int {
    kNotNow = 0,       // refused, ridavezs out of reach, or first-meld points short
    kGoesOut = 1,      // the player goes out (or may)
    kCannotGoOut = 2,  // too many cards would remain, or there is no meld
};

// The player will still discard one card (mode 0) or the plan must take every card (1).
inline constexpr int kModeKeepDiscard = 0;
inline constexpr int kModeMeldAll = 1;
// readyAnswer when the partner's answer is not known yet.
inline constexpr int kAskPartner = 999;

// plan: a meld plan of the player's hand (its slots still holding their cards), often "".
// readyAnswer: kTrue granted, kFalse refused, kAskPartner to ask partnerAnswer when needed.
// facts: when given, the records are read through that cache.
int goOutCheck(GameState& g, Port& port, int player, const std::string& plan, int mode,
               int readyAnswer, RecordFactsCache* facts = nullptr);

}  // namespace ridavez
