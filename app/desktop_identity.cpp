/*
 * Sets application-wide Qt properties, using kAppId both as the desktop file name and as the theme
 * icon's name, with kBuiltInIcon as the icon's fallback.
 */
#include "app/desktop_identity.h"

#include <QApplication>
#include <QIcon>

#include "ridavez_version.h"

namespace ridavez {

void presentToDesktop() {
    QApplication::setApplicationName(QStringLiteral("Ridavez"));
    QApplication::setApplicationVersion(QString::fromLatin1(kProgramVersion));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kAppId));
    QApplication::setWindowIcon(
        QIcon::fromTheme(QString::fromLatin1(kAppId), QIcon(QString::fromLatin1(kBuiltInIcon))));
}

}  // namespace ridavez
