#pragma once

// The Expert at the real table when a plan would go out: the plan in the Expert's terms,
// the seat's choice between going out now and playing on, and the partner's answer when a
// seat of the Expert's partnership asks leave.

#include <string>

#include "expert/expert_going_out.h"

namespace ridavez {

struct GameState;
class Port;

// The seat's meld plan and the discard slot (0: none) as the Expert lays them.
expert::TurnPlan expertTurnPlanOf(const GameState& g, int seat, const std::string& plan,
                                  int discardSlot);

// The seat that answers when asker asks leave: the human's asked partner for the human,
// else the first other seat of its partnership; 0 when it has no partner.
int answeringPartner(const GameState& g, int asker);

// The Expert gives the answer: the partnership is the Expert's and a computer plays the
// answering seat.
bool expertAnswersFor(const GameState& g, int asker);

// Whether the asker's partner, the Expert, lets it go out; the table is left as it was.
bool expertPartnerGrants(GameState& g, int asker, const expert::KeepAlive& keepAlive = {});

// The answer of the asker's partner, the Expert: kTrue or kFalse; a No leaves the table as
// partnerAnswer's No does.
int expertPartnerAnswer(GameState& g, int asker, const expert::KeepAlive& keepAlive = {});

// The partner's answer at the real table: the Expert's where it answers, else partnerAnswer.
int partnerAnswerAtTable(GameState& g, int asker, const expert::KeepAlive& keepAlive = {});

// The plan goes out by the rules, the partner's leave given; tried on a copy of the table,
// so nobody is asked and nothing is written.
bool planGoesOutByRules(const GameState& g, Port& port, int seat, const std::string& plan);

// The going-out check asks a computer partner's answer for the seat (at a table of four or
// more, off the human's partnership), under mustAskPartner or not.
bool computerPartnerAnswers(const GameState& g, int seat);

// The partner is asked before the seat goes out, rather than the seat deciding alone:
// under mustAskPartner, on a partnership of computer seats at a table of four or more.
bool computerPartnerIsAsked(const GameState& g, int seat);

// What the Expert lays of a going-out plan when it plays on instead: planKeepingACard of
// it, without its melds of black threes, which only a seat going out may lay.
std::string expertPlanKeepingACard(const GameState& g, int seat, const std::string& plan,
                                   int discardSlot);

// The Expert's choice for a plan that goes out: going out now (true), or laying
// expertPlanKeepingACard of it, throwing and playing on.
bool expertGoesOutWithPlan(GameState& g, int seat, const std::string& plan, int discardSlot,
                           const expert::KeepAlive& keepAlive = {});

// What the Expert would do about going out now in the seat's turn, on a copy of the table
// (its planner runs and it thinks, so the copy is changed): the plan goes out and the
// Expert goes out with it, and whether the partner must be asked first; when it would
// play on instead, the part of the plan it lays.
struct ExpertGoingOutView {
    bool planGoesOut = false;
    bool goesOut = false;
    bool asksPartner = false;
    std::string keptPlan;
};
ExpertGoingOutView expertGoingOutView(GameState& copy, Port& port, int seat,
                                      const expert::KeepAlive& keepAlive = {});

}  // namespace ridavez
