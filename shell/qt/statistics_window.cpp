/*
 * Shows the games on record in a dialog with three tabs: a summary, charts and a list of recent
 * games. readRecords fills records_ and games_ before the pages are made, and the pages, the
 * buttons and the charts all work from those two. Double-clicking a listed game leads through
 * openRecentGame and showGameCharts to fillCharts, which builds the three charts again. Export
 * writes the records out as CSV, and a successful reset closes the window, since what it has
 * loaded is then out of date.
 */
#include "shell/qt/statistics_window.h"

#include <QAbstractAxis>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFileDialog>
#include <QFrame>
#include <QGraphicsLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

#include "persistence/file_write.h"
#include "shell/statistics_text.h"

namespace ridavez {

namespace {

// The table's own colours: the settings dialogs' dark red round parchment panels.
const QColor kWindowRed(0x80, 0x00, 0x00);
const QColor kParchment(0xF4, 0xE8, 0xC1);
const QColor kInk(0x3B, 0x24, 0x12);
// Partnership colours that stay apart for colour-blind players (blue and orange), the
// target in grey and the win rate in bluish green.
const QColor kOurColour(0x00, 0x72, 0xB2);
const QColor kTheirColour(0xE6, 0x9F, 0x00);
const QColor kTargetColour(0x55, 0x55, 0x55);
const QColor kWinRateColour(0x00, 0x9E, 0x73);

constexpr double kBasePoints = 10.0;
constexpr double kHeadingPoints = 12.0;
constexpr int kBaseWidth = 920;  // pixels at a factor of 1
constexpr int kBaseHeight = 690;
constexpr int kWinRateWindow = 50;
constexpr int kRecentGamesShown = 200;

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

// The team that humanTeam names in the last hand comes first, so a game without hands has no score
// to show, only a dash. An ended game takes its totals from its closing record, an unfinished one
// from its last hand. humanTeam has to be 0 or 1, because 1 - us picks the other side: with us =
// 1, teams[0] is theirs.
QString scoreText(const GameOnRecord& game) {
    if (game.hands.empty()) return "-";
    const HandHistory& last = game.hands.back();
    const int us = last.humanTeam;
    const int ours = game.ended ? game.end.totals[us] : last.teams[us].total;
    const int theirs = game.ended ? game.end.totals[1 - us] : last.teams[1 - us].total;
    return QString("%1 to %2").arg(ours).arg(theirs);
}

// Plain widgets fill themselves with Window, while item views and text fields use Base; the two
// text roles pair up in the same way, so all four are set.
void paint(QWidget* widget, const QColor& background, const QColor& foreground) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::WindowText, foreground);
    palette.setColor(QPalette::Text, foreground);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// The series has no owner yet; attach adds it to a chart, which then owns it.
QLineSeries* lineOf(const QString& name, const QColor& colour, double width) {
    auto* series = new QLineSeries;
    series->setName(name);
    QPen pen(colour);
    pen.setWidthF(width);
    series->setPen(pen);
    return series;
}

}  // namespace

StatisticsWindow::StatisticsWindow(const std::filesystem::path& historyFile, double scale,
                                   QWidget* parent)
    : QDialog(parent), historyFile_(historyFile), scale_(scale) {
    setWindowTitle("Statistics");
    setObjectName("statisticsWindow");
    paint(this, kWindowRed, Qt::white);
    setFont(scaledFont(kBasePoints));
    readRecords();
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("statisticsTabs");
    tabs_->setStyleSheet(QString("QTabBar::tab { background: %1; color: %2; padding: %3px %4px; }"
                                 "QTabBar::tab:selected { background: %5; }")
                             .arg(kParchment.darker(125).name(), kInk.name())
                             .arg(static_cast<int>(4 * scale_))
                             .arg(static_cast<int>(14 * scale_))
                             .arg(kParchment.name()));
    tabs_->addTab(makeSummaryPage(), "Summary");
    tabs_->addTab(makeChartsPage(), "Charts");
    tabs_->addTab(makeRecentGamesPage(), "Recent games");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_, 1);
    layout->addWidget(makeButtons());
    resize(static_cast<int>(kBaseWidth * scale_), static_cast<int>(kBaseHeight * scale_));
    // On a screen 1080 pixels high the scale is 1.40625 and the window asks for 1293 by 970. Where
    // the free area is smaller, the window is cut down to it. The move comes after that, because
    // centring needs the final size.
    if (const QScreen* screen = parent ? parent->screen() : QDialog::screen()) {
        const QRect room = screen->availableGeometry();
        resize(std::min(width(), room.width()), std::min(height(), room.height()));
        move(room.center() - rect().center());
    }
    // No game has the index -1, so the charts open on the one currentOrLastGame picks. The charts
    // page has to exist by now, because fillCharts writes to its caption and views.
    showGameCharts(-1);
}

QFont StatisticsWindow::scaledFont(double points, bool bold) const {
    QFont font("Liberation Sans");
    font.setPointSizeF(points * scale_);
    font.setBold(bold);
    return font;
}

// Only a file in the fine state hands over its records. In the other cases records_ stays as it
// was, and problem_ gets a sentence for the summary page to show, except for a missing file, which
// simply counts as nothing played yet. A damaged file or one of a newer version goes to
// putHistoryAside, whose message becomes that sentence.
void StatisticsWindow::readRecords() {
    if (historyFile_.empty()) {
        problem_ = "No statistics are kept in this game.";
        return;
    }
    const HistoryContents contents = readHistory(historyFile_);
    switch (contents.state) {
        case HistoryState::fine:
        case HistoryState::missing:
            break;
        case HistoryState::unreadable:
            problem_ = "I could not read your statistics file.";
            break;
        case HistoryState::damaged:
        case HistoryState::newerVersion:
            problem_ = text(putHistoryAside(historyFile_, contents).message);
            break;
    }
    if (contents.state == HistoryState::fine) records_ = contents.records;
    // Nothing below changes games_ again, which keeps the indices held by the recent games list
    // and by shownGame_ valid.
    games_ = gamesOnRecord(records_);
}

QWidget* StatisticsWindow::makeSummaryPage() {
    auto* page = new QFrame;
    paint(page, kParchment, kInk);
    // The tab bar's style sheet keeps the window's font from the pages: each label is given it.
    page->setFont(scaledFont(kBasePoints));
    auto* grid = new QGridLayout(page);
    int row = 0;
    if (!problem_.isEmpty()) {
        auto* notice = new QLabel(problem_);
        notice->setFont(scaledFont(kBasePoints));
        notice->setWordWrap(true);
        notice->setObjectName("statisticsProblem");
        grid->addWidget(notice, row++, 0, 1, 4);
    }
    if (games_.empty()) {
        auto* empty = new QLabel("No hands are on record yet: play a hand and come back.");
        empty->setFont(scaledFont(kBasePoints));
        grid->addWidget(empty, row++, 0, 1, 4);
    }
    const std::vector<SummarySection> sections = summarySections(summarize(games_));
    // Games and games won on the left, hands on the right.
    for (size_t i = 0; i < sections.size(); ++i) {
        // The last section takes columns 2 and 3, the others columns 0 and 1. With three sections
        // and no notice above them, they start at rows 0, 7 and 0. The 7 leaves the first section
        // room for its heading and six figures before the second begins.
        const int column = i + 1 == sections.size() ? 2 : 0;
        int line = i + 1 == sections.size() ? row : row + (i == 0 ? 0 : 7);
        auto* heading = new QLabel(text(sections[i].heading));
        heading->setFont(scaledFont(kHeadingPoints, true));
        grid->addWidget(heading, line++, column, 1, 2);
        for (const auto& [label, figure] : sections[i].rows) {
            auto* name = new QLabel(text(label));
            name->setFont(scaledFont(kBasePoints));
            grid->addWidget(name, line, column);
            auto* value = new QLabel(text(figure));
            value->setFont(scaledFont(kBasePoints, true));
            grid->addWidget(value, line++, column + 1);
        }
    }
    // The stretch goes to the row just past the last one in use, so spare height collects at the
    // bottom and the figures stay together at the top.
    grid->setRowStretch(grid->rowCount(), 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    auto* scroll = new QScrollArea;
    scroll->setWidget(page);
    // Lets the page follow the size of the scroll area, so the stretches set above have spare room
    // to share out.
    scroll->setWidgetResizable(true);
    return scroll;
}

QChartView* StatisticsWindow::makeChartView() {
    auto* view = new QChartView;
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumHeight(static_cast<int>(200 * scale_));
    return view;
}

// Only the layout is made here: the score race gets the full width of the upper half, the other
// two charts share the lower one. The caption and the charts themselves come from fillCharts.
QWidget* StatisticsWindow::makeChartsPage() {
    auto* page = new QFrame;
    paint(page, kParchment, kInk);
    auto* column = new QVBoxLayout(page);
    chartsCaption_ = new QLabel;
    chartsCaption_->setFont(scaledFont(kHeadingPoints, true));
    column->addWidget(chartsCaption_);
    scoreRace_ = makeChartView();
    handPoints_ = makeChartView();
    winRate_ = makeChartView();
    scoreRace_->setObjectName("scoreRaceChart");
    handPoints_->setObjectName("handPointsChart");
    winRate_->setObjectName("winRateChart");
    auto* row = new QHBoxLayout;
    row->addWidget(handPoints_, 1);
    row->addWidget(winRate_, 1);
    column->addWidget(scoreRace_, 1);
    column->addLayout(row, 1);
    return page;
}

QWidget* StatisticsWindow::makeRecentGamesPage() {
    recentGames_ = new QTreeWidget;
    recentGames_->setObjectName("recentGames");
    recentGames_->setFont(scaledFont(kBasePoints));
    recentGames_->header()->setFont(scaledFont(kBasePoints, true));
    recentGames_->setRootIsDecorated(false);
    recentGames_->setHeaderLabels({"Date", "Players", "Hands", "Final score", "Result"});
    recentGames_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // With 250 games, first is 50 and the loop runs from 249 down to 50, so the last game on
    // record is on top. The size is cast to int before subtracting, because an unsigned result
    // would wrap round with fewer than 200 games.
    const int first = std::max(0, static_cast<int>(games_.size()) - kRecentGamesShown);
    for (int i = static_cast<int>(games_.size()) - 1; i >= first; --i) {
        const GameOnRecord& game = games_[i];
        // An unfinished game has no closing record, so its date comes from its last hand; this
        // relies on such a game having at least one.
        const std::string when = game.ended ? game.end.when : game.hands.back().when;
        auto* item = new QTreeWidgetItem(
            {text(shortWhen(when)), QString::number(game.hands.empty() ? 0 : game.hands[0].players),
             QString::number(game.hands.size()), scoreText(game), text(gameResultText(game))});
        // The row carries the game's index in games_, since the list runs backwards: of 250 games,
        // the top row holds 249. openRecentGame reads it back.
        item->setData(0, Qt::UserRole, i);
        recentGames_->addTopLevelItem(item);
    }
    connect(recentGames_, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { openRecentGame(item); });
    return recentGames_;
}

QWidget* StatisticsWindow::makeButtons() {
    auto* buttons = new QWidget;
    auto* row = new QHBoxLayout(buttons);
    auto* exportButton = new QPushButton("&Export...");
    auto* reset = new QPushButton("&Reset statistics");
    auto* close = new QPushButton("&Close");
    exportButton->setObjectName("exportStatistics");
    reset->setObjectName("resetStatistics");
    close->setObjectName("closeStatistics");
    // A history file that could not be used also leaves records_ empty, so Export and Reset are
    // then disabled just as they are before the first hand.
    exportButton->setEnabled(!records_.empty());
    reset->setEnabled(!records_.empty());
    close->setDefault(true);
    row->addWidget(exportButton);
    row->addWidget(reset);
    row->addStretch(1);
    row->addWidget(close);
    connect(exportButton, &QPushButton::clicked, this, [this] { chooseExportFile(); });
    connect(reset, &QPushButton::clicked, this, [this] { askToReset(); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    return buttons;
}

void StatisticsWindow::openRecentGame(QTreeWidgetItem* item) {
    showGameCharts(item->data(0, Qt::UserRole).toInt());
    // 1 is the Charts tab, counted from 0 in the order of the addTab calls in the constructor; the
    // two have to be changed together.
    tabs_->setCurrentIndex(1);
}

// An index outside games_ falls back on currentOrLastGame, and a null from there becomes -1, which
// fillCharts takes as no game. The pointer is turned back into an index by subtraction, so
// currentOrLastGame has to return a pointer into games_ itself, not to a copy.
void StatisticsWindow::showGameCharts(int gameIndex) {
    const GameOnRecord* current = currentOrLastGame(games_);
    if (gameIndex >= 0 && gameIndex < static_cast<int>(games_.size())) current = &games_[gameIndex];
    shownGame_ = current == nullptr ? -1 : static_cast<int>(current - games_.data());
    fillCharts();
}

namespace {

// The chart builders are free functions and cannot call scaledFont, so fillCharts works out both
// fonts and passes them along.
struct ChartLook {
    QFont labels;
    QFont title;
};

QChart* newChart(const QString& title, const ChartLook& look) {
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->setTitleFont(look.title);
    chart->setTitleBrush(kInk);
    chart->setBackgroundBrush(kParchment.lighter(104));
    chart->legend()->setFont(look.labels);
    chart->legend()->setLabelColor(kInk);
    chart->legend()->setAlignment(Qt::AlignTop);
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    return chart;
}

void styleAxis(QAbstractAxis* axis, const ChartLook& look, const QString& title) {
    axis->setLabelsFont(look.labels);
    axis->setLabelsColor(kInk);
    axis->setTitleText(title);
    axis->setTitleFont(look.labels);
    axis->setTitleBrush(kInk);
}

QValueAxis* valueAxis(const ChartLook& look, const QString& title, double low, double high) {
    auto* axis = new QValueAxis;
    axis->setRange(low, high);
    // Works on the range set just before and may move its ends outwards to round values, so an
    // axis can reach past low and high.
    axis->applyNiceNumbers();
    axis->setLabelFormat("%d");
    styleAxis(axis, look, title);
    return axis;
}

// Series and axes have to belong to the chart before they can be attached to each other, so the
// adding comes first. The contains checks let several series share one pair of axes:
// scoreRaceChart calls this up to three times with the same x and y.
void attach(QChart* chart, QAbstractSeries* series, QAbstractAxis* x, QAbstractAxis* y) {
    chart->addSeries(series);
    if (!chart->axes(Qt::Horizontal).contains(x)) chart->addAxis(x, Qt::AlignBottom);
    if (!chart->axes(Qt::Vertical).contains(y)) chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(x);
    series->attachAxis(y);
}

QChart* scoreRaceChart(const GameOnRecord* game, const ChartLook& look, double lineWidth) {
    QChart* chart = newChart("Score race", look);
    if (game == nullptr || game->hands.empty()) return chart;
    const int us = game->hands.back().humanTeam;
    auto* ours = lineOf("Your partnership", kOurColour, lineWidth);
    auto* theirs = lineOf("The other partnership", kTheirColour, lineWidth);
    // Both sides start from 0 before the first hand, so hand i is drawn at i + 1: totals of 40 and
    // then 90 give the points (0, 0), (1, 40) and (2, 90).
    ours->append(0, 0);
    theirs->append(0, 0);
    // Starting both at 0 keeps zero within the range; low drops below it only when a total is
    // negative.
    int low = 0;
    int high = 0;
    for (size_t i = 0; i < game->hands.size(); ++i) {
        const HandHistory& hand = game->hands[i];
        ours->append(i + 1, hand.teams[us].total);
        theirs->append(i + 1, hand.teams[1 - us].total);
        low = std::min({low, hand.teams[0].total, hand.teams[1].total});
        high = std::max({high, hand.teams[0].total, hand.teams[1].total});
    }
    const int target = game->ended ? game->end.target : game->hands.back().target;
    const double hands = static_cast<double>(game->hands.size());
    auto* x = valueAxis(look, "Hand", 0, std::max(1.0, hands));
    x->setLabelFormat("%d");
    // Ticks fall on whole hands: up to 10 hands the step is 1, and 25 hands give ceil(2.5) = 3. A
    // fractional step would repeat numbers, because the labels are printed as integers.
    x->setTickType(QValueAxis::TicksDynamic);
    x->setTickInterval(std::max(1.0, std::ceil(hands / 10.0)));
    // The range takes in the target, so its dashed line is in view even when both sides are far
    // below it. A target of 0 or less gets no line.
    auto* y = valueAxis(look, "Points", low, std::max(high, target));
    if (target > 0) {
        auto* line = lineOf(QString("Target %1").arg(target), kTargetColour, lineWidth * 0.75);
        QPen pen = line->pen();
        pen.setStyle(Qt::DashLine);
        line->setPen(pen);
        line->append(0, target);
        line->append(hands, target);
        attach(chart, line, x, y);
    }
    attach(chart, ours, x, y);
    attach(chart, theirs, x, y);
    return chart;
}

// The bars take each hand's score, where the score race takes the total. A null game or one
// without hands gives a chart with only its title.
QChart* handPointsChart(const GameOnRecord* game, const ChartLook& look) {
    QChart* chart = newChart("Points hand by hand", look);
    if (game == nullptr || game->hands.empty()) return chart;
    const int us = game->hands.back().humanTeam;
    auto* ours = new QBarSet("Yours");
    auto* theirs = new QBarSet("Theirs");
    ours->setColor(kOurColour);
    theirs->setColor(kTheirColour);
    QStringList hands;
    int low = 0;
    int high = 0;
    for (size_t i = 0; i < game->hands.size(); ++i) {
        const HandHistory& hand = game->hands[i];
        *ours << hand.teams[us].score;
        *theirs << hand.teams[1 - us].score;
        low = std::min({low, hand.teams[0].score, hand.teams[1].score});
        high = std::max({high, hand.teams[0].score, hand.teams[1].score});
        // Bars and category names are matched by position, so each hand adds one value to both
        // sets and one name here.
        hands << QString::number(i + 1);
    }
    // Ownership passes along: the series takes over the bar sets, and the chart takes over the
    // series and both axes in attach.
    auto* series = new QBarSeries;
    series->append(ours);
    series->append(theirs);
    auto* x = new QBarCategoryAxis;
    x->append(hands);
    styleAxis(x, look, "Hand");
    // A top of at least 1 keeps the range from shrinking to nothing when every score is 0.
    attach(chart, series, x, valueAxis(look, "Points", low, std::max(high, 1)));
    return chart;
}

// Draws on the whole of games, whichever game the other charts show. The rates are multiplied by
// 100 for the percent axis, so 0.5 is drawn at 50.
QChart* winRateChart(const std::vector<GameOnRecord>& games, const ChartLook& look,
                     double lineWidth) {
    QChart* chart = newChart(QString("Games won, last %1 games").arg(kWinRateWindow), look);
    chart->legend()->hide();
    const std::vector<double> rates = rollingWinRate(games, kWinRateWindow);
    auto* series = lineOf("Games won", kWinRateColour, lineWidth);
    for (size_t i = 0; i < rates.size(); ++i)
        series->append(i + 1, 100.0 * rates[i]);
    // The axis starts at 1, so its end is held at 2 or more; a single rate would otherwise give an
    // empty range from 1 to 1.
    auto* x = valueAxis(look, "Game", 1, std::max<double>(2, rates.size()));
    x->setLabelFormat("%d");
    auto* y = valueAxis(look, "Won (%)", 0, 100);
    y->setLabelFormat("%d");
    attach(chart, series, x, y);
    return chart;
}

}  // namespace

void StatisticsWindow::fillCharts() {
    const ChartLook look{scaledFont(kBasePoints * 0.85), scaledFont(kBasePoints, true)};
    const double lineWidth = 2.0 * scale_;
    const GameOnRecord* game = shownGame_ < 0 ? nullptr : &games_[shownGame_];
    if (game == nullptr) {
        chartsCaption_->setText("No game on record yet");
    } else {
        const std::string when = game->ended ? game->end.when : game->hands.back().when;
        chartsCaption_->setText(QString("Game of %1 - %2")
                                    .arg(text(shortWhen(when)))
                                    .arg(text(gameResultText(*game)).toLower()));
    }
    for (auto [view, chart] : {std::pair{scoreRace_, scoreRaceChart(game, look, lineWidth)},
                               std::pair{handPoints_, handPointsChart(game, look)},
                               std::pair{winRate_, winRateChart(games_, look, lineWidth)}}) {
        // setChart gives the previous chart back to the caller instead of deleting it, so it is
        // fetched before the swap and deleted after it. On the first run it is the empty chart
        // that a QChartView starts with.
        QChart* old = view->chart();
        view->setChart(chart);
        delete old;
    }
}

// Writes all the records, not just the games in the recent list. A failure is reported to the
// player here, which is why chooseExportFile can ignore the result.
bool StatisticsWindow::exportTo(const QString& file) {
    const FileWriteResult written = replaceFile(file.toStdString(), handsAsCsv(records_));
    if (!written.ok) {
        QMessageBox::warning(this, "Statistics",
                             "I could not write " + file + ": " + text(written.description));
    }
    return written.ok;
}

void StatisticsWindow::chooseExportFile() {
    // The file dialog asks before it lets an existing file be chosen.
    const QString file = QFileDialog::getSaveFileName(this, "Export the hands as CSV",
                                                      "ridavez-hands.csv", "CSV files (*.csv)");
    // The name is empty when the player cancels the file dialog.
    if (!file.isEmpty()) exportTo(file);
}

void StatisticsWindow::askToReset() {
    const auto answer = QMessageBox::question(
        this, "Reset statistics",
        "Start your statistics afresh?\nEvery game and hand on record is forgotten (the old "
        "record is kept as a copy beside the new one).");
    // Any answer but Yes, closing the box included, leaves the history file as it is.
    if (answer != QMessageBox::Yes) return;
    std::string error;
    if (!resetHistory(historyFile_, error)) {
        QMessageBox::warning(this, "Reset statistics", "I could not reset them: " + text(error));
        return;
    }
    // Reached only after a successful reset: the pages still show the old record, and the next
    // window reads the file afresh. After a failure the window stays open with what it has.
    accept();
}

}  // namespace ridavez
