#pragma once

// What the end-to-end tests of the real program share: the set-up file they start from,
// the boxes they close as a player would, the popup-menu item they click and the screen
// they save.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QString>
#include <QTest>

#include <filesystem>

#include "model/headless_port.h"
#include "model/settings.h"
#include "persistence/app_folder.h"
#include "persistence/settings_file.h"
#include "table/qt/scroll_message.h"

namespace ridavez::apptest {

// The folder the program under test finds its pictures, sounds and help in: the test's own.
inline std::filesystem::path programFolder() {
    return applicationFolderFor(QCoreApplication::applicationFilePath().toStdString());
}

inline std::filesystem::path setupFileUnder(const QString& appData) {
    return std::filesystem::path(appData.toStdString()) / "Tamberlyn Software" / "Ridavez" /
           "scores.can";
}

// The default settings with no pause after a turn and cards moving at this speed.
inline Settings quickSettings(int cardSpeed) {
    Settings settings;
    applyDefaultSettings(settings);
    settings.cardSpeed = cardSpeed;
    settings.displayDelay = 0;
    return settings;
}

// The set-up file the program finds in the data folder under appData.
inline void writeSetupFile(const QString& appData, const Settings& settings) {
    const std::filesystem::path setupFile = setupFileUnder(appData);
    std::filesystem::create_directories(setupFile.parent_path());
    HeadlessPort quiet;
    saveFile(settings, setupFile, false, quiet);
}

// Closes a modal window as a player would: a box with its default button, the message
// scroll with its OK, anything else with its close box.
inline void closeModal(QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        QAbstractButton* button = box->defaultButton();
        if (button == nullptr && !box->buttons().isEmpty()) button = box->buttons().front();
        if (button != nullptr) QTest::mouseClick(button, Qt::LeftButton);
    } else if (auto* scroll = qobject_cast<ScrollMessage*>(modal)) {
        QTest::mouseClick(scroll->okButton(), Qt::LeftButton);
    } else {
        modal->close();
    }
}

// Clicks the item of the popup menu that stands open.
inline void clickPopupItem(const QString& text) {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY2(menu != nullptr, "the popup menu is not open");
    for (QAction* action : menu->actions()) {
        if (action->text() == text) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no menu item ") + text));
}

// The whole screen saved into the folder; nothing when no folder was asked for.
inline void saveScreen(const QString& folder, const QString& name) {
    if (folder.isEmpty()) return;
    QApplication::processEvents();
    const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
    QVERIFY(screen.save(QDir(folder).filePath(name)));
}

}  // namespace ridavez::apptest
