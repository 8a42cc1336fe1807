// The table window's keys on the offscreen platform: a button with the keyboard focus
// hands the table's keys back, a key used on its press is not used again on its release,
// the popup menu opens from the Menu key and Shift+F10 and offers Undo, and the window's
// accessible name follows the focused card.

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

#include "model/hands.h"
#include "table/control_names.h"
#include "table/hand_display.h"
#include "table/layout_geometry.h"
#include "table/qt/form_can.h"
#include "table/qt/qt_port.h"
#include "table/qt/table_input.h"
#include "table/review_menu.h"
#include "table/seat_backs.h"
#include "table/sprites.h"
#include "table/table_redraw.h"
#include "table/window_layout.h"
#include "test_game.h"

namespace ridavez {

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kTwips = 15;
constexpr int kMenuWaitMs = 50;

// The human's meld phase at a 640 x 480 table drawn with the game's own pictures, with
// an upcard on the discard pile.
struct KeyTable {
    KeyTable()
        : g(testing::makeGame(4, 11)),
          port(window, QDir(QStringLiteral(RIDAVEZ_PICTURE_DIR))),
          input(g, port, window) {
        window.setEvents(&input);
        window.resize(kWidth, kHeight);
        window.show();
        exposed = QTest::qWaitForWindowExposed(&window);
        g.gameState = GameStateCode::play;
        computeScale(g.layout, kWidth * kTwips, kHeight * kTwips, kTwips, kTwips);
        layOutWindow(g, port);
        newbackcolor(g, port);
        testing::giveHand(g, 4, {710, 510, 1341, 820});
        g.deck.stockCount = g.deck.deckSize / 2;
        g.deck.discardTop = g.deck.deckSize;
        g.deck.deckArray[g.deck.discardTop] = 1220;
        redrawTable(g, port, kRedrawHandAndPiles);
        g.input.tableLocked = kFalse;
        g.turn.humanTurnPhase = kHumanMeldPhase;
        g.layout.spritesReady = true;
        port.setControlText(kReviewButton, "&Options");
        port.enableControl(kKnockButton, true);
        window.activateWindow();
        window.setFocus();
    }

    GameState g;
    FormCan window;
    QtPort port;
    TableInput input;
    bool exposed = false;
};

// Reads the popup menu's items once it shows, then closes it with Escape.
struct MenuSeen {
    MenuSeen()
        : items(std::make_shared<QStringList>()), shortcuts(std::make_shared<QStringList>()) {
        QTimer::singleShot(kMenuWaitMs, [items = items, shortcuts = shortcuts] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr) return;
            for (QAction* action : menu->actions()) {
                if (action->isSeparator()) continue;
                items->append(action->text());
                shortcuts->append(action->shortcut().toString());
            }
            QTest::keyClick(menu, Qt::Key_Escape);
        });
    }
    std::shared_ptr<QStringList> items;
    std::shared_ptr<QStringList> shortcuts;
};

}  // namespace

class KeyboardKeysTest : public QObject {
    Q_OBJECT
  private slots:
    void aFocusedButtonHandsTheArrowsBackToTheHand();
    void dDiscardsTheFocusedCardOnceAndLeavesThePileAlone();
    void theMenuKeyAndShiftF10OpenTheMenuWithUndo();
    void ctrlZAsksForUndoAndTheNameFollowsTheFocus();
};

void KeyboardKeysTest::aFocusedButtonHandsTheArrowsBackToTheHand() {
    KeyTable t;
    QVERIFY(t.exposed);
    QPushButton* options = t.window.findButton(kReviewButton);
    QVERIFY(options != nullptr);
    options->setFocus(Qt::TabFocusReason);
    QVERIFY(options->hasFocus());
    QVERIFY(!options->accessibleName().isEmpty());
    const QString before = t.window.accessibleName();
    QTest::keyClick(options, Qt::Key_Right);
    QVERIFY(t.window.hasFocus());
    QVERIFY(t.window.accessibleName() != before);
    QVERIFY(t.window.accessibleName().contains("card 2 of 4"));
}

void KeyboardKeysTest::dDiscardsTheFocusedCardOnceAndLeavesThePileAlone() {
    KeyTable t;
    QVERIFY(t.exposed);
    QTest::keyClick(&t.window, Qt::Key_Right);
    const int focused = cardSpriteIndex(t.g, handCode(t.g, 4, slotAtDisplayPosition(t.g, 2)));
    QTest::keyPress(&t.window, Qt::Key_D);
    QCOMPARE(t.g.input.pickedCard, focused);
    // The engine handles the pick; the release of D must not take the pile meanwhile.
    t.g.input.pickedCard = 0;
    QTest::keyRelease(&t.window, Qt::Key_D);
    QCOMPARE(t.g.input.pickedCard, 0);
}

void KeyboardKeysTest::theMenuKeyAndShiftF10OpenTheMenuWithUndo() {
    KeyTable t;
    QVERIFY(t.exposed);
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_Menu, Qt::KeyboardModifiers{}},
          std::pair{Qt::Key_F10, Qt::KeyboardModifiers{Qt::ShiftModifier}}}) {
        const MenuSeen seen;
        QTest::keyClick(&t.window, key, modifiers);
        const qsizetype undo = seen.items->indexOf(QString::fromLatin1(kUndoItem));
        QVERIFY2(undo > 0, "the popup menu did not show Undo");
        QCOMPARE(seen.items->at(undo - 1), QStringLiteral("Auto Meld Cards"));
        QCOMPARE(seen.shortcuts->at(undo), QKeySequence(QKeySequence::Undo).toString());
        // Shift+F10 opened the menu: the tenth card key did not pick anything.
        QCOMPARE(t.g.input.pickedCard, 0);
    }
}

void KeyboardKeysTest::ctrlZAsksForUndoAndTheNameFollowsTheFocus() {
    KeyTable t;
    QVERIFY(t.exposed);
    QTest::keyClick(&t.window, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(t.g.input.undoRequested);
    QTest::keyClick(&t.window, Qt::Key_Space);
    QVERIFY(t.window.accessibleName().contains(", in your hand, marked, card 1 of 4"));
}

}  // namespace ridavez

QTEST_MAIN(ridavez::KeyboardKeysTest)
#include "keyboard_keys_test.moc"
