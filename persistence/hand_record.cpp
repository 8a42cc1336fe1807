/*
 * Packs the dealt hand into one fixed-length string: single header bytes, a marker, the rule
 * bytes, the deal snapshot and the scores, in that order. readHandRecord takes the string apart by
 * position, so the order and width of each part have to match on both sides.
 */
#include "persistence/hand_record.h"

#include "model/play_record.h"
#include "model/table_state.h"

namespace ridavez {

namespace {

constexpr int kWildCardsInUse = 1;

void appendByte(std::string& record, int value) {
    record.push_back(static_cast<char>(value & 0xFF));
}

void appendRuleByte(std::string& record, int value) {
    appendByte(record, value + kRuleByteOffset);
}

// While the end-of-hand box shows, the score table already holds the finished hand; the
// record keeps the scores the hand was dealt with.
std::string scoresAtHandStart(const GameState& g) {
    const bool handScored =
        g.gameState == GameStateCode::endOfHandBox || g.gameState == GameStateCode::reshowEndOfHand;
    const std::string current = makeScoreSnapshot(g);
    // The length test keeps the score part at its full width when no start scores were stored; the
    // current scores then serve.
    if (handScored && g.record.handStartScores.size() == current.size())
        return g.record.handStartScores;
    return current;
}

}  // namespace

std::string makeHandRecord(const GameState& g) {
    const Settings& s = g.settings;
    std::string record;
    record.reserve(kHandRecordLength);
    appendByte(record, g.dealer);
    appendByte(record, s.deckCount);
    appendByte(record, s.playerCount);
    appendByte(record, s.cardsDealt);
    appendByte(record, s.jokersInUse);
    appendByte(record, s.acesWild);
    appendByte(record, kWildCardsInUse);
    appendByte(record, g.hands.handCapacity);
    record.push_back(kRuleBytesMarker);
    // The order must match kRecordedRules in saved_hand.cpp. The two reserved bytes bring this
    // part to ten, so the snapshot starts at position 20.
    for (const int rule : {s.ridavezsToGoOut, s.playStyle, s.pileCountsForFirstMeld, s.drawTwo,
                           s.red3LastCardMeldOut, s.mustAskPartner, s.twoNaturalsAlways,
                           s.exactSevenRidavez, s.reservedRule1, s.reservedRule2})
        appendRuleByte(record, rule);
    record += g.record.dealSnapshot;
    record += scoresAtHandStart(g);
    // Pads a short record and would cut a longer one.
    record.resize(kHandRecordLength, kHandRecordPadding);
    return record;
}

}  // namespace ridavez
