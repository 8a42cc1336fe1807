/*
 * Works the saved-hand dialog over a temporary folder and checks the name it closes with, the
 * messages it raises and the files left behind. DialogFixture fills the folder, builds the dialog
 * and answers its questions from a field instead of a real message box, so no second window has to
 * be handled. Most tests go through chooseWhile(), which queues a set of clicks and keys, enters
 * the blocking choose() and returns the chosen name, empty when nothing was chosen. What is true
 * only while the dialog stands is copied into local variables there, because chooseWhile() closes
 * a dialog that is still open.
 */
#include "tests/table_qt/saved_hand_dialog_test.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "table/qt/saved_hand_dialog.h"

namespace ridavez {

namespace {

// One message the dialog raised. Its buttons and icon are not kept.
struct Asked {
    std::string text;
    std::string title;
};

// A saved-games folder, the dialog over it and every message it showed; `answer` is what
// the player says to a question.
struct DialogFixture {
    // The files are written before the dialog is built, so they are present whenever it reads the
    // folder. Each stream is a temporary that closes at the end of its statement.
    explicit DialogFixture(SavedHandDialogMode mode, std::vector<std::string> files = {},
                           ScrollScale scale = {}) {
        for (const std::string& name : files)
            std::ofstream(path(name)) << "hand";
        dialog = std::make_unique<SavedHandDialog>(
            nullptr,
            SavedHandDialogRequest{mode, "Caption", "Heading", folder.path().toStdString()},
            QImage(), scale,
            [this](const std::string& text, const std::string& title, MessageButtons, MessageIcon) {
                // Reads `answer` afresh at each question, so a test can change the player's reply
                // while the dialog is open.
                asked.push_back({text, title});
                return answer;
            });
    }
    // A file whose name is these bytes, whatever their encoding.
    void makeRaw(const std::string& name) const {
        // The name bypasses QString, which would re-encode bytes that are not valid UTF-8.
        std::ofstream(folder.path().toStdString() + "/" + name) << "hand";
    }
    bool existsRaw(const std::string& name) const {
        return std::filesystem::exists(folder.path().toStdString() + "/" + name);
    }
    std::string path(const std::string& name) const {
        return folder.filePath(QString::fromStdString(name)).toStdString();
    }
    bool exists(const std::string& name) const {
        return QFile::exists(QString::fromStdString(path(name)));
    }
    // Opens the dialog, runs `act` once it stands, and gives the name it closed with.
    std::string chooseWhile(const std::function<void(SavedHandDialog&)>& act) {
        // The zero timer can fire only once an event loop runs, which is the one choose() enters.
        // With the dialog as its context, it is dropped if the dialog is destroyed first.
        QTimer::singleShot(0, dialog.get(), [this, act] {
            act(*dialog);
            // Without this, choose() would never return after an action that leaves the dialog
            // open. It also covers a check that fails inside the action, since that leaves only
            // the lambda.
            if (dialog->isVisible()) dialog->close();
        });
        return dialog->choose();
    }

    // Declared before the dialog so that it outlives it: members are destroyed in reverse order.
    QTemporaryDir folder;
    std::unique_ptr<SavedHandDialog> dialog;
    std::vector<Asked> asked;
    MessageAnswer answer = MessageAnswer::yes;
};

// Sends real key presses, so the dialog reacts as it does to a player's typing; the opening name
// is removed first.
void typeName(SavedHandDialog& dialog, const QString& name) {
    dialog.nameBox()->clear();
    QTest::keyClicks(dialog.nameBox(), name);
}

}  // namespace

// Each row is one name to refuse, and the row is called after it. A dot is enough for refusal,
// which covers both "my.game" and "..".
void SavedHandDialogTest::refusedCharactersAreNamedAndTheNameEmptied_data() {
    QTest::addColumn<QString>("name");
    for (const char* name :
         {"my.game", "a:b", "say \"hi\"", "a*", "a?", "a\\b", "a/b", "a<b", "a>b", ".."}) {
        QTest::newRow(name) << QString::fromLatin1(name);
    }
}

void SavedHandDialogTest::refusedCharactersAreNamedAndTheNameEmptied() {
    QFETCH(QString, name);
    DialogFixture f(SavedHandDialogMode::save);
    bool stillOpen = false;
    QString left;
    // The state is read straight after the click, before chooseWhile() closes the dialog. Checked
    // later, it would look closed even when OK had rightly been refused.
    const std::string chosen = f.chooseWhile([&](SavedHandDialog& d) {
        typeName(d, name);
        QTest::mouseClick(d.okButton(), Qt::LeftButton);
        stillOpen = d.isVisible();
        left = d.nameBox()->text();
    });
    QVERIFY(stillOpen);
    QVERIFY(left.isEmpty());
    QVERIFY(chosen.empty());
    QCOMPARE(f.asked.size(), 1u);
    QCOMPARE(f.asked[0].text, std::string(kRefusedNameText));
    QCOMPARE(f.asked[0].title, std::string(kRefusedNameTitle));
    // The refused name must not have produced a file.
    QVERIFY(QDir(f.folder.path()).isEmpty());
}

void SavedHandDialogTest::okAndDeleteNeedANameThatIsNotBlank() {
    DialogFixture f(SavedHandDialogMode::save);
    f.chooseWhile([&](SavedHandDialog& d) {
        QCOMPARE(d.nameBox()->text(), QStringLiteral("my game"));
        // The opening name is fully selected, so the first key typed replaces it.
        QCOMPARE(d.nameBox()->selectedText(), QStringLiteral("my game"));
        QVERIFY(d.okButton()->isEnabled());
        typeName(d, QStringLiteral("    "));
        QVERIFY(!d.okButton()->isEnabled());
        QVERIFY(!d.deleteButton()->isEnabled());
        // Return in the name box must not get round the disabled OK button.
        QTest::keyClick(d.nameBox(), Qt::Key_Return);
        QVERIFY(d.isVisible());
        // Blanks around a name do no harm as long as something else is there.
        typeName(d, QStringLiteral("  x "));
        QVERIFY(d.okButton()->isEnabled());
        QVERIFY(d.deleteButton()->isEnabled());
    });
    // Blank names are held back by the disabled buttons alone, without a message.
    QVERIFY(f.asked.empty());
}

void SavedHandDialogTest::overwriteAnsweredNoKeepsTheDialog() {
    // The file bears the opening name, so pressing OK without typing already asks about
    // overwriting.
    DialogFixture f(SavedHandDialogMode::save, {"my game"});
    f.answer = MessageAnswer::no;
    bool openAfterNo = false;
    const std::string chosen = f.chooseWhile([&](SavedHandDialog& d) {
        QTest::mouseClick(d.okButton(), Qt::LeftButton);
        openAfterNo = d.isVisible();
        // The second press gets the other reply, which lets the same name through: two questions
        // in all, one for each press.
        f.answer = MessageAnswer::yes;
        QTest::mouseClick(d.okButton(), Qt::LeftButton);
    });
    QVERIFY(openAfterNo);
    QCOMPARE(chosen, std::string("my game"));
    QCOMPARE(f.asked.size(), 2u);
    QCOMPARE(f.asked[0].text, std::string(kOverwriteText));
    QCOMPARE(f.asked[0].title, std::string(kOverwriteTitle));
}

void SavedHandDialogTest::anEmptyFolderOnLoadSaysSoAndCancels() {
    DialogFixture f(SavedHandDialogMode::load);
    bool shown = false;
    const std::string chosen = f.chooseWhile([&](SavedHandDialog&) { shown = true; });
    QVERIFY(!shown || !f.dialog->isVisible());
    // An empty name is how the caller learns that nothing was chosen, here as after Cancel.
    QVERIFY(chosen.empty());
    QCOMPARE(f.asked.size(), 1u);
    QCOMPARE(f.asked[0].text, std::string(kNoSavedHandsText));
    QCOMPARE(f.asked[0].title, std::string(kNoSavedHandsTitle));
}

void SavedHandDialogTest::loadingPicksMyGameAndADoubleClickLoads() {
    // "My Game" is preselected although "alpha" comes before it, so the default name is matched
    // without regard to case.
    DialogFixture f(SavedHandDialogMode::load, {"alpha", "My Game", "zebra"});
    QString opened;
    const std::string chosen = f.chooseWhile([&](SavedHandDialog& d) {
        opened = d.nameBox()->text();
        QCOMPARE(d.fileList()->count(), 3);
        QListWidgetItem* zebra =
            d.fileList()->findItems(QStringLiteral("zebra"), Qt::MatchExactly)[0];
        // The rectangle is in the viewport's coordinates, which is why the clicks go to the
        // viewport and not to the list itself.
        const QRect where = d.fileList()->visualItemRect(zebra);
        // A double click as it arrives: a click, then the second press seen as a double one.
        QTest::mouseClick(d.fileList()->viewport(), Qt::LeftButton, {}, where.center());
        QTest::mouseDClick(d.fileList()->viewport(), Qt::LeftButton, {}, where.center());
    });
    QCOMPARE(opened, QStringLiteral("My Game"));
    // The double click loads the row under the pointer, not the preselected name, and needs no
    // press of OK.
    QCOMPARE(chosen, std::string("zebra"));
    QVERIFY(f.asked.empty());
}

void SavedHandDialogTest::aMissingSavedHandIsNotLoaded() {
    DialogFixture f(SavedHandDialogMode::load, {"alpha"});
    bool stillOpen = false;
    QString left;
    const std::string chosen = f.chooseWhile([&](SavedHandDialog& d) {
        // With no file of the default name, the only one listed is preselected.
        QCOMPARE(d.nameBox()->text(), QStringLiteral("alpha"));
        typeName(d, QStringLiteral("beta"));
        QTest::mouseClick(d.okButton(), Qt::LeftButton);
        stillOpen = d.isVisible();
        left = d.nameBox()->text();
    });
    QVERIFY(stillOpen);
    // As with a refused name, the box is emptied and the dialog stays open for another try.
    QVERIFY(left.isEmpty());
    QVERIFY(chosen.empty());
    QCOMPARE(f.asked.size(), 1u);
    QCOMPARE(f.asked[0].text, std::string(kMissingSavedHandText));
    QCOMPARE(f.asked[0].title, std::string(kMissingSavedHandTitle));
}

void SavedHandDialogTest::deleteRemovesTheFileOrSaysItCouldNot() {
    DialogFixture f(SavedHandDialogMode::save, {"alpha", "beta"});
    int listed = 0;
    f.chooseWhile([&](SavedHandDialog& d) {
        // The blanks around the name are trimmed, so " alpha " deletes the file "alpha".
        typeName(d, QStringLiteral(" alpha "));
        QTest::mouseClick(d.deleteButton(), Qt::LeftButton);
        // The list is already down to "beta" while the dialog is still open, and the name box is
        // back at the default name.
        listed = d.fileList()->count();
        QCOMPARE(d.nameBox()->text(), QStringLiteral("my game"));
        typeName(d, QStringLiteral("gamma"));
        QTest::mouseClick(d.deleteButton(), Qt::LeftButton);
        QVERIFY(d.isVisible());
    });
    QVERIFY(!f.exists("alpha"));
    QVERIFY(f.exists("beta"));
    QCOMPARE(listed, 1);
    // The one message belongs to "gamma", which does not exist. Deleting "alpha" succeeded without
    // a question or a notice.
    QCOMPARE(f.asked.size(), 1u);
    QCOMPARE(f.asked[0].text, std::string(kDeleteFailedText));
    QCOMPARE(f.asked[0].title, std::string(kDeleteFailedTitle));
}

void SavedHandDialogTest::cancelGivesNoName() {
    DialogFixture f(SavedHandDialogMode::load, {"alpha"});
    // "alpha" is preselected when Cancel is pressed, yet it must not be returned.
    const std::string chosen = f.chooseWhile([&](SavedHandDialog& d) {
        QTest::mouseClick(d.cancelButton(), Qt::LeftButton);
        QVERIFY(!d.isVisible());
    });
    QVERIFY(chosen.empty());
}

void SavedHandDialogTest::theWindowMovesOnlyAfterMoreThanOnePixel() {
    DialogFixture f(SavedHandDialogMode::save);
    f.chooseWhile([&](SavedHandDialog& d) {
        QVERIFY(d.windowFlags() & Qt::FramelessWindowHint);
        const QPoint start = d.pos();
        QWidget* heading = d.heading();
        const QPoint grip = heading->rect().center();
        QTest::mousePress(heading, Qt::LeftButton, {}, grip);
        // The move events are built by hand so that they carry the held left button and an exact
        // global position.
        QMouseEvent nudge(QEvent::MouseMove, QPointF(grip + QPoint(1, 1)),
                          QPointF(heading->mapToGlobal(grip + QPoint(1, 1))), Qt::NoButton,
                          Qt::LeftButton, {});
        QApplication::sendEvent(heading, &nudge);
        // One pixel each way counts as a shaky click, not as a drag.
        QCOMPARE(d.pos(), start);
        QMouseEvent drag(QEvent::MouseMove, QPointF(grip + QPoint(30, 20)),
                         QPointF(heading->mapToGlobal(grip + QPoint(30, 20))), Qt::NoButton,
                         Qt::LeftButton, {});
        QApplication::sendEvent(heading, &drag);
        QTest::mouseRelease(heading, Qt::LeftButton, {}, grip + QPoint(30, 20));
        // The window follows the whole distance from the press, 30 by 20 pixels; the ignored first
        // pixel is not taken off.
        QCOMPARE(d.pos(), start + QPoint(30, 20));
    });
}

void SavedHandDialogTest::everythingIsScaledWithTheTable() {
    DialogFixture plain(SavedHandDialogMode::save);
    // Width and height get different factors, 2 and 1.5, so a mix-up of the two would show in the
    // checks below.
    DialogFixture doubled(SavedHandDialogMode::save, {}, ScrollScale{2.0, 1.5, 2.0});
    const SavedHandDialog& a = *plain.dialog;
    const SavedHandDialog& b = *doubled.dialog;
    QVERIFY(qAbs(b.width() - 2 * a.width()) <= 1);
    // Each is rounded from its design twips, so within a pixel of the plain one scaled.
    QVERIFY(qAbs(b.height() - 1.5 * a.height()) <= 1);
    QVERIFY(qAbs(b.fileList()->width() - 2 * a.fileList()->width()) <= 1);
    QVERIFY(qAbs(b.okButton()->y() - 1.5 * a.okButton()->y()) <= 1);
    // Only growth is asked of the font, not an exact ratio.
    QVERIFY(b.heading()->font().pixelSize() > a.heading()->font().pixelSize());
    // The buttons stand below the list, never over it.
    QVERIFY(a.okButton()->y() > a.fileList()->geometry().bottom());
    QVERIFY(b.okButton()->y() > b.fileList()->geometry().bottom());
}

// chooseAtOnce() gives its name without waiting for a player: the default name when saving, the
// first listed file when loading. An empty folder still raises its one message and gives an empty
// name.
void SavedHandDialogTest::anUnattendedRunTakesTheOpeningName() {
    DialogFixture saving(SavedHandDialogMode::save);
    QCOMPARE(saving.dialog->chooseAtOnce(), std::string(kDefaultSavedHandName));
    DialogFixture loading(SavedHandDialogMode::load, {"alpha", "beta"});
    QCOMPARE(loading.dialog->chooseAtOnce(), std::string("alpha"));
    DialogFixture empty(SavedHandDialogMode::load);
    QVERIFY(empty.dialog->chooseAtOnce().empty());
    QCOMPARE(empty.asked.size(), 1u);
}

// A copy a killed program left behind is no saved hand: never listed, never preselected.
void SavedHandDialogTest::temporaryCopiesAreNotListedNorPreselected() {
    // Both dotted names sort before "zebra", so a dialog that let them in would preselect one of
    // them.
    DialogFixture f(SavedHandDialogMode::load, {".keep1.X9y8Z7", ".newhand.qwerty", "zebra"});
    int listed = 0;
    QString opened;
    f.chooseWhile([&](SavedHandDialog& d) {
        listed = d.fileList()->count();
        opened = d.nameBox()->text();
    });
    QCOMPARE(listed, 1);
    QCOMPARE(opened, QStringLiteral("zebra"));
}

// "café" saved by an older installation, its name in a single-byte code page.
void SavedHandDialogTest::aHandNamedInTheOldCodePageLoadsAndDeletes() {
    // The byte e9 is é in Latin-1 but is not valid UTF-8 by itself, so the name shown and the name
    // on disk differ.
    const std::string bytes = "caf\xe9";
    const QString shown = QStringLiteral("caf\u00e9");
    DialogFixture loading(SavedHandDialogMode::load);
    loading.makeRaw(bytes);
    QString opened;
    const std::string chosen = loading.chooseWhile([&](SavedHandDialog& d) {
        opened = d.nameBox()->text();
        QTest::mouseClick(d.okButton(), Qt::LeftButton);
    });
    QCOMPARE(opened, shown);
    // The caller gets the bytes as they stand on disk, not the text shown, because only those
    // bytes open the file.
    QCOMPARE(chosen, bytes);
    QVERIFY(loading.asked.empty());
    // The folder's own clean-up reads names as UTF-8 and would miss this one.
    std::filesystem::remove(loading.folder.path().toStdString() + "/" + bytes);

    // The second half deletes such a file by picking it in the list, with a neighbour that must
    // survive.
    DialogFixture deleting(SavedHandDialogMode::save);
    deleting.makeRaw(bytes);
    deleting.makeRaw("other");
    deleting.chooseWhile([&](SavedHandDialog& d) {
        // value(0) gives null when nothing matches, where indexing an empty list would not be
        // allowed.
        QListWidgetItem* cafe = d.fileList()->findItems(shown, Qt::MatchExactly).value(0);
        QVERIFY(cafe != nullptr);
        QTest::mouseClick(d.fileList()->viewport(), Qt::LeftButton, {},
                          d.fileList()->visualItemRect(cafe).center());
        QCOMPARE(d.nameBox()->text(), shown);
        QTest::mouseClick(d.deleteButton(), Qt::LeftButton);
    });
    // No message means that the deletion did not fail, which it would if the shown text were
    // turned back into a UTF-8 file name.
    QVERIFY(deleting.asked.empty());
    QVERIFY(!deleting.existsRaw(bytes));
    QVERIFY(deleting.existsRaw("other"));
}

// The file system takes 255 bytes; the temporary copy written first adds eight.
void SavedHandDialogTest::aNameTooLongForItsTemporaryCopyIsRefusedWithAWord() {
    // 248 is the shortest length refused, as 248 + 8 = 256 passes the limit of 255. A name of 255
    // would fit by itself but leaves no room for the copy.
    for (const int length : {248, 255}) {
        DialogFixture f(SavedHandDialogMode::save);
        bool stillOpen = false;
        const std::string chosen = f.chooseWhile([&](SavedHandDialog& d) {
            d.nameBox()->setText(QString(length, QLatin1Char('n')));
            QTest::mouseClick(d.okButton(), Qt::LeftButton);
            stillOpen = d.isVisible();
        });
        QVERIFY(stillOpen);
        QVERIFY(chosen.empty());
        QCOMPARE(f.asked.size(), 1u);
        QCOMPARE(f.asked[0].text, kLongNameText);
        QCOMPARE(f.asked[0].title, std::string(kLongNameTitle));
    }
    DialogFixture f(SavedHandDialogMode::save);
    const std::string chosen = f.chooseWhile([&](SavedHandDialog& d) {
        // The longest name that still fits: 247 + 8 = 255.
        d.nameBox()->setText(QString(247, QLatin1Char('n')));
        QTest::mouseClick(d.okButton(), Qt::LeftButton);
    });
    QCOMPARE(chosen, std::string(247, 'n'));
}

}  // namespace ridavez
