// The hints in the real program on a real (virtual) X display. At the human's first turn
// "Ask the Expert" is chosen from the Options button's popup menu with the mouse and its
// box read, the stockpile is drawn with the S key and the Expert asked again; then
// "Suggest a Meld" is chosen and its box read, and "Auto Meld Cards" lays the cards. With
// RIDAVEZ_HINT_SHOTS=FOLDER the screen is saved with the Expert's two boxes, with the
// suggestion box and after Auto Meld.

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/table_app.h"
#include "app_test_support.h"
#include "engine/ask_expert.h"
#include "engine/expert_advice_text.h"
#include "model/hands.h"
#include "model/settings.h"
#include "persistence/app_folder.h"
#include "review/meld_hint_text.h"
#include "table/control_names.h"

namespace ridavez {

namespace {

// A deal in which the human's first hand holds melds worth its partnership's first meld.
constexpr std::uint64_t kSeed = 16;
constexpr int kPlayers = 4;
constexpr int kStepMs = 100;
constexpr int kCardSpeed = 18;

enum class Stage {
    waitingForTurn,
    askingBeforeDraw,
    drawing,
    drawn,
    askingAfterDraw,
    suggesting,
    autoMelding,
    done
};

}  // namespace

class HintsTest : public QObject {
    Q_OBJECT
  private slots:
    void suggestsAndAutoMeldsFromThePopupMenu();

  private:
    void step();
    bool answerBox();
    void openMenuAndChoose(const QString& text);

    TableApp* table_ = nullptr;
    QString shots_;
    QTimer stepTimer_;
    // Boxes open inside the command that shows them, while a step still runs: they are
    // answered on a timer of their own.
    QTimer boxTimer_;
    Stage stage_ = Stage::waitingForTurn;
    bool busy_ = false;
    QString suggestionText_;
    QString expertBeforeDraw_;
    QString expertAfterDraw_;
    int cardsBefore_ = 0;
    int meldsBefore_ = 0;
    int cardsAfter_ = 0;
    int meldsAfter_ = 0;
    QStringList autoMeldBoxes_;
};

// The Options button opens the menu; the item is clicked once the menu shows.
void HintsTest::openMenuAndChoose(const QString& text) {
    QTimer::singleShot(400, this, [text] { apptest::clickPopupItem(text); });
    QTest::mouseClick(table_->window().findButton(kReviewButton), Qt::LeftButton);
}

// Boxes are read and closed as a player would; the suggestion's is kept for the checks.
bool HintsTest::answerBox() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return false;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        if (box->windowTitle() == QString::fromUtf8(kAskExpertTitle)) {
            const bool before = stage_ == Stage::askingBeforeDraw;
            (before ? expertBeforeDraw_ : expertAfterDraw_) = box->text();
            apptest::saveScreen(shots_, before ? QStringLiteral("ask-the-expert-before-draw.png")
                                               : QStringLiteral("ask-the-expert-after-draw.png"));
        } else if (box->windowTitle() == QString::fromUtf8(kSuggestionTitle)) {
            suggestionText_ = box->text();
            apptest::saveScreen(shots_, QStringLiteral("suggest-a-meld.png"));
        } else if (stage_ == Stage::autoMelding) {
            autoMeldBoxes_ << box->text();
        }
    }
    apptest::closeModal(modal);
    return true;
}

void HintsTest::step() {
    if (busy_ || QApplication::activeModalWidget() != nullptr) return;
    GameState& g = table_->game();
    const int human = g.playerCount;
    const bool idle = g.input.tableLocked == kFalse && g.input.engineBusy == 0;
    busy_ = true;
    if (stage_ == Stage::waitingForTurn && idle && g.turn.humanTurnPhase == kHumanDrawPhase) {
        QTest::qWait(300);
        stage_ = Stage::askingBeforeDraw;
        openMenuAndChoose(QStringLiteral("Ask the Expert"));
    } else if (stage_ == Stage::askingBeforeDraw && !expertBeforeDraw_.isEmpty()) {
        stage_ = Stage::drawing;
    } else if (stage_ == Stage::drawing && idle) {
        QTest::keyClick(&table_->window(), Qt::Key_S);
        stage_ = Stage::drawn;
    } else if (stage_ == Stage::drawn && idle && g.turn.humanTurnPhase == kHumanMeldPhase) {
        QTest::qWait(300);
        stage_ = Stage::askingAfterDraw;
        openMenuAndChoose(QStringLiteral("Ask the Expert"));
    } else if (stage_ == Stage::askingAfterDraw && !expertAfterDraw_.isEmpty()) {
        stage_ = Stage::suggesting;
        openMenuAndChoose(QStringLiteral("Suggest a Meld"));
    } else if (stage_ == Stage::suggesting && !suggestionText_.isEmpty()) {
        cardsBefore_ = handCount(g, human);
        meldsBefore_ = g.meldCount;
        stage_ = Stage::autoMelding;
        openMenuAndChoose(QStringLiteral("Auto Meld Cards"));
    } else if (stage_ == Stage::autoMelding && idle && !g.input.autoMeldRequested) {
        QTest::qWait(500);
        cardsAfter_ = handCount(g, human);
        meldsAfter_ = g.meldCount;
        apptest::saveScreen(shots_, QStringLiteral("after-auto-meld.png"));
        stage_ = Stage::done;
        table_->window().close();
    }
    busy_ = false;
}

void HintsTest::suggestsAndAutoMeldsFromThePopupMenu() {
    QTemporaryDir appData;
    QVERIFY(appData.isValid());
    qputenv("APPDATA", appData.path().toLocal8Bit());
    Settings settings = apptest::quickSettings(kCardSpeed);
    settings.playerCount = kPlayers;
    apptest::writeSetupFile(appData.path(), settings);
    shots_ = qEnvironmentVariable("RIDAVEZ_HINT_SHOTS");

    AppOptions options;
    options.dealAtOnce = true;
    bool seedGiven = false;
    const int seed = qEnvironmentVariableIntValue("RIDAVEZ_HAND_SEED", &seedGiven);
    options.seed = seedGiven ? static_cast<std::uint64_t>(seed) : kSeed;
    TableApp table(options, apptest::programFolder());
    table_ = &table;
    connect(&stepTimer_, &QTimer::timeout, this, &HintsTest::step);
    connect(&boxTimer_, &QTimer::timeout, this, &HintsTest::answerBox);
    stepTimer_.start(kStepMs);
    boxTimer_.start(kStepMs);
    QCOMPARE(table.run(), 0);
    stepTimer_.stop();
    boxTimer_.stop();
    table_ = nullptr;

    QVERIFY2(stage_ == Stage::done, "the hints were not all chosen in the human's turn");
    const QString says = QString::fromUtf8(kExpertSaysLine) + QStringLiteral("\n\n");
    QVERIFY2(expertBeforeDraw_.startsWith(says + QStringLiteral("Draw from the Stockpile: ")) ||
                 expertBeforeDraw_.startsWith(says + QStringLiteral("Take the Discard Pile: ")),
             qPrintable(expertBeforeDraw_));
    QVERIFY2(
        expertAfterDraw_.startsWith(says + QStringLiteral("I suggest you make a meld from:\n")),
        qPrintable(expertAfterDraw_));
    QVERIFY2(expertAfterDraw_.contains(QStringLiteral("\n\nDiscard the ")),
             qPrintable(expertAfterDraw_));
    QVERIFY2(suggestionText_.startsWith(QStringLiteral("I suggest you make a meld from:\n")),
             qPrintable(suggestionText_));
    QVERIFY2(suggestionText_.contains(QStringLiteral("This will leave you with ")),
             qPrintable(suggestionText_));
    QVERIFY2(autoMeldBoxes_.isEmpty(), qPrintable(autoMeldBoxes_.join(QStringLiteral(" | "))));
    QVERIFY2(cardsAfter_ < cardsBefore_, "Auto Meld laid no card");
    QVERIFY(cardsAfter_ >= 2);
    QVERIFY(meldsAfter_ > meldsBefore_);
}

}  // namespace ridavez

QTEST_MAIN(ridavez::HintsTest)
#include "hints_test.moc"
