// A hand saved and loaded again through the save and load dialog of the real program on a
// real (virtual) X display, with the table laid out for 800 x 600 by the command line on a
// larger screen. At the human's first turn "Save Hand" is chosen from the popup menu and a
// name typed into the dialog; then "Load Hand" is chosen and the saved hand double-clicked
// in the dialog's list. At the loaded hand's first turn the human holds the same cards with
// the same dealer. With RIDAVEZ_SAVED_HAND_SHOTS=FOLDER both dialogs are saved as pictures.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

#include "app/table_app.h"
#include "app_test_support.h"
#include "model/hands.h"
#include "model/headless_port.h"
#include "model/settings.h"
#include "persistence/app_folder.h"
#include "persistence/saved_hand_files.h"
#include "persistence/settings_file.h"
#include "table/control_names.h"
#include "table/qt/saved_hand_dialog.h"
#include "table/qt/scroll_message.h"

namespace ridavez {

namespace {

constexpr std::uint64_t kSeed = 7;
constexpr int kStepMs = 100;
constexpr int kCardSpeed = 15;
constexpr int kForcedWidth = 800;
constexpr int kForcedHeight = 600;
constexpr int kTwips = 15;
const QString kSavedName = QStringLiteral("journey");

// The human's cards, in no particular order, and who dealt.
struct HumanHand {
    std::vector<std::pair<int, int>> cards;
    int dealer = 0;
    bool operator==(const HumanHand&) const = default;
};

HumanHand humanHand(const GameState& g) {
    HumanHand hand;
    const int human = g.playerCount;
    for (int slot = 1; slot <= g.hands.handCapacity; ++slot) {
        if (slotHoldsCard(g, human, slot))
            hand.cards.emplace_back(g.hands.handRank(slot, human), g.hands.handSuit(slot, human));
    }
    std::sort(hand.cards.begin(), hand.cards.end());
    hand.dealer = g.dealer;
    return hand;
}

}  // namespace

class SavedHandJourneyTest : public QObject {
    Q_OBJECT
  private slots:
    void savesAndLoadsTheHandThroughTheDialog();

  private:
    enum class Stage { firstTurn, saving, saved, loading, dealingLoaded, loadedTurn, done };

    void step();
    void onDialog(SavedHandDialog* dialog);
    void openMenuFor(const QString& item);

    TableApp* table_ = nullptr;
    QString shots_;
    QTimer stepTimer_;
    Stage stage_ = Stage::firstTurn;
    QString pendingItem_;
    HumanHand original_;
    HumanHand loaded_;
    bool savedListed_ = false;
    bool savedFileWritten_ = false;
};

// The Options button's menu runs its command in a nested event loop, so it is opened
// after this step has returned; the step picks the item once the menu stands.
void SavedHandJourneyTest::openMenuFor(const QString& item) {
    pendingItem_ = item;
    QTimer::singleShot(0, this, [this] {
        QTest::mouseClick(table_->window().findButton(kReviewButton), Qt::LeftButton);
    });
}

void SavedHandJourneyTest::onDialog(SavedHandDialog* dialog) {
    if (stage_ == Stage::saving) {
        apptest::saveScreen(shots_, QStringLiteral("save-dialog.png"));
        dialog->nameBox()->selectAll();
        QTest::keyClicks(dialog->nameBox(), kSavedName);
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        stage_ = Stage::saved;
    } else if (stage_ == Stage::loading) {
        apptest::saveScreen(shots_, QStringLiteral("load-dialog.png"));
        const QList<QListWidgetItem*> found =
            dialog->fileList()->findItems(kSavedName, Qt::MatchExactly);
        savedListed_ = found.size() == 1;
        if (!savedListed_) {
            QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
            stage_ = Stage::done;
            table_->window().close();
            return;
        }
        const QPoint entry = dialog->fileList()->visualItemRect(found.front()).center();
        QTest::mouseClick(dialog->fileList()->viewport(), Qt::LeftButton, {}, entry);
        QTest::mouseDClick(dialog->fileList()->viewport(), Qt::LeftButton, {}, entry);
        stage_ = Stage::dealingLoaded;
    } else {
        QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
    }
}

void SavedHandJourneyTest::step() {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        for (QAction* action : menu->actions()) {
            if (!pendingItem_.isEmpty() && action->text() == pendingItem_) {
                pendingItem_.clear();
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                return;
            }
        }
        return;
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* dialog = qobject_cast<SavedHandDialog*>(modal))
            onDialog(dialog);
        else
            apptest::closeModal(modal);
        return;
    }
    GameState& g = table_->game();
    const bool humanTurn =
        g.turn.humanTurnPhase == kHumanDrawPhase && g.input.tableLocked == kFalse;
    // The loaded hand is dealt with the table locked.
    if (stage_ == Stage::dealingLoaded && g.input.tableLocked != kFalse) stage_ = Stage::loadedTurn;
    if (!humanTurn) return;
    if (stage_ == Stage::firstTurn) {
        original_ = humanHand(g);
        stage_ = Stage::saving;
        openMenuFor(QStringLiteral("Save Hand"));
    } else if (stage_ == Stage::saved) {
        savedFileWritten_ =
            std::filesystem::is_regular_file(savedGamesFolder(g) / kSavedName.toStdString());
        stage_ = Stage::loading;
        openMenuFor(QStringLiteral("Load Hand"));
    } else if (stage_ == Stage::loadedTurn) {
        loaded_ = humanHand(g);
        stage_ = Stage::done;
        table_->window().close();
    }
}

void SavedHandJourneyTest::savesAndLoadsTheHandThroughTheDialog() {
    const QSize screen = QGuiApplication::primaryScreen()->size();
    QVERIFY2(screen.width() > kForcedWidth && screen.height() > kForcedHeight,
             "the screen must be larger than the forced size");
    QTemporaryDir appData;
    QVERIFY(appData.isValid());
    qputenv("APPDATA", appData.path().toLocal8Bit());
    apptest::writeSetupFile(appData.path(), apptest::quickSettings(kCardSpeed));
    shots_ = qEnvironmentVariable("RIDAVEZ_SAVED_HAND_SHOTS");

    AppOptions options;
    options.dealAtOnce = true;
    options.seed = kSeed;
    options.resolutionSwitch =
        QStringLiteral("/resolution%1x%2").arg(kForcedWidth).arg(kForcedHeight).toStdString();
    TableApp table(options, apptest::programFolder());
    table_ = &table;
    connect(&stepTimer_, &QTimer::timeout, this, &SavedHandJourneyTest::step);
    stepTimer_.start(kStepMs);
    QCOMPARE(table.run(), 0);
    stepTimer_.stop();
    const GameState& g = table.game();
    table_ = nullptr;

    QCOMPARE(g.layout.screenWidth, kForcedWidth * kTwips);
    QCOMPARE(g.layout.screenHeight, kForcedHeight * kTwips);
    QVERIFY2(savedFileWritten_, "Save Hand wrote no file");
    QVERIFY2(savedListed_, "the load dialog did not list the saved hand");
    QVERIFY2(stage_ == Stage::done, "the loaded hand's first turn never came");
    QVERIFY(!original_.cards.empty());
    QVERIFY(loaded_ == original_);
}

}  // namespace ridavez

QTEST_MAIN(ridavez::SavedHandJourneyTest)
#include "saved_hand_journey_test.moc"
