// The main menu on offscreen screens of given sizes (from a configuration file): the
// painting and its highlights come from the version drawn nearest their size on the
// screen, while the hotspots stay where the layout puts them. Each CTest entry runs the
// rows its configuration has screens for.

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include <cmath>
#include <memory>

#include "picture_difference.h"
#include "shell/main_menu_commands.h"
#include "shell/qt/main_menu_window.h"
#include "table/layout_geometry.h"
#include "table/qt/form_can.h"
#include "table/qt/picture_cache.h"
#include "table/qt/qt_port.h"
#include "table/view_mapping.h"

namespace ridavez {

namespace {

using testing::meanDifference;
using testing::screenNamed;

constexpr int kTpp = 15;
// Mean difference per channel (0..255) of the shown painting from the version it is cut
// from: only the scaling to the shown size separates them.
constexpr double kSameDrawing = 4.0;
// Pixels of the plain painting around the score pad, on every screen's part of it.
const QRect kScorePad(40, 240, 200, 100);

QImage picture(const QString& file) {
    return QImage(QDir(QStringLiteral(RIDAVEZ_PICTURE_DIR)).filePath(file), "png")
        .convertToFormat(QImage::Format_RGB32);
}

QString versionOf(const QString& file, int density) {
    return density == 1 ? file : PictureCache::denseName(file, density);
}

// A piece of a picture version brought to the size it is shown at.
QImage asShown(const QImage& version, const QRect& piece, const QSize& shown) {
    return version.copy(piece)
        .scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

QRect timesDensity(const QRect& rect, int density) {
    return {rect.topLeft() * density, rect.size() * density};
}

}  // namespace

class MainMenuDensityTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void thePaintingIsTheVersionNearestItsSize_data();
    void thePaintingIsTheVersionNearestItsSize();

  private:
    bool openMenuOn(QScreen* screen);

    GameState g_;
    std::unique_ptr<FormCan> table_;
    std::unique_ptr<QtPort> port_;
    std::unique_ptr<FormCanD> menu_;
};

void MainMenuDensityTest::init() {
    g_ = GameState();
    table_ = std::make_unique<FormCan>();
    port_ = std::make_unique<QtPort>(*table_, QDir(QStringLiteral(RIDAVEZ_PICTURE_DIR)));
}

void MainMenuDensityTest::cleanup() {
    menu_.reset();
    port_.reset();
    table_.reset();
}

// The menu over the whole screen, laid out for that screen's layout screen.
bool MainMenuDensityTest::openMenuOn(QScreen* screen) {
    const QSize size = screen->geometry().size();
    const ViewMapping mapping = viewMappingFor(size.width(), size.height());
    computeScale(g_.layout, mapping.layoutWidth * kTpp, mapping.layoutHeight * kTpp, kTpp, kTpp);
    menu_ = std::make_unique<FormCanD>(g_, *port_);
    menu_->setScreen(screen);
    menu_->setGeometry(screen->geometry());
    menu_->open(kStartGameCaption);
    return QTest::qWaitForWindowExposed(menu_.get());
}

void MainMenuDensityTest::thePaintingIsTheVersionNearestItsSize_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("version");
    // The painting shown at its own size, 1.6 times it (the double version scaled down a
    // little), and four times it on a screen beyond the layout's limits (the densest
    // version, scaled up the least).
    QTest::addRow("640x480") << QStringLiteral("640x480") << 1;
    QTest::addRow("1024x768") << QStringLiteral("1024x768") << 2;
    QTest::addRow("2560x1440") << QStringLiteral("2560x1440") << 3;
}

void MainMenuDensityTest::thePaintingIsTheVersionNearestItsSize() {
    QFETCH(QString, screen);
    QFETCH(int, version);
    QScreen* where = screenNamed(screen);
    if (where == nullptr) QSKIP("this run has no such screen");
    QVERIFY(openMenuOn(where));
    const ViewMapping mapping = viewMappingFor(where->size().width(), where->size().height());
    const QImage plain = picture(QString::fromLatin1(kMenuPaintingFile));
    const QImage dense = picture(versionOf(QString::fromLatin1(kMenuPaintingFile), version));
    QVERIFY(!plain.isNull() && !dense.isNull());

    // Hotspots stay in layout units whatever version is drawn.
    const QRect quit = menu_->hotspotRect(5);
    const Rect& design = menuHotspots()[5].design;
    QVERIFY(std::abs(quit.left() - g_.layout.scaleX * design.left / kTpp * mapping.factor) <= 2);
    QVERIFY(std::abs(quit.width() - g_.layout.scaleX * design.width / kTpp * mapping.factor) <= 2);

    // The score pad and the table's rim, clear of the hotspots and their caption: the
    // chosen version, not the plain one enlarged.
    const QRect whole = menu_->paintingRect();
    const double shownScale = whole.width() / static_cast<double>(plain.width());
    const QRect shownPad(whole.topLeft() + kScorePad.topLeft() * shownScale,
                         kScorePad.size() * shownScale);
    const QImage shown = menu_->grab(shownPad).toImage().convertToFormat(QImage::Format_RGB32);
    const auto pieceOf = [&](const QImage& image) {
        const int k = image.width() / plain.width();
        return asShown(image, timesDensity(kScorePad, k), shown.size());
    };
    const double sharp = meanDifference(shown, pieceOf(dense));
    const double blurred = meanDifference(pieceOf(plain), pieceOf(dense));
    qInfo("%s painting: %.2f from the %dx drawing; the plain one enlarged %.2f", qPrintable(screen),
          sharp, version, blurred);
    // Shown at its own size the plain painting is drawn pixel for pixel, as it always was.
    if (version == 1) QCOMPARE(sharp, 0.0);
    QVERIFY(sharp < kSameDrawing);
    if (version > 1) QVERIFY(sharp < blurred / 2);

    // A lit hotspot is the chosen version's cell of the highlight sheet.
    QTest::mouseMove(menu_.get(), quit.center());
    QApplication::processEvents();
    QCOMPARE(menu_->hoveredHotspot(), 6);
    menu_->captionLabel()->hide();
    const QImage lit = menu_->grab(quit).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage sheet = picture(versionOf(QString::fromLatin1(kMenuHighlightFile), version));
    const PictureClip& cell = menuHotspots()[5].highlight;
    const QRect cellRect =
        timesDensity(QRect(cell.left, cell.top, cell.width, cell.height), version);
    const double litDifference = meanDifference(lit, asShown(sheet, cellRect, lit.size()));
    qInfo("%s Quit highlight: %.2f from the %dx sheet", qPrintable(screen), litDifference, version);
    QVERIFY(litDifference < kSameDrawing);
}

}  // namespace ridavez

QTEST_MAIN(ridavez::MainMenuDensityTest)
#include "main_menu_density_test.moc"
