#include "persistence/hand_record.h"

#include "model/play_record.h"
#include "model/table_state.h"

namespace ridavez {

namespace {

constexpr int kWildCardsInUse = 1;
// The deal snapshot: discardTop and stockCount, then three digits for every slot of every
// seat (the rank first, 0 for an empty slot).
constexpr size_t kSnapshotHandsAt = 2;
constexpr size_t kDigitsPerSlot = 3;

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

// The cards each seat was dealt in the hand the snapshot holds. The settings may have been
// changed for the next hand since; the record must describe this one. Before any deal
// there is nothing to count and the settings' number stands.
int cardsDealtInSnapshot(const GameState& g) {
    const std::string& deal = g.record.dealSnapshot;
    const auto capacity = static_cast<size_t>(g.hands.handCapacity);
    if (capacity == 0 || deal.size() < kSnapshotHandsAt + kDigitsPerSlot * capacity)
        return g.settings.cardsDealt;
    int cards = 0;
    for (size_t slot = 0; slot < capacity; ++slot) {
        if (deal[kSnapshotHandsAt + kDigitsPerSlot * slot] != 0) ++cards;
    }
    return cards;
}

}  // namespace

std::string makeHandRecord(const GameState& g) {
    const Settings& s = g.settings;
    std::string record;
    record.reserve(kHandRecordLength);
    appendByte(record, g.dealer);
    appendByte(record, s.deckCount);
    appendByte(record, s.playerCount);
    appendByte(record, cardsDealtInSnapshot(g));
    appendByte(record, s.jokersInUse);
    appendByte(record, s.acesWild);
    appendByte(record, kWildCardsInUse);
    appendByte(record, g.hands.handCapacity);
    record.push_back(kRuleBytesMarker);
    for (const int rule : {s.ridavezsToGoOut, s.playStyle, s.pileCountsForFirstMeld, s.drawTwo,
                           s.red3LastCardMeldOut, s.mustAskPartner, s.twoNaturalsAlways,
                           s.exactSevenRidavez, s.reservedRule1, s.reservedRule2})
        appendRuleByte(record, rule);
    record += g.record.dealSnapshot;
    record += scoresAtHandStart(g);
    record.resize(kHandRecordLength, kHandRecordPadding);
    return record;
}

}  // namespace ridavez
