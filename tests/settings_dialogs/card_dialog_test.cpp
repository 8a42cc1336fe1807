/*
 * Drives the card options dialog with typed text, moved bars and mouse clicks, then checks the
 * dialog's own widgets, the messages and sounds recorded by the port, and the stored settings and
 * files. Each test makes its own DialogGame first and builds the dialog on that game's state and
 * port, so the game outlives the dialog. Entries are judged as they change, while the settings are
 * checked after Continue or after closing. Tests with a _data partner run once for each of its
 * rows.
 */
#include "tests/settings_dialogs/card_dialog_test.h"

#include <QButtonGroup>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "persistence/expert_choice_file.h"
#include "shell/card_options.h"
#include "shell/qt/card_options_dialog.h"
#include "tests/settings_dialogs/dialog_fixture.h"

namespace ridavez {

using testing::DialogGame;

namespace {

// With this set a refused entry makes one recorded sound.
constexpr int kVoiceSet = 2;
// Without a voice set the error beep stays silent.
constexpr int kPartSound = 1;
constexpr int kShotWidth = 1366;
constexpr int kShotHeight = 768;
// An exposed window may not be fully drawn yet, so the grab waits this many milliseconds more.
constexpr int kShotSettleMs = 200;

// Typed over the whole text, the way a paste reaches the box: one change.
void typeInto(QLineEdit* box, const QString& text) {
    // The text must be selected before insert(), which replaces the selection: "3" over "4" gives
    // "3", without passing through an empty box or "43".
    box->setFocus();
    box->selectAll();
    box->insert(text);
}

// RIDAVEZ_SHELL_SHOTS=DIR: the dialog with the Expert chosen, on a 1366 x 768 table, as the
// screen shows it (run under xvfb-run for a real display).
void saveShotWithExpertChosen() {
    // Without the variable nothing is built or shown, so an ordinary run skips the picture.
    const QString shots = qEnvironmentVariable("RIDAVEZ_SHELL_SHOTS");
    if (shots.isEmpty()) return;
    // A game of its own, so the calling test's settings and files are not the ones used here.
    DialogGame game(kShotWidth, kShotHeight);
    // Saved before the dialog is built, because the dialog takes its checked play style from the
    // stored choice when it opens.
    saveExpertChoice(game.g, true);
    FormCanE dialog(game.g, game.port);
    dialog.show();
    // A failing QVERIFY returns only from this helper. The calling test is marked as failed but
    // carries on.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::qWait(kShotSettleMs);
    // Window 0 stands for the whole screen, so the picture also takes in whatever surrounds the
    // dialog.
    const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
    QVERIFY(screen.save(QDir(shots).filePath(QStringLiteral("card_options_expert.png"))));
}

}  // namespace

// The 7 replaces the selected 4 and is refused at once, without Continue. The box goes back to 4
// and selects it, so the next key typed would overwrite it.
void CardDialogTest::sevenPlayersRefusedAndTextSnapsBack() {
    DialogGame game;
    // Chosen before the key is pressed, since the sound count at the end depends on the set.
    game.g.settings.soundSet = kVoiceSet;
    FormCanE dialog(game.g, game.port);
    dialog.show();
    QLineEdit* players = dialog.numberBox(CardOptionNumber::players);
    players->setFocus();
    players->selectAll();
    QTest::keyClick(players, Qt::Key_7);
    QCOMPARE(game.port.messages().size(), size_t(1));
    QCOMPARE(game.port.messages()[0].text,
             std::string("Sorry, there must be between 2 and 6 players."));
    QCOMPARE(game.port.messages()[0].title,
             std::string("You wouldn't want to play with yourself.."));
    QCOMPARE(game.port.messages()[0].icon, MessageIcon::warning);
    QCOMPARE(players->text(), QStringLiteral("4"));
    QCOMPARE(players->selectedText(), QStringLiteral("4"));
    QCOMPARE(game.port.sounds().size(), size_t(1));
}

// A single change in the players box must reach the players bar, both widgets for the cards dealt
// and the team label, with no message on the way.
void CardDialogTest::threePlayersDealThirteenAndNameTheTeams() {
    DialogGame game;
    FormCanE dialog(game.g, game.port);
    dialog.show();
    typeInto(dialog.numberBox(CardOptionNumber::players), QStringLiteral("3"));
    QVERIFY(game.port.messages().empty());
    QCOMPARE(dialog.numberBar(CardOptionNumber::players)->value(), 3);
    QCOMPARE(dialog.numberBox(CardOptionNumber::cardsDealt)->text(), QStringLiteral("13"));
    QCOMPARE(dialog.numberBar(CardOptionNumber::cardsDealt)->value(), 13);
    QVERIFY(dialog.teamLabel()->text().contains(
        QStringLiteral("Bilbo, You\nplaying against\nGandalf.")));
    QVERIFY(dialog.teamLabel()->text().contains(QStringLiteral("dealt cards is 13.")));
}

// Twenty cards are accepted while the dialog is open and corrected only by Continue: six hands of
// 20 would need 120 cards, six of 14 need 84.
void CardDialogTest::sixPlayersTwentyCardsCorrectedToFourteen() {
    DialogGame game;
    FormCanE dialog(game.g, game.port);
    dialog.show();
    dialog.numberBar(CardOptionNumber::players)->setValue(6);
    dialog.numberBar(CardOptionNumber::cardsDealt)->setValue(20);
    QCOMPARE(dialog.numberBox(CardOptionNumber::cardsDealt)->text(), QStringLiteral("20"));
    QTest::mouseClick(dialog.continueButton(), Qt::LeftButton);
    // The message is a notice and not a refusal: the dialog still closes as accepted and the
    // corrected number is stored.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(game.port.messages().size(), size_t(1));
    QCOMPARE(game.port.messages()[0].title, std::string("not much fun with no cards to pick up!"));
    QCOMPARE(game.port.messages()[0].icon, MessageIcon::critical);
    QCOMPARE(game.g.settings.playerCount, 6);
    QCOMPARE(game.g.settings.cardsDealt, 14);
    QVERIFY(game.setupFile().size() > 0);
    QVERIFY(game.port.restarts().empty());
}

void CardDialogTest::noToNewGameKeepsDialogOpen() {
    DialogGame game;
    // A game in play is what makes Continue ask about a new game, so this is set before the dialog
    // is used.
    game.g.gameState = GameStateCode::play;
    FormCanE dialog(game.g, game.port);
    dialog.show();
    typeInto(dialog.numberBox(CardOptionNumber::players), QStringLiteral("3"));
    typeInto(dialog.numberBox(CardOptionNumber::winningScore), QStringLiteral("300"));
    // The answer must be waiting before the click, because the question is put and answered while
    // the click is being handled.
    game.port.queueAnswer(MessageAnswer::no);
    QTest::mouseClick(dialog.continueButton(), Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    // After No the typed values stay in the boxes, but neither the settings nor the set-up file
    // take them over.
    QCOMPARE(dialog.outcome(), CardOptionsOutcome::keepOpen);
    QCOMPARE(dialog.numberBox(CardOptionNumber::players)->text(), QStringLiteral("3"));
    QCOMPARE(dialog.numberBox(CardOptionNumber::winningScore)->text(), QStringLiteral("300"));
    QCOMPARE(game.g.settings.playerCount, 4);
    QCOMPARE(game.g.settings.winningScore, 5000);
    QVERIFY(game.setupFile().isEmpty());
}

// Columns: the keys pressed, the text left in the box, the number stored after Continue, and
// whether a message appeared.
void CardDialogTest::cardsDealtTypedKeyByKey_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("refused");
    QTest::newRow("one card, below the bar")
        << QStringLiteral("1") << QStringLiteral("1") << 1 << false;
    QTest::newRow("twelve, through one")
        << QStringLiteral("12") << QStringLiteral("12") << 12 << false;
    QTest::newRow("twenty, through two")
        << QStringLiteral("20") << QStringLiteral("20") << 20 << false;
    // The 2 is accepted first. The 1 would make 21, above the limit of 20, so the box returns to 2
    // and Continue stores 2.
    QTest::newRow("twenty-one refused") << QStringLiteral("21") << QStringLiteral("2") << 2 << true;
}

void CardDialogTest::cardsDealtTypedKeyByKey() {
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(int, stored);
    QFETCH(bool, refused);
    DialogGame game;
    FormCanE dialog(game.g, game.port);
    dialog.show();
    QLineEdit* dealt = dialog.numberBox(CardOptionNumber::cardsDealt);
    dealt->setFocus();
    dealt->selectAll();
    // Keys arrive one at a time, so each step is judged by itself: "12" is seen as 1 and then as
    // 12. The first key replaces the selected text.
    QTest::keyClicks(dealt, keys);
    QCOMPARE(dealt->text(), shown);
    QCOMPARE(game.port.messages().size(), size_t(refused ? 1 : 0));
    if (refused) {
        QCOMPARE(game.port.messages()[0].text,
                 std::string("Sorry, the cards per player must be between 1 and 20 to fit on "
                             "the screen."));
    }
    QTest::mouseClick(dialog.continueButton(), Qt::LeftButton);
    QCOMPARE(game.g.settings.cardsDealt, stored);
}

// 10000 is just past the limit of 9999, and x500 does not start with a digit.
void CardDialogTest::winningScoreRefused_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("five digits") << QStringLiteral("10000");
    QTest::newRow("leading letter") << QStringLiteral("x500");
}

void CardDialogTest::winningScoreRefused() {
    QFETCH(QString, typed);
    DialogGame game;
    // Set so that the check for no sounds at the end covers a refusal without a voice set.
    game.g.settings.soundSet = kPartSound;
    FormCanE dialog(game.g, game.port);
    dialog.show();
    QLineEdit* score = dialog.numberBox(CardOptionNumber::winningScore);
    typeInto(score, typed);
    QVERIFY(!game.port.messages().empty());
    QCOMPARE(game.port.messages()[0].text,
             std::string("Sorry, the winning score must be between 1 and 9999."));
    QCOMPARE(game.port.messages()[0].title, std::string("You want a good game, don't you?"));
    // The box returns to the score it held before the typing, not to a shortened form of what was
    // typed.
    QCOMPARE(score->text(), QStringLiteral("5000"));
    QVERIFY(game.port.sounds().empty());
}

// Changes live only in the dialog until Continue, so closing the window leaves both settings at
// their starting values.
void CardDialogTest::closeBoxDiscardsChanges() {
    DialogGame game;
    FormCanE dialog(game.g, game.port);
    dialog.show();
    dialog.checkBox(3)->click();
    typeInto(dialog.numberBox(CardOptionNumber::winningScore), QStringLiteral("700"));
    dialog.close();
    QCOMPARE(game.g.settings.drawTwo, 0);
    QCOMPARE(game.g.settings.winningScore, 5000);
}

// The fourth play style: Continue keeps it in the Expert's own file, the set-up file keeps
// its format with the boldest of the three styles, and the dialog shows it checked again.
// Choosing a written style afterwards turns the Expert off.
void CardDialogTest::expertChosenIsKeptBesideTheSetupFile() {
    DialogGame game;
    {
        // The inner block destroys this dialog before the next one is built, so the second must
        // get its state from what was stored.
        FormCanE dialog(game.g, game.port);
        dialog.show();
        QAbstractButton* expert = dialog.playStyleGroup()->button(kExpertPlayStyleChoice);
        // button() gives null for an unknown id, so this is checked before the pointer is used.
        QVERIFY(expert != nullptr);
        QCOMPARE(expert->text(), QStringLiteral("Expert"));
        QTest::mouseClick(expert, Qt::LeftButton);
        QTest::mouseClick(dialog.continueButton(), Qt::LeftButton);
    }
    // Checked twice: once by reading the Expert's file directly, once through the game state.
    QVERIFY(readExpertChoice(expertChoicePath(game.g)));
    QVERIFY(expertChosen(game.g));
    saveShotWithExpertChosen();
    QCOMPARE(game.g.settings.playStyle, kExpertFallbackPlayStyle);
    // A fresh Settings filled from the set-up file shows that the fallback style was written to
    // disk and not just kept in memory.
    Settings reread;
    readSettings(reread, setupFilePath(game.g), game.port);
    QCOMPARE(reread.playStyle, kExpertFallbackPlayStyle);
    {
        FormCanE dialog(game.g, game.port);
        dialog.show();
        QCOMPARE(dialog.playStyleGroup()->checkedId(), kExpertPlayStyleChoice);
        // Button ids match the stored play style: button 1 must end as playStyle 1, with the
        // Expert's choice off in both its file and the game.
        QTest::mouseClick(dialog.playStyleGroup()->button(1), Qt::LeftButton);
        QTest::mouseClick(dialog.continueButton(), Qt::LeftButton);
    }
    QVERIFY(!readExpertChoice(expertChoicePath(game.g)));
    QVERIFY(!expertChosen(game.g));
    QCOMPARE(game.g.settings.playStyle, 1);
}

}  // namespace ridavez
