/*
 * Answers modal boxes the way a player would and checks both what they show and what they hand
 * back to the caller. A call such as messageBox() or showMessage() blocks until its window closes,
 * so a test first arms whenModalShows() with an action, then makes the call; the action runs
 * inside the window's own event loop and closes it. The end-of-hand box works the other way: its
 * call returns at once and the OK press arrives later as a recorded event. The size test shows no
 * window at all and compares boxes built before, during and after a forced screen size, so the
 * order of its steps matters.
 */
#include "tests/table_qt/message_test.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>
#include <memory>

#include "table/qt/end_of_hand_box.h"
#include "table/qt/message_box.h"
#include "table/qt/screen_mapping.h"
#include "table/qt/scroll_message.h"
#include "tests/table_qt/table_fixture.h"

// The data tables store these enums as column values, which Qt can do only for types known to its
// meta-type system. The declarations must stand outside the namespace and before the first
// addColumn or QFETCH that names the type.
Q_DECLARE_METATYPE(ridavez::MessageButtons)
Q_DECLARE_METATYPE(ridavez::MessageAnswer)

namespace ridavez {

namespace {

// Milliseconds between two looks for a modal window.
constexpr int kPollMs = 10;

// Runs `act` on the modal window as soon as one is up (the box's exec() is running).
void whenModalShows(std::function<void(QWidget*)> act) {
    // Made on the heap with no parent because it must outlive this function, which returns before
    // the blocking call has even started. It deletes itself once it has found a window.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        QWidget* modal = QApplication::activeModalWidget();
        // A window that is not up yet is left for the next tick.
        if (modal == nullptr || !modal->isVisible()) return;
        // Stopped before the action runs, so that events handled during the action cannot set it
        // off a second time. Deletion is put off because this code is still running inside the
        // timer's own signal.
        poll->stop();
        poll->deleteLater();
        act(modal);
    });
    poll->start(kPollMs);
}

}  // namespace

void MessageTest::boxesAnswerWithTheButtonPressed_data() {
    QTest::addColumn<MessageButtons>("buttons");
    // The button's position in standardButtonsOf(buttons), counted from 0: abortRetryIgnore with 2
    // presses Ignore.
    QTest::addColumn<int>("press");
    QTest::addColumn<MessageAnswer>("answer");
    QTest::newRow("ok") << MessageButtons::ok << 0 << MessageAnswer::ok;
    QTest::newRow("ok of ok/cancel") << MessageButtons::okCancel << 0 << MessageAnswer::ok;
    QTest::newRow("cancel") << MessageButtons::okCancel << 1 << MessageAnswer::cancel;
    QTest::newRow("abort") << MessageButtons::abortRetryIgnore << 0 << MessageAnswer::abort;
    QTest::newRow("retry") << MessageButtons::abortRetryIgnore << 1 << MessageAnswer::retry;
    QTest::newRow("ignore") << MessageButtons::abortRetryIgnore << 2 << MessageAnswer::ignore;
    QTest::newRow("yes of three") << MessageButtons::yesNoCancel << 0 << MessageAnswer::yes;
    QTest::newRow("no of three") << MessageButtons::yesNoCancel << 1 << MessageAnswer::no;
    QTest::newRow("cancel of three") << MessageButtons::yesNoCancel << 2 << MessageAnswer::cancel;
    QTest::newRow("yes") << MessageButtons::yesNo << 0 << MessageAnswer::yes;
    QTest::newRow("no") << MessageButtons::yesNo << 1 << MessageAnswer::no;
    QTest::newRow("retry of two") << MessageButtons::retryCancel << 0 << MessageAnswer::retry;
    QTest::newRow("cancel of two") << MessageButtons::retryCancel << 1 << MessageAnswer::cancel;
}

void MessageTest::boxesAnswerWithTheButtonPressed() {
    QFETCH(MessageButtons, buttons);
    QFETCH(int, press);
    QFETCH(MessageAnswer, answer);
    TableFixture t;
    // The button is pressed by its identity and not by its place on the screen, since Qt orders a
    // box's buttons differently from platform to platform.
    const QMessageBox::StandardButton wanted = standardButtonsOf(buttons).at(press);
    whenModalShows([wanted](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box != nullptr);
        box->button(wanted)->click();
    });
    // Returns only after the click above has ended the box's event loop.
    QCOMPARE(t.port.messageBox("text", "title", buttons, MessageIcon::none), answer);
}

void MessageTest::boxesShowTheExactTitleTextAndIcon() {
    TableFixture t;
    // The run of three spaces is part of the check: the text must reach the box unchanged.
    const std::string text =
        "You do not have enough cards to play with this many players.   I will decrease the "
        "number of cards dealt to each player.";
    const std::string title = "not much fun with no cards to pick up!";
    QString seenTitle;
    QString seenText;
    QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
    bool firstIsDefault = false;
    // The action only records what it sees and presses No. The comparisons wait until the call has
    // returned, so a mismatch cannot leave the box standing and the test blocked.
    whenModalShows([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        seenTitle = box->windowTitle();
        seenText = box->text();
        seenIcon = box->icon();
        // Yes is the first of the two buttons. The test presses the other one, so the answer
        // cannot come from the default.
        firstIsDefault = box->defaultButton() == box->button(QMessageBox::Yes);
        box->button(QMessageBox::No)->click();
    });
    const MessageAnswer answer =
        t.port.messageBox(text, title, MessageButtons::yesNo, MessageIcon::critical);
    QCOMPARE(answer, MessageAnswer::no);
    QCOMPARE(seenTitle, QString::fromStdString(title));
    QCOMPARE(seenText, QString::fromStdString(text));
    QCOMPARE(seenIcon, QMessageBox::Critical);
    QVERIFY(firstIsDefault);
    // A carriage return and line feed together become one line break, not two.
    QCOMPARE(messageText("one\r\ntwo"), QStringLiteral("one\ntwo"));
}

namespace {

// Qt wraps a box's text at about 420 pixels; an enlarged one gets two thirds more at least.
constexpr int kWidenedTextPx = 700;

// The widest room the box's layout keeps open beside its widgets (Qt keeps a few pixels of
// its own; a widened text column keeps much more).
int textColumnWidth(const QMessageBox& box) {
    // If the box has no grid layout the cast gives null, the loop never runs and the width is 0.
    const auto* grid = qobject_cast<const QGridLayout*>(box.layout());
    int widest = 0;
    for (int i = 0; grid != nullptr && i < grid->count(); ++i) {
        // spacerItem() is null for the grid's items that hold a widget or a layout, so only empty
        // room is measured.
        if (QSpacerItem* spacer = grid->itemAt(i)->spacerItem())
            widest = std::max(widest, spacer->sizeHint().width());
    }
    return widest;
}

}  // namespace

// Up to a width of 1392 the expected factor is 1; beyond it, it is the screen's width over
// kWidestLayoutPx. The 3840 row therefore expects 1.5 times the enlargement of the 2560 row.
void MessageTest::boxesGrowWithTheView_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<double>("factor");
    QTest::newRow("1024x768 as it is") << QSize(1024, 768) << 1.0;
    QTest::newRow("1392x783 at the limit") << QSize(1392, 783) << 1.0;
    QTest::newRow("2560x1440 enlarged") << QSize(2560, 1440) << 2560.0 / kWidestLayoutPx;
    QTest::newRow("3840x2160 enlarged") << QSize(3840, 2160) << 3840.0 / kWidestLayoutPx;
}

// A box over a table shown enlarged writes its text and buttons enlarged by the same
// factor; where the table is shown one to one the box keeps the system's font.
void MessageTest::boxesGrowWithTheView() {
    QFETCH(QSize, screen);
    QFETCH(double, factor);
    // Built before the screen size is forced, so it gives the ordinary font, icon and size that
    // the others are measured against.
    const std::unique_ptr<QMessageBox> plain(makeMessageBox(
        nullptr, "Deal again?", "Ridavez", MessageButtons::yesNo, MessageIcon::question));
    // A failed check returns from the test at once, so lifting the forced size is left to a
    // destructor; otherwise it would carry over into later rows and tests.
    struct Forced {
        explicit Forced(QSize size) { forceScreenPixels(size); }
        ~Forced() { forceScreenPixels(QSize()); }
        Forced(const Forced&) = delete;
        Forced& operator=(const Forced&) = delete;
    } forced(screen);
    const std::unique_ptr<QMessageBox> box(makeMessageBox(
        nullptr, "Deal again?", "Ridavez", MessageButtons::yesNo, MessageIcon::question));

    const double plainPoints = plain->font().pointSizeF();
    // pointSizeF() is -1 for a font set in pixels, and the ratio below would then mean nothing.
    QVERIFY(plainPoints > 0);
    QVERIFY2(std::abs(box->font().pointSizeF() - plainPoints * factor) < 0.01,
             qPrintable(QString::number(box->font().pointSizeF())));
    // The text and the buttons are written in the box's font, so they grow with it.
    const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    // The label is found by the object name Qt gives it inside the box.
    QVERIFY(label != nullptr);
    QCOMPARE(label->font().pointSizeF(), box->font().pointSizeF());
    QCOMPARE(box->button(QMessageBox::Yes)->font().pointSizeF(), box->font().pointSizeF());
    // The standard icon is drawn at the enlarged size and the box still names its kind.
    const auto iconWidth = [](const QMessageBox& shown) {
        const auto* icon = shown.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
        return icon == nullptr ? 0.0 : icon->pixmap().deviceIndependentSize().width();
    };
    // Without this, two missing icons would both measure 0 and pass the next check.
    QVERIFY(iconWidth(*plain) > 0);
    // Pixmaps have whole pixels, so the scaled width may be off by up to one.
    QVERIFY2(std::abs(iconWidth(*box) - iconWidth(*plain) * factor) <= 1.0,
             qPrintable(QString::number(iconWidth(*box))));
    QCOMPARE(box->icon(), QMessageBox::Question);
    if (factor > 1.0) {
        QVERIFY(box->sizeHint().width() > plain->sizeHint().width());
    } else {
        // At a factor of 1 the box must ask for exactly the size of the plain one.
        QCOMPARE(box->sizeHint(), plain->sizeHint());
    }
    // A long text is given a column as much wider as its writing is larger, for Qt's own wrap
    // width would fold it every few words; a short text asks for no more than it needs.
    const std::string longText =
        "Draw from the Stockpile: the pile is frozen, and it takes a pair of 7s from your hand, "
        "which you would rather keep for a meld of your own.";
    // Must be made while the size is still forced, because the next step lifts it.
    const std::unique_ptr<QMessageBox> longBox(
        makeMessageBox(nullptr, longText, "Ridavez", MessageButtons::ok, MessageIcon::information));
    // Lifted early so that the same long text can also be laid out at Qt's own wrap width.
    forceScreenPixels(QSize());
    const std::unique_ptr<QMessageBox> longPlain(
        makeMessageBox(nullptr, longText, "Ridavez", MessageButtons::ok, MessageIcon::information));
    if (factor > 1.0) {
        QVERIFY2(textColumnWidth(*longBox) >= kWidenedTextPx,
                 qPrintable(QString::number(textColumnWidth(*longBox))));
        // The enlarged short text falls strictly between the two long ones: less room than the
        // enlarged long text, more than the plain one.
        QVERIFY(textColumnWidth(*box) < textColumnWidth(*longBox));
        QVERIFY(textColumnWidth(*box) > textColumnWidth(*longPlain));
    } else {
        QCOMPARE(textColumnWidth(*longBox), textColumnWidth(*longPlain));
    }
}

// Escape is expected to decline: cancel where it is offered, no for a plain yes/no, and ok where
// that is the only button.
void MessageTest::escapeGivesTheGentlestAnswer_data() {
    QTest::addColumn<MessageButtons>("buttons");
    QTest::addColumn<MessageAnswer>("answer");
    QTest::newRow("ok") << MessageButtons::ok << MessageAnswer::ok;
    QTest::newRow("ok/cancel") << MessageButtons::okCancel << MessageAnswer::cancel;
    QTest::newRow("yes/no") << MessageButtons::yesNo << MessageAnswer::no;
    QTest::newRow("yes/no/cancel") << MessageButtons::yesNoCancel << MessageAnswer::cancel;
    QTest::newRow("retry/cancel") << MessageButtons::retryCancel << MessageAnswer::cancel;
}

void MessageTest::escapeGivesTheGentlestAnswer() {
    QFETCH(MessageButtons, buttons);
    QFETCH(MessageAnswer, answer);
    TableFixture t;
    whenModalShows([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    QCOMPARE(t.port.messageBox("text", "title", buttons, MessageIcon::question), answer);
}

void MessageTest::theScrolledMessageWaitsForOk() {
    TableFixture t;
    // The geometry is in twips, 15 to the pixel. The area ends at 3360 + 2055 = 5415 twips, which
    // is pixel 361 of the window.
    t.port.setControlGeometry("ImageMeld(0)", 50, 3360, 4760, 2055);
    QString shown;
    QRect where;
    whenModalShows([&](QWidget* modal) {
        auto* scroll = qobject_cast<ScrollMessage*>(modal);
        QVERIFY(scroll != nullptr);
        shown = scroll->label()->text();
        where = scroll->geometry();
        QTest::mouseClick(scroll->okButton(), Qt::LeftButton);
    });
    t.port.showMessage("Bilbo has\r\n granted permission\r\n   for you to\r\n      go out now.");
    // The carriage returns are gone, but the spaces that step each line further in are kept.
    QCOMPARE(shown,
             QStringLiteral("Bilbo has\n granted permission\n   for you to\n      go out now."));
    // Centred across the window, its bottom on the meld areas' bottom.
    const QRect table = t.window.geometry();
    // The left and right margins may differ by one pixel when the spare width is odd.
    QVERIFY(qAbs((where.left() - table.left()) - (table.right() - where.right())) <= 1);
    // QRect's bottom() is the last row inside the rectangle, so one is added to get the edge.
    QCOMPARE(where.bottom() + 1 - table.top(), (3360 + 2055) / 15);
}

void MessageTest::theScrolledMessageClosesOnEscape() {
    TableFixture t;
    bool seen = false;
    // That showMessage() returns at all shows that Escape closed the window; the flag shows that
    // it was the scroll and not some other modal window.
    whenModalShows([&](QWidget* modal) {
        seen = qobject_cast<ScrollMessage*>(modal) != nullptr;
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    t.port.showMessage("You cannot discard a wild card when you have only one card left.");
    QVERIFY(seen);
}

void MessageTest::theEndOfHandBoxDoesNotWaitAndReportsItsOk() {
    TableFixture t;
    t.port.showEndOfHand("well done, Gandalf", "Gandalf went out.\r\nTeam 1: 120 points");
    // No action was armed beforehand: the call has already returned and the box stands as a child
    // of the table window.
    auto* box = t.window.findChild<EndOfHandBox*>();
    QVERIFY(box != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(box));
    QCOMPARE(box->windowTitle(), QStringLiteral("well done, Gandalf"));
    QCOMPARE(box->label()->text(), QStringLiteral("Gandalf went out.\nTeam 1: 120 points"));
    // Nothing may be reported before OK is pressed, and then exactly one event.
    QVERIFY(t.recorder.events.empty());
    QTest::mouseClick(box->okButton(), Qt::LeftButton);
    QCOMPARE(t.recorder.events.size(), std::size_t{1});
    QCOMPARE(t.recorder.events[0].what, std::string("endOfHand"));
}

}  // namespace ridavez
