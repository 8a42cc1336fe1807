#include "shell/qt/qt_shell_windows.h"

#include <QImage>

#include "shell/help_topics.h"
#include "shell/qt/splash_window.h"
#include "table/qt/qt_port.h"

namespace ridavez {

namespace {

constexpr char kSplashFile[] = "splash.png";

}  // namespace

QtShellWindows::QtShellWindows(GameState& g, QtPort& port, const QDir& appFolder)
    : port_(port), appFolder_(appFolder), menu_(g, port) {}

QtShellWindows::~QtShellWindows() = default;

void QtShellWindows::showSplash() {
    if (splashSkipped_) return;
    QImage picture;
    picture.load(appFolder_.filePath(QString::fromLatin1(kSplashFile)), "png");
    SplashWindow splash(port_, picture);
    splash.run();
}

void QtShellWindows::showMainMenu(const std::string& startCaption) {
    menu_.open(startCaption);
}

void QtShellWindows::closeMainMenu(bool buttonsFlyAway) {
    menu_.closeMenu(buttonsFlyAway);
}

void QtShellWindows::showHelp(int topic) {
    if (!help_)
        help_ = std::make_unique<HelpWindow>(appFolder_.filePath(QString::fromLatin1(kHelpFolder)));
    help_->showTopic(topic);
}

void QtShellWindows::closeHelp() {
    if (help_) help_->close();
}

}  // namespace ridavez
