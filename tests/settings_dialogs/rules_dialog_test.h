/*
 * Declares the rules dialog's Qt Test slots, which the test runner calls in turn.
 */
#pragma once

#include <QObject>

namespace ridavez {

class RulesDialogTest : public QObject {
    Q_OBJECT

  private slots:
    void storedMinusOneSelectsSecondButton();
    void continueWithoutChangesWritesSameFile();
    void continueStoresChangedChoices();
    void closeBoxDiscardsChanges();
};

}  // namespace ridavez
