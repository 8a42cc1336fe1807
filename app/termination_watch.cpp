/*
 * Turns a termination signal into a quit request: the handler only sets endAsked, and a timer
 * polls it from the event loop, where Qt and the game state may be touched.
 */
#include "app/termination_watch.h"

#include <QApplication>
#include <QWidget>

#include <csignal>

#include "model/table_state.h"

namespace ridavez {

namespace {

// Often enough that a shutdown's grace period is never spent waiting for us.
constexpr int kCheckMs = 50;

volatile std::sig_atomic_t endAsked = 0;

extern "C" void askToEnd(int) {
    endAsked = 1;
}

void setHandler(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

}  // namespace

TerminationWatch::TerminationWatch(GameState& g) : g_(g) {
    endAsked = 0;
    setHandler(SIGTERM, askToEnd);
    setHandler(SIGHUP, askToEnd);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { check(); });
    timer_.start(kCheckMs);
}

TerminationWatch::~TerminationWatch() {
    setHandler(SIGTERM, SIG_DFL);
    setHandler(SIGHUP, SIG_DFL);
}

void TerminationWatch::check() {
    if (endAsked == 0) return;
    g_.input.quitRequested = true;
    // endAsked stays set, so later ticks repeat this and can close boxes stacked underneath one by
    // one.
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
}

}  // namespace ridavez
