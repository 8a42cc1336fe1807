#include "table/qt/screen_mapping.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace ridavez {

QSize screenPixels(const QWidget& window) {
    const QScreen* where = window.screen();
    if (where == nullptr) where = QGuiApplication::primaryScreen();
    return where == nullptr ? QSize() : where->geometry().size();
}

ViewMapping screenViewMapping(const QWidget& window) {
    const QSize screen = screenPixels(window);
    if (screen.isEmpty()) return ViewMapping{};
    return viewMappingFor(screen.width(), screen.height());
}

}  // namespace ridavez
