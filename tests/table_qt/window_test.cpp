/*
 * Drives the table window through Qt's simulated input and compares what comes out: events noted
 * by the fixture's recorder, pixels read from a snapshot, and values returned by the port. Cases
 * that need the full setup build their own TableFixture, so no recorded event carries over from
 * one to the next. The close-box and full-screen cases build a bare FormCan instead, and the
 * tile-scaling case works on images alone.
 */
#include "tests/table_qt/window_test.h"

#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "model/table_state.h"
#include "table/qt/form_can.h"
#include "table/qt/table_input.h"
#include "table/qt/table_scene.h"
#include "table/qt/table_surface.h"
#include "tests/table_qt/table_fixture.h"

namespace ridavez {

namespace {

const PictureClip kTile{"5.crd", 0, 0, 20, 10};
constexpr int kTableGreen = 0x008000;  // 0x00BBGGRR: green 128

QColor pixelOf(TableFixture& t, QPoint at) {
    return t.window.snapshot().pixelColor(at);
}

}  // namespace

void WindowTest::isTitledAsTheGame() {
    TableFixture t;
    QCOMPARE(t.window.windowTitle(), QStringLiteral("Ridavez From Tamberlyn"));
}

void WindowTest::closingRaisesTheCloseRequestOnce() {
    TableFixture t;
    QSignalSpy closing(&t.window, &FormCan::closing);
    QVERIFY(!t.window.isCloseRequested());
    t.window.close();
    QVERIFY(t.window.isCloseRequested());
    QVERIFY(!t.window.isVisible());
    // The loop unwinding closes the window once more; that is no second request.
    t.window.close();
    // The spy counts the signal and the recorder counts the event, so a second close that slipped
    // through on either path would show here.
    QCOMPARE(closing.count(), 1);
    // A failed QCOMPARE returns from the test, so checking the size first keeps events[0] from
    // being read out of an empty list.
    QCOMPARE(t.recorder.events.size(), std::size_t{1});
    QCOMPARE(t.recorder.events[0].what, std::string("close"));
}

// Wires a TableInput to the window by hand, so that the close travels through the game's own event
// handler into GameState instead of ending in a recorder.
void WindowTest::theCloseBoxAsksTheGameLoopToEnd() {
    GameState g;
    FormCan window;
    QtPort port(window, QDir());
    TableInput input(g, port, window);
    window.setEvents(&input);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!g.input.quitRequested);
    window.close();
    QVERIFY(g.input.quitRequested);
}

// QTest calls this slot first and then runs the test of the same name once per row. The letter
// rows expect the character value of the capital, so S must arrive as 83.
void WindowTest::keysArePassedOnByTheGamesCodes_data() {
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<int>("code");
    QTest::newRow("F1") << int(Qt::Key_F1) << kKeyF1;
    QTest::newRow("F12") << int(Qt::Key_F12) << kKeyF12;
    QTest::newRow("S") << int(Qt::Key_S) << int('S');
    QTest::newRow("D") << int(Qt::Key_D) << int('D');
}

void WindowTest::keysArePassedOnByTheGamesCodes() {
    QFETCH(int, qtKey);
    QFETCH(int, code);
    TableFixture t;
    QTest::keyClick(&t.window, Qt::Key(qtKey));
    // keyClick sends a press and a release, yet exactly one event may be recorded for the pair.
    QCOMPARE(t.recorder.events.size(), std::size_t{1});
    QCOMPARE(t.recorder.events[0].key, code);
}

void WindowTest::clicksOnTheBareTableAreReported() {
    TableFixture t;
    QTest::mouseClick(t.viewport(), Qt::RightButton, {}, QPoint(200, 100));
    // The click yields two events, and the checks below read the second one, the release. A click
    // that hits no control is expected to carry an empty name.
    QCOMPARE(t.recorder.events.size(), std::size_t{2});
    QCOMPARE(t.recorder.events[1].what, std::string("controlUp"));
    QVERIFY(t.recorder.events[1].name.empty());
    QCOMPARE(t.recorder.events[1].button, kRightButton);
    // Positions are reported in twips, 15 to the pixel, so pixel 200 arrives as 3000.
    QCOMPARE(t.recorder.events[1].x, 200 * 15);
}

void WindowTest::surfaceIsPaintedOnceAndTiledFromTheCorner() {
    // The 150 twips of the scattered copy are 10 pixels, half of the 20-pixel tile. Column 10
    // would show the tile's right colour without the copy and shows its left colour with it.
    TableFixture t;
    // One scattered copy half a tile right of the corner: its red half covers a blue one.
    t.port.paintTableSurface(kTableGreen, kTile, {SurfacePoint{150, 0}});
    t.window.repaint();
    // The count after the first repaint is the baseline, so the case demands no exact number of
    // paints, only that later repaints add none.
    const int paints = t.window.surfacePaintCount();
    for (int i = 0; i < 3; ++i)
        t.window.repaint();
    QCOMPARE(t.window.surfacePaintCount(), paints);
    QCOMPARE(pixelOf(t, QPoint(0, 0)), kTileColour);
    QCOMPARE(pixelOf(t, QPoint(10, 0)), kTileColour);
    // These points lie outside the scattered copy and follow from the tile width: 50 and 620 leave
    // remainders 10 and 0, and 639 leaves 19, giving right, left and right colour.
    QCOMPARE(pixelOf(t, QPoint(50, 5)), kTileRightColour);
    QCOMPARE(pixelOf(t, QPoint(620, 479)), kTileColour);
    QCOMPARE(pixelOf(t, QPoint(639, 479)), kTileRightColour);
}

void WindowTest::surfaceWithoutTextureIsThePlainColour() {
    TableFixture t;
    t.port.paintTableSurface(kTableGreen, PictureClip{}, {});
    // With an empty clip the green 128 of kTableGreen must reach the screen unmixed.
    QCOMPARE(pixelOf(t, QPoint(320, 240)), QColor(0, 128, 0));
}

// A tile scaled to a fractional size blends its edges into the next copy's: its first
// column mixes its own left colour with the right colour, as its middle column does.
void WindowTest::aScaledTileRepeatsWithoutASeam() {
    QImage tile(20, 10, QImage::Format_RGB32);
    tile.fill(kTileColour);
    for (int y = 0; y < tile.height(); ++y) {
        for (int x = 10; x < 20; ++x)
            tile.setPixelColor(x, y, kTileRightColour);
    }
    const QImage scaled = periodicScaled(tile, QSize(37, 18));
    QCOMPARE(scaled.size(), QSize(37, 18));
    // Row 9 is mid-height. If scaling did not wrap around, column 0 would have only left colour to
    // draw on and would keep it unchanged.
    const QColor edge = scaled.pixelColor(0, 9);
    QVERIFY(edge != kTileColour);
    QVERIFY(edge.blue() > kTileColour.blue());
    // The width grows by 37 / 20 = 1.85, so columns 9 and 27 fall near source columns 5 and 15,
    // the middles of the two halves, where no blending reaches.
    QCOMPARE(scaled.pixelColor(9, 9), kTileColour);
    QCOMPARE(scaled.pixelColor(27, 9), kTileRightColour);
}

void WindowTest::clockRunsForwardAndTimerIsTimeOfDay() {
    TableFixture t;
    const std::int64_t before = t.port.tickCount();
    t.port.sleepMs(30);
    t.port.pump();
    QVERIFY(t.port.tickCount() - before >= 30);
    const double seconds = t.port.timer();
    // The value must stay within one day, from 0 up to but not including 86400 seconds.
    QVERIFY(seconds >= 0.0 && seconds < 24.0 * 3600.0);
    QVERIFY(!t.port.soundPlaying());
}

void WindowTest::fullScreenFillsTheScreen() {
    FormCan window;
    window.enterFullScreen();
    // The size is measured only after the window is exposed, since the window system may still
    // change the geometry before that.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.geometry().size(), window.screen()->availableGeometry().size());
    // Equal sizes mean that no frame, margin or scroll bar takes room from the table.
    QCOMPARE(window.view().viewport()->size(), window.size());
}

}  // namespace ridavez
