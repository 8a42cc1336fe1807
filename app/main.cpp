// ridavez: the card game at its table window. The game loop runs on this thread and
// reaches the window only through the Qt port; the window's events set the input flags
// the loop polls, and closing the window ends the loop from wherever it waits.

#include <QApplication>

#include <cstdio>
#include <string>
#include <vector>

#include "app/app_options.h"
#include "app/table_app.h"
#include "persistence/app_folder.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ridavez"));
    QApplication::setQuitOnLastWindowClosed(false);

    const ridavez::AppOptionsResult parsed =
        ridavez::parseAppOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "ridavez: %s\n", parsed.error.c_str());
        return 2;
    }
    ridavez::TableApp table(
        parsed.options,
        ridavez::applicationFolderFor(QCoreApplication::applicationFilePath().toStdString()));
    return table.run();
}
