/*
 * Drives the Qt table with real mouse and key events and checks what reaches the game state and
 * what appears on screen. An InputTable builds the game, window, port and input handler together
 * and brings them to the human's turn; a test then sends events to the viewport or window and
 * reads the picked card, sprite places and labels. Popup menus and modal windows hold up the call
 * that opens them, so a timer set beforehand looks at them and closes them. Positions in the game
 * are in twips and those of the mouse in pixels, 15 twips to one.
 */
#include "tests/table_qt/input_test.h"

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>

#include <memory>

#include "model/hands.h"
#include "table/control_names.h"
#include "table/discard_pile_listing.h"
#include "table/hand_display.h"
#include "table/layout_geometry.h"
#include "table/qt/discard_pile_window.h"
#include "table/qt/first_meld_popup.h"
#include "table/qt/form_can.h"
#include "table/qt/label_item.h"
#include "table/qt/picture_cache.h"
#include "table/qt/qt_port.h"
#include "table/qt/screen_mapping.h"
#include "table/qt/scroll_message.h"
#include "table/qt/scroll_outline.h"
#include "table/qt/table_input.h"
#include "table/qt/table_view.h"
#include "table/review_menu.h"
#include "table/seat_backs.h"
#include "table/sprites.h"
#include "table/table_activation.h"
#include "table/table_redraw.h"
#include "table/view_mapping.h"
#include "table/window_layout.h"
#include "test_game.h"

namespace ridavez {

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kTwips = 15;

// The human's turn at a 640 x 480 table drawn with the game's own pictures.
struct InputTable {
    // Brings the table up in a fixed order: the window is shown, the scale is worked out, the
    // window is laid out by that scale, and only then are the cards given and drawn. The human is
    // the last player, so the hand goes to seat number players.
    explicit InputTable(int players = 4, int width = kWidth, int height = kHeight)
        : g(testing::makeGame(players, 11)),
          port(window, QDir(QStringLiteral(RIDAVEZ_PICTURE_DIR))),
          input(g, port, window) {
        window.setEvents(&input);
        window.resize(width, height);
        window.show();
        exposed = QTest::qWaitForWindowExposed(&window);
        g.gameState = GameStateCode::play;
        // The scale is reckoned in twips: 640 x 480 pixels go in as 9600 x 7200.
        computeScale(g.layout, width * kTwips, height * kTwips, kTwips, kTwips);
        layOutWindow(g, port);
        newbackcolor(g, port);
        testing::giveHand(g, players, {710, 510, 1341, 820});
        g.deck.stockCount = g.deck.deckSize / 2;
        redrawTable(g, port, kRedrawHandAndPiles);
        // Unlocked last, so that a test starts from an open table whatever the calls above left.
        g.input.tableLocked = kFalse;
        g.layout.spritesReady = true;
    }

    QWidget* viewport() { return window.view().viewport(); }
    // A point inside the sprite, in the viewport's pixels.
    QPoint inside(int sprite) {
        // Converts twips to pixels and steps 10 pixels in from the corner, so a sprite at 1500
        // twips is pressed at pixel 110.
        return QPoint(port.spriteLeft(sprite) / kTwips + 10, port.spriteTop(sprite) / kTwips + 10);
    }
    // Stays in twips, unlike the function above, so results compare directly with the game's own
    // positions.
    QPoint at(int sprite) { return QPoint(port.spriteLeft(sprite), port.spriteTop(sprite)); }
    // Moves in five steps, as a hand would, instead of jumping. For (60, -200) the pointer passes
    // (12, -40), (24, -80) and so on, and the fifth step lands exactly on the release point.
    void drag(int sprite, QPoint by) {
        const QPoint from = inside(sprite);
        QTest::mousePress(viewport(), Qt::LeftButton, {}, from);
        const int steps = 5;
        for (int i = 1; i <= steps; ++i)
            QTest::mouseMove(viewport(), from + by * i / steps);
        QTest::mouseRelease(viewport(), Qt::LeftButton, {}, from + by);
    }
    int handSprite(CardCode code) { return cardSpriteIndex(g, code); }

    // The order of these members matters: the port is built on the window, and the input on the
    // game, port and window, so each must stand below what it takes.
    GameState g;
    FormCan window;
    QtPort port;
    TableInput input;
    bool exposed = false;
};

// Closes the next modal window once it shows, after letting the check look at it.
template <typename Check>
void whenModalShows(Check check) {
    // Must be called before the window is opened, because opening it blocks; the timer then fires
    // inside the modal window's own event loop. If no modal window is up, the check never runs, so
    // a caller has to record something in it and test that afterwards.
    QTimer::singleShot(50, [check] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) return;
        check(modal);
        modal->close();
    });
}

// Chooses the item with this text in the next popup menu and keeps the texts it held.
struct MenuChoice {
    // The timer's function holds the text list jointly with this object, so the list stays valid
    // whichever goes first. Like the modal helper, this has to be made before the menu opens.
    explicit MenuChoice(const QString& item) : texts(std::make_shared<QStringList>()) {
        QTimer::singleShot(50, [texts = texts, item] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr) return;
            QAction* chosen = nullptr;
            for (QAction* action : menu->actions()) {
                if (action->isSeparator()) continue;
                texts->append(action->text());
                if (action->text() == item) chosen = action;
            }
            // An unknown text closes the menu with nothing chosen, so the call waiting on the menu
            // can return. Tests use this to dismiss a menu on purpose.
            if (chosen == nullptr) {
                menu->close();
                return;
            }
            menu->setActiveAction(chosen);
            QTest::keyClick(menu, Qt::Key_Return);
        });
    }
    std::shared_ptr<QStringList> texts;
};

}  // namespace

void InputTest::clickOnTheStockpileDraws() {
    InputTable t;
    QVERIFY(t.exposed);
    const int stock = stockpileSprite(t.g);
    QTest::mouseClick(t.viewport(), Qt::LeftButton, {}, t.inside(stock));
    // What is recorded is the sprite's index, not a card code.
    QCOMPARE(t.g.input.pickedCard, stock);
}

void InputTest::theStockpileCannotBeDraggedButItsReleaseDraws() {
    InputTable t;
    const int stock = stockpileSprite(t.g);
    const QPoint home = t.at(stock);
    // The pointer is let go far from the stockpile, and the draw still counts because the press
    // was on it.
    t.drag(stock, QPoint(80, -120));
    QCOMPARE(t.at(stock), home);
    QCOMPARE(t.g.input.pickedCard, stock);
}

void InputTest::aClickLeavesAHandCardInPlace() {
    InputTable t;
    const int card = t.handSprite(510);
    const QPoint home = t.at(card);
    // A shift of three pixels each way is still taken as a click, so the card must not stay
    // displaced.
    t.drag(card, QPoint(3, -3));
    QCOMPARE(t.at(card), home);
    QCOMPARE(t.g.input.pickedCard, card);
    QCOMPARE(QPoint(t.g.input.pickedCardLeft, t.g.input.pickedCardTop), home);
}

void InputTest::aDragCarriesTheCardWithThePointer() {
    InputTable t;
    const int card = t.handSprite(1341);
    const QPoint home = t.at(card);
    t.drag(card, QPoint(60, -200));
    // The drag is given in pixels and the places are in twips, so (60, -200) moves the card by
    // (900, -3000).
    QCOMPARE(t.at(card), home + QPoint(60, -200) * kTwips);
    QCOMPARE(t.g.input.pickedCard, card);
    // The picked place is where the card stood before the drag, not where it was dropped.
    QCOMPARE(QPoint(t.g.input.pickedCardLeft, t.g.input.pickedCardTop), home);
}

// A card half under its right neighbour is dragged from anywhere in the strip that shows,
// its lower edge included: the press point stays under the pointer.
void InputTest::aPartlyCoveredCardFollowsThePointerFromAnyPressPoint() {
    for (const int fromBottom : {140, 100, 40, 10, 4, 2}) {
        // A new table for each press point, so that no card is left displaced by the drag before.
        // Thirteen cards are given so that neighbours overlap.
        InputTable t(4, 1366, 768);
        testing::giveHand(t.g, 4,
                          {310, 410, 510, 610, 710, 810, 910, 1010, 1110, 1210, 1310, 110, 320});
        // Places the sprites of the new hand; the table was drawn for the four cards given at the
        // start.
        sortHand(t.g, t.port);
        const int card = t.handSprite(710);
        const QPoint home = t.at(card);
        const int cardHeight = t.g.layout.cardHeight / kTwips;
        // Three pixels from the card's left edge keeps the press on the strip its right neighbour
        // leaves open. The height is counted up from the lower edge, down to only 2 pixels.
        const QPoint press(home.x() / kTwips + 3, home.y() / kTwips + cardHeight - fromBottom);
        const QPoint by(40, -150);
        QTest::mousePress(t.viewport(), Qt::LeftButton, {}, press);
        for (int i = 1; i <= 5; ++i)
            QTest::mouseMove(t.viewport(), press + by * i / 5);
        QTest::mouseRelease(t.viewport(), Qt::LeftButton, {}, press + by);
        QVERIFY2(t.at(card) == home + by * kTwips,
                 qPrintable(QStringLiteral("pressed %1 px above the bottom: moved by %2, %3")
                                .arg(fromBottom)
                                .arg((t.at(card) - home).x() / kTwips)
                                .arg((t.at(card) - home).y() / kTwips)));
    }
}

void InputTest::aFunctionKeyFliesItsCardToThePile() {
    InputTable t;
    // F2 means the second card as displayed, which need not be the second slot, so the display
    // position is turned into a slot, then a card code, then a sprite.
    const int card = t.handSprite(handCode(t.g, 4, slotAtDisplayPosition(t.g, 2)));
    QTest::keyClick(&t.window, Qt::Key_F2);
    QCOMPARE(t.g.input.pickedCard, card);
    QCOMPARE(t.at(card), QPoint(t.g.layout.discardPile.left, t.g.layout.discardPile.top));
}

void InputTest::functionKeyPastTheHandDoesNothing() {
    InputTable t;
    // The hand has four cards, so F5 is the first key without one.
    QTest::keyClick(&t.window, Qt::Key_F5);
    QCOMPARE(t.g.input.pickedCard, 0);
}

void InputTest::theKnockButtonFollowsThePlayerCount() {
    InputTable two(2);
    onTableActivated(two.g, two.port);
    QVERIFY(!two.window.findButton(kKnockButton)->isEnabled());
    InputTable four(4);
    // These three settings make it the human's open turn with going out not yet asked for; with
    // four players the button is then enabled.
    four.g.turn.mayGoOutThisTurn = kFalse;
    four.g.currentPlayer = four.g.playerCount;
    four.g.input.tableLocked = kFalse;
    onTableActivated(four.g, four.port);
    QVERIFY(four.window.findButton(kKnockButton)->isEnabled());
}

void InputTest::theKnockButtonAsksTheLoop() {
    InputTable t;
    t.g.turn.mayGoOutThisTurn = kFalse;
    t.g.currentPlayer = t.g.playerCount;
    t.g.input.tableLocked = kFalse;
    // Activation has to come before the click, since a disabled button ignores it.
    onTableActivated(t.g, t.port);
    QTest::mouseClick(t.window.findButton(kKnockButton), Qt::LeftButton);
    QVERIFY(t.g.input.knockRequested);
}

namespace {

// The point size of the popup menu's writing as it opens; the menu is closed at once.
double reviewMenuPointSize(InputTable& t) {
    auto size = std::make_shared<double>(0.0);
    QTimer::singleShot(50, [size] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) return;
        *size = QFontInfo(menu->font()).pointSizeF();
        menu->close();
    });
    QTest::mouseClick(t.viewport(), Qt::RightButton, {}, QPoint(4, kHeight / 2));
    return *size;
}

}  // namespace

void InputTest::theReviewMenuGrowsWithTheView() {
    InputTable t;
    const double plain = reviewMenuPointSize(t);
    QVERIFY(plain > 0);
    forceScreenPixels(QSize(2560, 1440));
    const double enlarged = reviewMenuPointSize(t);
    // The forced screen size outlives this table, so it is taken back before any check: a failing
    // QVERIFY returns at once and would leave it set for later tests.
    forceScreenPixels(QSize());
    const double factor = viewMappingFor(2560, 1440).factor;
    // The factor is 2560 / 1392, about 1.84, so writing of 10 points should come out near 18.4.
    // One point of slack allows for font rounding.
    QVERIFY2(std::abs(enlarged - plain * factor) < 1.0,
             qPrintable(QStringLiteral("%1 then %2").arg(plain).arg(enlarged)));
}

void InputTest::aRightClickOnTheTableOpensTheReviewMenu() {
    InputTable t;
    QTemporaryDir data;
    // Files go to a temporary folder that is removed when the test ends.
    t.g.dataFolder = data.path().toStdString();
    const MenuChoice choice(QStringLiteral("Sort Cards by VALUE"));
    QTest::mouseClick(t.viewport(), Qt::RightButton, {}, QPoint(4, kHeight / 2));
    const QStringList expected{"Return to MAIN menu",
                               "Review CARDS played",
                               "Review LAST 6 Cards",
                               "Review Cards in DISCARD PILE",
                               "Review SCORE CARD",
                               "Statistics",
                               "Suggest a Meld",
                               "Auto Meld Cards",
                               "Undo",
                               "Ask the Expert",
                               "Do NOT Sort Cards",
                               "Sort Cards Left to Right",
                               "Sort Cards by SUIT",
                               "Sort Cards by VALUE",
                               "Save Hand",
                               "Load Hand",
                               "Replay This Hand",
                               "Abort This Hand",
                               "Help"};
    // Compares the texts in order; separators were skipped while collecting them.
    QCOMPARE(*choice.texts, expected);
    QVERIFY(reviewCommandChecked(t.g, ReviewCommand::sortByValue));
}

void InputTest::reviewFromTheEndOfHandBoxComesBackToIt() {
    InputTable t;
    t.g.gameState = GameStateCode::endOfHandBox;
    QString messageDuringMenu;
    // Fires at 30 ms, ahead of the 50 ms timer that closes the menu, so the message is read while
    // the menu is still up.
    QTimer::singleShot(30, [&] {
        messageDuringMenu = t.window.findLabel(controlName(kMessageLabel, kCentreMessage))->text();
    });
    // No item has this text, so the menu closes without a choice, and the game must then ask for
    // the end-of-hand box again and clear its message.
    const MenuChoice nothing(QStringLiteral("no such item"));
    t.input.endOfHandReview();
    QCOMPARE(messageDuringMenu, QStringLiteral("Choose a menu item to continue"));
    QVERIFY(t.g.gameState == GameStateCode::reshowEndOfHand);
    QCOMPARE(t.window.findLabel(controlName(kMessageLabel, kCentreMessage))->text(), QString());
}

void InputTest::theDiscardPileWindowListsThePile() {
    InputTable t;
    t.g.deck.deckArray[t.g.deck.deckSize] = 1321;
    t.g.deck.deckArray[t.g.deck.deckSize - 1] = 1750;
    // The pile runs from discardTop up to deckSize, so this makes a pile of two cards.
    t.g.deck.discardTop = t.g.deck.deckSize - 1;
    QString title;
    bool continues = false;
    whenModalShows([&](QWidget* modal) {
        auto* pile = qobject_cast<DiscardPileWindow*>(modal);
        if (pile == nullptr) return;
        title = pile->title()->text();
        continues = pile->continueButton()->text() == QStringLiteral("&Click To Continue");
        QCOMPARE(static_cast<int>(pile->columnEdges().size()), kListingColumns);
        QVERIFY(pile->columnEdges()[0] < pile->columnEdges()[1]);
    });
    t.port.showDiscardPile(discardPileListing(t.g));
    // A failed comparison inside the check only leaves the check itself. The title and flag tested
    // here show that the window really came up, since they start empty and false.
    QCOMPARE(title, QStringLiteral("Discard Pile Cards"));
    QVERIFY(continues);
}

// Whether the image has ink (anything well darker than the text area's paper) in the box.
bool inkIn(const QImage& image, const QRect& box) {
    // Clipping to the image keeps the pixel reads in range; a box wholly outside it holds no ink.
    const QRect inside = box.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) return true;
        }
    }
    return false;
}

// A full pile of aces of spades and sevens of clubs, painted at the sizes of the common
// screens: every row shows its rank just left of its column's edge, where its suit symbol
// stands, so no symbol covers a rank.
void InputTest::theDiscardPileWindowShowsEveryRowsRank() {
    struct Screen {
        int width;
        double fontScale;
    };
    for (const Screen& screen : {Screen{640, 1.0}, Screen{1366, 1.6}, Screen{1920, 2.175}}) {
        GameState g = testing::makeGame(4, 11);
        g.layout.widthPx = screen.width;
        // The pile gets twice kListingRows cards, enough for two full columns: the kListingRows
        // highest indexes hold 110 and the rest 720.
        g.deck.discardTop = g.deck.deckSize - 2 * kListingRows + 1;
        for (int p = g.deck.discardTop; p <= g.deck.deckSize; ++p)
            g.deck.deckArray[p] = p > g.deck.deckSize - kListingRows ? 110 : 720;
        PictureCache pictures(QDir(QStringLiteral(RIDAVEZ_PICTURE_DIR)));
        DiscardPileWindow pile(nullptr, discardPileListing(g), pictures,
                               ScrollScale{screen.fontScale, screen.fontScale, screen.fontScale});
        const QImage painted = pile.textArea()->grab().toImage();
        const int pitch = pile.linePitch();
        const int space = QFontMetrics(pile.textArea()->font()).horizontalAdvance(QLatin1Char(' '));
        for (int row = 0; row < kListingRows; ++row) {
            for (int column = 0; column < 2; ++column) {
                const int edge = pile.columnEdges()[static_cast<std::size_t>(column)];
                // The box is one space wide and stops a pixel short of the column's edge, so that
                // ink of the suit symbol standing there cannot pass for a rank.
                const QRect rank(edge - space, row * pitch, space - 1, pitch);
                QVERIFY2(inkIn(painted, rank),
                         qPrintable(QStringLiteral("width %1 row %2 column %3")
                                        .arg(screen.width)
                                        .arg(row)
                                        .arg(column)));
            }
        }
    }
}

void InputTest::theMessageScrollTakesTheOutlineShape() {
    const std::vector<QPoint> outline =
        parseScrollOutline(QByteArray("10,0\n279,0\n289,100\n279,270\n10,270\n0,0\n5,5\n"));
    QCOMPARE(outline.size(), std::size_t{6});  // read up to and including 0, 0
    const QPolygon mapped = mapScrollOutline(outline, ScrollBands{578, 40, 1.0});
    // Across, the outline is stretched so that its widest point, 289, meets the width 578. That
    // doubles each x: 279 becomes 558.
    QCOMPARE(mapped[1], QPoint(558, 0));
    // 100 lies in the middle band: 54 + (100 - 54) * 40 / 159.
    QCOMPARE(mapped[2], QPoint(578, 66));
    // 270 lies in the bottom roll: 54 + 40 + (270 - 207).
    QCOMPARE(mapped[3].y(), 157);

    ScrollArt art;
    art.outline = outline;
    ScrollMessage message(nullptr, QStringLiteral("Short"), ScrollScale{}, std::nullopt, art);
    QVERIFY(!message.mask().isEmpty());
    // The outline's left side runs from (10, 270) up to (0, 0), so it touches the left edge only
    // at the very top. A point on that edge below the middle has to be cut away.
    QVERIFY(!message.mask().contains(QPoint(0, message.height() / 2 + 30)));
    QCOMPARE(message.width(), 2 * message.label()->width());
}

void InputTest::theFirstMeldPopupStandsBesideThePile() {
    InputTable t;
    t.port.setControlText(kFirstMeldWindow, "0, the target is  50");
    t.port.showControl(kFirstMeldWindow, true);
    auto* popup = t.window.findChild<FirstMeldPopup*>();
    QVERIFY(popup != nullptr);
    QCOMPARE(popup->label()->text(), QStringLiteral("0, the target is  50"));
    // Showing the popup must not take the focus from the table.
    QVERIFY(popup->testAttribute(Qt::WA_ShowWithoutActivating));
    const Rect pile = t.window.controlGeometry(controlName(kPileShape, kDiscardPileShape));
    // The popup's corner belongs a tenth of a pile width to the right of the pile, level with its
    // lower edge. For a pile 1200 twips wide that is 1320 twips, or 88 pixels, from its left side.
    // Two pixels of slack cover rounding.
    const QPoint expected = t.window.mapToGlobal(QPoint(
        qRound((pile.left + 1.1 * pile.width) / kTwips), qRound(pile.bottom() / 1.0 / kTwips)));
    QVERIFY((popup->pos() - expected).manhattanLength() <= 2);
    t.port.showControl(kFirstMeldWindow, false);
    // Hiding must remove the popup at once: a popup that was merely invisible would still be found
    // as a child.
    QVERIFY(t.window.findChild<FirstMeldPopup*>() == nullptr);
}

}  // namespace ridavez
