// The table window on screens of given sizes (the offscreen platform's screens from a
// configuration file): geometry through the view's mapping, input through it, and the
// cards' pixels at a device pixel ratio of 2. Each CTest entry runs the functions its
// configuration is made for.

#include <QApplication>
#include <QGraphicsItem>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <cmath>
#include <optional>

#include "model/hands.h"
#include "picture_difference.h"
#include "table/card_sheets.h"
#include "table/control_names.h"
#include "table/hand_display.h"
#include "table/layout_geometry.h"
#include "table/qt/first_meld_popup.h"
#include "table/qt/form_can.h"
#include "table/qt/label_item.h"
#include "table/qt/picture_cache.h"
#include "table/qt/qt_port.h"
#include "table/qt/screen_mapping.h"
#include "table/qt/shape_item.h"
#include "table/qt/sprite_item.h"
#include "table/qt/table_input.h"
#include "table/qt/table_scene.h"
#include "table/qt/table_surface.h"
#include "table/qt/table_view.h"
#include "table/screen_size.h"
#include "table/seat_backs.h"
#include "table/sprites.h"
#include "table/table_redraw.h"
#include "table/table_surface.h"
#include "table/window_layout.h"
#include "test_game.h"
#include "tools/pictures/qt/card_deck.h"

namespace ridavez {

namespace {

using testing::meanDifference;
using testing::screenNamed;

constexpr int kTwips = 15;
// Screen pixels a scaled place may be off by: layout pixels are whole, screen ones too.
constexpr int kFewPixels = 3;
// Mean difference per channel (0..255) of an index corner from the deck drawn directly.
constexpr double kSharpCorner = 10.0;

// The human's turn on a table laid out for the screen the window stands on, drawn with
// the game's own pictures.
struct ScreenTable {
    ScreenTable(QScreen* screen, int players)
        : g(testing::makeGame(players, 11)),
          port(window, QDir(QStringLiteral(RIDAVEZ_PICTURE_DIR))),
          input(g, port, window) {
        window.setEvents(&input);
        window.setScreen(screen);
        window.setGeometry(screen->geometry());
        window.show();
        exposed = QTest::qWaitForWindowExposed(&window);
        const ScreenSize size = port.screenSize();
        g.gameState = GameStateCode::play;
        computeScale(g.layout, size.width * kTwips, size.height * kTwips, kTwips, kTwips);
        layOutWindow(g, port);
        newbackcolor(g, port);
        testing::giveHand(g, players, {710, 510, 1341, 820, 921, 1131, 431, 611});
        g.deck.stockCount = g.deck.deckSize / 2;
        redrawTable(g, port, kRedrawHandAndPiles);
        showComputerNames(g, port);
        g.input.tableLocked = kFalse;
        g.layout.spritesReady = true;
        QApplication::processEvents();
    }

    double factor() const { return window.viewMapping().factor; }
    // A layout point (twips) where the window shows it, by the layout and the factor alone.
    QPoint onScreen(int left, int top) const {
        return QPoint(static_cast<int>(std::lround(left / kTwips * factor())),
                      static_cast<int>(std::lround(top / kTwips * factor())));
    }
    // Where the window really shows a scene item's top-left corner.
    QPoint shown(const QGraphicsItem& item) { return window.view().mapFromScene(item.scenePos()); }
    // How large the window really shows it.
    QSizeF shownSize(const QGraphicsItem& item) {
        return window.view().transform().mapRect(item.boundingRect()).size();
    }

    GameState g;
    FormCan window;
    QtPort port;
    TableInput input;
    bool exposed = false;
};

// Mean difference per channel between neighbouring device pixels across column `x` (from
// x - 1 to x), or across row `x` when `rows`.
double stepAcross(const QImage& image, int x, bool rows) {
    const int length = rows ? image.width() : image.height();
    double sum = 0;
    for (int k = 0; k < length; ++k) {
        const QRgb a = rows ? image.pixel(k, x - 1) : image.pixel(x - 1, k);
        const QRgb b = rows ? image.pixel(k, x) : image.pixel(x, k);
        sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
               std::abs(qBlue(a) - qBlue(b));
    }
    return sum / (3.0 * length);
}

// The mean step across the columns (rows) where two copies of a tile `period` pixels
// across meet, and the mean step across all the others.
std::pair<double, double> seamAndInnerSteps(const QImage& image, int period, bool rows) {
    const int limit = rows ? image.height() : image.width();
    double seam = 0;
    double inner = 0;
    int seams = 0;
    for (int x = 1; x < limit; ++x) {
        const double step = stepAcross(image, x, rows);
        if (x % period == 0) {
            seam += step;
            ++seams;
        } else {
            inner += step;
        }
    }
    return {seam / seams, inner / (limit - 1 - seams)};
}

int humanCardSprite(const GameState& g, int slot) {
    return cardSpriteIndex(g, handCode(g, g.playerCount, slot));
}

}  // namespace

class ViewMappingTest : public QObject {
    Q_OBJECT
  private slots:
    void smallScreensKeepTheirGeometry_data();
    void smallScreensKeepTheirGeometry();
    void wideScreenShowsTheLayoutScaled();
    void cardsAreDrawnAtTheDeviceResolution();
    void theFirstMeldBannerIsDrawnAtTheScreensSize();
    void theTextureIsSharpAndSeamlessAtTheScreensDensity();
    void aForcedSizeIsMappedLikeAScreen_data();
    void aForcedSizeIsMappedLikeAScreen();
};

void ViewMappingTest::smallScreensKeepTheirGeometry_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("players");
    for (const char* screen : {"640x480", "1024x768", "1366x768"}) {
        for (int players : {2, 4, 6}) {
            QTest::addRow("%s %dp", screen, players) << QString::fromLatin1(screen) << players;
        }
    }
}

// Within the layout's limits the view maps one layout pixel on one window pixel: every
// sprite, label, outline and button stands on the pixel its twips floor to, as it always
// has, and each sprite is as large as its picture.
void ViewMappingTest::smallScreensKeepTheirGeometry() {
    QFETCH(QString, screen);
    QFETCH(int, players);
    QScreen* where = screenNamed(screen);
    if (where == nullptr) QSKIP("this run's screens are not the small ones");
    ScreenTable t(where, players);
    QVERIFY(t.exposed);
    QCOMPARE(t.window.viewMapping().factor, 1.0);
    const ScreenSize size = t.port.screenSize();
    QCOMPARE(QSize(size.width, size.height), where->geometry().size());

    int sprites = 0;
    int controls = 0;
    for (QGraphicsItem* item : t.window.scene().items()) {
        if (!item->isVisible()) continue;
        if (const auto* sprite = dynamic_cast<SpriteItem*>(item)) {
            QCOMPARE(t.shown(*sprite), QPoint(sprite->left() / kTwips, sprite->top() / kTwips));
            QCOMPARE(t.shownSize(*sprite), QSizeF(sprite->pixmap().deviceIndependentSize()));
            ++sprites;
        } else if (const auto* label = dynamic_cast<LabelItem*>(item)) {
            QCOMPARE(t.shown(*label), QPoint(label->left() / kTwips, label->top() / kTwips));
            ++controls;
        } else if (const auto* shape = dynamic_cast<ShapeItem*>(item)) {
            QCOMPARE(t.shown(*shape), QPoint(shape->left() / kTwips, shape->top() / kTwips));
            ++controls;
        }
    }
    for (const char* name : {kReviewButton, kKnockButton}) {
        const Rect twips = t.window.controlGeometry(name);
        QCOMPARE(t.window.findButton(name)->geometry(),
                 QRect(twips.left / kTwips, twips.top / kTwips, twips.width / kTwips,
                       twips.height / kTwips));
    }
    QVERIFY(sprites > 8);
    QVERIFY(controls > 8);
}

// At 2560 x 1440 the table is laid out for 1392 x 783 and shown 2560/1392 times as large:
// the human's hand, the piles, the right-hand seat's name and the buttons stand where the
// layout puts them times that factor, and a click there reaches the card under it.
void ViewMappingTest::wideScreenShowsTheLayoutScaled() {
    QScreen* where = screenNamed(QStringLiteral("2560x1440"));
    if (where == nullptr) QSKIP("this run has no 2560 x 1440 screen");
    ScreenTable t(where, 4);
    QVERIFY(t.exposed);
    const ScreenSize size = t.port.screenSize();
    QCOMPARE(size.width, 1392);
    QCOMPARE(size.height, 783);
    QVERIFY(std::abs(t.factor() - 2560.0 / 1392.0) < 1e-9);

    const auto near = [](QPoint a, QPoint b) {
        return std::abs(a.x() - b.x()) <= kFewPixels && std::abs(a.y() - b.y()) <= kFewPixels;
    };
    const TableLayout& layout = t.g.layout;
    for (int slot = 1; slot <= 8; ++slot) {
        const Point at = fanPosition(t.g, slot, layout.handFanSlots);
        const SpriteItem& card = t.window.sprite(humanCardSprite(t.g, slot));
        QVERIFY2(near(t.shown(card), t.onScreen(at.left, at.top)),
                 qPrintable(QString::number(slot)));
        // The card covers its picture's size times the factor.
        QVERIFY(std::abs(t.shownSize(card).width() - layout.cardWidth / kTwips * t.factor()) <=
                kFewPixels);
    }
    const int stock = stockpileSprite(t.g);
    // The see-through corners are judged on the card's own size, not its device pixels.
    const SpriteItem& stockCard = t.window.sprite(stock);
    QVERIFY(
        stockCard.boundingRect().adjusted(-1, -1, 1, 1).contains(stockCard.shape().boundingRect()));
    QVERIFY(stockCard.shape().boundingRect().width() > stockCard.boundingRect().width() * 0.9);
    QVERIFY(near(t.shown(t.window.sprite(stock)),
                 t.onScreen(layout.stockpile.left, layout.stockpile.top)));
    const ShapeItem* discard = t.window.findShape(controlName(kPileShape, kDiscardPileShape));
    QVERIFY(discard != nullptr);
    QVERIFY(near(t.shown(*discard), t.onScreen(layout.discardPile.left, layout.discardPile.top)));
    const LabelItem* right = t.window.findLabel(controlName(kNameLabel, 2));
    QVERIFY(right != nullptr && right->isVisible());
    QVERIFY(near(t.shown(*right), t.onScreen(right->left(), right->top())));
    // The right-hand seat's name stands in the right part of the real screen.
    QVERIFY(t.shown(*right).x() > where->geometry().width() * 3 / 4);
    const Rect options = t.window.controlGeometry(kReviewButton);
    QVERIFY(near(t.window.findButton(kReviewButton)->geometry().topLeft(),
                 t.onScreen(options.left, options.top)));

    // A card dragged over the screen onto the discard pile's place lands there in the
    // layout: the pointer's path is divided by the factor on its way to the table.
    const int dragged = humanCardSprite(t.g, 3);
    const SpriteItem& moving = t.window.sprite(dragged);
    const QPoint grabbed = t.shown(moving) + QPoint(20, 30);
    const QPoint target =
        t.onScreen(layout.discardPile.left, layout.discardPile.top) + QPoint(20, 30);
    QWidget* viewport = t.window.view().viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, grabbed);
    constexpr int kSteps = 6;
    for (int i = 1; i <= kSteps; ++i)
        QTest::mouseMove(viewport, grabbed + (target - grabbed) * i / kSteps);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, target);
    QCOMPARE(t.g.input.pickedCard, dragged);
    constexpr int kFewTwips = kFewPixels * kTwips;
    QVERIFY(std::abs(moving.left() - layout.discardPile.left) <= kFewTwips);
    QVERIFY(std::abs(moving.top() - layout.discardPile.top) <= kFewTwips);
    t.g.input.pickedCard = 0;

    // A click at the scaled place of the stockpile draws.
    const QPoint stockPoint = t.onScreen(layout.stockpile.left + layout.cardWidth / 2,
                                         layout.stockpile.top + layout.cardHeight / 2);
    QTest::mouseClick(t.window.view().viewport(), Qt::LeftButton, {}, stockPoint);
    QCOMPARE(t.g.input.pickedCard, stock);
}

// At a device pixel ratio of 2 a card's index corner on the screen is the deck's own
// drawing at twice the card's size, not the plain card's pixels doubled.
void ViewMappingTest::cardsAreDrawnAtTheDeviceResolution() {
    QScreen* where = screenNamed(QStringLiteral("1024x768 at 2"));
    if (where == nullptr) QSKIP("this run has no dense screen");
    QCOMPARE(where->devicePixelRatio(), 2.0);
    ScreenTable t(where, 4);
    QVERIFY(t.exposed);
    QCOMPARE(t.window.pictureDensity(), 2.0);

    const int slot = 1;  // the 7 of Spades
    const SpriteItem& card = t.window.sprite(humanCardSprite(t.g, slot));
    t.window.raiseSprite(card.index());
    QApplication::processEvents();
    const QImage screen = t.window.view().viewport()->grab().toImage();
    QCOMPARE(screen.devicePixelRatio(), 2.0);
    const QSize cell(t.g.layout.cardWidth / kTwips, t.g.layout.cardHeight / kTwips);
    // The index corner: rank and suit sign at the top left, below the rounded corner.
    const QRect corner(2, 6, cell.width() / 4, cell.height() / 4);
    const QPoint origin = t.shown(card) * 2;
    const QImage shownCorner = screen.copy(QRect(origin + corner.topLeft() * 2, corner.size() * 2))
                                   .convertToFormat(QImage::Format_RGB32);

    QString error;
    const std::optional<CardDeck> deck =
        CardDeck::load(QStringLiteral(RIDAVEZ_CARD_DECK), cell.height() * 2, error);
    QVERIFY2(deck.has_value(), qPrintable(error));
    QImage direct =
        deck->face(7, 1).scaled(cell * 2, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Placed in the cell as the sheets place it: centred, the rest clear.
    QImage directCorner(cell * 2, QImage::Format_RGB32);
    directCorner.fill(Qt::white);
    {
        QPainter painter(&directCorner);
        painter.drawImage((cell.width() * 2 - direct.width()) / 2,
                          (cell.height() * 2 - direct.height()) / 2, direct);
    }
    directCorner = directCorner.copy(QRect(corner.topLeft() * 2, corner.size() * 2));

    // The plain picture, doubled as a screen would without the dense sheets.
    PictureCache plain{QDir(QStringLiteral(RIDAVEZ_PICTURE_DIR))};
    const QImage doubled = plain.clip(cardSpritePicture(t.g, card.index()))
                               .toImage()
                               .scaled(cell * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage doubledCorner(doubled.size(), QImage::Format_RGB32);
    doubledCorner.fill(Qt::white);
    {
        QPainter painter(&doubledCorner);
        painter.drawImage(0, 0, doubled);
    }
    doubledCorner = doubledCorner.copy(QRect(corner.topLeft() * 2, corner.size() * 2));

    const double sharp = meanDifference(shownCorner, directCorner);
    const double blurred = meanDifference(doubledCorner, directCorner);
    qInfo("index corner: %.2f from the direct render; the doubled plain card %.2f", sharp, blurred);
    QVERIFY(sharp < kSharpCorner);
    QVERIFY(sharp < blurred / 2);
}

// At 2560 x 1440 the first-meld popup is twice its design size: its banner is the one
// drawn at twice the size, not the plain one blown up (the gold edge stays sharp).
void ViewMappingTest::theFirstMeldBannerIsDrawnAtTheScreensSize() {
    QScreen* where = screenNamed(QStringLiteral("2560x1440"));
    if (where == nullptr) QSKIP("this run has no 2560 x 1440 screen");
    ScreenTable t(where, 4);
    QVERIFY(t.exposed);
    // The program hands the table's scale to the port as the game loop starts.
    t.port.setScale(t.g.layout.scaleX, t.g.layout.scaleY, t.g.layout.fontScale);
    t.port.setControlText(kFirstMeldWindow, "");
    t.port.showControl(kFirstMeldWindow, true);
    auto* popup = t.window.findChild<FirstMeldPopup*>();
    QVERIFY(popup != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    const QImage shown = popup->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QDir folder(QStringLiteral(RIDAVEZ_PICTURE_DIR));
    const QImage plain(folder.filePath(QStringLiteral("first-meld.png")));
    const QImage dense(folder.filePath(QStringLiteral("first-meld@2x.png")));
    QVERIFY(!plain.isNull() && !dense.isNull());
    QVERIFY(shown.width() > plain.width() * 3 / 2);
    const auto asShown = [&shown](const QImage& picture) {
        return picture.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB32);
    };
    // The upper band with the gold edge, clear of the rounded corners and the text.
    const QRect band(shown.width() / 4, 0, shown.width() / 2, shown.height() / 5);
    const double sharp = meanDifference(shown.copy(band), asShown(dense).copy(band));
    const double blurred = meanDifference(asShown(plain).copy(band), asShown(dense).copy(band));
    qInfo("first-meld banner: %.2f from the dense drawing; the plain one blown up %.2f", sharp,
          blurred);
    QVERIFY(sharp < blurred / 2);
    t.port.showControl(kFirstMeldWindow, false);
}

// At 2560 x 1440 the table's texture is the double tile brought to the screen's own
// pixels: copies meet without a seam, and its pixels are finer than the plain tile's
// stretched over the same place.
void ViewMappingTest::theTextureIsSharpAndSeamlessAtTheScreensDensity() {
    QScreen* where = screenNamed(QStringLiteral("2560x1440"));
    if (where == nullptr) QSKIP("this run has no 2560 x 1440 screen");
    ScreenTable t(where, 4);
    constexpr int kGrass = 5;
    t.port.paintTableSurface(0, textureTile(kGrass), {});
    const qreal density = t.window.pictureDensity();
    const QSize sceneSize = t.window.view().sceneRect().size().toSize();
    const QImage surface = t.window.view()
                               .surface()
                               .pixmap(sceneSize, density)
                               .toImage()
                               .convertToFormat(QImage::Format_RGB32);
    const QSize tile = devicePixels(QSizeF(kTextureWidthPx, kTextureHeightPx), density);

    PictureCache pictures{QDir(QStringLiteral(RIDAVEZ_PICTURE_DIR))};
    const QImage plain = pictures.plainClip(textureTile(kGrass));
    const QImage stretched = plain.scaled(tile, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                 .convertToFormat(QImage::Format_RGB32);
    for (const bool rows : {false, true}) {
        const int period = rows ? tile.height() : tile.width();
        const auto [seam, inner] = seamAndInnerSteps(surface, period, rows);
        const double stretchedInner = seamAndInnerSteps(stretched, period, rows).second;
        qInfo("%s: %.2f across the seams, %.2f elsewhere; the plain tile stretched %.2f",
              rows ? "rows" : "columns", seam, inner, stretchedInner);
        QVERIFY(seam < inner * 1.25);
        QVERIFY(inner > stretchedInner * 1.3);
    }
}

void ViewMappingTest::aForcedSizeIsMappedLikeAScreen_data() {
    QTest::addColumn<QSize>("forced");
    QTest::addColumn<QSize>("layout");
    QTest::addRow("small") << QSize(1024, 768) << QSize(1024, 768);
    QTest::addRow("within the limits") << QSize(1366, 768) << QSize(1366, 768);
    QTest::addRow("wide") << QSize(2560, 1440) << QSize(1392, 783);
    QTest::addRow("tall") << QSize(1440, 2560) << QSize(1228, 2183);
}

// A size forced on the command line stands for the screen whatever screen the window is
// on: a small one is laid out for its own size and shown one to one, a large one is laid
// out for the largest screen of its shape within the limits and shown scaled, exactly as
// the game's layout reads the same switch.
void ViewMappingTest::aForcedSizeIsMappedLikeAScreen() {
    QFETCH(QSize, forced);
    QFETCH(QSize, layout);
    QScreen* where = QGuiApplication::primaryScreen();
    QVERIFY(where != nullptr);
    // Gives the windows their real screens back however the test ends.
    struct Forced {
        explicit Forced(QSize size) { forceScreenPixels(size); }
        ~Forced() { forceScreenPixels(QSize()); }
        Forced(const Forced&) = delete;
        Forced& operator=(const Forced&) = delete;
    };
    std::optional<Forced> forcing;
    forcing.emplace(forced);
    std::optional<ScreenTable> t;
    t.emplace(where, 4);
    QVERIFY(t->exposed);

    const ScreenSize size = t->port.screenSize();
    QCOMPARE(QSize(size.width, size.height), layout);
    const ScreenSize read =
        screenSizeInTwips(ScreenSize{forced.width(), forced.height()},
                          ScreenSize{where->size().width(), where->size().height()}, kTwips);
    QCOMPARE(QSize(read.width, read.height), layout * kTwips);
    const double factor = static_cast<double>(forced.width()) / layout.width();
    QVERIFY2(std::abs(t->factor() - factor) < 0.01, qPrintable(QString::number(t->factor())));

    const TableLayout& laid = t->g.layout;
    const SpriteItem& stock = t->window.sprite(stockpileSprite(t->g));
    const QPoint expected = t->onScreen(laid.stockpile.left, laid.stockpile.top);
    QVERIFY(std::abs(t->shown(stock).x() - expected.x()) <= kFewPixels);
    QVERIFY(std::abs(t->shown(stock).y() - expected.y()) <= kFewPixels);
    const Rect options = t->window.controlGeometry(kReviewButton);
    const QPoint button = t->window.findButton(kReviewButton)->geometry().topLeft();
    QVERIFY((button - t->onScreen(options.left, options.top)).manhattanLength() <= kFewPixels);

    // The window follows its real screen again once the forced size is gone.
    t.reset();
    forcing.reset();
    ScreenTable real(where, 4);
    const ScreenSize own = real.port.screenSize();
    const ViewMapping mapping = viewMappingFor(where->size().width(), where->size().height());
    QCOMPARE(QSize(own.width, own.height), QSize(mapping.layoutWidth, mapping.layoutHeight));
}

}  // namespace ridavez

QTEST_MAIN(ridavez::ViewMappingTest)
#include "view_mapping_test.moc"
