#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QWidget>

#include "persistence/settings.h"

namespace {

// The table's colour from a 0x00BBGGRR settings value.
QColor tableColor(int bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Ridavez");

    const ridavez::Settings settings;
    QWidget table;
    table.setWindowTitle("Ridavez From Tamberlyn");
    QPalette palette = table.palette();
    palette.setColor(QPalette::Window, tableColor(settings.tableColor));
    table.setPalette(palette);
    table.setAutoFillBackground(true);
    table.showFullScreen();
    return app.exec();
}
