// The three settings dialogs on the real screen of a virtual X display, laid out for the
// table's layout screen: on a screen beyond the layout's limits each grows by the view
// factor and stands centred; on any screen it stands inside it. With
// RIDAVEZ_DIALOG_SHOTS naming a folder the whole screen is saved with each dialog on it.

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <functional>
#include <memory>

#include "shell/qt/card_options_dialog.h"
#include "shell/qt/preferences_dialog.h"
#include "shell/qt/rules_options_dialog.h"
#include "table/view_mapping.h"
#include "tests/settings_dialogs/dialog_fixture.h"

namespace ridavez {

using testing::DialogGame;

class LargeScreenTest : public QObject {
    Q_OBJECT
  private slots:
    void dialogsGrowAndStandCentred_data();
    void dialogsGrowAndStandCentred();
};

void LargeScreenTest::dialogsGrowAndStandCentred_data() {
    QTest::addColumn<QString>("dialog");
    for (const char* dialog : {"cards", "rules", "preferences"})
        QTest::newRow(dialog) << QString::fromLatin1(dialog);
}

void LargeScreenTest::dialogsGrowAndStandCentred() {
    QFETCH(QString, dialog);
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const ViewMapping mapping = viewMappingFor(screen.width(), screen.height());
    DialogGame game(mapping.layoutWidth, mapping.layoutHeight);
    game.g.appFolder = RIDAVEZ_PICTURE_DIR;
    std::unique_ptr<QDialog> window;
    if (dialog == QLatin1String("rules"))
        window = std::make_unique<FormCanB>(game.g, game.port);
    else if (dialog == QLatin1String("preferences"))
        window = std::make_unique<FormCanC>(game.g, game.port, nullptr, false);
    else
        window = std::make_unique<FormCanE>(game.g, game.port);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QRect frame = window->geometry();
    QVERIFY2(QRect(QPoint(0, 0), screen).contains(frame), qPrintable(dialog));
    if (mapping.scaled()) {
        QVERIFY2(std::abs(frame.center().x() - screen.width() / 2) <= 2, qPrintable(dialog));
        QVERIFY2(std::abs(frame.center().y() - screen.height() / 2) <= 2, qPrintable(dialog));
        // Larger than the layout screen could hold: it grew with the view.
        QVERIFY(frame.width() > mapping.layoutWidth * 0.9 || frame.height() > 783 * 0.9);
    }
    const QString folder = qEnvironmentVariable("RIDAVEZ_DIALOG_SHOTS");
    if (!folder.isEmpty()) {
        QTest::qWait(100);
        const QString name =
            QStringLiteral("%1-%2x%3.png").arg(dialog).arg(screen.width()).arg(screen.height());
        QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(folder).filePath(name)));
    }
}

}  // namespace ridavez

QTEST_MAIN(ridavez::LargeScreenTest)
#include "large_screen_test.moc"
