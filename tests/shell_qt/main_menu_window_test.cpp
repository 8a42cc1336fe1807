// The main menu window FormCanD with the game's painting: hovering, the caption label,
// buttons mode, the hourglass, a portrait screen, and Quit answered No through the game
// loop's menu.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <memory>

#include "engine/main_menu.h"
#include "model/table_state.h"
#include "shell/card_options.h"
#include "shell/main_menu_commands.h"
#include "shell/qt/help_window.h"
#include "shell/qt/main_menu_window.h"
#include "shell/qt/qt_shell_windows.h"
#include "shell/rules_options.h"
#include "table/layout_geometry.h"
#include "table/qt/form_can.h"
#include "table/qt/qt_port.h"
#include "table/qt/screen_mapping.h"

namespace ridavez {

namespace {

// Twips to a pixel: multiplies pixel sizes for computeScale and divides design measures back into
// pixels.
constexpr int kTpp = 15;

// Everything but two rectangles is the same in both pictures.
bool sameOutside(const QImage& a, const QImage& b, const QRect& first, const QRect& second) {
    // Comparing sizes first also keeps the loop below inside both pictures.
    if (a.size() != b.size()) return false;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            // The rectangles are tested against image pixels, so they must be in the same units as
            // the pictures.
            if (first.contains(x, y) || second.contains(x, y)) continue;
            if (a.pixel(x, y) != b.pixel(x, y)) return false;
        }
    }
    return true;
}

}  // namespace

// Qt Test calls init() before each case and cleanup() after it, so a case starts with a fresh game
// state, table window and port. The menu is not made there: most cases call openMenu() with the
// screen size and mode they need.
class MainMenuWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void hoveringFromHotspotZeroToOneMovesOnlyTheLabel();
    void theCaptionStandsOnADarkPlate();
    void theCaptionLabelAndEnterRunTheHoveredCommand();
    void buttonsModeIgnoresHotspotsAndEnterWhileTheButtonsWork();
    void aClickWhileTheHourglassShowsIsIgnored();
    void aPortraitScreenCentresThePaintingAndItsHotspots();
    void theCloseBoxQuitsAndClosingForTheTableDoesNot();
    void quitAnsweredNoChangesNothing();
    void theHelpOpensTopicsGoesBackAndFindsInThePage();
    void theArrowKeysLightThePaintingsObjectsInTurnAndEscapeClosesTheHelp();

  private:
    void openMenu(int widthPx, int heightPx, bool buttons);
    void hoverAt(const QPoint& at);

    // The order matters: port_ is built on table_, and menu_ on g_ and port_. Members are
    // destroyed in reverse, so the menu goes first.
    GameState g_;
    std::unique_ptr<FormCan> table_;
    std::unique_ptr<QtPort> port_;
    std::unique_ptr<FormCanD> menu_;
};

void MainMenuWindowTest::init() {
    // A new state drops the commands, quit request and settings left by the case before.
    g_ = GameState();
    table_ = std::make_unique<FormCan>();
    port_ = std::make_unique<QtPort>(*table_, QDir(QStringLiteral(RIDAVEZ_PICTURE_DIR)));
}

void MainMenuWindowTest::cleanup() {
    // Taken down in the reverse of the order they were built, so that nothing outlives what it was
    // built on.
    menu_.reset();
    port_.reset();
    table_.reset();
}

// Sets the layout and the menu mode in g_ first, then makes the window from them and waits until
// it is on screen.
void MainMenuWindowTest::openMenu(int widthPx, int heightPx, bool buttons) {
    computeScale(g_.layout, widthPx * kTpp, heightPx * kTpp, kTpp, kTpp);
    g_.settings.showMenuButtons = buttons ? 1 : 0;
    menu_ = std::make_unique<FormCanD>(g_, *port_);
    menu_->open(kStartGameCaption);
    // A failed QVERIFY returns only from this helper; the failure is recorded, but the calling
    // case goes on.
    QVERIFY(QTest::qWaitForWindowExposed(menu_.get()));
    // Cleared last, so that a command found later comes from the case's own clicks and keys.
    g_.input.menuCommand = MainMenuCommand::none;
}

void MainMenuWindowTest::hoverAt(const QPoint& at) {
    QTest::mouseMove(menu_.get(), at);
    // Lets the move and the events it posts take effect before the case looks at the menu.
    QApplication::processEvents();
}

// The caption's corner, where no letter is, is darker than the painting under it.
void MainMenuWindowTest::theCaptionStandsOnADarkPlate() {
    const QSize screen = screenPixels(*table_);
    openMenu(screen.width(), screen.height(), false);
    // Taken before the pointer reaches a hotspot, so that it shows the painting without a caption.
    const QImage bare = menu_->grab().toImage();
    hoverAt(menu_->hotspotRect(0).center());
    QVERIFY(menu_->captionLabel()->isVisible());
    const QRect label = menu_->captionLabel()->geometry();
    const QImage lit = menu_->grab().toImage();
    const qreal ratio = lit.devicePixelRatio();
    // Widget geometry is in logical pixels, the grabbed picture in device pixels: at a ratio of 2,
    // a label starting at 100 is probed at (100 + 3) * 2 = 206.
    const QPoint corner((label.left() + 3) * ratio, (label.center().y()) * ratio);
    const QPoint at(corner.x(), corner.y());
    // The plate must be more than 40 grey levels darker: over a painting of 120 it may be 79 at
    // most. Where the painting itself is below 60 there is little room for such a drop, so that
    // passes as it is.
    QVERIFY(qGray(lit.pixel(at)) + 40 < qGray(bare.pixel(at)) || qGray(bare.pixel(at)) < 60);
}

void MainMenuWindowTest::hoveringFromHotspotZeroToOneMovesOnlyTheLabel() {
    const QSize screen = screenPixels(*table_);
    openMenu(screen.width(), screen.height(), false);
    hoverAt(menu_->hotspotRect(0).center());
    // hoveredHotspot() counts from 1 and gives 0 for none, so index 0 reads as 1. Index 1 reads as
    // 1 too, because both start hotspots share one highlight.
    QCOMPARE(menu_->hoveredHotspot(), 1);
    QVERIFY(menu_->captionLabel()->isVisible());
    QCOMPARE(menu_->captionLabel()->text(), QStringLiteral("Start Game"));
    const QRect labelOnZero = menu_->captionLabel()->geometry();
    const QImage onZero = menu_->grab().toImage();

    const QRect one = menu_->hotspotRect(1);
    // A quarter of the width right of the centre is still inside: in a hotspot 100 wide the
    // pointer stands about 75 from its left edge.
    hoverAt(QPoint(one.center().x() + one.width() / 4, one.center().y()));
    QCOMPARE(menu_->hoveredHotspot(), 1);
    const QRect labelOnOne = menu_->captionLabel()->geometry();
    // Only the corner is compared; the text is the same for both hotspots, so a changed position
    // is what shows that the label followed the pointer.
    QVERIFY(labelOnOne.topLeft() != labelOnZero.topLeft());
    QCOMPARE(menu_->captionLabel()->text(), QStringLiteral("Start Game"));
    // The highlight of both start hotspots stays as it was; only the label moved.
    QVERIFY(sameOutside(onZero, menu_->grab().toImage(), labelOnZero, labelOnOne));

    // Another hotspot takes the highlight and the caption; the painting outside clears both.
    hoverAt(menu_->hotspotRect(5).center());
    QCOMPARE(menu_->hoveredHotspot(), 6);
    QCOMPARE(menu_->captionLabel()->text(), QStringLiteral("Quit"));
    hoverAt(QPoint(menu_->paintingRect().left() + 2, menu_->paintingRect().bottom() - 2));
    QCOMPARE(menu_->hoveredHotspot(), 0);
    QVERIFY(!menu_->captionLabel()->isVisible());
}

void MainMenuWindowTest::theCaptionLabelAndEnterRunTheHoveredCommand() {
    const QSize screen = screenPixels(*table_);
    openMenu(screen.width(), screen.height(), false);
    hoverAt(menu_->hotspotRect(6).center());
    QTest::keyClick(menu_.get(), Qt::Key_Return);
    QCOMPARE(g_.input.menuCommand, MainMenuCommand::rulesOptions);
    // Running a command also turns the hourglass on, which the other cases rely on as the sign
    // that one was started.
    QVERIFY(port_->busyPointer());

    // The menu ignores clicks while the hourglass shows, so it has to be switched off by hand
    // before the next command.
    port_->setBusyPointer(false);
    g_.input.menuCommand = MainMenuCommand::none;
    hoverAt(menu_->hotspotRect(4).center());
    // This click lands on the label and not on the menu window, yet it must run the command of the
    // hotspot the label names.
    QTest::mouseClick(menu_->captionLabel(), Qt::LeftButton);
    QCOMPARE(g_.input.menuCommand, MainMenuCommand::help);

    // F1 opens nothing here.
    port_->setBusyPointer(false);
    // Cleared again, otherwise the help command from the click above would still be here and F1
    // would seem to have run it.
    g_.input.menuCommand = MainMenuCommand::none;
    QTest::keyClick(menu_.get(), Qt::Key_F1);
    QCOMPARE(g_.input.menuCommand, MainMenuCommand::none);
}

void MainMenuWindowTest::buttonsModeIgnoresHotspotsAndEnterWhileTheButtonsWork() {
    const QSize screen = screenPixels(*table_);
    openMenu(screen.width(), screen.height(), true);
    QVERIFY(menu_->buttonsMode());
    // hotspotRect() still gives a place in buttons mode, which lets the case point at a hotspot
    // that must not react.
    const QPoint quitSpot = menu_->hotspotRect(5).center();
    hoverAt(quitSpot);
    QCOMPARE(menu_->hoveredHotspot(), 0);
    QVERIFY(!menu_->captionLabel()->isVisible());
    QTest::mouseClick(menu_.get(), Qt::LeftButton, {}, quitSpot);
    QCOMPARE(g_.input.menuCommand, MainMenuCommand::none);
    // The window itself takes the focus before Return is sent, so that no button holds it.
    menu_->setFocus();
    QTest::keyClick(menu_.get(), Qt::Key_Return);
    QCOMPARE(g_.input.menuCommand, MainMenuCommand::none);
    // The hourglass stayed off, so neither the click nor Return started anything.
    QVERIFY(!port_->busyPointer());

    QPushButton* help = menu_->button(MainMenuCommand::help);
    QVERIFY(help->isVisible());
    // In Qt the ampersand is not shown: it makes Alt+H the button's shortcut.
    QCOMPARE(help->text(), QStringLiteral("&Help"));
    QTest::mouseClick(help, Qt::LeftButton);
    QCOMPARE(g_.input.menuCommand, MainMenuCommand::help);
    QVERIFY(port_->busyPointer());
}

void MainMenuWindowTest::aClickWhileTheHourglassShowsIsIgnored() {
    const QSize screen = screenPixels(*table_);
    openMenu(screen.width(), screen.height(), false);
    // Stands for a command still at work, since running one turns the hourglass on.
    port_->setBusyPointer(true);
    const QPoint quitSpot = menu_->hotspotRect(5).center();
    hoverAt(quitSpot);
    QTest::mouseClick(menu_.get(), Qt::LeftButton, {}, quitSpot);
    QTest::keyClick(menu_.get(), Qt::Key_Return);
    QCOMPARE(g_.input.menuCommand, MainMenuCommand::none);

    port_->setBusyPointer(false);
    // The same click at the same place now works, which shows that the hourglass alone had held it
    // back.
    QTest::mouseClick(menu_.get(), Qt::LeftButton, {}, quitSpot);
    QCOMPARE(g_.input.menuCommand, MainMenuCommand::quit);
}

void MainMenuWindowTest::aPortraitScreenCentresThePaintingAndItsHotspots() {
    openMenu(768, 1024, false);
    const QRect painting = menu_->paintingRect();
    QCOMPARE(painting.left(), 0);
    QVERIFY(painting.top() > 0);
    // QRect::bottom() is top + height - 1, hence the extra 1. A painting 576 high that starts at
    // 224 has its bottom at 799 and leaves 1024 - 799 - 1 = 224 below it.
    QVERIFY(qAbs(painting.top() - (1024 - painting.bottom() - 1)) <= 2);
    // The horizontal scale serves both directions, because the painting fills the width and keeps
    // its proportions. Vertically the hotspots also move down by painting.top().
    const double sx = g_.layout.scaleX;
    for (int i = 0; i < kMenuHotspotCount; ++i) {
        const Rect& design = menuHotspots()[i].design;
        const QRect spot = menu_->hotspotRect(i);
        QVERIFY2(qAbs(spot.top() - (painting.top() + sx * design.top / kTpp)) <= 1,
                 qPrintable(QString::number(i)));
        QVERIFY(qAbs(spot.left() - sx * design.left / kTpp) <= 1);
    }
    // Hovering must use the shifted rectangles as well: index 3 reads as 4.
    hoverAt(menu_->hotspotRect(3).center());
    QCOMPARE(menu_->hoveredHotspot(), 4);
}

void MainMenuWindowTest::theCloseBoxQuitsAndClosingForTheTableDoesNot() {
    const QSize screen = screenPixels(*table_);
    openMenu(screen.width(), screen.height(), false);
    menu_->closeMenu(false);
    QVERIFY(!menu_->isVisible());
    QVERIFY(!g_.input.quitRequested);
    // The same window opens again after closeMenu() and takes the caption it is given, which the
    // start hotspot then shows.
    menu_->open(kContinueGameCaption);
    hoverAt(menu_->hotspotRect(0).center());
    QCOMPARE(menu_->captionLabel()->text(), QStringLiteral("Continue Game"));
    // close() sends the window the same close event as its close box, and only this way out asks
    // the game to quit.
    menu_->close();
    QVERIFY(g_.input.quitRequested);
}

// Through the game loop's menu: Quit, No, and the menu stands as before; Start goes on.
void MainMenuWindowTest::quitAnsweredNoChangesNothing() {
    const QSize screen = screenPixels(*table_);
    computeScale(g_.layout, screen.width() * kTpp, screen.height() * kTpp, kTpp, kTpp);
    // The shell brings its own menu window, so this case does not call openMenu() and menu_ stays
    // empty.
    QtShellWindows shell(g_, *port_, QDir(QStringLiteral(RIDAVEZ_PICTURE_DIR)));
    port_->setShellWindows(&shell);
    FormCanD& menu = shell.menu();
    const Settings settingsBefore = g_.settings;
    bool asked = false;
    bool stood = false;
    int hoveredAfter = -1;
    // runMainMenu() does not return until the menu is left, so the clicks must come from timers
    // set up before the call.
    QTimer::singleShot(300, this, [&] {
        QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.hotspotRect(5).center());
    });
    QTimer step;
    connect(&step, &QTimer::timeout, this, [&] {
        // The question is modal and waits for its answer, so a repeating timer looks for the box
        // and answers it from within its event loop.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box != nullptr && !asked) {
            // Set only when the text is the expected question; it also keeps later ticks from
            // queuing a second check.
            asked = box->text() == QString::fromLatin1(kQuitQuestion);
            QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
            // The pause gives the box time to close and the menu time to settle before its state
            // is read.
            QTimer::singleShot(300, this, [&] {
                // Results are kept in variables and checked after the loop: a failed QVERIFY here
                // would leave the lambda before the Start click that ends runMainMenu().
                stood = menu.isVisible() && !port_->busyPointer() &&
                        g_.input.menuCommand == MainMenuCommand::none && !g_.input.quitRequested;
                hoveredAfter = menu.hoveredHotspot();
                QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.hotspotRect(0).center());
            });
        }
    });
    step.start(50);
    runMainMenu(g_, *port_, MainMenuVisit{});
    step.stop();
    // The shell is local to this case, so the port must let go of it before it is destroyed.
    port_->setShellWindows(nullptr);
    QVERIFY(asked);
    QVERIFY(stood);
    // It starts at -1, so any value from 0 up shows that the delayed check really ran.
    QVERIFY(hoveredAfter >= 0);
    QVERIFY(g_.settings == settingsBefore);
    QVERIFY(!menu.isVisible());
    QVERIFY(table_->isVisible());
}

void MainMenuWindowTest::theHelpOpensTopicsGoesBackAndFindsInThePage() {
    HelpWindow help(QDir(QStringLiteral(RIDAVEZ_PICTURE_DIR)).filePath(QStringLiteral("help")));
    help.showTopic(kCardOptionsHelpTopic);
    QCOMPARE(help.browser()->source().fileName(), QStringLiteral("card-options.html"));
    QVERIFY(help.browser()->toPlainText().contains(QStringLiteral("Number of players")));
    QCOMPARE(help.contents()->currentItem()->text(), QStringLiteral("Card options"));

    help.showTopic(kRulesHelpTopic);
    QCOMPARE(help.browser()->source().fileName(), QStringLiteral("rules-options.html"));
    // An item view gets its mouse events on the viewport, and visualItemRect() is in viewport
    // coordinates, so both belong together here.
    QTest::mouseClick(help.contents()->viewport(), Qt::LeftButton, {},
                      help.contents()->visualItemRect(help.contents()->item(0)).center());
    QCOMPARE(help.browser()->source().fileName(), QStringLiteral("index.html"));
    // The pages were visited in the order card options, rules, contents, so one step back from the
    // contents gives the rules.
    help.browser()->backward();
    QCOMPARE(help.browser()->source().fileName(), QStringLiteral("rules-options.html"));
    help.browser()->forward();
    QCOMPARE(help.browser()->source().fileName(), QStringLiteral("index.html"));

    help.findField()->setText(QStringLiteral("ridavezs"));
    QVERIFY(help.findNext());
    // The found words are left selected. Both sides are in lower case, so capitals on the page
    // make no difference.
    QCOMPARE(help.browser()->textCursor().selectedText().toLower(), QStringLiteral("ridavezs"));
    help.findField()->setText(QStringLiteral("no such words here"));
    QVERIFY(!help.findNext());
    // A page that is not there says so instead of showing nothing.
    HelpWindow empty(QDir::temp().filePath(QStringLiteral("no-help-folder-here")));
    empty.showTopic(kHelpContents);
    QVERIFY(empty.browser()->toPlainText().contains(QStringLiteral("Help is missing")));
}

void MainMenuWindowTest::theArrowKeysLightThePaintingsObjectsInTurnAndEscapeClosesTheHelp() {
    const QSize screen = screenPixels(*table_);
    openMenu(screen.width(), screen.height(), false);
    hoverAt(menu_->hotspotRect(0).center());
    QTest::keyClick(menu_.get(), Qt::Key_Down);
    // The start hotspots count as one stop, so Down from index 0 goes straight to the first
    // hotspot after them.
    QCOMPARE(menu_->hoveredHotspot(), hoveredNumber(kStartHotspots));
    QVERIFY(menu_->captionLabel()->isVisible());
    // The accessible name follows the highlight, so a screen reader can tell which object the keys
    // have reached.
    QCOMPARE(menu_->accessibleName(), menu_->captionLabel()->text());
    QTest::keyClick(menu_.get(), Qt::Key_Up);
    QCOMPARE(menu_->hoveredHotspot(), 1);
    // From the start command the way back wraps round to the last object.
    QTest::keyClick(menu_.get(), Qt::Key_Up);
    const int last = kMenuHotspotCount - 1;
    QCOMPARE(menu_->hoveredHotspot(), hoveredNumber(last));
    // Return runs the object lit by the keys although the pointer still rests on hotspot 0.
    QTest::keyClick(menu_.get(), Qt::Key_Return);
    QCOMPARE(g_.input.menuCommand, menuHotspots()[last].command);

    HelpWindow help(QDir(QStringLiteral(RIDAVEZ_PICTURE_DIR)).filePath(QStringLiteral("help")));
    help.showTopic(kHelpContents);
    // Escape is sent only once the window is up, so that its being hidden afterwards is the key's
    // doing.
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QTest::keyClick(&help, Qt::Key_Escape);
    QVERIFY(!help.isVisible());
}

}  // namespace ridavez

// Supplies main() with a QApplication. The moc output is included below because a Q_OBJECT class
// declared in a .cpp file needs its meta-object code in the same unit.
QTEST_MAIN(ridavez::MainMenuWindowTest)
#include "main_menu_window_test.moc"
