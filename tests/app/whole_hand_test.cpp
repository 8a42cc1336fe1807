// One whole hand of the real program on a real (virtual) X display, played as the human
// with the mouse and the keys: draw, meld, discard until the hand ends and the end-of-hand
// box shows; then the close box ends the program and the set-up file is still there.

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>

#include "app/table_app.h"
#include "engine/headless_port.h"
#include "persistence/app_folder.h"
#include "persistence/settings.h"
#include "persistence/settings_file.h"
#include "tests/app/hand_player.h"

namespace ridavez {

namespace {

// A deal in which the human has sets to meld before the hand ends.
constexpr std::uint64_t kSeed = 7;
constexpr int kPlayers = 4;
constexpr int kFastestCards = 20;

// Where the game keeps its set-up file under APPDATA.
std::filesystem::path setupFileUnder(const QString& appData) {
    return std::filesystem::path(appData.toStdString()) / "Tamberlyn Software" / "Ridavez" /
           "scores.can";
}

// Quick cards and no pauses, so the hand is played in seconds.
void writeQuickSettings(const std::filesystem::path& setupFile) {
    std::filesystem::create_directories(setupFile.parent_path());
    Settings settings;
    applyDefaultSettings(settings);
    settings.cardSpeed = kFastestCards;
    settings.displayDelay = 0;
    settings.playerCount = kPlayers;
    HeadlessPort quiet;
    saveFile(settings, setupFile, false, quiet);
}

}  // namespace

class WholeHandTest : public QObject {
    Q_OBJECT
  private slots:
    void playsOneHandWithTheMouseAndKeys();
};

void WholeHandTest::playsOneHandWithTheMouseAndKeys() {
    QTemporaryDir appData;
    QVERIFY(appData.isValid());
    qputenv("APPDATA", appData.path().toLocal8Bit());
    const std::filesystem::path setupFile = setupFileUnder(appData.path());
    writeQuickSettings(setupFile);

    AppOptions options;
    bool seedGiven = false;
    const int seed = qEnvironmentVariableIntValue("RIDAVEZ_HAND_SEED", &seedGiven);
    options.seed = seedGiven ? static_cast<std::uint64_t>(seed) : kSeed;
    TableApp table(options,
                   applicationFolderFor(QCoreApplication::applicationFilePath().toStdString()));
    HandPlayer player(table.game(), table.window(), table.port());
    player.start();
    QCOMPARE(table.run(), 0);

    const PlayedHand& played = player.played();
    qInfo("draws %d, keys %d, cards dragged to melds %d, melded %d, discards %d, boxes %d",
          played.draws, played.keysUsed, played.cardsDraggedToMelds, played.cardsMelded,
          played.discards, played.boxesAnswered);
    QVERIFY(played.endOfHandShown);
    QVERIFY(played.draws > 0);
    QVERIFY(played.keysUsed > 0);
    QVERIFY(played.cardsMelded > 0);
    QVERIFY(played.discards > 0);
    QVERIFY(std::filesystem::exists(setupFile));
}

}  // namespace ridavez

QTEST_MAIN(ridavez::WholeHandTest)
#include "whole_hand_test.moc"
