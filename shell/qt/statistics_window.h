#pragma once

// The statistics window: the summary of every game and hand on record, the score race of
// a game, its points hand by hand and the share of games won lately as charts, and the
// recent games. Export writes the hand records as CSV; Reset starts the record afresh.
// The window reads the history file when it opens and never changes it but on Reset.

#include <QDialog>
#include <QString>

#include <filesystem>
#include <vector>

#include "shell/statistics_summary.h"

class QChartView;
class QLabel;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;
class QWidget;

namespace ridavez {

class StatisticsWindow : public QDialog {
    Q_OBJECT

  public:
    // scale: the table's view factor, which every font and size follows.
    StatisticsWindow(const std::filesystem::path& historyFile, double scale, QWidget* parent);

    // What the window read, and the game whose charts it shows (tests).
    const std::vector<GameOnRecord>& games() const { return games_; }
    int shownGame() const { return shownGame_; }
    // The window's parts, for the tests and the screenshots.
    QTabWidget* tabs() const { return tabs_; }
    QTreeWidget* recentGames() const { return recentGames_; }
    void showGameCharts(int gameIndex);
    // Writes the CSV to the file; false (with the reason shown) on failure.
    bool exportTo(const QString& file);

  private:
    void readRecords();
    QWidget* makeSummaryPage();
    QWidget* makeChartsPage();
    QWidget* makeRecentGamesPage();
    QWidget* makeButtons();
    void fillCharts();
    void chooseExportFile();
    void askToReset();
    void openRecentGame(QTreeWidgetItem* item);
    QChartView* makeChartView();
    QFont scaledFont(double points, bool bold = false) const;

    std::filesystem::path historyFile_;
    double scale_ = 1.0;
    std::vector<HistoryRecord> records_;
    std::vector<GameOnRecord> games_;
    QString problem_;
    int shownGame_ = -1;
    QTabWidget* tabs_ = nullptr;
    QTreeWidget* recentGames_ = nullptr;
    QChartView* scoreRace_ = nullptr;
    QChartView* handPoints_ = nullptr;
    QChartView* winRate_ = nullptr;
    QLabel* chartsCaption_ = nullptr;
};

}  // namespace ridavez
