/*
 * Hooks into the game loop to keep the table surface painted and to take one screenshot.
 * beforeHand readies the settings and the port's scale, and turnStarted writes the picture at the
 * first turn of a screenshot run. The outcome held in written_ and error_ stops a second attempt.
 */
#include "app/table_watcher.h"

#include <QImage>

#include "app/app_options.h"
#include "model/table_state.h"
#include "table/qt/form_can.h"
#include "table/qt/qt_port.h"
#include "table/table_surface.h"

namespace ridavez {

namespace {

// Pumps that let the window draw what the last moves changed before it is captured.
constexpr int kSettlePumps = 20;
constexpr int kSettleSleepMs = 10;

}  // namespace

TableWatcher::TableWatcher(FormCan& window, QtPort& port, const AppOptions& options)
    : window_(window), port_(port), options_(options) {}

void TableWatcher::beforeHand(GameState& g) {
    // Applied once, so --players does not overwrite settings changed after the first hand.
    if (firstHand_) applyFirstHandOptions(options_, g.settings);
    firstHand_ = false;
    port_.setScale(g.layout.scaleX, g.layout.scaleY, g.layout.fontScale);
    paintTableSurface(g, port_);
}

void TableWatcher::turnStarted(GameState& g) {
    paintTableSurface(g, port_);
    if (!options_.screenshotFile.empty() && !written_ && error_.isEmpty()) takeScreenshot(g);
}

void TableWatcher::takeScreenshot(GameState& g) {
    for (int i = 0; i < kSettlePumps; ++i) {
        port_.pump();
        port_.sleepMs(kSettleSleepMs);
    }
    const QImage picture = window_.snapshot();
    written_ = picture.save(QString::fromStdString(options_.screenshotFile), "PNG");
    if (!written_) {
        error_ = QStringLiteral("cannot write the screenshot %1")
                     .arg(QString::fromStdString(options_.screenshotFile));
    }
    // Set after a failed write too, so the run ends either way and error_ tells the outcome.
    g.input.quitRequested = true;
}

void TableWatcher::giveUp(GameState& g, const QString& why) {
    if (written_) return;
    error_ = why;
    g.input.quitRequested = true;
}

}  // namespace ridavez
