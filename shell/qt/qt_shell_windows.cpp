/*
 * Opens the shell's windows on request and settles who owns each one. The constructor hands the
 * main menu three callbacks that build a settings dialog on the stack and run it until it closes;
 * the destructor takes them back, because the preferences callback holds a pointer to this object.
 * The splash and the statistics window also last for a single call, while the help window stays
 * between calls and is made anew when the modal dialog that should own it changes.
 */
#include "shell/qt/qt_shell_windows.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "shell/card_options.h"
#include "shell/help_topics.h"
#include "shell/menu_dialogs.h"
#include "shell/qt/card_options_dialog.h"
#include "shell/qt/preferences_dialog.h"
#include "shell/qt/rules_options_dialog.h"
#include "shell/qt/splash_window.h"
#include "shell/qt/statistics_window.h"
#include "shell/rules_options.h"
#include "table/qt/qt_port.h"
#include "table/qt/screen_mapping.h"

namespace ridavez {

namespace {

constexpr char kSplashFile[] = "splash.png";

// A settings dialog, modal, its Help opening the dialog's page.
template <typename Dialog>
void runDialog(GameState& g, Port& port, int helpTopic) {
    Dialog dialog(g, port);
    QObject::connect(dialog.helpButton(), &QPushButton::clicked,
                     [&port, helpTopic] { port.showHelp(helpTopic); });
    dialog.exec();
}

// The statistics window is designed for a screen 768 pixels high and grows with the screen,
// as the table does; on a small screen it shrinks a little to fit.
constexpr double kStatisticsDesignHeight = 768.0;
constexpr double kStatisticsSmallest = 0.8;

// The owner's screen is asked first, then the primary screen, and the answer is 1.0 when neither
// has a size. A height of 1080 gives 1080 / 768 = 1.41; a height of 600 gives 0.78, which is
// raised to 0.8.
double statisticsScale(const QWidget* owner) {
    QSize screen;
    if (owner != nullptr) screen = screenPixels(*owner);
    if (screen.isEmpty() && QGuiApplication::primaryScreen() != nullptr)
        screen = QGuiApplication::primaryScreen()->size();
    if (screen.isEmpty()) return 1.0;
    return std::max(kStatisticsSmallest, screen.height() / kStatisticsDesignHeight);
}

}  // namespace

QtShellWindows::QtShellWindows(GameState& g, QtPort& port, const QDir& appFolder)
    : port_(port), appFolder_(appFolder), menu_(g, port), volume_(port.sounds()) {
    setMenuDialogAction(MainMenuCommand::cardOptions, [](GameState& game, Port& gamePort) {
        runDialog<FormCanE>(game, gamePort, kCardOptionsHelpTopic);
    });
    setMenuDialogAction(MainMenuCommand::rulesOptions, [](GameState& game, Port& gamePort) {
        runDialog<FormCanB>(game, gamePort, kRulesHelpTopic);
    });
    setMenuDialogAction(MainMenuCommand::preferences, [this](GameState& game, Port& gamePort) {
        FormCanC dialog(game, gamePort, &volume_, FormCanC::touchScreenPresent());
        dialog.exec();
        // Read after exec has returned, so the menu buttons follow whatever value the dialog left
        // in the settings.
        menu_.showMenuButtons(game.settings.showMenuButtons != 0);
    });
}

QtShellWindows::~QtShellWindows() {
    setMenuDialogAction(MainMenuCommand::cardOptions, nullptr);
    setMenuDialogAction(MainMenuCommand::rulesOptions, nullptr);
    setMenuDialogAction(MainMenuCommand::preferences, nullptr);
    // A parent deletes its own help window, so only a parentless one is freed here. The QPointer
    // is already null if a dialog took the window with it.
    if (help_ && help_->parent() == nullptr) delete help_.data();
}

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
    QWidget* owner = QApplication::activeModalWidget();
    // The owner wanted now is the active modal dialog, or null without one. A help window under
    // another owner is not reused: a parentless one is deleted, one that has a parent is only let
    // go, since that parent still deletes it.
    if (help_ && help_->parentWidget() != owner) {
        if (help_->parent() == nullptr) delete help_.data();
        help_ = nullptr;
    }
    if (!help_)
        help_ = new HelpWindow(appFolder_.filePath(QString::fromLatin1(kHelpFolder)), owner);
    help_->showTopic(topic);
}

void QtShellWindows::closeHelp() {
    if (help_) help_->close();
}

void QtShellWindows::showStatistics(const std::string& historyFile) {
    QWidget* owner = QApplication::activeWindow();
    StatisticsWindow window(historyFile, statisticsScale(owner), owner);
    window.exec();
}

}  // namespace ridavez
