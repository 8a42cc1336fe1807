// The program names itself to the desktop by its desktop entry and shows its icon even
// where no icon theme holds the installed one (as in a build tree).

#include <QApplication>
#include <QIcon>
#include <QTest>

#include "app/desktop_identity.h"
#include "ridavez_version.h"

namespace ridavez {

class DesktopIdentityTest : public QObject {
    Q_OBJECT

  private slots:
    void namesItsDesktopEntryAndShowsItsIcon() {
        presentToDesktop();
        QCOMPARE(QGuiApplication::desktopFileName(), QString::fromLatin1(kAppId));
        QCOMPARE(QApplication::applicationVersion(), QString::fromLatin1(kProgramVersion));
        QVERIFY(!QIcon(QString::fromLatin1(kBuiltInIcon)).pixmap(64, 64).isNull());
        QVERIFY(!QApplication::windowIcon().pixmap(64, 64).isNull());
    }
};

}  // namespace ridavez

QTEST_MAIN(ridavez::DesktopIdentityTest)
#include "desktop_identity_test.moc"
