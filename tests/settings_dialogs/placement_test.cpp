/*
 * Opens the three settings dialogs at three screen sizes, nine rows in all, and measures their
 * visible controls. A row names a dialog and a size; the size shapes the game's layout,
 * dialogMaker builds the dialog on that game, and the shown window is then checked control by
 * control.
 */
#include "tests/settings_dialogs/placement_test.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QTest>

#include <functional>
#include <memory>

#include "shell/qt/card_options_dialog.h"
#include "shell/qt/preferences_dialog.h"
#include "shell/qt/rules_options_dialog.h"
#include "tests/settings_dialogs/dialog_fixture.h"

namespace ridavez {

using testing::DialogGame;

namespace {

using DialogMaker = std::function<std::unique_ptr<QDialog>(GameState&, Port&)>;

// A name other than rules or preferences gives the card options dialog. The picture folder is set
// before the preferences dialog is built.
DialogMaker dialogMaker(const QString& name) {
    if (name == QLatin1String("rules"))
        return [](GameState& g, Port& port) { return std::make_unique<FormCanB>(g, port); };
    if (name == QLatin1String("preferences")) {
        return [](GameState& g, Port& port) {
            g.appFolder = RIDAVEZ_PICTURE_DIR;
            return std::make_unique<FormCanC>(g, port, nullptr, false);
        };
    }
    return [](GameState& g, Port& port) { return std::make_unique<FormCanE>(g, port); };
}

void saveShot(QDialog& dialog, const QString& name) {
    const QString folder = qEnvironmentVariable("RIDAVEZ_DIALOG_SHOTS");
    // An unset variable reads as empty, so ordinary runs write nothing.
    if (folder.isEmpty()) return;
    dialog.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

}  // namespace

void PlacementTest::controlsFitTheWindow_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    for (const char* dialog : {"rules", "cards", "preferences"}) {
        for (const QSize& screen : {QSize(640, 480), QSize(1024, 768), QSize(1920, 1080)}) {
            const QString name = QStringLiteral("%1-%2x%3")
                                     .arg(QLatin1String(dialog))
                                     .arg(screen.width())
                                     .arg(screen.height());
            // Rows are named after dialog and size, such as rules-640x480, and the saved pictures
            // take the same names.
            QTest::newRow(name.toUtf8().constData())
                << QString::fromLatin1(dialog) << screen.width() << screen.height();
        }
    }
}

void PlacementTest::controlsFitTheWindow() {
    QFETCH(QString, dialog);
    QFETCH(int, width);
    QFETCH(int, height);
    DialogGame game(width, height);
    std::unique_ptr<QDialog> window = dialogMaker(dialog)(game.g, game.port);
    // Children count as visible only once the window is shown; before that the loop below would
    // skip them.
    window->show();
    QVERIFY(window->width() <= width && window->height() <= height);
    const QRect inside = window->rect();
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isVisible()) continue;
        // A control's own position is relative to its parent, so nested ones are mapped to the
        // window before the comparison.
        const QRect placed(control->mapTo(window.get(), QPoint(0, 0)), control->size());
        QVERIFY2(inside.contains(placed),
                 qPrintable(control->objectName() + control->metaObject()->className()));
        auto* button = qobject_cast<QAbstractButton*>(control);
        // The size hint is the width the whole caption wants: a hint of 120 in a button 100 wide
        // would mean cut text.
        if (button != nullptr && !button->text().isEmpty())
            QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(button->text()));
    }
    // A failed check leaves the function early, so a picture is saved just for a row that passed.
    saveShot(*window, QStringLiteral("%1-%2x%3").arg(dialog).arg(width).arg(height));
}

}  // namespace ridavez
