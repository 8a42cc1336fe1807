#include "computer_turn_checks.h"

#include "model/hands.h"
#include "model/headless_port.h"
#include "model/play_record.h"
#include "model/table_state.h"

namespace ridavez::sim {

namespace {

// The words a computer seat says about its own going out, by the text that marks them.
const char* const kAnnouncements[] = {" has decided to go out.", " and received", " decided to "};
const char* const kRefusal = " and been REFUSED";
// The question a computer seat puts to the human partner; a Yes is an announcement.
const char* const kQuestionTitleEnd = " - I would like to now...";

bool contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool isComputerSeatPlace(const GameState& g, int place) {
    const int kind = placeKind(place);
    return kind >= 1 && kind <= g.playerCount && !isHuman(g, kind);
}

// The first two characters of the deal snapshot are the piles; then three per slot.
constexpr size_t kSnapshotHead = 2;
constexpr size_t kSnapshotPerSlot = 3;

}  // namespace

void ComputerTurnChecks::startHand(const GameState& g) {
    const std::string& deal = g.record.dealSnapshot;
    const int capacity = g.hands.handCapacity;
    held_.assign(static_cast<size_t>(g.playerCount) + 1,
                 std::vector<int>(static_cast<size_t>(capacity) + 1, kEmpty));
    for (int seat = 1; seat <= g.playerCount; ++seat) {
        for (int slot = 1; slot <= capacity; ++slot) {
            const size_t at =
                kSnapshotHead +
                kSnapshotPerSlot * static_cast<size_t>((seat - 1) * capacity + slot - 1);
            if (at < deal.size() && deal[at] != 0) held_[seat][slot] = kSomeCard;
        }
    }
}

std::string ComputerTurnChecks::readEntry(const GameState& g, int entry) {
    const PlayRecord& r = g.record;
    const int sprite = r.playRecord(kRowSprite, entry);
    const int to = r.playRecord(kRowDestination, entry);
    const int from = r.playRecord(kRowSource, entry);
    std::string problem;
    if (isComputerSeatPlace(g, from)) {
        int& slot = held_[placeKind(from)][placeIndex(from)];
        const bool cardKnown = slot != kEmpty && slot != kSomeCard;
        if (slot == kEmpty || (cardKnown && slot != sprite)) {
            if (placeKind(to) == kPlaceDiscardPile) {
                problem = "seat " + std::to_string(placeKind(from)) + " discarded sprite " +
                          std::to_string(sprite) + " from slot " +
                          std::to_string(placeIndex(from)) +
                          ", which the play record does not show in its hand";
            }
        }
        slot = kEmpty;
    }
    if (isComputerSeatPlace(g, to)) {
        // A computer seat's draw from the stockpile records the card back, not the card.
        const bool back = placeKind(from) == kPlaceStockpile;
        held_[placeKind(to)][placeIndex(to)] = back ? kSomeCard : sprite;
    }
    return problem;
}

// Reads the record from the deal on, each time: the human's recalled melds delete entries
// and move the later ones down, so a place kept in the record would not stay true.
std::string ComputerTurnChecks::readRecord(const GameState& g) {
    startHand(g);
    const PlayRecord& r = g.record;
    if (r.cardsPlayedCounter >= r.capacity()) return {};
    std::string problem;
    for (int entry = 1; entry <= r.cardsPlayedCounter; ++entry) {
        const std::string found = readEntry(g, entry);
        if (problem.empty()) problem = found;
    }
    return problem;
}

std::string ComputerTurnChecks::turnStarted(const GameState& g) {
    wordsThisTurn_ = 0;
    announcedThisTurn_ = false;
    refusedThisTurn_ = false;
    firstWord_.clear();
    if (isHuman(g, g.currentPlayer)) return {};
    return readRecord(g);
}

std::string ComputerTurnChecks::afterMove(const GameState& g) {
    if (isHuman(g, g.currentPlayer)) return {};
    return readRecord(g);
}

void ComputerTurnChecks::messageShown(const GameState& g, const ShownMessage& box) {
    if (isHuman(g, g.currentPlayer)) return;
    bool word = false;
    for (const char* marker : kAnnouncements) {
        if (contains(box.text, marker)) word = announcedThisTurn_ = true;
    }
    if (endsWith(box.title, kQuestionTitleEnd)) word = announcedThisTurn_ = true;
    if (contains(box.text, kRefusal)) word = refusedThisTurn_ = true;
    if (!word) return;
    if (++wordsThisTurn_ == 1) firstWord_ = box.text;
}

std::string ComputerTurnChecks::turnEnded(const GameState& g) {
    const int seat = g.currentPlayer;
    if (isHuman(g, seat)) return {};
    std::string problem = readRecord(g);
    if (!problem.empty()) return problem;
    const std::string who = "seat " + std::to_string(seat);
    if (wordsThisTurn_ > 1)
        return who + " spoke of going out " + std::to_string(wordsThisTurn_) + " times in one turn";
    // The human's No to "May I go out now?" shows no refusal text, and the empty
    // stockpile's shortcut may hand the seat leave again after it.
    const bool refused = refusedThisTurn_ || g.turn.goOutPermission == kPermissionRefused ||
                         g.turn.humanPartnerSaidNo == kTrue;
    if (announcedThisTurn_ && handCount(g, seat) != 0 && !refused) {
        return who + " announced going out (\"" + firstWord_ + "\") and kept " +
               std::to_string(handCount(g, seat)) + " cards";
    }
    return {};
}

}  // namespace ridavez::sim
