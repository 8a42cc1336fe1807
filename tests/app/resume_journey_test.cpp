// The real program on a real (virtual) X display, left through the table window's close
// box in the middle of a hand and started again: the main menu offers "Continue Game", and
// continuing puts back every sprite of the table (where it lies, whether it shows, its
// picture) as it stood when the program was left. The program is left at the human's wait
// for the draw, or with RIDAVEZ_RESUME_AT=meld at its wait to meld or discard after a draw.
// RIDAVEZ_RESUME_SHOTS=DIR writes the table before leaving, the menu of the next start and
// the restored table there.

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <map>

#include "app/table_app.h"
#include "app_test_support.h"
#include "hand_player.h"
#include "model/headless_port.h"
#include "persistence/app_folder.h"
#include "persistence/file_names.h"
#include "persistence/resume_file.h"
#include "persistence/settings_file.h"
#include "shell/qt/main_menu_window.h"
#include "shell/qt/splash_window.h"
#include "table/qt/sprite_item.h"

namespace ridavez {

namespace {

constexpr std::uint64_t kSeed = 23;
constexpr int kPlayers = 4;
constexpr int kFastestCards = 20;
constexpr int kStepMs = 50;
constexpr int kMostSprites = 4000;
constexpr int kStartHotspot = 0;
// The human's discards before the program is left at its next wait for the draw.
constexpr int kDiscardsBeforeLeaving = 2;

struct SeenSprite {
    bool visible = false;
    QPointF at;
    QImage picture;
    bool operator==(const SeenSprite&) const = default;
};

std::map<int, SeenSprite> seenSprites(FormCan& window) {
    std::map<int, SeenSprite> seen;
    for (int index = 0; index < kMostSprites; ++index) {
        if (!window.hasSprite(index)) continue;
        const SpriteItem& sprite = window.sprite(index);
        SeenSprite s;
        s.visible = sprite.isVisible();
        if (s.visible) {
            s.at = sprite.pos();
            s.picture = sprite.pixmap().toImage();
        }
        seen[index] = s;
    }
    return seen;
}

int differingSprites(const std::map<int, SeenSprite>& a, const std::map<int, SeenSprite>& b) {
    int differing = 0;
    for (const auto& [index, sprite] : a) {
        const auto other = b.find(index);
        const SeenSprite there = other == b.end() ? SeenSprite{} : other->second;
        if (sprite == there) continue;
        ++differing;
        qInfo("sprite %d: %s at (%g, %g) before, %s at (%g, %g) after", index,
              sprite.visible ? "shown" : "hidden", sprite.at.x(), sprite.at.y(),
              there.visible ? "shown" : "hidden", there.at.x(), there.at.y());
    }
    for (const auto& [index, sprite] : b)
        if (a.count(index) == 0 && sprite.visible) ++differing;
    return differing;
}

int differingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return a.width() * a.height();
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) ++differing;
    return differing;
}

SplashWindow* visibleSplash() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* splash = qobject_cast<SplashWindow*>(widget);
        if (splash != nullptr && splash->isVisible()) return splash;
    }
    return nullptr;
}

}  // namespace

class ResumeJourneyTest : public QObject {
    Q_OBJECT
  private slots:
    void leaveMidHandAndContinue();

  private:
    enum class Phase { splash, menu, playing, left, back, done };

    int runOnce(bool continuing);
    void step();
    void onMenu();
    void onPlaying();
    void onBack();
    bool waitingForPick() const;
    bool timeToHold() const;
    void saveScreen(const QString& name);

    TableApp* table_ = nullptr;
    HandPlayer* player_ = nullptr;
    QString shots_;
    QTimer timer_;
    Phase phase_ = Phase::splash;
    bool busy_ = false;
    bool continuing_ = false;
    bool inMeldPhase_ = false;
    int phaseLeft_ = kHumanNotWaiting;
    QString caption_;
    std::map<int, SeenSprite> before_;
    std::map<int, SeenSprite> after_;
    QImage beforeImage_;
    QImage afterImage_;
    std::string centreBefore_;
    std::string centreAfter_;
};

void ResumeJourneyTest::saveScreen(const QString& name) {
    if (shots_.isEmpty()) return;
    QApplication::processEvents();
    const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
    QVERIFY(screen.save(QDir(shots_).filePath(name)));
}

// The human's wait in the phase the program is to be left in (once left, the phase it was
// left in).
bool ResumeJourneyTest::waitingForPick() const {
    const GameState& g = table_->game();
    const int phase = continuing_ ? phaseLeft_ : g.turn.humanTurnPhase;
    if (!continuing_ && !inMeldPhase_ && phase != kHumanDrawPhase) return false;
    return g.currentPlayer == g.playerCount && phase != kHumanNotWaiting &&
           g.turn.humanTurnPhase == phase && g.input.tableLocked == kFalse &&
           g.input.pickedCard == 0 && g.input.engineBusy == 0 &&
           QApplication::activeModalWidget() == nullptr && table_->window().isVisible() &&
           !table_->port().busyPointer();
}

void ResumeJourneyTest::onMenu() {
    FormCanD& menu = table_->shellWindows().menu();
    if (!menu.isVisible() || table_->port().busyPointer()) return;
    const QPoint centre = menu.hotspotRect(kStartHotspot).center();
    QTest::mouseMove(&menu, centre);
    QTest::qWait(300);
    caption_ = menu.captionLabel()->text();
    if (continuing_) saveScreen(QStringLiteral("menu-continue-game.png"));
    QTest::mouseClick(&menu, Qt::LeftButton, {}, centre);
    phase_ = continuing_ ? Phase::back : Phase::playing;
    if (!continuing_) player_->start();
}

// After its discards (or, to leave while melding, right after a draw) the player is held.
bool ResumeJourneyTest::timeToHold() const {
    const PlayedHand& played = player_->played();
    return inMeldPhase_ ? played.draws > kDiscardsBeforeLeaving
                        : played.discards >= kDiscardsBeforeLeaving;
}

// The player plays its turns until it is held; at its next wait the window's close box is
// clicked.
void ResumeJourneyTest::onPlaying() {
    if (timeToHold() && !player_->busy()) player_->hold(true);
    if (player_->played().endOfHandShown) phase_ = Phase::done;
    if (!timeToHold() || player_->busy() || !waitingForPick()) return;
    QTest::qWait(500);
    phaseLeft_ = table_->game().turn.humanTurnPhase;
    before_ = seenSprites(table_->window());
    beforeImage_ = table_->window().snapshot();
    centreBefore_ = table_->game().centreMessage;
    saveScreen(QStringLiteral("table-before-leaving.png"));
    phase_ = Phase::left;
    table_->window().close();
}

void ResumeJourneyTest::onBack() {
    if (!waitingForPick()) return;
    QTest::qWait(700);
    after_ = seenSprites(table_->window());
    afterImage_ = table_->window().snapshot();
    centreAfter_ = table_->game().centreMessage;
    saveScreen(QStringLiteral("table-restored.png"));
    phase_ = Phase::done;
    table_->window().close();
}

void ResumeJourneyTest::step() {
    if (busy_) return;
    busy_ = true;
    if (SplashWindow* splash = visibleSplash()) {
        QTest::mouseClick(splash, Qt::LeftButton);
    } else if (phase_ == Phase::splash) {
        phase_ = Phase::menu;
    } else if (phase_ == Phase::menu) {
        onMenu();
    } else if (phase_ == Phase::playing) {
        onPlaying();
    } else if (phase_ == Phase::back) {
        onBack();
    }
    busy_ = false;
}

int ResumeJourneyTest::runOnce(bool continuing) {
    continuing_ = continuing;
    phase_ = Phase::splash;
    AppOptions options;
    options.seed = kSeed;
    TableApp table(options, apptest::programFolder());
    HandPlayer player(table.game(), table.window(), table.port());
    table_ = &table;
    player_ = &player;
    const int status = table.run();
    player_ = nullptr;
    table_ = nullptr;
    return status;
}

void ResumeJourneyTest::leaveMidHandAndContinue() {
    QTemporaryDir appData;
    QVERIFY(appData.isValid());
    qputenv("APPDATA", appData.path().toLocal8Bit());
    shots_ = qEnvironmentVariable("RIDAVEZ_RESUME_SHOTS");
    inMeldPhase_ = qEnvironmentVariable("RIDAVEZ_RESUME_AT") == QStringLiteral("meld");
    Settings settings = apptest::quickSettings(kFastestCards);
    settings.playerCount = kPlayers;
    apptest::writeSetupFile(appData.path(), settings);
    const std::filesystem::path setupFile = apptest::setupFileUnder(appData.path());
    const std::filesystem::path keptFile = resumeFilePath(setupFile.parent_path());
    connect(&timer_, &QTimer::timeout, this, &ResumeJourneyTest::step);
    timer_.start(kStepMs);

    QCOMPARE(runOnce(false), 0);
    QCOMPARE(caption_, QStringLiteral("Start Game"));
    QCOMPARE(phase_, Phase::left);
    qInfo("left at the human's wait %s", phaseLeft_ == kHumanDrawPhase ? "to draw" : "to meld");
    QVERIFY(std::filesystem::exists(keptFile));

    QCOMPARE(runOnce(true), 0);
    timer_.stop();
    QCOMPARE(caption_, QStringLiteral("Continue Game"));
    QCOMPARE(phase_, Phase::done);
    QVERIFY(!before_.empty());
    QCOMPARE(differingSprites(before_, after_), 0);
    QCOMPARE(centreAfter_, centreBefore_);
    QCOMPARE(differingPixels(beforeImage_, afterImage_), 0);
    // Left again at the same wait: kept once more, nothing set aside.
    QVERIFY(std::filesystem::exists(keptFile));
    for (const auto& entry : std::filesystem::directory_iterator(setupFile.parent_path()))
        QVERIFY(entry.path().string().find(kSetAsideSuffix) == std::string::npos);
}

}  // namespace ridavez

QTEST_MAIN(ridavez::ResumeJourneyTest)
#include "resume_journey_test.moc"
