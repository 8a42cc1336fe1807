// Whole hands of the real program played with the mouse on a virtual X display, at the
// screen the display has, with the number of players the environment asks for and
// ten-letter names for every computer player: after every move and every message box the
// table is checked the way a new player meets it (FeelInspector).

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include "app/table_app.h"
#include "app_test_support.h"
#include "model/settings.h"
#include "persistence/app_folder.h"
#include "tests/app/feel_inspector.h"
#include "tests/app/hand_player.h"

namespace ridavez {

namespace {

constexpr std::uint64_t kSeed = 23;
constexpr int kPlayers = 4;
constexpr int kFastestCards = 20;
const char* const kLongNames[] = {"Maximilian", "Bartholome", "Evangeline", "Christabel",
                                  "Florentina"};

int environmentNumber(const char* name, int fallback) {
    bool given = false;
    const int value = qEnvironmentVariableIntValue(name, &given);
    return given ? value : fallback;
}

void writeSettings(const QString& appData, int players) {
    Settings settings = apptest::quickSettings(kFastestCards);
    settings.playerCount = players;
    settings.showPileCounts = 1;
    for (int k = 1; k <= kComputerNameCount; ++k)
        settings.configuredNames[k] = kLongNames[k - 1];
    apptest::writeSetupFile(appData, settings);
}

}  // namespace

class TableFeelTest : public QObject {
    Q_OBJECT
  private slots:
    void aNewPlayerMeetsATidyTable();
};

void TableFeelTest::aNewPlayerMeetsATidyTable() {
    QTemporaryDir appData;
    QVERIFY(appData.isValid());
    qputenv("APPDATA", appData.path().toLocal8Bit());
    writeSettings(appData.path(), environmentNumber("RIDAVEZ_HAND_PLAYERS", kPlayers));

    AppOptions options;
    options.dealAtOnce = true;
    options.seed = static_cast<std::uint64_t>(environmentNumber("RIDAVEZ_HAND_SEED", kSeed));
    TableApp table(options, apptest::programFolder());
    HandPlayer player(table.game(), table.window(), table.port());
    FeelInspector inspector(table.game(), table.window(), player);
    inspector.saveLateTableTo(qEnvironmentVariable("RIDAVEZ_LATE_TABLE_SHOT"));
    inspector.saveFirstTurnTo(qEnvironmentVariable("RIDAVEZ_FIRST_TURN_SHOTS"));
    player.start();
    inspector.start();
    QCOMPARE(table.run(), 0);

    const FeelCounts& counts = inspector.counts();
    qInfo("checks %d, knock checks %d, boxes %d, meld cards %d, labels %d", counts.checks,
          counts.knockChecks, counts.boxesSeen, counts.meldCardsChecked, counts.labelsChecked);
    QVERIFY2(inspector.faults().isEmpty(), qPrintable(inspector.faults().join(QLatin1Char('\n'))));
    QVERIFY(player.played().endOfHandShown);
    QVERIFY(counts.checks > 0);
    QVERIFY(counts.labelsChecked > 0);
}

}  // namespace ridavez

QTEST_MAIN(ridavez::TableFeelTest)
#include "table_feel_test.moc"
