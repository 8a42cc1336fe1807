/*
 * Turns meld records and the cards left in hands into a score in two stages: the text of a record
 * is parsed into cards, then the cards are counted and valued by plain arithmetic on their codes.
 * The ownership, going-out and scoring functions share that one parser, so they agree on what a
 * record holds. Nothing is kept between calls, and each call works for one partnership, 0 or 1.
 */
#include "independent_scorer.h"

namespace ridavez::sim {

namespace {

constexpr int kRankWild = 17;
constexpr int kFirstJokerSuit = 5;
constexpr int kFirstRedSuit = 3;
constexpr int kRidavezCards = 7;
constexpr int kNaturalsBeyond = 3;

// The points of the rules, written out here rather than borrowed from the engine.
constexpr int kJokerPoints = 50;
constexpr int kTwentyPointCard = 20;
constexpr int kRedThreePoints = 100;
constexpr int kBlackThreePoints = 5;
constexpr int kHighCardPoints = 10;
constexpr int kLowCardPoints = 5;
constexpr int kLowestHighRank = 8;
constexpr int kAllRedThrees = 4;
constexpr int kAllRedThreesValue = 800;
constexpr int kMixedRidavezBonus = 300;
constexpr int kNaturalRidavezBonus = 500;
constexpr int kConcealedBonus = 200;
constexpr int kGoingOutBonus = 100;
constexpr int kUnusedLeavePenalty = 100;

// One card of a meld record: the card itself (a substitute entry names the wild card
// after "*") and the partnership digit it carries.
struct RecordCard {
    int code = 0;
    int team = 0;
};

// An entry is a comma, four digits, one skipped character and the partnership digit, so the guard
// asks for seven characters from the comma before any is read. In ",0711x1*1721" the card becomes
// 1721, a wild card, and the partnership stays 1.
std::vector<RecordCard> cardsOf(const std::string& record) {
    std::vector<RecordCard> cards;
    const size_t end = record.find('#');
    size_t at = record.find(',');
    while (at != std::string::npos && at < end && at + 7 <= record.size()) {
        RecordCard card;
        card.code = std::stoi(record.substr(at + 1, 4));
        card.team = record[at + 6] - '0';
        size_t next = at + 7;
        if (next < record.size() && record[next] == '*') {
            card.code = std::stoi(record.substr(next + 1, 4));
            next += 5;
        }
        cards.push_back(card);
        at = record.find(',', next);
    }
    return cards;
}

int rankOfCode(int code) {
    return code / 100;
}
int suitOfCode(int code) {
    return code / 10 % 10;
}
bool wild(int code) {
    return rankOfCode(code) == kRankWild;
}

// A code is rank times 100 plus suit times 10 plus a last digit: 1751 has rank 17 and suit 5 and
// is worth 50, 1711 is worth 20, and 331, with suit 3, is worth 100.
int points(int code) {
    const int rank = rankOfCode(code);
    const int suit = suitOfCode(code);
    if (rank == kRankWild) return suit >= kFirstJokerSuit ? kJokerPoints : kTwentyPointCard;
    if (rank == 1 || rank == 2) return kTwentyPointCard;
    if (rank == 3) return suit >= kFirstRedSuit ? kRedThreePoints : kBlackThreePoints;
    return rank >= kLowestHighRank ? kHighCardPoints : kLowCardPoints;
}

bool ownedBy(const std::vector<RecordCard>& cards, int team) {
    return !cards.empty() && cards.front().team == team;
}

bool seatOf(int seat, int team) {
    return (seat - 1) % 2 == team;
}

}  // namespace

bool recordOwnedBy(const std::string& record, int team) {
    return ownedBy(cardsOf(record), team);
}

int cardsInRecord(const std::string& record) {
    return static_cast<int>(cardsOf(record).size());
}

int ridavezsForGoingOut(const std::vector<std::string>& meldRecords, int team) {
    int ridavezs = 0;
    for (const std::string& record : meldRecords) {
        const std::vector<RecordCard> cards = cardsOf(record);
        if (!ownedBy(cards, team) || static_cast<int>(cards.size()) < kRidavezCards) continue;
        int naturals = 0;
        for (const RecordCard& card : cards)
            naturals += wild(card.code) ? 0 : 1;
        // Seven cards with four naturals count here; three naturals and four wild cards do not,
        // though scoreByTheRules still pays the mixed bonus for them.
        if (naturals > kNaturalsBeyond) ++ridavezs;
    }
    return ridavezs;
}

ExpectedScore scoreByTheRules(const HandFacts& facts, int team) {
    ExpectedScore s;
    int mixed = 0;
    int natural = 0;
    for (const std::string& record : facts.meldRecords) {
        const std::vector<RecordCard> cards = cardsOf(record);
        bool anyWild = false;
        for (const RecordCard& card : cards) {
            // Points follow each card's own digit, even on a meld whose first card belongs to the
            // other side; the bonus below follows the owner.
            if (card.team == team) s.meldPoints += points(card.code);
            anyWild = anyWild || wild(card.code);
        }
        if (!ownedBy(cards, team) || static_cast<int>(cards.size()) < kRidavezCards) continue;
        ++(anyWild ? mixed : natural);
    }
    for (int seat = 1; seat <= facts.playerCount; ++seat) {
        if (!seatOf(seat, team)) continue;
        for (CardCode code : facts.hands[seat])
            s.handPoints += points(code);
    }
    s.score = s.meldPoints - s.handPoints;

    const int threes = facts.redThrees[team];
    const int threesValue = threes == kAllRedThrees ? kAllRedThreesValue : kRedThreePoints * threes;
    // Red threes count against a side with no meld points: two give 200 or -200, four give 800 or
    // -800.
    s.score += s.meldPoints != 0 ? threesValue : -threesValue;
    s.score += kMixedRidavezBonus * mixed + kNaturalRidavezBonus * natural;

    const bool playersTeam = seatOf(facts.player, team);
    if (playersTeam && facts.hands[facts.player].empty()) {
        const bool concealed = facts.playerMeldedInOneTurn && facts.snapshotMeldsUnchanged;
        s.goingOutBonus = concealed ? kConcealedBonus : kGoingOutBonus;
        s.score += s.goingOutBonus;
    }
    s.unusedLeave = facts.leaveGranted[team];
    // One leave is taken as used by the side whose seat ended the hand, so two granted cost that
    // side 100 and the other side 200.
    if (playersTeam && s.unusedLeave > 0) --s.unusedLeave;
    s.score -= kUnusedLeavePenalty * s.unusedLeave;
    return s;
}

}  // namespace ridavez::sim
