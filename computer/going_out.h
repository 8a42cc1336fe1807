#pragma once

// The check a seat makes before it goes out: are the ridavezs within reach, is the first
// meld made, would too many cards remain, and, for a computer seat with a computer
// partner, the partner's answer. The planners run the check many times a turn on hands
// they only think about, so it never speaks: the question to the human partner and the
// announcement come from sayGoingOut, when the seat really goes out, at most once per
// turn (goOutQuestionSettled), and a permission is counted there.
//
// The check writes goOutPermission, refusedPlayer, goOutBarredThisTurn,
// partnerGrantedGoOut and goOutRefusalUnsaid; it leaves the hand and the melds alone.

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

// The words for the going out a computer seat carries out now (the engine calls it before
// the seat's last card leaves its hand, or before it lays a card for a plan that goes
// out): the question "May I go out now?" to the human partner under mustAskPartner, else
// the announcement with the permission sound; a permission a partner gave is counted. At
// most once per turn. False when the human partner says No: the seat is refused.
bool sayGoingOut(GameState& g, Port& port, int player);

// The seat's questions for leave go to the human, who answers by hand: the seat is on the
// human's partnership, unless the human's seat plays as a computer seat (a match between
// players) at a table of four or more under mustAskPartner, where every seat asks a
// computer partner.
bool humanAnswersForPartnership(const GameState& g, int player);

// The seat is on the human's partnership, the partner must be asked, and it has not been
// asked in this turn: the seat must ask before it lays a card to go out.
bool goOutQuestionPending(const GameState& g, int player);

// Under mustAskPartner: tells the table that the seat asked and was refused, when a
// check's partner refused it in this turn and nothing was shown yet.
void sayGoingOutRefused(GameState& g, Port& port, int player);

}  // namespace ridavez
