/*
 * Drives the rules dialog through its buttons and keys and compares both the settings in memory
 * and the bytes of the setup file. The tests that compare files save once before opening the
 * dialog, which gives them a baseline to hold the later file against.
 */
#include "tests/settings_dialogs/rules_dialog_test.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "shell/qt/rules_options_dialog.h"
#include "tests/settings_dialogs/dialog_fixture.h"

namespace ridavez {

using testing::DialogGame;

// The second button of group 1 must be on and its first off, while the three groups left at their
// defaults show their first button.
void RulesDialogTest::storedMinusOneSelectsSecondButton() {
    DialogGame game;
    game.g.settings.exactSevenRidavez = kFlagTrue;
    FormCanB dialog(game.g, game.port);
    QVERIFY(dialog.choice(1, 1)->isChecked());
    QVERIFY(!dialog.choice(1, 0)->isChecked());
    for (int group : {0, 2, 3})
        QVERIFY(dialog.choice(group, 0)->isChecked());
}

// Two flags are set beforehand so that the round trip covers non-zero values too; a dialog that
// normalised or dropped one would change the bytes.
void RulesDialogTest::continueWithoutChangesWritesSameFile() {
    DialogGame game;
    game.g.settings.mustAskPartner = kFlagTrue;
    game.g.settings.red3LastCardMeldOut = kFlagTrue;
    QVERIFY(saveFile(game.g, game.port));
    const QByteArray before = game.setupFile();
    FormCanB dialog(game.g, game.port);
    dialog.show();
    QTest::mouseClick(dialog.continueButton(), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(game.setupFile(), before);
    QVERIFY(game.port.restarts().empty());
}

void RulesDialogTest::continueStoresChangedChoices() {
    DialogGame game;
    QVERIFY(saveFile(game.g, game.port));
    const QByteArray before = game.setupFile();
    FormCanB dialog(game.g, game.port);
    dialog.show();
    dialog.choice(2, 1)->click();
    // Return goes to the dialog itself and must act as Continue does, without a click on the
    // button.
    QTest::keyClick(&dialog, Qt::Key_Return);
    QCOMPARE(game.g.settings.twoNaturalsAlways, kFlagTrue);
    QVERIFY(game.setupFile() != before);
    QVERIFY(game.port.restarts().empty());
}

void RulesDialogTest::closeBoxDiscardsChanges() {
    DialogGame game;
    FormCanB dialog(game.g, game.port);
    dialog.show();
    dialog.choice(0, 1)->click();
    // Closing takes the path that stores nothing, so the clicked choice is lost with the dialog.
    dialog.close();
    QCOMPARE(game.g.settings.mustAskPartner, 0);
}

}  // namespace ridavez
