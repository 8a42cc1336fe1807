// The statistics window over real history files: what the summary, the charts and the
// list of games show, what Export writes, and how a damaged file is handled.

#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QValueAxis>
#include <fstream>
#include <sstream>

#include "history_fixture.h"
#include "shell/qt/statistics_window.h"
#include "shell/statistics_summary.h"

namespace ridavez {

namespace {

// Binary mode keeps the line ends as they are on disk, which matters to a byte-for-byte comparison
// and a count of newlines. A file that cannot be opened comes back as empty text, not as an error.
std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The search goes down through the whole widget tree, so labels on pages not in front are found
// too and the window need not be shown.
QStringList labelTexts(const QWidget& window) {
    QStringList texts;
    for (const QLabel* label : window.findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

}  // namespace

// Qt Test runs the private slots one after another on a single object. Each test writes its
// history under a file name of its own, so none reads what another left in the shared folder.
class StatisticsWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void summaryCountsGamesFromThePlayersSide();
    void recentGamesListNewestFirstAndOpensTheirScoreRace();
    void scoreRaceFollowsTheRunningTotals();
    void exportWritesEveryHandAsCsv();
    void damagedFileIsPutAsideAndSaidSo();
    void fontsGrowWithTheTable();
    // With RIDAVEZ_STATISTICS_SHOTS set to a folder: each page at two sizes, for looking at.
    void picturesWhenAsked();

  private:
    QTemporaryDir folder_;
    std::filesystem::path file(const char* name) const {
        return std::filesystem::path(folder_.path().toStdString()) / name;
    }
};

void StatisticsWindowTest::summaryCountsGamesFromThePlayersSide() {
    // Games 0 and 2 won, 1 lost, game 3 still in play.
    const auto history = testing::writeFixtureHistory(file("summary.jsonl"), 4, 3, true);
    StatisticsWindow window(history, 1.0, nullptr);
    const QStringList texts = labelTexts(window);
    // The game still in play is left out of the share: 2 won of 3 ended is 66.7, shown as 67%. It
    // still counts among the four games below, as the last one and not ended.
    QVERIFY(texts.contains("67%  (2 of 3)"));
    QVERIFY(texts.contains("With 2 players"));
    QVERIFY(texts.contains("Computers play like a cowboy"));
    QCOMPARE(window.games().size(), size_t{4});
    QVERIFY(!window.games().back().ended);
}

void StatisticsWindowTest::recentGamesListNewestFirstAndOpensTheirScoreRace() {
    const auto history = testing::writeFixtureHistory(file("recent.jsonl"), 5, 4, false);
    StatisticsWindow window(history, 1.0, nullptr);
    QTreeWidget* list = window.recentGames();
    QCOMPARE(list->topLevelItemCount(), 5);
    // The item's user data is the game's index in the history, counted from 0 with the oldest
    // first. Of five games the top row is therefore 4, and the window opens on that same game.
    QCOMPARE(list->topLevelItem(0)->data(0, Qt::UserRole).toInt(), 4);
    QCOMPARE(list->topLevelItem(0)->text(4), QString("Won"));
    QCOMPARE(list->topLevelItem(1)->text(4), QString("Lost"));
    QCOMPARE(window.shownGame(), 4);
    // Emitting the list's own signal stands in for a double click without mouse events or a
    // visible window. Row 3 from the top is game 4 - 3 = 1.
    emit list->itemDoubleClicked(list->topLevelItem(3), 0);
    QCOMPARE(window.shownGame(), 1);
    QCOMPARE(window.tabs()->currentIndex(), 1);
}

void StatisticsWindowTest::scoreRaceFollowsTheRunningTotals() {
    const auto history = testing::writeFixtureHistory(file("race.jsonl"), 2, 5, false);
    StatisticsWindow window(history, 1.0, nullptr);
    auto* view = window.findChild<QChartView*>("scoreRaceChart");
    QVERIFY(view != nullptr);
    QList<QLineSeries*> lines;
    // The lines are told apart by position alone, so this test depends on the order in which the
    // window adds them to the chart.
    for (QAbstractSeries* series : view->chart()->series())
        if (auto* line = qobject_cast<QLineSeries*>(series)) lines << line;
    QCOMPARE(lines.size(), 3);  // target, ours, theirs
    const GameOnRecord& game = window.games()[1];
    const QLineSeries* ours = lines[1];
    // Five hands give six points, one more than the hands, so point 5 is the total after the last
    // hand.
    QCOMPARE(ours->count(), 6);
    QCOMPARE(ours->at(5).y(), double(game.hands.back().teams[0].total));
    QCOMPARE(lines[0]->at(0).y(), 5000.0);
}

void StatisticsWindowTest::exportWritesEveryHandAsCsv() {
    const auto history = testing::writeFixtureHistory(file("export.jsonl"), 3, 2, false);
    StatisticsWindow window(history, 1.0, nullptr);
    const auto csv = file("hands.csv");
    QVERIFY(window.exportTo(QString::fromStdString(csv.string())));
    const std::string written = readAll(csv);
    // The expected text is built from the history read afresh, so this holds the export to
    // handsAsCsv and leaves the columns themselves unchecked. The count below adds the shape: 3
    // games of 2 hands and one further line make 7, each ended by a newline.
    QCOMPARE(written, handsAsCsv(readHistory(history).records));
    int lines = 0;
    for (const char c : written)
        lines += c == '\n';
    QCOMPARE(lines, 1 + 3 * 2);
}

void StatisticsWindowTest::damagedFileIsPutAsideAndSaidSo() {
    const auto history = file("damaged.jsonl");
    {
        // The inner block closes the stream, so the text is on disk before the window reads it. A
        // sound hand follows the noise, yet no game may be shown: one bad line condemns the whole
        // file.
        std::ofstream out(history, std::ios::binary);
        out << historyHeaderLine() << "\nnoise\n"
            << handHistoryLine(testing::fixtureHand(0, 1, 0, 0)) << "\n";
    }
    StatisticsWindow window(history, 1.0, nullptr);
    auto* notice = window.findChild<QLabel*>("statisticsProblem");
    QVERIFY(notice != nullptr);
    QVERIFY(notice->text().contains("damaged"));
    QVERIFY(!std::filesystem::exists(history));
    QVERIFY(window.games().empty());
}

void StatisticsWindowTest::fontsGrowWithTheTable() {
    const auto history = testing::writeFixtureHistory(file("fonts.jsonl"), 2, 2, false);
    StatisticsWindow small(history, 1.0, nullptr);
    StatisticsWindow large(history, 1.875, nullptr);
    QCOMPARE(large.font().pointSizeF(), 1.875 * small.font().pointSizeF());
    // Axis labels have a font of their own inside the chart and do not follow the window's font,
    // so their growth is checked separately.
    auto axisFont = [](const StatisticsWindow& window) {
        auto* view = window.findChild<QChartView*>("scoreRaceChart");
        return view->chart()->axes(Qt::Vertical).first()->labelsFont().pointSizeF();
    };
    QCOMPARE(axisFont(large), 1.875 * axisFont(small));
}

void StatisticsWindowTest::picturesWhenAsked() {
    const QString folder = qEnvironmentVariable("RIDAVEZ_STATISTICS_SHOTS");
    if (folder.isEmpty()) QSKIP("no folder for the pictures");
    const auto history = testing::writeFixtureHistory(file("shots.jsonl"), 12, 7, true);
    // The screen comes from the offscreen platform's configuration; the window grows with it
    // as it does over the table.
    const QSize screen = QGuiApplication::primaryScreen()->size();
    // The scale is 1 at a height of 768 and stops falling at 0.8: a height of 1440 gives 1.875,
    // while 600 would give 0.78 and is raised to 0.8.
    const double scale = std::max(0.8, screen.height() / 768.0);
    const QString name = QString("%1x%2").arg(screen.width()).arg(screen.height());
    {
        StatisticsWindow window(history, scale, nullptr);
        window.show();
        for (int tab = 0; tab < window.tabs()->count(); ++tab) {
            window.tabs()->setCurrentIndex(tab);
            // The wait runs the event loop, so the page just chosen is laid out and painted before
            // it is grabbed.
            QTest::qWait(50);
            window.grab().save(
                QString("%1/statistics_%2_tab%3.png").arg(folder).arg(name).arg(tab));
        }
    }
}

}  // namespace ridavez

QTEST_MAIN(ridavez::StatisticsWindowTest)
#include "statistics_window_test.moc"
