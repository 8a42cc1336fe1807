// The review of the cards played and the score card in the real program on a real
// (virtual) X display. At the human's first turn the popup menu's "Review CARDS played"
// is chosen with the mouse; the replay panel's Stop, Reverse and Forward are pressed while
// the cards fly; when the replay is over the table must look exactly as before. Then a
// score history of several hands and a finished game is shown with "Review SCORE CARD".
// With RIDAVEZ_REVIEW_SHOTS=FOLDER the screen is saved mid-replay and with the score card
// (RIDAVEZ_HAND_PLAYERS sets the players).

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <filesystem>
#include <functional>
#include <map>

#include "app/table_app.h"
#include "app_test_support.h"
#include "model/headless_port.h"
#include "model/score_table.h"
#include "model/settings.h"
#include "persistence/app_folder.h"
#include "persistence/settings_file.h"
#include "review/qt/replay_panel.h"
#include "review/replay_controls.h"
#include "table/control_names.h"
#include "table/qt/scroll_message.h"
#include "table/qt/sprite_item.h"

namespace ridavez {

namespace {

// The human is the last to play in this deal: thirteen moves come before its turn.
constexpr std::uint64_t kSeed = 1;
constexpr int kPlayers = 4;
constexpr int kStepMs = 100;
constexpr int kCardSpeed = 15;
// At least the upcard has been turned when the human first plays.
constexpr int kEntriesBeforeReview = 1;

int environmentNumber(const char* name, int fallback) {
    bool given = false;
    const int value = qEnvironmentVariableIntValue(name, &given);
    return given ? value : fallback;
}

// Where each sprite stands, whether it shows, and its picture; and the stacking order.
struct SpriteState {
    bool visible = false;
    QPointF at;
    qint64 picture = 0;
    double z = 0;
    QRectF box;
};

std::map<int, SpriteState> spriteStates(FormCan& window) {
    std::map<int, SpriteState> states;
    for (int index = 0; index < 4000; ++index) {
        if (!window.hasSprite(index)) continue;
        const SpriteItem& sprite = window.sprite(index);
        if (!sprite.isVisible()) continue;
        states[index] = {true, sprite.pos(), sprite.pixmap().cacheKey(), sprite.zValue(),
                         sprite.sceneBoundingRect()};
    }
    return states;
}

QString stateDifferences(const std::map<int, SpriteState>& before,
                         const std::map<int, SpriteState>& after) {
    QString out;
    for (const auto& [index, was] : before) {
        const auto now = after.find(index);
        if (now == after.end()) {
            out += QStringLiteral("sprite %1 hidden; ").arg(index);
        } else if (now->second.at != was.at) {
            out += QStringLiteral("sprite %1 moved; ").arg(index);
        }
    }
    for (const auto& [index, now] : after) {
        if (before.count(index) == 0) out += QStringLiteral("sprite %1 shown; ").arg(index);
    }
    for (const auto& [a, wasA] : before) {
        for (const auto& [b, wasB] : before) {
            if (a >= b || !wasA.box.intersects(wasB.box)) continue;
            if (after.count(a) == 0 || after.count(b) == 0) continue;
            if ((wasA.z < wasB.z) != (after.at(a).z < after.at(b).z))
                out += QStringLiteral("sprites %1 and %2 swapped; ").arg(a).arg(b);
        }
    }
    return out;
}

int differingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return a.width() * a.height();
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    }
    return count;
}

// Two games' worth of history: a finished game, the marker, and two hands of a new one.
void writeScoreHistory(GameState& g) {
    const int hands[][2] = {{410, 265},  {880, 1130},  {1545, 1720},
                            {-120, 355}, {2390, 2805}, {3100, 5035}};
    for (const auto& hand : hands) {
        keepScoreHistory(g);
        g.scoreTable(1, 0) = hand[0];
        g.scoreTable(1, 1) = hand[1];
    }
    closeGameInScoreTable(g);
    keepScoreHistory(g);
    g.scoreTable(1, 0) = 325;
    g.scoreTable(1, 1) = -85;
    keepScoreHistory(g);
    g.scoreTable(1, 0) = 940;
    g.scoreTable(1, 1) = 610;
}

}  // namespace

class ReviewReplayTest : public QObject {
    Q_OBJECT
  private slots:
    void reviewsTheHandAndShowsTheScoreCard();

  private:
    void step();
    void review();
    void steerReplay();
    void showScoreCard();

    TableApp* table_ = nullptr;
    QString shots_;
    QTimer stepTimer_;
    QTimer replayTimer_;
    QElapsedTimer replayClock_;
    int replayPhase_ = 0;
    bool busy_ = false;
    bool reviewed_ = false;
    bool stopHeld_ = false;
    bool reverseTook_ = false;
    bool forwardTook_ = false;
    bool scoreCardShown_ = false;
    QString tableDifferences_;
    int pixelsChanged_ = -1;
};

// While the cards fly: Stop holds the replay, Reverse goes back and on, Forward goes on.
void ReviewReplayTest::steerReplay() {
    GameState& g = table_->game();
    ReplayPanel* panel = table_->reviewPanels().replayPanel();
    if (!g.replay.running || !panel->isVisible()) return;
    const qint64 elapsed = replayClock_.elapsed();
    if (replayPhase_ == 0 && elapsed > 1500) {
        apptest::saveScreen(shots_, QStringLiteral("replay-mid-way.png"));
        QTest::mouseClick(panel->stopButton(), Qt::LeftButton);
        stopHeld_ = replayStopped(g.replay);
        replayPhase_ = 1;
    } else if (replayPhase_ == 1 && elapsed > 3500) {
        stopHeld_ = stopHeld_ && replayStopped(g.replay);
        QTest::mouseClick(panel->reverseButton(), Qt::LeftButton);
        reverseTook_ = !replayStopped(g.replay) && g.replay.replayBackSteps == -1;
        replayPhase_ = 2;
    } else if (replayPhase_ == 2 && elapsed > 5000) {
        QTest::mouseClick(panel->stopButton(), Qt::LeftButton);
        QTest::mouseClick(panel->forwardButton(), Qt::LeftButton);
        forwardTook_ = !replayStopped(g.replay) && g.replay.replayBackSteps == 0;
        replayPhase_ = 3;
    }
}

void ReviewReplayTest::review() {
    FormCan& window = table_->window();
    const std::map<int, SpriteState> before = spriteStates(window);
    const QImage beforeImage = window.snapshot();
    replayClock_.start();
    replayTimer_.start(kStepMs);
    QTimer::singleShot(500, this,
                       [this] { apptest::clickPopupItem(QStringLiteral("Review CARDS played")); });
    // The Options button opens the menu; the replay runs inside the chosen command.
    QTest::mouseClick(window.findButton(kReviewButton), Qt::LeftButton);
    replayTimer_.stop();
    QTest::qWait(300);
    tableDifferences_ = stateDifferences(before, spriteStates(window));
    pixelsChanged_ = differingPixels(beforeImage, window.snapshot());
    reviewed_ = true;
}

void ReviewReplayTest::showScoreCard() {
    writeScoreHistory(table_->game());
    QTimer::singleShot(500, this,
                       [this] { apptest::clickPopupItem(QStringLiteral("Review SCORE CARD")); });
    QTimer::singleShot(1500, this, [this] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        scoreCardShown_ = box != nullptr && table_->window().controlVisible(kScoreCardPanel) &&
                          box->text() == QStringLiteral("      click to continue");
        apptest::saveScreen(
            shots_, QStringLiteral("score-card-%1-players.png").arg(table_->game().playerCount));
        if (box != nullptr) QTest::mouseClick(box->buttons().front(), Qt::LeftButton);
    });
    QTest::mouseClick(table_->window().findButton(kReviewButton), Qt::LeftButton);
    QTest::qWait(200);
}

// Messages of the computer seats' play are read and closed as a player would.
bool answerBox() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return false;
    apptest::closeModal(modal);
    return true;
}

void ReviewReplayTest::step() {
    if (!busy_ && answerBox()) return;
    GameState& g = table_->game();
    if (busy_ || reviewed_ || g.turn.humanTurnPhase != kHumanDrawPhase ||
        g.input.tableLocked != kFalse || g.record.cardsPlayedCounter < kEntriesBeforeReview)
        return;
    busy_ = true;
    QTest::qWait(500);
    review();
    showScoreCard();
    table_->window().close();
    busy_ = false;
}

void ReviewReplayTest::reviewsTheHandAndShowsTheScoreCard() {
    QTemporaryDir appData;
    QVERIFY(appData.isValid());
    qputenv("APPDATA", appData.path().toLocal8Bit());
    Settings settings = apptest::quickSettings(kCardSpeed);
    settings.playerCount = environmentNumber("RIDAVEZ_HAND_PLAYERS", kPlayers);
    apptest::writeSetupFile(appData.path(), settings);
    shots_ = qEnvironmentVariable("RIDAVEZ_REVIEW_SHOTS");

    AppOptions options;
    options.dealAtOnce = true;
    options.seed = static_cast<std::uint64_t>(environmentNumber("RIDAVEZ_HAND_SEED", kSeed));
    TableApp table(options, apptest::programFolder());
    table_ = &table;
    connect(&stepTimer_, &QTimer::timeout, this, &ReviewReplayTest::step);
    connect(&replayTimer_, &QTimer::timeout, this, &ReviewReplayTest::steerReplay);
    stepTimer_.start(kStepMs);
    QCOMPARE(table.run(), 0);
    stepTimer_.stop();
    table_ = nullptr;

    QVERIFY2(reviewed_, "the human's turn never came");
    QVERIFY2(stopHeld_, "Stop did not hold the replay");
    QVERIFY2(reverseTook_, "Reverse did not go back and on");
    QVERIFY2(forwardTook_, "Forward did not go on");
    QVERIFY2(tableDifferences_.isEmpty(), qPrintable(tableDifferences_));
    QCOMPARE(pixelsChanged_, 0);
    QVERIFY2(scoreCardShown_, "the score card did not show with its message");
}

}  // namespace ridavez

QTEST_MAIN(ridavez::ReviewReplayTest)
#include "review_replay_test.moc"
