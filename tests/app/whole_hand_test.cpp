// One whole hand of the real program on a real (virtual) X display, played as the human
// with the mouse and the keys: draw, meld, discard until the hand ends and the end-of-hand
// box shows; then the close box ends the program and the set-up file is still there.
// With RIDAVEZ_MELDED_TABLE_SHOT=FILE it plays on until a turn finds melds on the table,
// writes that table to FILE and checks it (RIDAVEZ_HAND_PLAYERS sets the players).

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>

#include "app/table_app.h"
#include "app_test_support.h"
#include "model/settings.h"
#include "persistence/app_folder.h"
#include "tests/app/hand_player.h"

namespace ridavez {

namespace {

// A deal in which the human has sets to meld before the hand ends.
constexpr std::uint64_t kSeed = 7;
constexpr int kPlayers = 4;
constexpr int kFewestColours = 64;
constexpr int kFaceWhite = 235;
// A card face keeps at least this share of white, whatever its court picture.
constexpr double kFaceShare = 0.2;

int environmentNumber(const char* name, int fallback) {
    bool given = false;
    const int value = qEnvironmentVariableIntValue(name, &given);
    return given ? value : fallback;
}

double whiteShare(const QImage& image, const QRect& area) {
    const QRect inside = area.intersected(image.rect());
    if (inside.isEmpty()) return 0;
    int white = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qRed(pixel) >= kFaceWhite && qGreen(pixel) >= kFaceWhite &&
                qBlue(pixel) >= kFaceWhite)
                ++white;
        }
    }
    return static_cast<double>(white) / (inside.width() * inside.height());
}

// The melded table is not blank and shows a card face at the top of every meld column.
void checkMeldedTable(const MeldedTable& table, const QString& file) {
    QVERIFY2(!table.picture.isNull(), "no turn of the human found melds on the table");
    QVERIFY(table.picture.save(file));
    QSet<QRgb> colours;
    for (int y = 0; y < table.picture.height(); y += 3) {
        for (int x = 0; x < table.picture.width(); x += 3)
            colours.insert(table.picture.pixel(x, y));
    }
    QVERIFY(colours.size() >= kFewestColours);
    QVERIFY(!table.topMeldCards.empty());
    for (const QRect& card : table.topMeldCards)
        QVERIFY2(whiteShare(table.picture, card) >= kFaceShare,
                 "a meld card is not where its sprite is");
}
constexpr int kFastestCards = 20;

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
    const std::filesystem::path setupFile = apptest::setupFileUnder(appData.path());
    Settings settings = apptest::quickSettings(kFastestCards);
    settings.playerCount = environmentNumber("RIDAVEZ_HAND_PLAYERS", kPlayers);
    apptest::writeSetupFile(appData.path(), settings);
    const QString shot = qEnvironmentVariable("RIDAVEZ_MELDED_TABLE_SHOT");

    AppOptions options;
    options.dealAtOnce = true;
    options.seed = static_cast<std::uint64_t>(environmentNumber("RIDAVEZ_HAND_SEED", kSeed));
    TableApp table(options, apptest::programFolder());
    HandPlayer player(table.game(), table.window(), table.port());
    if (!shot.isEmpty()) player.captureMeldedTable();
    const QString scrollShot = qEnvironmentVariable("RIDAVEZ_SCROLL_SHOT");
    if (!scrollShot.isEmpty()) player.captureScroll(scrollShot);
    player.start();
    QCOMPARE(table.run(), 0);
    if (!shot.isEmpty()) {
        checkMeldedTable(player.meldedTable(), shot);
        return;
    }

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
    if (!scrollShot.isEmpty())
        QVERIFY2(QFileInfo::exists(scrollShot), "no message scroll was shown to capture");
}

}  // namespace ridavez

QTEST_MAIN(ridavez::WholeHandTest)
#include "whole_hand_test.moc"
