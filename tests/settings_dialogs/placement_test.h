#pragma once

#include <QObject>

namespace ridavez {

// Every settings dialog at small, middling and large screens: each control inside the
// window and every one-line caption whole. With RIDAVEZ_DIALOG_SHOTS naming a folder the
// dialogs are also saved there as pictures, to be looked at.
class PlacementTest : public QObject {
    Q_OBJECT

  private slots:
    void controlsFitTheWindow_data();
    void controlsFitTheWindow();
};

}  // namespace ridavez
