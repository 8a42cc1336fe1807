// The guided hand in the real program on a real (virtual) X display: "Learn to Play" is
// chosen on the main menu with the mouse (the primer on the painting, or its button), every step is
// made with the mouse as the table asks (one wrong move first, which the table sends back with its
// hint), the score is shown explained, and the menu comes back. With RIDAVEZ_LESSON_SHOTS=FOLDER
// the screen is saved at two steps and with the score.

#include <QAbstractButton>
#include <QApplication>
#include <QGraphicsView>

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include "table/qt/table_view.h"

#include <filesystem>
#include <set>

#include "app/table_app.h"
#include "app_test_support.h"
#include "engine/human_turn_coach.h"
#include "engine/lesson_coach.h"
#include "model/hands.h"
#include "model/meld_record.h"
#include "persistence/app_folder.h"
#include "persistence/game_history.h"
#include "shell/qt/main_menu_window.h"
#include "table/control_names.h"
#include "table/qt/end_of_hand_box.h"
#include "table/qt/scroll_message.h"
#include "table/qt/sprite_item.h"
#include "table/qt/twips.h"
#include "table/sprites.h"

namespace ridavez {

namespace {

constexpr int kStepMs = 100;
constexpr int kCardSpeed = 18;
constexpr int kDragSteps = 8;
// The steps whose table is saved: the first meld (the red 3 just laid out) and the
// frozen pile about to be taken.
constexpr std::size_t kFirstMeldStep = 1;
constexpr std::size_t kFrozenPileStep = 4;
// The primer's place in the menu's hotspot table.
constexpr int kLessonHotspot = 8;
constexpr int kQuitHotspot = 5;
// The step at which a wrong card is dropped on the discard pile first.
constexpr std::size_t kWrongMoveStep = kFirstMeldStep;

// Jokers and deuces are passed over, so a step whose cards are a joker, a deuce and a 9 gives 9. A
// step with no other card, or with no cards, gives 0.
int firstNaturalRank(const LessonStep& step) {
    for (const CardName& name : step.cards) {
        if (!name.joker && name.rank != kDeuceRank) return name.rank;
    }
    return 0;
}

}  // namespace

class LearnToPlayTest : public QObject {
    Q_OBJECT
  private slots:
    void theLessonIsPlayedWithTheMouseToItsScore();

  private:
    void step();
    bool answerBox();
    void move(const LessonCoach& coach);
    void click(int sprite);
    void drag(int sprite, int left, int top);
    QPoint pressPoint(int sprite) const;
    int meldTargetLeft(const LessonStep& step) const;

    // Points at a local of the test function, so it is set only while the program runs. The timer
    // that uses it is stopped before it is cleared.
    TableApp* table_ = nullptr;
    QString shots_;
    QTimer timer_;
    bool busy_ = false;
    bool buttonsMode_ = false;
    bool started_ = false;
    bool scoreSeen_ = false;
    bool menuBack_ = false;
    bool wrongMoveMade_ = false;
    QString hintShown_;
    QString expectedHint_;
    // A set, because the same step is met again whenever a move has to be repeated; each step
    // counts once.
    std::set<std::size_t> stepsSeen_;
    std::set<std::size_t> shotsTaken_;
    QString report_;
};

// Returns true when it has dealt with something, and step() then makes no move in that tick. The
// score is looked for first, as a child of the table window, and scoreSeen_ keeps it from being
// read and clicked twice.
bool LearnToPlayTest::answerBox() {
    auto* score = table_->window().findChild<EndOfHandBox*>();
    if (score != nullptr && score->isVisible() && !scoreSeen_) {
        report_ = score->label()->text();
        apptest::saveScreen(shots_, QStringLiteral("lesson-score.png"));
        scoreSeen_ = true;
        QTest::mouseClick(score->okButton(), Qt::LeftButton);
        return true;
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return false;
    // Whatever a message box asks, a Yes button is clicked if it has one. button() gives null for
    // a box without Yes, which then goes on to closeModal().
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        // Asking the partner: yes, of course.
        if (QAbstractButton* yes = box->button(QMessageBox::Yes)) {
            QTest::mouseClick(yes, Qt::LeftButton);
            return true;
        }
    }
    if (auto* scroll = qobject_cast<ScrollMessage*>(modal)) {
        // Only the first scroll after the wrong move is kept as the hint; later ones find
        // hintShown_ filled and are closed unread. The text has to be copied before closeModal()
        // below.
        if (wrongMoveMade_ && hintShown_.isEmpty()) {
            hintShown_ = scroll->label()->text();
            apptest::saveScreen(shots_, QStringLiteral("lesson-hint.png"));
        }
    }
    apptest::closeModal(modal);
    return true;
}

// Sprite places are in twips and the scene is in pixels, hence the division. The point lies 6
// pixels in from the card's top left corner and is in scene coordinates, so callers still map it
// to the view.
QPoint LearnToPlayTest::pressPoint(int sprite) const {
    QtPort& port = table_->port();
    return QPoint(port.spriteLeft(sprite) / kTwipsPerPixel + 6,
                  port.spriteTop(sprite) / kTwipsPerPixel + 6);
}

void LearnToPlayTest::click(int sprite) {
    TableView& view = table_->window().view();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.mapFromScene(pressPoint(sprite)));
}

// left and top are where the card's own corner should land, in twips, not where the pointer goes.
// With the card at pixel (100, 400) and a target of (300, 200), the press is at (106, 406), grab
// is (6, 6) and the release is at (306, 206).
void LearnToPlayTest::drag(int sprite, int left, int top) {
    QtPort& port = table_->port();
    TableView& view = table_->window().view();
    const QPoint from = pressPoint(sprite);
    const QPoint grab = from - QPoint(port.spriteLeft(sprite) / kTwipsPerPixel,
                                      port.spriteTop(sprite) / kTwipsPerPixel);
    const QPoint to = QPoint(left / kTwipsPerPixel, top / kTwipsPerPixel) + grab;
    const QPoint screenFrom = view.mapFromScene(from);
    const QPoint screenTo = view.mapFromScene(to);
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, screenFrom);
    // Multiplying before dividing keeps the steps even: over 200 pixels the third move is at 75.
    // The eighth falls exactly on screenTo, so the release happens where the pointer already is.
    for (int i = 1; i <= kDragSteps; ++i)
        QTest::mouseMove(view.viewport(), screenFrom + (screenTo - screenFrom) * i / kDragSteps);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, screenTo);
}

// The partnership's meld of the step's rank, or a clear place for a new one.
int LearnToPlayTest::meldTargetLeft(const LessonStep& step) const {
    const GameState& g = table_->game();
    const int team = teamOf(g.playerCount);
    for (int meld = 1; meld <= g.meldCount; ++meld) {
        const std::string& record = g.meldRecords[meld];
        if (meldBelongsTo(record, team) && naturalRankOf(record) == firstNaturalRank(step))
            return meldLeftPosition(record);
    }
    const Rect area = g.layout.meldArea[team];
    const int width = g.layout.cardWidth;
    // Tries places half a card apart and takes the first that is more than two card widths from
    // every meld's left edge, whichever partnership owns the meld. With width 1000, the area
    // starting at 500 and one meld at 500, the places up to 2500 are refused and 3000 is taken.
    for (int left = area.left; left + width <= area.left + area.width; left += width / 2) {
        bool clear = true;
        for (int meld = 1; meld <= g.meldCount; ++meld) {
            if (std::abs(meldLeftPosition(g.meldRecords[meld]) - left) <= 2 * width) clear = false;
        }
        if (clear) return left;
    }
    // No place was clear: use the last one at which a whole card still fits inside the area.
    return area.left + area.width - width;
}

// The step is worked out from the game on each call instead of being counted here, so a move that
// did not advance the lesson is made again on a later tick. Each call does one mouse action at
// most.
void LearnToPlayTest::move(const LessonCoach& coach) {
    GameState& g = table_->game();
    const std::size_t at = coach.stepReached(g);
    const LessonStep* step = coach.stepAt(at);
    if (step == nullptr) return;
    stepsSeen_.insert(at);
    // The step test comes first, so insert() runs only for the two steps to be saved; its second
    // is true only the first time, which gives one picture per step.
    if ((at == kFirstMeldStep || at == kFrozenPileStep) && shotsTaken_.insert(at).second) {
        apptest::saveScreen(shots_, QStringLiteral("lesson-step-%1.png").arg(at));
    }
    const Point pile = g.layout.discardPile;
    const int card = lessonStepCardSprite(g, *step);
    // The flag is set before the drag because answerBox() uses it to tell the hint from other
    // scrolls. The hint is copied from this step now, for comparison at the end; the right move
    // follows on a later tick.
    if (at == kWrongMoveStep && !wrongMoveMade_) {
        wrongMoveMade_ = true;
        expectedHint_ = QString::fromStdString(step->hint);
        drag(card, pile.left, pile.top);
        return;
    }
    switch (step->kind) {
        case LessonStepKind::draw:
            click(stockpileSprite(g));
            return;
        case LessonStepKind::take:
            click(cardSpriteIndex(g, g.deck.deckArray[g.deck.discardTop]));
            return;
        case LessonStepKind::knock:
            QTest::mouseClick(table_->window().findButton(kKnockButton), Qt::LeftButton);
            return;
        case LessonStepKind::discard:
            drag(card, pile.left, pile.top);
            return;
        case LessonStepKind::meld:
            drag(card, meldTargetLeft(*step), g.layout.meldArea[teamOf(g.playerCount)].top);
            return;
    }
}

// Sending mouse events can let the timer fire again before this call ends; busy_ drops such ticks.
// Boxes come before moves, so a tick does one or the other.
void LearnToPlayTest::step() {
    if (busy_) return;
    busy_ = true;
    FormCanD& menu = table_->shellWindows().menu();
    if (!answerBox()) {
        const GameState& g = table_->game();
        // The cast gives null when no coach is set or it is of another kind, so no card is touched
        // outside the lesson.
        const auto* coach = dynamic_cast<const LessonCoach*>(humanTurnCoach());
        const HumanInput& in = g.input;
        if (!started_ && menu.isVisible()) {
            started_ = true;
            if (buttonsMode_) {
                QTest::mouseClick(menu.button(MainMenuCommand::learnToPlay), Qt::LeftButton);
            } else {
                // The primer on the painting.
                const QPoint centre = menu.hotspotRect(kLessonHotspot).center();
                QTest::mouseMove(&menu, centre);
                QTest::mouseClick(&menu, Qt::LeftButton, {}, centre);
            }
        } else if (started_ && scoreSeen_ && menu.isVisible() && !menuBack_) {
            menuBack_ = true;
            // Quit, and yes, really: the program ends as a player ends it.
            if (buttonsMode_) {
                QTest::mouseClick(menu.button(MainMenuCommand::quit), Qt::LeftButton);
            } else {
                const QPoint centre = menu.hotspotRect(kQuitHotspot).center();
                QTest::mouseMove(&menu, centre);
                QTest::mouseClick(&menu, Qt::LeftButton, {}, centre);
            }
        } else if (coach != nullptr && g.turn.humanTurnPhase != kHumanNotWaiting &&
                   in.pickedCard == 0 && in.tableLocked == kFalse && in.engineBusy == 0) {
            move(*coach);
        }
    }
    busy_ = false;
}

void LearnToPlayTest::theLessonIsPlayedWithTheMouseToItsScore() {
    QTemporaryDir appData;
    QVERIFY(appData.isValid());
    qputenv("APPDATA", appData.path().toLocal8Bit());
    Settings settings = apptest::quickSettings(kCardSpeed);
    // An unset or non-numeric variable reads as 0, which selects the painting.
    buttonsMode_ = qEnvironmentVariableIntValue("RIDAVEZ_MENU_BUTTONS") != 0;
    settings.showMenuButtons = buttonsMode_ ? 1 : 0;
    apptest::writeSetupFile(appData.path(), settings);
    const std::filesystem::path setupFile = apptest::setupFileUnder(appData.path());
    // Taken after the test's own write and before the program starts, so a later write by the
    // program shows as a changed time.
    const auto setupWritten = std::filesystem::last_write_time(setupFile);
    shots_ = qEnvironmentVariable("RIDAVEZ_LESSON_SHOTS");

    AppOptions options;
    options.seed = 3;
    TableApp table(options, apptest::programFolder());
    table_ = &table;
    connect(&timer_, &QTimer::timeout, this, &LearnToPlayTest::step);
    timer_.start(kStepMs);
    // run() blocks until the program is quit; all the play happens in step(), called by the timer
    // meanwhile.
    QCOMPARE(table.run(), 0);
    timer_.stop();
    table_ = nullptr;

    QVERIFY2(scoreSeen_, "the lesson's score never showed");
    QVERIFY2(menuBack_, "the main menu did not come back after the lesson");
    QCOMPARE(stepsSeen_.size(), std::size_t{13});
    // The hint's line ends are turned from CR LF into LF to match the label's text. If no hint was
    // shown, hintShown_ is empty and the comparison fails for any step that has one.
    QCOMPARE(hintShown_, expectedHint_.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QVERIFY2(report_.contains(QStringLiteral("You have gone out.")), qPrintable(report_));
    QVERIFY2(report_.contains(QStringLiteral("(each red 3 is worth 100")), qPrintable(report_));
    // The player's set-up file is as it was, and no history was begun.
    QVERIFY(std::filesystem::last_write_time(setupFile) == setupWritten);
    QVERIFY(!std::filesystem::exists(setupFile.parent_path() / kHistoryFileName));
}

}  // namespace ridavez

QTEST_MAIN(ridavez::LearnToPlayTest)
#include "learn_to_play_test.moc"
