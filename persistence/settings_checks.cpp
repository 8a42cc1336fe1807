/*
 * Accepts a settings record only when the display delay and each field in a table of ranges lie
 * within their limits. A table row pairs a pointer to an int member of Settings with its lowest
 * and highest allowed value, so one loop can check them all. The first value out of range ends the
 * check, and the settings themselves are not changed.
 */
#include "persistence/settings_checks.h"

#include <array>

namespace ridavez {

namespace {

// Every check is a range: the 0/1 flags are 0..1 and the 0/-1 flags -1..0, so a flag of
// the wrong style fails.
struct FieldRange {
    int Settings::*member;
    int low;
    int high;
};

// Serves both flag styles: it is the low end of the 0/1 flags and the high end of the 0/-1 flags.
constexpr int kNo = 0;
constexpr int kMaxSoundSet = 4;
constexpr int kMaxCardSpeed = 20;
constexpr int kFixedDeckCount = 2;
constexpr int kMinPlayers = 2;
constexpr int kMaxPlayers = 6;
constexpr int kMinCardsDealt = 1;
constexpr int kMaxCardsDealt = 20;
constexpr int kFixedJokersInUse = 1;
constexpr int kMaxRidavezsToGoOut = 2;
constexpr int kMaxPlayStyle = 2;
constexpr int kMaxWinningScore = 9999;
constexpr int kMaxSignOrSize = 2;

// Both ends are allowed values, so a row with equal ends, such as deckCount with 2 and 2, accepts
// that one number alone.
constexpr auto kFieldRanges = std::to_array<FieldRange>({
    {&Settings::handOrder, 0, kHandOrderNone},
    {&Settings::cardSpeed, 0, kMaxCardSpeed},
    {&Settings::soundSet, 0, kMaxSoundSet},
    {&Settings::deckCount, kFixedDeckCount, kFixedDeckCount},
    {&Settings::playerCount, kMinPlayers, kMaxPlayers},
    {&Settings::cardsDealt, kMinCardsDealt, kMaxCardsDealt},
    {&Settings::jokersInUse, kFixedJokersInUse, kFixedJokersInUse},
    {&Settings::showMenuButtons, kNo, kFlagOn},
    {&Settings::acesWild, kNo, kFlagOn},
    {&Settings::showPileCounts, kNo, kFlagOn},
    {&Settings::showFirstMeldTarget, kNo, kFlagOn},
    {&Settings::pileCountsForFirstMeld, kNo, kFlagOn},
    {&Settings::drawTwo, kNo, kFlagOn},
    {&Settings::showAllCardsAfterHand, kNo, kFlagOn},
    {&Settings::showScoreCardAfterHand, kFlagTrue, kNo},
    {&Settings::toolTipsOn, kFlagTrue, kNo},
    {&Settings::red3LastCardMeldOut, kFlagTrue, kNo},
    {&Settings::mustAskPartner, kFlagTrue, kNo},
    {&Settings::twoNaturalsAlways, kFlagTrue, kNo},
    {&Settings::exactSevenRidavez, kFlagTrue, kNo},
    {&Settings::ridavezsToGoOut, 1, kMaxRidavezsToGoOut},
    {&Settings::textureIndex, 0, kTextureCount},
    {&Settings::playStyle, 0, kMaxPlayStyle},
    {&Settings::winningScore, 1, kMaxWinningScore},
    {&Settings::ridavezSign, 0, kMaxSignOrSize},
    {&Settings::cardSize, 0, kMaxSignOrSize},
});

}  // namespace

bool settingsPassChecks(const Settings& settings) {
    // The test is a negated "in range" so that NaN is refused too: it fails both comparisons, and
    // asking "below 0 or above the limit" would let it through.
    if (!(settings.displayDelay >= 0.0 && settings.displayDelay <= kMaxDisplayDelay)) return false;
    for (const FieldRange& range : kFieldRanges) {
        const int value = settings.*range.member;
        if (value < range.low || value > range.high) return false;
    }
    return true;
}

}  // namespace ridavez
