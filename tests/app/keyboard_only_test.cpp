// One whole hand of the real program on a virtual X display, played with the keys alone:
// no mouse event is sent. S draws, Left and Right walk the focus over the hand, Space
// marks, M lays the marked cards (a new meld or onto the meld of their rank), Ctrl+Z takes
// a card back, D or Enter discards, K asks the partner, the Menu key opens the popup menu,
// and every box is answered with Enter or Escape. With RIDAVEZ_KEYBOARD_SHOTS=DIR the
// table is captured with the focus on a hand card and with cards marked.

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <map>
#include <vector>

#include "app/table_app.h"
#include "app_test_support.h"
#include "model/cards.h"
#include "model/hands.h"
#include "model/meld_record.h"
#include "model/settings.h"
#include "model/table_state.h"
#include "persistence/app_folder.h"
#include "table/control_names.h"
#include "table/hand_display.h"
#include "table/qt/end_of_hand_box.h"
#include "table/qt/form_can.h"
#include "table/sprites.h"

namespace ridavez {

namespace {

constexpr std::uint64_t kSeed = 7;
constexpr int kPlayers = 4;
constexpr int kFastestCards = 20;
constexpr int kStepMs = 60;
constexpr int kCardsKept = 2;

bool naturalForMeld(int rank) {
    return rank != kWildRank && rank != kThreeRank && rank != 0;
}

struct KeyPlay {
    int draws = 0;
    int newMelds = 0;
    int cardsAdded = 0;
    int undone = 0;
    int discards = 0;
    int boxes = 0;
    int knocks = 0;
    int menus = 0;
    bool endOfHand = false;
    bool mouseUsed = false;
};

class KeyPlayer : public QObject {
  public:
    KeyPlayer(GameState& g, FormCan& window, const QString& shots)
        : g_(g), window_(window), shots_(shots) {
        connect(&timer_, &QTimer::timeout, this, [this] { step(); });
        qApp->installEventFilter(this);
    }
    void start() { timer_.start(kStepMs); }
    const KeyPlay& played() const { return played_; }

  protected:
    // Any mouse press or release reaching a window would mean the hand was not keys-only.
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease)
            played_.mouseUsed = true;
        return QObject::eventFilter(watched, event);
    }

  private:
    void key(QWidget* to, Qt::Key k, Qt::KeyboardModifiers mods = {}) {
        QTest::keyClick(to, k, mods);
    }
    void step();
    bool answerBox();
    void meldOrDiscard();
    std::vector<int> handSprites();
    void focusOn(int sprite);
    bool layMarked(const std::vector<int>& sprites, bool newMeld);
    void discard();
    void shot(const char* name);

    GameState& g_;
    FormCan& window_;
    QString shots_;
    QTimer timer_;
    KeyPlay played_;
    bool busy_ = false;
    int turnSeen_ = 0;
    bool knocked_ = false;
    bool menuOpened_ = false;
    // The first card added to a meld: Ctrl+Z takes it back once it is there, and the next
    // step finds it in the hand again.
    int undoSprite_ = 0;
    bool undoPressed_ = false;
    bool undoChecked_ = false;
    bool undoStep();
    bool shotsTaken_ = false;
    std::map<int, int> tries_;
    struct Lay {
        int sprite;
        bool newMeld;
    };
    // Cards M was asked to lay, counted once they have left the hand.
    std::vector<Lay> pending_;
    void countLaidCards();
};

bool KeyPlayer::undoStep() {
    if (undoSprite_ == 0 || undoChecked_) return false;
    const std::vector<int> hand = handSprites();
    const bool inHand = std::find(hand.begin(), hand.end(), undoSprite_) != hand.end();
    if (!undoPressed_) {
        if (inHand) {
            undoSprite_ = 0;  // refused by the rules: the next card added is tried
            return false;
        }
        undoPressed_ = true;
        key(&window_, Qt::Key_Z, Qt::ControlModifier);
        return true;
    }
    undoChecked_ = true;
    if (inHand) {
        ++played_.undone;
        --played_.cardsAdded;
        tries_[undoSprite_] = 0;
    }
    return false;
}

void KeyPlayer::countLaidCards() {
    const std::vector<int> hand = handSprites();
    std::erase_if(pending_, [&](const Lay& lay) {
        if (std::find(hand.begin(), hand.end(), lay.sprite) != hand.end()) return false;
        ++(lay.newMeld ? played_.newMelds : played_.cardsAdded);
        return true;
    });
}

void KeyPlayer::step() {
    if (busy_) return;
    busy_ = true;
    if (!answerBox()) {
        auto* box = window_.findChild<EndOfHandBox*>();
        if (box != nullptr && box->isVisible()) {
            if (!played_.endOfHand) {
                played_.endOfHand = true;
                // Its OK is the default button; the next hand's deal is not waited for.
                key(box, Qt::Key_Return);
                QTimer::singleShot(kStepMs * 5, &window_, [this] { window_.close(); });
            }
        } else {
            const HumanInput& in = g_.input;
            const bool mayMove = g_.turn.humanTurnPhase != kHumanNotWaiting && in.pickedCard == 0 &&
                                 in.tableLocked == kFalse && in.engineBusy == 0 &&
                                 !in.keyMeldRequested && !in.undoRequested;
            if (mayMove && g_.turn.humanTurnPhase == kHumanDrawPhase) {
                if (!menuOpened_) {
                    menuOpened_ = true;
                    // The menu runs its own loop until a later step closes it.
                    QTimer::singleShot(0, &window_, [this] { key(&window_, Qt::Key_Menu); });
                } else if (!knocked_ && window_.controlEnabled(kKnockButton)) {
                    knocked_ = true;
                    key(&window_, Qt::Key_K);
                } else {
                    key(&window_, Qt::Key_S);
                    ++played_.draws;
                    tries_.clear();
                }
            } else if (mayMove) {
                countLaidCards();
                meldOrDiscard();
            }
        }
    }
    busy_ = false;
}

// Message boxes: Escape for a question (No keeps the turn simple), Enter for the rest; the
// popup menu is closed with Escape.
bool KeyPlayer::answerBox() {
    if (QWidget* popup = QApplication::activePopupWidget()) {
        ++played_.menus;
        key(popup, Qt::Key_Escape);
        return true;
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return false;
    auto* box = qobject_cast<QMessageBox*>(modal);
    const bool question = box != nullptr && box->standardButtons().testFlag(QMessageBox::No);
    if (question && box->text().contains("ask you partner")) ++played_.knocks;
    key(modal, question ? Qt::Key_Escape : Qt::Key_Return);
    ++played_.boxes;
    return true;
}

std::vector<int> KeyPlayer::handSprites() {
    std::vector<int> sprites;
    const int human = g_.playerCount;
    for (int position = 1; position <= g_.hands.handCapacity; ++position) {
        const int slot = slotAtDisplayPosition(g_, position);
        if (slot != 0 && slotHoldsCard(g_, human, slot))
            sprites.push_back(cardSpriteIndex(g_, handCode(g_, human, slot)));
    }
    return sprites;
}

// Left as far as it goes, then Right to the card.
void KeyPlayer::focusOn(int sprite) {
    const std::vector<int> hand = handSprites();
    for (std::size_t i = 0; i < hand.size(); ++i)
        key(&window_, Qt::Key_Left);
    for (std::size_t i = 0; i < hand.size() && hand[i] != sprite; ++i)
        key(&window_, Qt::Key_Right);
}

void KeyPlayer::shot(const char* name) {
    if (shots_.isEmpty()) return;
    QTest::qWait(2 * kStepMs);
    window_.snapshot().save(shots_ + "/" + name);
}

bool KeyPlayer::layMarked(const std::vector<int>& sprites, bool newMeld) {
    for (int sprite : sprites) {
        focusOn(sprite);
        key(&window_, Qt::Key_Space);
    }
    if (!shotsTaken_ && sprites.size() > 1) {
        shotsTaken_ = true;
        shot("keyboard-marked-cards.png");
    }
    key(&window_, Qt::Key_M);
    // More than one meld fits: the first one offered is taken.
    if (window_.accessibleName().startsWith("Lay ")) key(&window_, Qt::Key_M);
    for (int sprite : sprites)
        pending_.push_back({sprite, newMeld});
    return true;
}

void KeyPlayer::meldOrDiscard() {
    if (turnSeen_ == 0 && !shots_.isEmpty()) {
        const std::vector<int> hand = handSprites();
        if (hand.size() > 2) focusOn(hand[2]);
        shot("keyboard-focus-on-hand-card.png");
    }
    ++turnSeen_;
    if (undoStep()) return;
    const int human = g_.playerCount;
    const int team = teamOf(human);
    const int handSize = handCount(g_, human);
    // A card of the rank of one of the partnership's melds goes onto it (once the
    // partnership has melded), then Ctrl+Z takes it back once, and it goes on again.
    if (g_.teams.teamHasMelded[team] != 0 && handSize > kCardsKept + 1) {
        for (int sprite : handSprites()) {
            const int slot = [&] {
                for (int s = 1; s <= g_.hands.handCapacity; ++s)
                    if (slotHoldsCard(g_, human, s) &&
                        cardSpriteIndex(g_, handCode(g_, human, s)) == sprite)
                        return s;
                return 0;
            }();
            const int rank = g_.hands.handRank(slot, human);
            if (!naturalForMeld(rank) || tries_[sprite] > 0) continue;
            for (int meld = 1; meld <= g_.meldCount; ++meld) {
                const std::string& record = g_.meldRecords[meld];
                if (!meldBelongsTo(record, team) || naturalRankOf(record) != rank) continue;
                ++tries_[sprite];
                layMarked({sprite}, false);
                if (undoSprite_ == 0) undoSprite_ = sprite;
                return;
            }
        }
    }
    // Natural sets of three or more, when they reach the first meld's target.
    std::map<int, std::vector<int>> byRank;
    int points = 0;
    for (int slot = 1; slot <= g_.hands.handCapacity; ++slot) {
        if (!slotHoldsCard(g_, human, slot)) continue;
        const int rank = g_.hands.handRank(slot, human);
        if (naturalForMeld(rank)) byRank[rank].push_back(slot);
    }
    for (auto& [rank, rankSlots] : byRank) {
        if (rankSlots.size() < 3 || static_cast<int>(rankSlots.size()) > handSize - kCardsKept - 1)
            continue;
        bool onTable = false;
        for (int meld = 1; meld <= g_.meldCount; ++meld)
            onTable |= meldBelongsTo(g_.meldRecords[meld], team) &&
                       naturalRankOf(g_.meldRecords[meld]) == rank;
        if (onTable) continue;
        std::vector<int> sprites;
        for (int slot : rankSlots) {
            const CardCode code = handCode(g_, human, slot);
            sprites.push_back(cardSpriteIndex(g_, code));
            points += meldCardPoints(rank, suitOf(code));
        }
        if (g_.teams.teamHasMelded[team] == 0 && points < g_.teams.firstMeldTarget[team]) continue;
        if (tries_[sprites.front()]++ > 0) continue;
        layMarked(sprites, true);
        return;
    }
    discard();
}

// The highest natural card not yet refused goes, by D and by Enter in turn.
void KeyPlayer::discard() {
    const int human = g_.playerCount;
    int best = 0;
    int bestPoints = -1;
    for (int slot = 1; slot <= g_.hands.handCapacity; ++slot) {
        if (!slotHoldsCard(g_, human, slot)) continue;
        const CardCode code = handCode(g_, human, slot);
        const int sprite = cardSpriteIndex(g_, code);
        const int points = isWild(code) ? -1 : handCardPoints(g_, human, slot);
        if (tries_[-sprite] > 0 || points <= bestPoints) continue;
        best = sprite;
        bestPoints = points;
    }
    if (best == 0) {
        tries_.clear();
        return;
    }
    ++tries_[-best];
    focusOn(best);
    key(&window_, played_.discards % 2 == 0 ? Qt::Key_D : Qt::Key_Return);
    ++played_.discards;
}

}  // namespace

class KeyboardOnlyTest : public QObject {
    Q_OBJECT
  private slots:
    void playsAWholeHandWithTheKeysAlone();
};

void KeyboardOnlyTest::playsAWholeHandWithTheKeysAlone() {
    QTemporaryDir appData;
    QVERIFY(appData.isValid());
    qputenv("APPDATA", appData.path().toLocal8Bit());
    Settings settings = apptest::quickSettings(kFastestCards);
    settings.playerCount = kPlayers;
    apptest::writeSetupFile(appData.path(), settings);

    AppOptions options;
    options.dealAtOnce = true;
    bool seedGiven = false;
    const int seed = qEnvironmentVariableIntValue("RIDAVEZ_HAND_SEED", &seedGiven);
    options.seed = seedGiven ? static_cast<std::uint64_t>(seed) : kSeed;
    TableApp table(options, apptest::programFolder());
    KeyPlayer player(table.game(), table.window(), qEnvironmentVariable("RIDAVEZ_KEYBOARD_SHOTS"));
    player.start();
    QCOMPARE(table.run(), 0);

    const KeyPlay& p = player.played();
    qInfo(
        "draws %d, new melds %d, cards added %d, undone %d, discards %d, boxes %d, knocks %d, "
        "menus %d",
        p.draws, p.newMelds, p.cardsAdded, p.undone, p.discards, p.boxes, p.knocks, p.menus);
    QVERIFY(!p.mouseUsed);
    QVERIFY(p.endOfHand);
    QVERIFY(p.draws > 0);
    QVERIFY(p.newMelds > 0);
    QVERIFY(p.cardsAdded > 0);
    QVERIFY(p.undone > 0);
    QVERIFY(p.discards > 0);
    QVERIFY(p.menus > 0);
}

}  // namespace ridavez

QTEST_MAIN(ridavez::KeyboardOnlyTest)
#include "keyboard_only_test.moc"
