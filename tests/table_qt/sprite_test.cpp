/*
 * Drives sprites through the port and checks what the window, its scene and the event recorder
 * then hold. Each test builds its own TableFixture, so no sprite, picture error or recorded event
 * carries over between tests. Positions go in as twips, 15 to a pixel, and come out as scene
 * pixels or as events. The tests cover placement, masking, rejected pictures, stacking,
 * visibility, removal and mouse input.
 */
#include "tests/table_qt/sprite_test.h"

#include <QGraphicsView>
#include <QTest>

#include "table/qt/mask_colour.h"
#include "table/qt/sprite_item.h"
#include "table/qt/table_scene.h"
#include "tests/table_qt/table_fixture.h"

namespace ridavez {

namespace {

// The fields are file, left, top, width and height in pixels. This cell takes columns 0 to 11 of
// the sheet and kSecondCell takes columns 12 to 23.
const PictureClip kCardCell{"64.crd", 0, 0, 12, 16};
const PictureClip kSecondCell{"64.crd", 12, 0, 12, 16};
const PictureClip kSign{"43.crd", 0, 0, 8, 8};

// Descending order puts the topmost item first. Matching is by item shape, not bounding box, and
// the result is null where nothing lies under the point.
QGraphicsItem* topItemAt(TableFixture& t, QPointF scenePoint) {
    const QList<QGraphicsItem*> found =
        t.window.scene().items(scenePoint, Qt::IntersectsItemShape, Qt::DescendingOrder);
    return found.isEmpty() ? nullptr : found.first();
}

}  // namespace

void SpriteTest::placesSpritesOnWholePixelsFromTwips_data() {
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<QPointF>("pixels");
    QTest::newRow("exact pixels") << 1500 << 3000 << QPointF(100, 200);
    // 1514 / 15 is 100.93 and 29 / 15 is 1.93; both drop to the lower pixel, so rounding to
    // nearest would fail here.
    QTest::newRow("between pixels stays left") << 1514 << 29 << QPointF(100, 1);
    QTest::newRow("origin") << 0 << 0 << QPointF(0, 0);
    // Negative twips floor too: -20 / 15 is -1.33 and must give -2, while plain integer division
    // would give -1.
    QTest::newRow("left of the window") << -20 << -15 << QPointF(-2, -1);
}

void SpriteTest::placesSpritesOnWholePixelsFromTwips() {
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(QPointF, pixels);
    TableFixture t;
    t.port.setSpritePicture(7, kCardCell);
    t.port.moveSprite(7, left, top);
    QCOMPARE(t.window.sprite(7).pos(), pixels);
    // The core reads back exactly the twips it wrote, not a rounded pixel position.
    QCOMPARE(t.port.spriteLeft(7), left);
    QCOMPARE(t.port.spriteTop(7), top);
}

void SpriteTest::masksTheCardGreyAndTheSignGreen() {
    TableFixture t;
    t.port.setSpritePicture(1, kCardCell);
    t.port.setSpritePicture(3001, kSign);
    const QImage card = t.window.sprite(1).pixmap().toImage();
    QCOMPARE(card.size(), QSize(12, 16));
    QCOMPARE(qAlpha(card.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(card.pixel(11, 15)), 0);
    // An opaque pixel on the top edge shows that the mask clears the corners, not the whole first
    // row.
    QCOMPARE(qAlpha(card.pixel(3, 0)), 255);
    QCOMPARE(card.pixelColor(5, 5), kFaceColour);
    const QImage sign = t.window.sprite(3001).pixmap().toImage();
    QCOMPARE(qAlpha(sign.pixel(0, 0)), 0);
    // Grey is an ordinary colour on a sign.
    QCOMPARE(sign.pixelColor(4, 4), kGrey);
}

void SpriteTest::badPicturesLeaveAnEmptySpriteAndSayWhy_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing file") << "16.crd" << 0 << 10 << "cannot read";
    // Columns 20 to 29 begin inside the sheet but run past its right edge, so a check of the left
    // side alone would miss this.
    QTest::newRow("outside the sheet") << "64.crd" << 20 << 10 << "lies outside";
    QTest::newRow("empty rectangle") << "64.crd" << 0 << 0 << "lies outside";
    QTest::newRow("a path, not a name") << "../64.crd" << 0 << 10 << "not a picture file name";
}

void SpriteTest::badPicturesLeaveAnEmptySpriteAndSayWhy() {
    QFETCH(QString, file);
    QFETCH(int, left);
    QFETCH(int, width);
    QFETCH(QString, reason);
    TableFixture t;
    t.port.setSpritePicture(5, PictureClip{file.toStdString(), left, 0, width, 10});
    t.port.showSprite(5, true);
    QVERIFY(t.window.sprite(5).pixmap().isNull());
    QVERIFY2(t.port.pictures().lastError().contains(reason),
             qPrintable(t.port.pictures().lastError()));
}

void SpriteTest::raiseAndLowerChangeWhatIsOnTop() {
    TableFixture t;
    for (int sprite : {1, 2}) {
        t.port.setSpritePicture(sprite, sprite == 1 ? kCardCell : kSecondCell);
        t.port.moveSprite(sprite, 1500, 1500);
        t.port.showSprite(sprite, true);
    }
    // Both sprites start at pixel (100, 100) and measure 12 x 16, so this is their shared centre,
    // away from the masked corners.
    const QPointF middle(106, 108);
    // Asks the scene afresh on every call. The cast needs a sprite under the point, which holds
    // while both are shown there.
    auto topIndex = [&] { return static_cast<SpriteItem*>(topItemAt(t, middle))->index(); };
    QCOMPARE(topIndex(), 2);
    t.port.raiseSprite(1);
    QCOMPARE(topIndex(), 1);
    t.port.lowerSprite(1);
    QCOMPARE(topIndex(), 2);
    // With both raised in turn, the later raise has to win.
    t.port.raiseSprite(1);
    t.port.raiseSprite(2);
    QCOMPARE(topIndex(), 2);
}

void SpriteTest::newSpritesAreHiddenUntilShown() {
    TableFixture t;
    t.port.setSpritePicture(9, kCardCell);
    QVERIFY(!t.port.spriteVisible(9));
    t.port.showSprite(9, true);
    QVERIFY(t.port.spriteVisible(9));
    t.port.showSprite(9, false);
    QVERIFY(!t.port.spriteVisible(9));
}

void SpriteTest::toolTipsAndRemoval() {
    TableFixture t;
    // Nothing has used index 4 before, so a tool tip alone must be enough to bring the sprite into
    // being.
    t.port.setSpriteToolTip(4, "Queen of Hearts");
    QCOMPARE(t.window.sprite(4).toolTip(), QStringLiteral("Queen of Hearts"));
    // A left other than 0 lets the check after removal tell a new sprite from the old one.
    t.port.moveSprite(4, 300, 450);
    t.port.removeSprite(4);
    QVERIFY(!t.window.hasSprite(4));
    // A removed index comes back as a new sprite.
    QCOMPARE(t.port.spriteLeft(4), 0);
    QVERIFY(t.window.sprite(4).toolTip().isEmpty());
}

void SpriteTest::mouseEventsCarryTheSpriteIndexAndTwips() {
    TableFixture t;
    t.port.setSpritePicture(42, kCardCell);
    t.port.moveSprite(42, 1500, 750);  // pixel (100, 50)
    t.port.showSprite(42, true);
    // The point is 3 pixels right of and 5 below the sprite's corner; the event reports that
    // offset in twips, 45 and 75.
    QTest::mousePress(t.viewport(), Qt::LeftButton, {}, QPoint(103, 55));
    QTest::mouseRelease(t.viewport(), Qt::RightButton, {}, QPoint(104, 55));
    // QCOMPARE leaves the test on a mismatch, so both events exist when they are indexed below.
    QCOMPARE(t.recorder.events.size(), std::size_t{2});
    const RecordedEvent& down = t.recorder.events[0];
    QCOMPARE(down.what, std::string("spriteDown"));
    QCOMPARE(down.sprite, 42);
    QCOMPARE(down.button, kLeftButton);
    QCOMPARE(down.x, 3 * 15);
    QCOMPARE(down.y, 5 * 15);
    QCOMPARE(t.recorder.events[1].what, std::string("spriteUp"));
    QCOMPARE(t.recorder.events[1].sprite, 42);
}

void SpriteTest::clicksOnSeeThroughCornersFallThrough() {
    TableFixture t;
    t.port.setSpritePicture(1, kCardCell);
    t.port.moveSprite(1, 1500, 1500);
    t.port.showSprite(1, true);
    t.port.setSpritePicture(2, kCardCell);
    // Card 2 starts at pixel 108 and overlaps card 1 in columns 108 to 111. The click at (108,
    // 100) meets card 2's clear pixel (0, 0) and card 1's pixel (8, 0).
    t.port.moveSprite(2, 1500 + 8 * 15, 1500);  // its see-through corner over card 1
    t.port.showSprite(2, true);
    QTest::mouseClick(t.viewport(), Qt::LeftButton, {}, QPoint(108, 100));
    QVERIFY(!t.recorder.events.empty());
    QCOMPARE(t.recorder.events.front().sprite, 1);
}

}  // namespace ridavez
