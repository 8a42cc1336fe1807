/*
 * Plays a scripted hand one move per pump: onPump asks the coach which step is reached and turns
 * it into a card drop or a knock request in the game's input fields. When wrong moves are wanted,
 * the first wait at a step makes the wrong move and keeps copies of the deck and hand ranks. The
 * next wait records what came of it, then goes on to the right move. The helpers at the top pick
 * sprites and drop places from the game state, with the human as the seat numbered playerCount.
 */
#include "lesson_pilot.h"

#include <algorithm>

#include "model/hands.h"
#include "model/meld_record.h"
#include "table/sprites.h"

namespace ridavez::testing {

namespace {

// Jokers and deuces are passed over, so a step naming a deuce and two sevens gives 7; a step of
// wild cards alone gives 0.
int firstNaturalRank(const LessonStep& step) {
    for (const CardName& name : step.cards) {
        if (!name.joker && name.rank != kDeuceRank) return name.rank;
    }
    return 0;
}

// The partnership's meld of that rank, 0 when it has none.
int teamMeldOfRank(const GameState& g, int rank) {
    const int team = teamOf(g.playerCount);
    for (int meld = 1; meld <= g.meldCount; ++meld) {
        const std::string& record = g.meldRecords[meld];
        if (meldBelongsTo(record, team) && naturalRankOf(record) == rank) return meld;
    }
    return 0;
}

// A place in the partnership's meld area clear of every meld's column.
int newMeldLeft(const GameState& g) {
    const Rect area = g.layout.meldArea[teamOf(g.playerCount)];
    const int step = std::max(g.layout.cardWidth, 1);
    // Moves along by half a card and stops where a whole card no longer fits: in an area from 0 to
    // 300 with cards 70 wide it tries 0, 35 and so on up to 210.
    for (int left = area.left; left + step <= area.left + area.width; left += step / 2) {
        bool clear = true;
        for (int meld = 1; meld <= g.meldCount; ++meld) {
            const int spacing = std::max(g.layout.meldColumnSpacing[0], step);
            // Both partnerships' melds count, and a column exactly the spacing away still blocks
            // the place.
            if (std::abs(meldLeftPosition(g.meldRecords[meld]) - left) <= spacing) clear = false;
        }
        if (clear) return left;
    }
    // With no clear place left, the rightmost card's width is used unchecked, 230 in an area from
    // 0 to 300 with cards 70 wide.
    return area.left + area.width - step;
}

// A hand card the step does not name.
int otherHandCard(const GameState& g, const LessonStep& step) {
    const int human = g.playerCount;
    for (int slot = 1; slot <= g.hands.handCapacity; ++slot) {
        const CardCode code = handCode(g, human, slot);
        if (code == 0) continue;
        const bool named = std::any_of(step.cards.begin(), step.cards.end(),
                                       [code](const CardName& n) { return cardMatches(code, n); });
        if (!named) return cardSpriteIndex(g, code);
    }
    return 0;
}

int upcardSprite(const GameState& g) {
    return g.deck.discardEmpty() ? 0 : cardSpriteIndex(g, g.deck.deckArray[g.deck.discardTop]);
}

}  // namespace

// A pick or knock request that the game has not yet cleared makes this false, so further pumps
// can't overwrite a move still being handled.
bool LessonPilot::waiting() const {
    const HumanInput& in = g_.input;
    return g_.turn.humanTurnPhase != kHumanNotWaiting && in.pickedCard == 0 &&
           in.tableLocked == kFalse && in.engineBusy == 0 && !in.knockRequested;
}

void LessonPilot::onPump() {
    if (!waiting()) return;
    // Must come before any new move: waiting again means the wrong move has been dealt with, and a
    // further wrongMove would overwrite the copies it is compared with.
    if (checkingWrong_) noteWrongMoveAnswer();
    const std::size_t at = coach_.stepReached(g_);
    const LessonStep* step = coach_.stepAt(at);
    if (step == nullptr) return;
    if (stepsSeen_.empty() || stepsSeen_.back() != at) stepsSeen_.push_back(at);
    // The step is already in stepsSeen_ here, but no move is made for it.
    if (at == leaveAt_) {
        g_.input.mainMenuRequested = kTrue;
        return;
    }
    if (wrongFirst_ && wrongTriedAt_ != at) {
        // Marked before the move, so the next wait at this same step falls through to rightMove.
        wrongTriedAt_ = at;
        wrongMove(*step);
        return;
    }
    rightMove(*step);
}

void LessonPilot::pick(int sprite, int left, int top) {
    HumanInput& in = g_.input;
    // Read before moveSprite, so these fields hold where the card came from, not where it is
    // dropped.
    in.pickedCardLeft = port_.spriteLeft(sprite);
    in.pickedCardTop = port_.spriteTop(sprite);
    port_.raiseSprite(sprite);
    port_.moveSprite(sprite, left, top);
    in.pickedCard = sprite;
}

void LessonPilot::rightMove(const LessonStep& step) {
    const Point stock = g_.layout.stockpile;
    const Point pile = g_.layout.discardPile;
    switch (step.kind) {
        case LessonStepKind::draw:
            pick(stockpileSprite(g_), stock.left, stock.top);
            return;
        case LessonStepKind::take:
            pick(upcardSprite(g_), pile.left, pile.top);
            return;
        case LessonStepKind::knock:
            g_.input.knockRequested = true;
            return;
        case LessonStepKind::discard:
            pick(lessonStepCardSprite(g_, step), pile.left, pile.top);
            return;
        case LessonStepKind::meld: {
            // Once the partnership has a meld of this rank, further cards are dropped on its
            // column instead of opening another.
            const int meld = teamMeldOfRank(g_, firstNaturalRank(step));
            const int left = meld != 0 ? meldLeftPosition(g_.meldRecords[meld]) : newMeldLeft(g_);
            pick(lessonStepCardSprite(g_, step), left,
                 g_.layout.meldArea[teamOf(g_.playerCount)].top);
            return;
        }
    }
}

// Each step's wrong move is one a player might well make: the pile instead of the
// stockpile and the other way round, the wrong card, the knock button out of turn.
void LessonPilot::wrongMove(const LessonStep& step) {
    // Taken before pick, so that only later messages count as the table's answer.
    messagesBefore_ = port_.messages().size();
    deckBefore_ = g_.deck;
    ranksBefore_ = g_.hands.handRank;
    checkingWrong_ = true;
    const Point stock = g_.layout.stockpile;
    const Point pile = g_.layout.discardPile;
    switch (step.kind) {
        case LessonStepKind::draw:
            pick(upcardSprite(g_), pile.left, pile.top);
            return;
        case LessonStepKind::take:
        case LessonStepKind::knock:
            pick(stockpileSprite(g_), stock.left, stock.top);
            return;
        case LessonStepKind::meld:
            pick(lessonStepCardSprite(g_, step), pile.left, pile.top);
            return;
        case LessonStepKind::discard:
            // With the last card in hand, the stockpile is the wrong move at hand.
            if (const int other = otherHandCard(g_, step); other != 0)
                pick(other, pile.left, pile.top);
            else
                pick(stockpileSprite(g_), stock.left, stock.top);
            return;
    }
}

void LessonPilot::noteWrongMoveAnswer() {
    checkingWrong_ = false;
    WrongMove seen;
    // Read after the wrong move, so this is the step the coach reports now; the hint stays empty
    // if there is none.
    seen.step = coach_.stepReached(g_);
    seen.hint = coach_.stepAt(seen.step) != nullptr ? coach_.stepAt(seen.step)->hint : "";
    const std::vector<ShownMessage>& shown = port_.messages();
    if (shown.size() > messagesBefore_) seen.shown = shown.back().text;
    seen.tableKept = g_.deck == deckBefore_ && g_.hands.handRank == ranksBefore_;
    wrongMoves_.push_back(seen);
}

}  // namespace ridavez::testing
