// The program's whole life on a real (virtual) X display, driven with the mouse: the
// splash closes at a click, the main menu's Start hotspot (or Start button) starts the
// game, the table plays until the human's first turn, "Return to MAIN menu" hides the
// table behind the menu, "Continue Game" brings it back exactly as it was, and Quit
// answered Yes ends the program with status 0 and the set-up file intact.
// RIDAVEZ_MENU_BUTTONS=1 plays the same journey in buttons mode; RIDAVEZ_SHELL_SHOTS=DIR
// writes screenshots of the splash, the menu and the help window there.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <filesystem>
#include <map>

#include "app/table_app.h"
#include "app_test_support.h"
#include "model/headless_port.h"
#include "model/settings.h"
#include "persistence/app_folder.h"
#include "persistence/settings_file.h"
#include "shell/qt/splash_window.h"
#include "shell/qt/statistics_window.h"
#include "table/control_names.h"
#include "table/qt/sprite_item.h"

namespace ridavez {

namespace {

// A repeating timer drives the program from inside its own event loop: while run() blocks, the
// ticks call step(), which first answers an open message box and otherwise hands over to the
// handler of the current phase. A handler returns without changing the phase until its window is
// ready, so the next tick tries again. What the handlers see is stored in members, and the test
// slot checks these after run() has returned. The comparison of the table rests on two captures of
// the same window, one taken before the menu is opened and one after the game is continued.
constexpr std::uint64_t kSeed = 11;
constexpr int kPlayers = 4;
constexpr int kFastestCards = 20;
constexpr int kStepMs = 50;
// The score pad on the painting, the last of the menu's hotspots.
constexpr int kStatisticsHotspot = 7;
// The splash closes at the tick after a click: well within this.
constexpr int kSplashCloseMs = 1000;

// The picture is held as the pixmap's cache key, so equality means the same pixmap data, not
// merely the same look: a sprite given a freshly drawn but identical picture counts as changed.
struct SpriteState {
    QPointF at;
    qint64 picture = 0;
    double z = 0;
    bool operator==(const SpriteState&) const = default;
};

std::map<int, SpriteState> visibleSprites(FormCan& window) {
    std::map<int, SpriteState> states;
    for (int index = 0; index < 4000; ++index) {
        // Indices may have gaps. Hidden sprites are left out of the map, so one that appears or
        // vanishes makes two maps unequal by its key alone.
        if (!window.hasSprite(index)) continue;
        const SpriteItem& sprite = window.sprite(index);
        if (sprite.isVisible())
            states[index] = {sprite.pos(), sprite.pixmap().cacheKey(), sprite.zValue()};
    }
    return states;
}

int differingPixels(const QImage& a, const QImage& b) {
    // Images of different size can't be compared point by point, so the whole area of the first
    // counts as different: 800 x 600 against any other size gives 480000.
    if (a.size() != b.size()) return a.width() * a.height();
    int differing = 0;
    // Starts as a null rectangle, which a union ignores, and grows to the smallest rectangle
    // around the differing pixels. It is used for the log alone.
    QRect where;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                ++differing;
                where |= QRect(x, y, 1, 1);
            }
    if (differing > 0)
        qInfo("pixels differ within (%d, %d) %d x %d", where.x(), where.y(), where.width(),
              where.height());
    return differing;
}

// Serves two phases: it finds the splash to click, and its null result later tells that the splash
// has closed.
SplashWindow* visibleSplash() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* splash = qobject_cast<SplashWindow*>(widget);
        if (splash != nullptr && splash->isVisible()) return splash;
    }
    return nullptr;
}

}  // namespace

class MenuJourneyTest : public QObject {
    Q_OBJECT
  private slots:
    void fromSplashToQuit();

  private:
    // The phases are logged by number, counting from 0 in this order, so "phase 5" is firstTurn.
    enum class Phase {
        splash,
        splashClosing,
        menu,
        help,
        statistics,
        firstTurn,
        menuAgain,
        back,
        quitting,
        done
    };

    void step();
    void onSplash();
    void onMenu();
    void onHelp();
    void onStatistics();
    void onFirstTurn();
    void onMenuAgain();
    void onBack();
    bool answerQuestion();
    bool menuReady() const;
    bool humanTurn() const;
    void clickHotspotOr(int hotspotIndex, MainMenuCommand command);
    void returnToMainMenu();
    void saveScreen(const QString& name);

    // Points at a local of the test slot, so it is usable just while that slot runs.
    TableApp* table_ = nullptr;
    QString shots_;
    bool buttonsMode_ = false;
    QTimer timer_;
    Phase phase_ = Phase::splash;
    // Differs from the starting phase so that the first tick logs phase 0.
    Phase lastPhase_ = Phase::done;
    // Set while a step is under way, because the waits inside the handlers run the event loop and
    // let the timer tick again.
    bool busy_ = false;
    QElapsedTimer clock_;
    // Stays -1 if the splash was never seen to close, which the final range check rejects.
    qint64 splashClosedMs_ = -1;
    bool splashSeen_ = false;
    bool helpSeen_ = false;
    bool statisticsSeen_ = false;
    bool continueCaption_ = false;
    bool tableHiddenBehindMenu_ = false;
    std::map<int, SpriteState> before_;
    QImage beforeImage_;
    std::string centreBefore_;
    bool spritesSame_ = false;
    // -1 means that no comparison took place, so a journey that stops early can't pass as 0
    // changed pixels.
    int pixelsChanged_ = -1;
    bool centreSame_ = false;
    int quitAsked_ = 0;
    int otherBoxes_ = 0;
};

void MenuJourneyTest::saveScreen(const QString& name) {
    if (shots_.isEmpty()) return;
    // Lets pending paint events through first, so that the grab shows the current state of the
    // windows.
    QApplication::processEvents();
    const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
    QVERIFY(screen.save(QDir(shots_).filePath(name)));
}

bool MenuJourneyTest::menuReady() const {
    const FormCanD& menu = table_->shellWindows().menu();
    return menu.isVisible() && !table_->port().busyPointer();
}

bool MenuJourneyTest::humanTurn() const {
    const GameState& g = table_->game();
    // The human has the last seat, player 4 of 4 here. Searching backwards from position 0 can
    // match just at the start, which makes this a prefix test.
    return g.currentPlayer == g.playerCount && g.input.tableLocked == kFalse &&
           g.input.pickedCard == 0 && g.centreMessage.rfind("Pick a card", 0) == 0;
}

// The index counts in hotspots mode and the command in buttons mode, so callers must pass two that
// lead to the same place.
void MenuJourneyTest::clickHotspotOr(int hotspotIndex, MainMenuCommand command) {
    FormCanD& menu = table_->shellWindows().menu();
    if (buttonsMode_) {
        QTest::mouseClick(menu.button(command), Qt::LeftButton);
        return;
    }
    const QPoint centre = menu.hotspotRect(hotspotIndex).center();
    QTest::mouseMove(&menu, centre);
    QTest::mouseClick(&menu, Qt::LeftButton, {}, centre);
}

void MenuJourneyTest::returnToMainMenu() {
    // Scheduled before the click, so that the item can be picked while the popup is open even if
    // the click has not returned yet.
    QTimer::singleShot(300, this,
                       [this] { apptest::clickPopupItem(QStringLiteral("Return to MAIN menu")); });
    QTest::mouseClick(table_->window().findButton(kReviewButton), Qt::LeftButton);
}

// The boxes of play are answered as a player would; "Really Quit?" with Yes.
bool MenuJourneyTest::answerQuestion() {
    // Another kind of modal window, such as the statistics, fails this cast and is left to the
    // handler of its phase.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return false;
    if (box->text() == QStringLiteral("Really Quit?")) {
        ++quitAsked_;
        QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
        phase_ = Phase::done;
        return true;
    }
    ++otherBoxes_;
    QAbstractButton* button = box->defaultButton();
    // A box without a default button gets its first one clicked. True is returned even when there
    // is none, so no phase handler runs behind an open box.
    if (button == nullptr && !box->buttons().isEmpty()) button = box->buttons().front();
    if (button != nullptr) QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

void MenuJourneyTest::onSplash() {
    SplashWindow* splash = visibleSplash();
    if (splash == nullptr) return;
    splashSeen_ = true;
    // A few ticks of the ring of arcs first.
    QTest::qWait(3 * SplashWindow::kTickMs);
    saveScreen(QStringLiteral("splash.png"));
    QTest::mouseClick(splash, Qt::LeftButton);
    // Stopped by the first tick that finds no splash, so the measured time can exceed the real one
    // by about one step of 50 ms.
    clock_.start();
    phase_ = Phase::splashClosing;
}

void MenuJourneyTest::onMenu() {
    if (!menuReady()) return;
    FormCanD& menu = table_->shellWindows().menu();
    if (!buttonsMode_) QTest::mouseMove(&menu, menu.hotspotRect(1).center());
    QTest::qWait(200);
    saveScreen(buttonsMode_ ? QStringLiteral("menu-buttons.png")
                            : QStringLiteral("menu-hotspots.png"));
    clickHotspotOr(4, MainMenuCommand::help);
    phase_ = Phase::help;
}

void MenuJourneyTest::onHelp() {
    HelpWindow* help = table_->shellWindows().help();
    // The window pointer can still be null at this tick, and a later tick looks again.
    if (help == nullptr || !help->isVisible()) return;
    QTest::qWait(300);
    helpSeen_ = !help->browser()->toPlainText().isEmpty();
    saveScreen(QStringLiteral("help.png"));
    help->close();
    QTest::qWait(200);
    clickHotspotOr(kStatisticsHotspot, MainMenuCommand::statistics);
    phase_ = Phase::statistics;
}

// The score pad (or the Statistics button) opens the statistics over a fresh data folder:
// nothing on record yet, and Close goes back to the menu.
void MenuJourneyTest::onStatistics() {
    auto* window = qobject_cast<StatisticsWindow*>(QApplication::activeModalWidget());
    if (window == nullptr || !window->isVisible()) return;
    QTest::qWait(200);
    saveScreen(QStringLiteral("statistics.png"));
    statisticsSeen_ = window->games().empty();
    QTest::mouseClick(window->findChild<QPushButton*>("closeStatistics"), Qt::LeftButton);
    QTest::qWait(200);
    clickHotspotOr(0, MainMenuCommand::start);
    phase_ = Phase::firstTurn;
}

void MenuJourneyTest::onFirstTurn() {
    if (!humanTurn() || QApplication::activeModalWidget() != nullptr) return;
    QTest::qWait(300);
    FormCan& window = table_->window();
    // The sprites, the image and the message must be taken before the menu is asked for, since
    // they are what onBack() compares with.
    before_ = visibleSprites(window);
    beforeImage_ = window.snapshot();
    centreBefore_ = table_->game().centreMessage;
    phase_ = Phase::menuAgain;
    returnToMainMenu();
}

void MenuJourneyTest::onMenuAgain() {
    if (!menuReady()) return;
    FormCanD& menu = table_->shellWindows().menu();
    tableHiddenBehindMenu_ = !table_->window().isVisible();
    // The caption sits in different places: on the button itself, with its "&" shortcut mark, or
    // in a label that is read once the pointer rests on the hotspot.
    if (buttonsMode_) {
        continueCaption_ =
            menu.button(MainMenuCommand::start)->text() == QStringLiteral("Continue &Game");
    } else {
        QTest::mouseMove(&menu, menu.hotspotRect(0).center());
        continueCaption_ = menu.captionLabel()->text() == QStringLiteral("Continue Game");
    }
    // The game was started through hotspot 0. Hotspot 1 is used here for the same command, so both
    // are tried in hotspots mode.
    clickHotspotOr(1, MainMenuCommand::start);
    phase_ = Phase::back;
}

void MenuJourneyTest::onBack() {
    FormCan& window = table_->window();
    // The table may show while the change of windows is still going on, so the menu must also be
    // gone and the busy pointer cleared.
    if (!window.isVisible() || table_->shellWindows().menu().isVisible() ||
        table_->port().busyPointer())
        return;
    QTest::qWait(700);
    spritesSame_ = visibleSprites(window) == before_;
    const QImage afterImage = window.snapshot();
    pixelsChanged_ = differingPixels(beforeImage_, afterImage);
    // The two images are saved just when they differ and a folder for screenshots was given.
    if (pixelsChanged_ != 0 && !shots_.isEmpty()) {
        beforeImage_.save(QDir(shots_).filePath(QStringLiteral("table-before-menu.png")));
        afterImage.save(QDir(shots_).filePath(QStringLiteral("table-after-menu.png")));
    }
    centreSame_ = table_->game().centreMessage == centreBefore_;
    phase_ = Phase::quitting;
    returnToMainMenu();
    // Runs from its own timer, outside step(), so busy_ is clear while Quit is being handled and a
    // later tick can answer the question. The delay leaves room for the popup pick, which comes
    // 300 ms after its request.
    QTimer::singleShot(1500, this, [this] {
        if (menuReady()) clickHotspotOr(5, MainMenuCommand::quit);
    });
}

void MenuJourneyTest::step() {
    if (busy_) return;
    busy_ = true;
    if (phase_ != lastPhase_) {
        qInfo("phase %d", static_cast<int>(phase_));
        lastPhase_ = phase_;
    }
    // Boxes come before the phases, since one may open during any of them and would hold up the
    // journey.
    if (!answerQuestion()) {
        switch (phase_) {
            case Phase::splash:
                onSplash();
                break;
            case Phase::splashClosing:
                if (visibleSplash() == nullptr) {
                    splashClosedMs_ = clock_.elapsed();
                    phase_ = Phase::menu;
                }
                break;
            case Phase::menu:
                onMenu();
                break;
            case Phase::help:
                onHelp();
                break;
            case Phase::statistics:
                onStatistics();
                break;
            case Phase::firstTurn:
                onFirstTurn();
                break;
            case Phase::menuAgain:
                onMenuAgain();
                break;
            case Phase::back:
                onBack();
                break;
            // Nothing to do here: the quit click comes from the timer set in onBack(), and the
            // answer from answerQuestion().
            case Phase::quitting:
            case Phase::done:
                break;
        }
    }
    busy_ = false;
}

void MenuJourneyTest::fromSplashToQuit() {
    QTemporaryDir appData;
    QVERIFY(appData.isValid());
    // Must be set before the program object is built, so that it works in the temporary folder and
    // not in the user's own data.
    qputenv("APPDATA", appData.path().toLocal8Bit());
    buttonsMode_ = qEnvironmentVariableIntValue("RIDAVEZ_MENU_BUTTONS") != 0;
    shots_ = qEnvironmentVariable("RIDAVEZ_SHELL_SHOTS");
    const std::filesystem::path setupFile = apptest::setupFileUnder(appData.path());
    std::filesystem::create_directories(setupFile.parent_path());
    Settings settings;
    applyDefaultSettings(settings);
    settings.cardSpeed = kFastestCards;
    settings.displayDelay = 0;
    settings.playerCount = kPlayers;
    settings.showMenuButtons = buttonsMode_ ? 1 : 0;
    HeadlessPort quiet;
    // Written before the program starts, so that the first run already has four players, fast
    // cards and the chosen menu mode.
    saveFile(settings, setupFile, false, quiet);

    AppOptions options;
    options.seed = kSeed;
    TableApp table(options, apptest::programFolder());
    table_ = &table;
    connect(&timer_, &QTimer::timeout, this, &MenuJourneyTest::step);
    // Started before run(), which does not return until the program ends.
    timer_.start(kStepMs);
    const int status = table.run();
    timer_.stop();

    // Logged ahead of the checks, because the first one that fails leaves the slot.
    qInfo(
        "splash closed %lld ms after the click; help shown %d; quit asked %d; other boxes %d; "
        "pixels changed %d",
        static_cast<long long>(splashClosedMs_), helpSeen_, quitAsked_, otherBoxes_,
        pixelsChanged_);
    QCOMPARE(status, 0);
    QVERIFY(splashSeen_);
    QVERIFY(splashClosedMs_ >= 0 && splashClosedMs_ < kSplashCloseMs);
    QVERIFY(helpSeen_);
    QVERIFY(statisticsSeen_);
    QVERIFY(tableHiddenBehindMenu_);
    QVERIFY(continueCaption_);
    QVERIFY(spritesSame_);
    QCOMPARE(pixelsChanged_, 0);
    QVERIFY(centreSame_);
    QCOMPARE(quitAsked_, 1);
    QVERIFY(std::filesystem::exists(setupFile));
    // Read back into a fresh object through a port of its own, so that a message about the file
    // would show up there and fail the test.
    Settings after;
    HeadlessPort reader;
    QVERIFY(readSettings(after, setupFile, reader) == SettingsReadResult::inUse);
    QVERIFY(reader.messages().empty());
    QCOMPARE(after.playerCount, kPlayers);
    QCOMPARE(after.showMenuButtons, settings.showMenuButtons);
}

}  // namespace ridavez

QTEST_MAIN(ridavez::MenuJourneyTest)
#include "menu_journey_test.moc"
