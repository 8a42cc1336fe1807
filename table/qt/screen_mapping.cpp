#include "table/qt/screen_mapping.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace ridavez {

namespace {

// Set once at start-up, before any window is laid out, and the same for all of them.
QSize& forcedPixels() {
    static QSize forced;
    return forced;
}

}  // namespace

QSize screenPixels(const QWidget& window) {
    const QScreen* where = window.screen();
    if (where == nullptr) where = QGuiApplication::primaryScreen();
    return where == nullptr ? QSize() : where->geometry().size();
}

ViewMapping screenViewMapping(const QWidget& window) {
    const QSize screen = forcedPixels().isEmpty() ? screenPixels(window) : forcedPixels();
    if (screen.isEmpty()) return ViewMapping{};
    return viewMappingFor(screen.width(), screen.height());
}

void forceScreenPixels(const QSize& size) {
    forcedPixels() = size;
}

}  // namespace ridavez
