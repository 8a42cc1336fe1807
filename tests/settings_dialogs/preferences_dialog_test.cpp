/*
 * Drives the preferences dialog through its bars, boxes, keys and buttons, then checks the
 * settings in the game state and, in some cases, the set-up file on disk. Each case builds its own
 * game, so settings, folder, queued answers and recorded messages do not carry over to the next.
 * The port keeps the messages and sounds it was given; where a case expects a question, its answer
 * is queued before the click that raises it.
 */
#include "tests/settings_dialogs/preferences_dialog_test.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "shell/qt/preferences_dialog.h"
#include "tests/settings_dialogs/dialog_fixture.h"

namespace ridavez {

using testing::DialogGame;

namespace {

// An entry of the texture list that has a picture; index 0 is the entry without one.
constexpr int kPaperTexture = 1;

// DialogGame sets only the data folder, so the application folder is added here, before a case
// builds its dialog.
struct PreferencesGame : DialogGame {
    PreferencesGame() { g.appFolder = RIDAVEZ_PICTURE_DIR; }
};

}  // namespace

void PreferencesDialogTest::namesLoseCommasAndSpacesBecomeSeatDigit() {
    PreferencesGame game;
    FormCanC dialog(game.g, game.port, nullptr, false);
    dialog.show();
    // Commas go and the letters around them close up, so this is stored as "Bilbo".
    dialog.nameBox(1)->setText(QStringLiteral("Bil,bo,"));
    // Five spaces leave no name, and box 3 then stores its own number as the text "3".
    dialog.nameBox(3)->setText(QStringLiteral("     "));
    QTest::mouseClick(dialog.continueButton(), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(game.g.settings.configuredNames[1], std::string("Bilbo"));
    QCOMPARE(game.g.settings.configuredNames[3], std::string("3"));
    // Box 2 was not touched, so its default name has to come through Continue unchanged.
    QCOMPARE(game.g.settings.configuredNames[2], std::string("Gandalf"));
    QVERIFY(game.setupFile().contains("Bilbo"));
}

void PreferencesDialogTest::colourBarWithTextureKeepsPreview() {
    PreferencesGame game;
    game.g.settings.textureIndex = kPaperTexture;
    FormCanC dialog(game.g, game.port, nullptr, false);
    dialog.show();
    QVERIFY(!dialog.palette().window().texture().isNull());
    // The bar has to move to a new value, since setting a bar to the value it already holds emits
    // no valueChanged.
    const int halved = dialog.colourBar(0)->value() / 2;
    dialog.colourBar(0)->setValue(halved);
    QCOMPARE(game.port.messages().size(), size_t(1));
    QCOMPARE(game.port.messages()[0].text,
             std::string("To see the new back ground colour, you have to remove the texture you "
                         "have chosen for the background."));
    QCOMPARE(game.port.messages()[0].title,
             std::string("Choose 'no texture' from the list just below the scroll bars"));
    QCOMPARE(game.port.messages()[0].icon, MessageIcon::information);
    // The chosen colour follows the bar even while the window goes on showing the texture.
    QCOMPARE(redOf(dialog.previewColour()), halved);
    QVERIFY(!dialog.palette().window().texture().isNull());
}

void PreferencesDialogTest::colourMovedUnderTextureIsKept_data() {
    QTest::addColumn<int>("textureAtContinue");
    QTest::newRow("texture removed") << 0;
    QTest::newRow("texture kept") << kPaperTexture;
}

void PreferencesDialogTest::colourMovedUnderTextureIsKept() {
    QFETCH(int, textureAtContinue);
    PreferencesGame game;
    game.g.settings.textureIndex = kPaperTexture;
    FormCanC dialog(game.g, game.port, nullptr, false);
    dialog.show();
    // Three different values, so that a swapped channel would show in the saved colour.
    dialog.colourBar(0)->setValue(10);
    dialog.colourBar(1)->setValue(20);
    dialog.colourBar(2)->setValue(30);
    // Each move under a texture brings a message of its own: three bars, three messages.
    QCOMPARE(game.port.messages().size(), size_t(3));
    // The texture is settled after the bars have moved, so the colour picked while it was hidden
    // must survive either choice.
    dialog.textureList()->setCurrentIndex(textureAtContinue);
    if (textureAtContinue == 0) {
        QVERIFY(dialog.palette().window().texture().isNull());
        QCOMPARE(dialog.palette().window().color(), QColor(10, 20, 30));
    }
    QTest::mouseClick(dialog.continueButton(), Qt::LeftButton);
    QCOMPARE(game.g.settings.tableColor, colourOf(10, 20, 30));
    QCOMPARE(game.g.settings.textureIndex, textureAtContinue);
}

void PreferencesDialogTest::colourBarWithoutTexturePaintsColour() {
    PreferencesGame game;
    FormCanC dialog(game.g, game.port, nullptr, false);
    dialog.show();
    dialog.textureList()->setCurrentIndex(0);
    QVERIFY(dialog.palette().window().texture().isNull());
    dialog.colourBar(0)->setValue(10);
    dialog.colourBar(1)->setValue(20);
    dialog.colourBar(2)->setValue(30);
    QVERIFY(game.port.messages().empty());
    QCOMPARE(dialog.palette().window().color(), QColor(10, 20, 30));
    QTest::keyClick(&dialog, Qt::Key_Return);
    // Red sits in the lowest byte: 10 + 20 * 256 + 30 * 65536 = 1971210.
    QCOMPARE(game.g.settings.tableColor, 10 | 20 << 8 | 30 << 16);
    QCOMPARE(game.g.settings.textureIndex, 0);
}

void PreferencesDialogTest::escapeAcceptsLikeContinue() {
    PreferencesGame game;
    FormCanC dialog(game.g, game.port, nullptr, false);
    dialog.show();
    dialog.speedBar()->setValue(7);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    // QDialog rejects on Escape by default; this dialog has to accept and save instead.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(game.g.settings.cardSpeed, 7);
    QVERIFY(!game.setupFile().isEmpty());
}

void PreferencesDialogTest::displayDelayQuarters() {
    PreferencesGame game;
    game.g.settings.displayDelay = 1.25;
    FormCanC dialog(game.g, game.port, nullptr, false);
    dialog.show();
    // The bar counts quarters: 1.25 / 0.25 = 5, and on the way back 7 * 0.25 = 1.75.
    QCOMPARE(dialog.timeBar()->value(), 5);
    QCOMPARE(dialog.timeFigure()->text(), QStringLiteral("5"));
    dialog.timeBar()->setValue(7);
    QCOMPARE(dialog.timeFigure()->text(), QStringLiteral("7"));
    QTest::mouseClick(dialog.continueButton(), Qt::LeftButton);
    QCOMPARE(game.g.settings.displayDelay, 1.75);
}

void PreferencesDialogTest::resetCancelled() {
    PreferencesGame game;
    game.g.settings.gamesWon = {3, 4};
    FormCanC dialog(game.g, game.port, nullptr, false);
    dialog.show();
    // Queued first because the question is asked and answered inside the click.
    game.port.queueAnswer(MessageAnswer::cancel);
    QTest::mouseClick(dialog.resetButton(), Qt::LeftButton);
    QCOMPARE(game.port.messages().size(), size_t(1));
    QCOMPARE(game.port.messages()[0].text, std::string("Re-set scores to zero ?"));
    QCOMPARE(game.port.messages()[0].title, std::string("scores re-set"));
    QCOMPARE(game.port.messages()[0].buttons, MessageButtons::okCancel);
    QCOMPARE(game.g.settings.gamesWon[0], 3);
    QCOMPARE(game.g.settings.gamesWon[1], 4);
    // The folder is new for this game, so an empty result means that a cancelled reset wrote no
    // file.
    QVERIFY(game.setupFile().isEmpty());
    QVERIFY(dialog.isVisible());
}

void PreferencesDialogTest::resetAcceptedSavesAtOnce() {
    PreferencesGame game;
    game.g.settings.gamesWon = {3, 4};
    FormCanC dialog(game.g, game.port, nullptr, false);
    dialog.show();
    game.port.queueAnswer(MessageAnswer::ok);
    QTest::mouseClick(dialog.resetButton(), Qt::LeftButton);
    QCOMPARE(game.g.settings.gamesWon[0], 0);
    QCOMPARE(game.g.settings.gamesWon[1], 0);
    QVERIFY(dialog.isVisible());
    Settings saved;
    // Filled with nines so that the zeros below can only have come from the file.
    saved.gamesWon = {9, 9};
    // Read while the dialog is still open and before Continue, so the reset itself must have
    // saved.
    QCOMPARE(readSettings(saved, setupFilePath(game.g), game.port), SettingsReadResult::inUse);
    QCOMPARE(saved.gamesWon[0], 0);
    QCOMPARE(saved.gamesWon[1], 0);
    QCOMPARE(game.port.sounds().size(), size_t(1));
}

void PreferencesDialogTest::toolTipsKeptWhenAnsweredNo() {
    PreferencesGame game;
    FormCanC dialog(game.g, game.port, nullptr, false);
    dialog.show();
    QCheckBox* tips = dialog.displayCheck(0);
    game.port.queueAnswer(MessageAnswer::no);
    // The click unticks the box, so after a No the tick has to be back in place.
    tips->click();
    QVERIFY(tips->isChecked());
    QCOMPARE(game.port.messages().size(), size_t(1));
    QCOMPARE(game.port.messages()[0].title, std::string("I recommend choosing 'No' to keep them "));
    game.port.queueAnswer(MessageAnswer::yes);
    tips->click();
    QVERIFY(!tips->isChecked());
    QTest::mouseClick(dialog.continueButton(), Qt::LeftButton);
    QCOMPARE(game.g.settings.toolTipsOn, 0);
}

void PreferencesDialogTest::voiceChosenPlaysItsGreeting() {
    PreferencesGame game;
    game.g.settings.soundSet = 1;
    FormCanC dialog(game.g, game.port, nullptr, false);
    dialog.show();
    dialog.soundList()->setCurrentIndex(4);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so it
    // is emitted by hand.
    emit dialog.soundList()->activated(4);
    // The voice is stored as soon as it is picked, without waiting for Continue.
    QCOMPARE(game.g.settings.soundSet, 4);
    QCOMPARE(game.port.sounds().size(), size_t(1));
}

void PreferencesDialogTest::closeBoxDiscardsChanges() {
    PreferencesGame game;
    FormCanC dialog(game.g, game.port, nullptr, false);
    dialog.show();
    dialog.speedBar()->setValue(3);
    dialog.nameBox(2)->setText(QStringLiteral("Sam"));
    // Unlike Escape, closing the window leaves the stored speed and names as they were.
    dialog.close();
    QCOMPARE(game.g.settings.cardSpeed, 15);
    QCOMPARE(game.g.settings.configuredNames[2], std::string("Gandalf"));
}

}  // namespace ridavez
