#pragma once

// Reading a hand record back: the options it was dealt under, every hand as dealt, the
// order of the deck and the scores at the hand's start. A record comes from a file the
// player may have edited, copied half or lost to a full disk, so it is read as outside
// input: one that does not describe a real deal of a real deck is refused whole, and the
// table is never touched by half a record.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/cards.h"
#include "model/grid.h"
#include "model/settings.h"

namespace ridavez {

struct GameState;

// The eight rule options a record carries after the "*", in their order.
inline constexpr int kRecordedRuleCount = 8;
// Team 0's rows 1..20, then team 1's, two bytes each.
inline constexpr int kScoreSnapshotLength = 80;

struct SavedHand {
    int dealer = 0;
    // The options that shape the deal, as the record holds them.
    int deckCount = 0;
    int playerCount = 0;
    int cardsDealt = 0;
    int jokersInUse = 0;
    int acesWild = 0;
    int wildCardsInUse = 0;
    // Older records carry no rule options; loading them leaves the options in force.
    bool hasRuleOptions = false;
    // ridavezsToGoOut, playStyle, pileCountsForFirstMeld, drawTwo, red3LastCardMeldOut,
    // mustAskPartner, twoNaturalsAlways, exactSevenRidavez.
    std::array<int, kRecordedRuleCount> ruleOptions{};
    int stockCount = 0;
    // (slot 1..handCapacity of the loaded options, seat 1..playerCount); 0 = empty slot.
    Grid<CardCode> hands;
    // Positions 1..deckSize; 0 unused. The upcard lies at deckSize.
    std::vector<CardCode> deck;
    // (row 1..20, team 0..1)
    Grid<int> scores;
    // The deal part of the record, kept so the hand can be saved or replayed again.
    std::string dealSnapshot;
};

// Refuses a record that is too short for its own header, whose options could not be
// played, or whose cards are not exactly the deck of those options dealt once: each
// hand full, the stockpile and the upcard holding the rest, every card once.
std::optional<SavedHand> readHandRecord(const std::string& record, const Settings& inForce);

// Takes over the record's options; true when one the player chose differs (playStyle and
// jokersInUse are taken over silently).
bool takeOverSavedOptions(Settings& settings, const SavedHand& hand);

// The message that tells the player which options the saved hand brought with it.
std::string savedOptionsMessage(const Settings& settings);
inline constexpr char kSavedOptionsTitle[] = "So be warned......";

// Puts the dealt cards, the dealer and the scores on tables already sized for the loaded
// options: the hands, the stockpile, the upcard at deckSize and the deal snapshot.
void placeSavedHand(GameState& g, const SavedHand& hand);

}  // namespace ridavez
