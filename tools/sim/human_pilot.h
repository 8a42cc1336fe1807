#pragma once

// Plays the human's seat through the real input path: when the game waits for a pick,
// the pilot moves a card to a drop point and sets pickedCard, as the window's mouse
// handlers would. The autopilot draws, melds what the planners suggest card by card and
// discards; the monkey picks random cards, drops them anywhere and answers boxes at
// random, then plays its turn out properly. Either takes the pile when the stockpile is
// empty; the monkey also now and then at random. The computer pilot plays as a computer
// seat decides: it takes the pile when the pile decision would, melds what the planner and
// the plan adjustments lay, lays off the single cards they lay off, then discards.
//
// Finishing a turn properly: every card laid this turn goes back to the hand (the upcard
// taken with the pile excepted), the turn is played again — the pile's melds, what taking
// the pile obliges, the planner's melds — and a card is discarded. Each refused discard
// starts a plainer try: without the planner's melds, then with only what the pile obliges.

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>

#include "model/port.h"
#include "model/random.h"
#include "pilot_plan.h"
#include "sim_options.h"

namespace ridavez {
struct GameState;
class HeadlessPort;
}  // namespace ridavez

namespace ridavez::sim {

class HumanPilot {
  public:
    HumanPilot(GameState& g, HeadlessPort& port, PilotKind kind, std::uint64_t seed);

    // Runs at every poll of the game loop.
    void onPump();
    MessageAnswer answer(const std::string& title, MessageButtons buttons);

    // Picks made in the current turn; a turn that needs too many is stuck.
    int picksThisTurn() const { return picksThisTurn_; }
    // Hands the pilot abandoned because it could not finish its turn.
    int handsGivenUp() const { return handsGivenUp_; }
    // Hears every hand given up, before the game deals again.
    void setOnGiveUp(std::function<void(GameState&)> handler) { onGiveUp_ = std::move(handler); }
    // Hears every wait of the game for the human's pick as it begins, before the pilot moves.
    void setOnWait(std::function<void(GameState&)> handler) { onWait_ = std::move(handler); }

  private:
    struct Drop {
        int sprite = 0;
        int left = 0;
        int top = 0;
        // The meld the card is meant for: a meld index, 0 for a new meld, -1 for none.
        int meld = -1;
        CardCode code = 0;
    };

    void startTurnIfNew();
    void startTry();
    int monkeyMovesThisTurn() const;
    void noteRefusedDrop();
    bool refused(CardCode code, int meld) const;
    void giveUp();
    void pick(const Drop& drop);
    void drawPhaseMove();
    void meldPhaseMove();
    bool properMove(Drop& drop);
    bool askPartner();
    bool chooseAutoMeld();
    bool mayGoOut();
    int cardsToKeep();
    bool tookPile() const;
    bool takeBackMove(Drop& drop);
    bool layUpcardMove(Drop& drop);
    bool mergeShortMeld(Drop& drop);
    bool obligationMove(Drop& drop);
    bool fillTwinToSeven(Drop& drop);
    bool layOntoTwin(Drop& drop, int meld, int rank);
    int meldCardCount(int meld) const;
    bool meldTakesWild(int meld) const;
    bool meldTakesCard(int meld, bool wild) const;
    int meldWithRoomForWild() const;
    bool layOffMove(Drop& drop);
    bool topUpFirstMeld(Drop& drop);
    bool computerLayOffMove(Drop& drop);
    TurnPlanContext turnContext() const;
    bool nextPlannedDrop(Drop& drop);
    int meldOfGroup(int group) const;
    Drop discardDrop();
    Drop randomDrop();
    Drop dropOnMeldBand(CardCode code, int meld);
    Drop dropBelowMelds(int sprite);
    Drop refusedMeldDrop();

    GameState& g_;
    HeadlessPort& port_;
    PilotKind kind_;
    Random random_;
    std::function<void(GameState&)> onGiveUp_;
    std::function<void(GameState&)> onWait_;
    bool waitedLastPoll_ = false;
    bool busy_ = false;
    int turnSeen_ = -1;
    int picksThisTurn_ = 0;
    int handsGivenUp_ = 0;
    int randomMovesLeft_ = 0;
    bool askedThisTurn_ = false;
    // Discards refused this turn since the random moves; each one starts a plainer try.
    int tries_ = 0;
    bool discardPending_ = false;
    bool takingBack_ = false;
    bool meldOutTested_ = false;
    // The stages of a try: the pile's melds, then the planner's.
    bool pilePlanned_ = false;
    bool meldsPlanned_ = false;
    PilotPlan plan_;
    size_t planAt_ = 0;
    // The last drop onto the meld band, and the drops the rules refused in this try (card
    // and meld): the same move is not made again.
    Drop lastMeldDrop_;
    std::set<std::pair<CardCode, int>> refusedDrops_;
    std::set<int> takeBackTried_;
    // The pile planner's melds, worked out when the pilot picks the upcard.
    PilotPlan pilePlan_;
    // The computer pilot: the upcard was tried this turn, and the partnership had made no
    // meld when the turn began.
    bool upcardTried_ = false;
    bool makingFirstMeld_ = false;
    // The Auto Meld pilot chose "Auto Meld Cards" in this turn's meld phase.
    bool autoMeldChosen_ = false;
};

}  // namespace ridavez::sim
