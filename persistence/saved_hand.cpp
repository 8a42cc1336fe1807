/*
 * Turns a hand record back into a SavedHand, tests it, and puts it on the table. readHandRecord
 * reads the header, lays the saved options over a copy of the settings in force and checks that
 * combination before it derives sizes from it; the deal is then read front to back and accepted
 * only if it uses the whole deck. The GameState is untouched until placeSavedHand, which expects
 * an accepted hand and a table already sized for it. takeOverSavedOptions and savedOptionsMessage
 * apply the saved options and describe them to the player.
 */
#include "persistence/saved_hand.h"

#include <algorithm>

#include "model/hands.h"
#include "model/play_record.h"
#include "model/table_state.h"
#include "persistence/hand_record.h"
#include "persistence/print_zone.h"
#include "persistence/settings_checks.h"

namespace ridavez {

namespace {

// 1-based positions of the record's header.
enum HeaderPosition : int {
    kDealerAt = 1,
    kDeckCountAt,
    kPlayerCountAt,
    kCardsDealtAt,
    kJokersAt,
    kAcesWildAt,
    kWildInUseAt,
    kCapacityAt,
    kMarkerAt,
    kFirstRuleAt,
};
constexpr int kRuleBytes = 10;  // the eight options and two reserved bytes
constexpr int kWildCardsInUse = 1;
constexpr int kDigitsPerSlot = 3;
constexpr int kLargestDigit = 9;

// In the order makeHandRecord writes them; entry 0 belongs to the byte at kFirstRuleAt, position
// 10.
constexpr auto kRecordedRules = std::to_array<int Settings::*>(
    {&Settings::ridavezsToGoOut, &Settings::playStyle, &Settings::pileCountsForFirstMeld,
     &Settings::drawTwo, &Settings::red3LastCardMeldOut, &Settings::mustAskPartner,
     &Settings::twoNaturalsAlways, &Settings::exactSevenRidavez});
static_assert(kRecordedRules.size() == kRecordedRuleCount);

// Reads the record forward from a position, refusing to run past its end.
class RecordReader {
  public:
    // Positions count from 1, at_ from 0. The reader keeps only a reference, so the record must
    // outlive it.
    RecordReader(const std::string& record, int position) : record_(record), at_(position - 1) {}
    bool has(int bytes) const { return at_ + bytes <= static_cast<int>(record_.size()); }
    // There is no end test here: readHandRecord calls has() once for the whole deal and the scores
    // before the first read. The cast keeps bytes above 127 from turning negative.
    int byte() { return static_cast<unsigned char>(record_[static_cast<size_t>(at_++)]); }
    int pair() {
        // Read in its own statement because the operands of + have no fixed order of evaluation,
        // and the high byte comes first.
        const int high = byte();
        return high * kSnapshotByte + byte();
    }
    int offset() const { return at_; }

  private:
    const std::string& record_;
    int at_;
};

int headerByte(const std::string& record, int position) {
    return static_cast<unsigned char>(record[static_cast<size_t>(position - 1)]);
}

Settings candidateSettings(const Settings& inForce, const SavedHand& hand) {
    // Only a copy is changed, so a refused record leaves the settings in force alone. Settings the
    // record does not carry keep their present value.
    Settings candidate = inForce;
    takeOverSavedOptions(candidate, hand);
    return candidate;
}

int capacityFor(const Settings& s) {
    const int deckSize = deckSizeFor(s.deckCount, s.jokersInUse);
    // The most one player could hold if the others kept only their deal: with deckSize 108, 4
    // players and 11 cards that is 108 - 33 = 75, before the cap.
    return std::min(kMaxHandCapacity, deckSize - (s.playerCount - 1) * s.cardsDealt);
}

// A slot's three digits as a card code: 0 for an empty slot, -1 when they name no card.
CardCode slotCode(int rank, int suit, int copy) {
    // Without a rank, a suit or copy digit is a contradiction, not an empty slot.
    if (rank == 0) return suit == 0 && copy == 0 ? 0 : -1;
    if (rank > kWildRank || suit > kLargestDigit || copy > kLargestDigit) return -1;
    return makeCode(rank, suit, copy);
}

bool readHands(RecordReader& in, SavedHand& hand, int savedCapacity, int capacity) {
    hand.hands.resize(capacity, hand.playerCount);
    for (int seat = 1; seat <= hand.playerCount; ++seat) {
        int cards = 0;
        for (int slot = 1; slot <= savedCapacity; ++slot) {
            const int rank = in.byte();
            const int suit = in.byte();
            const CardCode code = slotCode(rank, suit, in.byte());
            // The record may carry more slots per hand than this table has. The extra ones must be
            // empty, since a card there would have no place.
            if (code < 0 || (code != 0 && slot > capacity)) return false;
            if (code == 0) continue;
            hand.hands(slot, seat) = code;
            ++cards;
        }
        if (cards != hand.cardsDealt) return false;
    }
    return true;
}

// The stockpile fills positions 1..stockCount, the upcard lies at deckSize, the rest is empty.
bool readDeck(RecordReader& in, SavedHand& hand, int deckSize) {
    hand.deck.assign(static_cast<size_t>(deckSize + 1), 0);
    for (int position = 1; position <= deckSize; ++position) {
        const CardCode code = in.pair();
        const bool holdsCard = position <= hand.stockCount || position == deckSize;
        // With deckSize 108 and a stock of 63, positions 1 to 63 and 108 must hold a card and 64
        // to 107 must not.
        if ((code != 0) != holdsCard) return false;
        hand.deck[static_cast<size_t>(position)] = code;
    }
    return true;
}

void readScores(RecordReader& in, SavedHand& hand) {
    hand.scores.resize(kScoreRows, kTeamCount - 1);
    for (int team = 0; team < kTeamCount; ++team) {
        for (int row = 1; row <= kScoreRows; ++row)
            hand.scores(row, team) = scoreFromSnapshotField(in.pair());
    }
}

// Every card of the deck exactly once among the hands, the stockpile and the upcard.
bool dealsTheWholeDeck(const SavedHand& hand, const Settings& s) {
    std::vector<CardCode> dealt;
    for (int seat = 1; seat <= hand.playerCount; ++seat) {
        for (int slot = 1; slot <= hand.hands.rows(); ++slot) {
            if (hand.hands(slot, seat) != 0) dealt.push_back(hand.hands(slot, seat));
        }
    }
    for (size_t position = 1; position < hand.deck.size(); ++position) {
        if (hand.deck[position] != 0) dealt.push_back(hand.deck[position]);
    }
    std::vector<CardCode> deck = deckCards(s);
    // Sorting both lists makes the comparison independent of who holds what; a missing, doubled or
    // foreign card makes them differ.
    std::sort(dealt.begin(), dealt.end());
    std::sort(deck.begin(), deck.end());
    return dealt == deck;
}

void readHeader(const std::string& record, SavedHand& hand) {
    hand.dealer = headerByte(record, kDealerAt);
    hand.deckCount = headerByte(record, kDeckCountAt);
    hand.playerCount = headerByte(record, kPlayerCountAt);
    hand.cardsDealt = headerByte(record, kCardsDealtAt);
    hand.jokersInUse = headerByte(record, kJokersAt);
    hand.acesWild = headerByte(record, kAcesWildAt);
    hand.wildCardsInUse = headerByte(record, kWildInUseAt);
    hand.hasRuleOptions = record[kMarkerAt - 1] == kRuleBytesMarker;
    // Without the marker, position 9 already belongs to the deal; takeOverSavedOptions then leaves
    // the rule options in force alone.
    if (!hand.hasRuleOptions) return;
    for (int rule = 0; rule < kRecordedRuleCount; ++rule)
        hand.ruleOptions[static_cast<size_t>(rule)] =
            headerByte(record, kFirstRuleAt + rule) - kRuleByteOffset;
}

std::string numberWithSpace(int value) {
    return " " + std::to_string(value);
}

}  // namespace

std::optional<SavedHand> readHandRecord(const std::string& record, const Settings& inForce) {
    // Also refuses the empty record that stands for an unreadable file.
    if (record.size() < static_cast<size_t>(kMarkerAt)) return std::nullopt;
    SavedHand hand;
    readHeader(record, hand);
    // The deal starts at position 20, behind the ten rule bytes, or at 9 when there is no marker.
    const int dealAt = hand.hasRuleOptions ? kFirstRuleAt + kRuleBytes : kMarkerAt;
    if (record.size() < static_cast<size_t>(dealAt)) return std::nullopt;

    const Settings s = candidateSettings(inForce, hand);
    // These checks come before the sizes below, which are computed from the player, card and deck
    // counts in the header.
    if (hand.wildCardsInUse != kWildCardsInUse || !settingsPassChecks(s) || !cardSupplyEnough(s))
        return std::nullopt;
    if (hand.dealer > hand.playerCount) return std::nullopt;
    const int savedCapacity = headerByte(record, kCapacityAt);
    const int capacity = capacityFor(s);
    const int deckSize = deckSizeFor(s.deckCount, s.jokersInUse);

    RecordReader in(record, dealAt);
    // Two count bytes, three per hand slot and two per deck position: 4 players with 40 slots and
    // deckSize 108 take 2 + 480 + 216 = 698.
    const int dealBytes = 2 + kDigitsPerSlot * hand.playerCount * savedCapacity + 2 * deckSize;
    if (!in.has(dealBytes + kScoreSnapshotLength)) return std::nullopt;
    // Kept byte for byte, so that a hand loaded and saved again carries the same deal.
    hand.dealSnapshot =
        record.substr(static_cast<size_t>(dealAt - 1), static_cast<size_t>(dealBytes));
    in.byte();  // the discard pile is set up afresh with the upcard at deckSize
    hand.stockCount = in.byte();
    // The stock is what remains after the deal and the upcard: 108 - 4 * 11 - 1 = 63.
    if (hand.stockCount != deckSize - hand.playerCount * hand.cardsDealt - 1) return std::nullopt;
    if (!readHands(in, hand, savedCapacity, capacity) || !readDeck(in, hand, deckSize))
        return std::nullopt;
    if (!dealsTheWholeDeck(hand, s)) return std::nullopt;
    readScores(in, hand);
    return hand;
}

// Gives true when an option passed through take changes or the wild card value is unexpected.
// jokersInUse and playStyle are copied without counting as a difference, and savedOptionsMessage
// does not list them either.
bool takeOverSavedOptions(Settings& s, const SavedHand& hand) {
    bool differs = false;
    const auto take = [&differs](int& field, int value) {
        if (field != value) differs = true;
        field = value;
    };
    take(s.deckCount, hand.deckCount);
    take(s.playerCount, hand.playerCount);
    take(s.cardsDealt, hand.cardsDealt);
    take(s.acesWild, hand.acesWild);
    if (hand.wildCardsInUse != kWildCardsInUse) differs = true;
    s.jokersInUse = hand.jokersInUse;
    if (!hand.hasRuleOptions) return differs;
    for (int rule = 0; rule < kRecordedRuleCount; ++rule) {
        int& field = s.*kRecordedRules[static_cast<size_t>(rule)];
        const int value = hand.ruleOptions[static_cast<size_t>(rule)];
        // Compared by address, so the exception holds wherever playStyle stands in kRecordedRules.
        if (&field == &s.playStyle)
            field = value;
        else
            take(field, value);
    }
    return differs;
}

// Describes the options in s, so the saved ones must be taken over first for the text to fit the
// hand.
std::string savedOptionsMessage(const Settings& s) {
    const std::vector<std::string> lines{
        "I have set some of the game options to the options of this saved game -\n" +
            numberWithSpace(s.deckCount) + " packs are used, with " +
            numberWithSpace(s.playerCount) + " players, and " + numberWithSpace(s.cardsDealt) +
            " cards per player",
        numberWithSpace(s.ridavezsToGoOut) + " Ridavezs to go out.",
        std::string("Wild cards are ") + (s.acesWild != 0 ? "Aces." : "Deuces."),
        std::string("First Meld points count ") +
            (s.pileCountsForFirstMeld == kFlagOn ? "all Discard Pile cards." : "only the Upcard "),
        s.drawTwo == kFlagOn ? "Pick up 2 cards from the Stockpile."
                             : "Pick up 1 card from the Stockpile.",
        std::string("If the last Stockpile card is a red 3 ") +
            (s.red3LastCardMeldOut == 0 ? "the play stops immediately."
                                        : "the player can meld all cards possible."),
        std::string("All players do ") + (s.mustAskPartner == 0 ? "NOT " : "") +
            "have to ask permission to go out.",
        std::string("To pick up from the Stockpile you ") +
            (s.twoNaturalsAlways == kFlagTrue
                 ? "always need 2 natural cards in your hand."
                 : "only need 2 natural cards in your hand when the pile is frozen."),
        s.exactSevenRidavez == kFlagTrue ? "Ridavezs must be exactly 7 cards."
                                         : "Ridavezs may consist of 7 or more cards.",
    };
    std::string text;
    for (const std::string& line : lines) {
        if (!text.empty()) text += kLineEnd;
        text += line;
    }
    return text;
}

void placeSavedHand(GameState& g, const SavedHand& hand) {
    g.dealer = hand.dealer;
    // The loops run on g's own player count and capacity, so g.playerCount must not exceed the
    // hand's. Empty slots are skipped, not cleared: a card already lying in g would stay there.
    for (int seat = 1; seat <= g.playerCount; ++seat) {
        for (int slot = 1; slot <= g.hands.handCapacity; ++slot) {
            const CardCode code = slot <= hand.hands.rows() ? hand.hands(slot, seat) : 0;
            if (code != 0) setHandCard(g, seat, slot, code);
        }
    }
    g.deck.deckArray = hand.deck;
    g.deck.stockCount = hand.stockCount;
    // The upcard lies at the last deck position, so g.deck.deckSize must already fit the saved
    // deck.
    g.deck.discardTop = g.deck.deckSize;
    for (int team = 0; team < kTeamCount; ++team) {
        for (int row = 1; row <= kScoreRows; ++row)
            g.scoreTable(row, team) = hand.scores(row, team);
    }
    g.record.dealSnapshot = hand.dealSnapshot;
}

}  // namespace ridavez
