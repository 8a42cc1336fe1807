// Whole hands of the real program at 1366 x 768 on a virtual X display: a HandPlayer plays
// the human's seat with the mouse and the keys, keys are pressed while the computer seats
// play, and after every move of the human the sprite table is checked (TableInspector).

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>

#include "app/table_app.h"
#include "app_test_support.h"
#include "model/settings.h"
#include "persistence/app_folder.h"
#include "tests/app/hand_player.h"
#include "tests/app/table_inspector.h"

namespace ridavez {

namespace {

constexpr std::uint64_t kSeed = 11;
constexpr int kPlayers = 4;
constexpr int kFastestCards = 20;

int environmentNumber(const char* name, int fallback) {
    bool given = false;
    const int value = qEnvironmentVariableIntValue(name, &given);
    return given ? value : fallback;
}

void writeQuickSettings(const QString& appData, int players) {
    Settings settings = apptest::quickSettings(kFastestCards);
    settings.playerCount = players;
    apptest::writeSetupFile(appData, settings);
}

}  // namespace

class TableCheckTest : public QObject {
    Q_OBJECT
  private slots:
    void theHandStaysWholeThroughWholeHands();
};

void TableCheckTest::theHandStaysWholeThroughWholeHands() {
    QTemporaryDir appData;
    QVERIFY(appData.isValid());
    qputenv("APPDATA", appData.path().toLocal8Bit());
    writeQuickSettings(appData.path(), environmentNumber("RIDAVEZ_HAND_PLAYERS", kPlayers));

    AppOptions options;
    options.dealAtOnce = true;
    options.seed = static_cast<std::uint64_t>(environmentNumber("RIDAVEZ_HAND_SEED", kSeed));
    TableApp table(options, apptest::programFolder());
    HandPlayer player(table.game(), table.window(), table.port());
    // Hands are played on until a turn of the human finds melds on the table.
    player.captureMeldedTable();
    TableInspector inspector(table.game(), table.window(), table.port(), player);
    player.start();
    inspector.start();
    QCOMPARE(table.run(), 0);

    const InspectorCounts& counts = inspector.counts();
    qInfo("hands %d, tables checked %d, keys during computer turns %d, lower-edge drags %d",
          player.played().hands, counts.tablesChecked, counts.keysDuringComputerTurns,
          counts.lowerEdgeDrags);
    QVERIFY2(inspector.faults().isEmpty(), qPrintable(inspector.faults().join(QLatin1Char('\n'))));
    QVERIFY(player.played().endOfHandShown);
    QVERIFY(counts.tablesChecked > 0);
    QVERIFY(counts.keysDuringComputerTurns > 0);
    if (!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QCOMPARE(counts.lowerEdgeDrags, 1);
}

}  // namespace ridavez

QTEST_MAIN(ridavez::TableCheckTest)
#include "table_check_test.moc"
