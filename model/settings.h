#pragma once

// The one settings record: every rule option, preference, the computer seats' names
// and the games-won tally. Two flag styles exist and are kept apart on purpose, because
// the set-up file and saved hands store each field in its own style: fields marked
// "0/1" hold 0 or 1, fields marked "0/-1" hold 0 or -1 (-1 meaning yes).

#include <array>
#include <cstddef>
#include <string>

namespace ridavez {

inline constexpr int kFlagOn = 1;     // 0/1 fields
inline constexpr int kFlagTrue = -1;  // 0/-1 fields
inline constexpr int kComputerNameCount = 5;
// The longest name of a computer player, in letters: what the table has room for.
inline constexpr std::size_t kLongestPlayerName = 10;
inline constexpr int kHandOrderNone = 4;
inline constexpr int kTextureCount = 62;

struct Settings {
    std::array<int, 2> gamesWon{0, 0};
    int handOrder = 2;
    int cardSpeed = 15;
    int soundSet = 2;
    int tableColor = 8585087;  // 0x00BBGGRR
    double displayDelay = 1.25;
    int deckCount = 2;
    int playerCount = 4;
    int cardsDealt = 11;
    int jokersInUse = 1;
    int showMenuButtons = 0;         // 0/1
    int acesWild = 0;                // 0/1
    int showScoreCardAfterHand = 0;  // 0/-1
    int ridavezsToGoOut = 1;
    int toolTipsOn = kFlagTrue;  // 0/-1
    int textureIndex = 1;
    int playStyle = 1;
    int winningScore = 5000;
    int ridavezSign = 1;
    int showPileCounts = 0;          // 0/1
    int showFirstMeldTarget = 0;     // 0/1
    int pileCountsForFirstMeld = 1;  // 0/1
    int drawTwo = 0;                 // 0/1
    int showAllCardsAfterHand = 0;   // 0/1
    int cardSize = 0;
    // Index 1..5; index 0 unused so the seat number reads the name directly.
    std::array<std::string, kComputerNameCount + 1> configuredNames{"",      "Bilbo",  "Gandalf",
                                                                    "Frodo", "Gollum", "Aragorn"};
    int red3LastCardMeldOut = 0;  // 0/-1
    int mustAskPartner = 0;       // 0/-1
    int twoNaturalsAlways = 0;    // 0/-1
    int exactSevenRidavez = 0;    // 0/-1
    int reservedRule1 = 0;
    int reservedRule2 = 0;
    // Spare fields of the set-up file, kept only so they are written back unchanged.
    std::array<int, 6> spareFields{0, 0, 0, 0, 0, 0};

    bool operator==(const Settings&) const = default;
};

void applyDefaultSettings(Settings& settings);

}  // namespace ridavez
