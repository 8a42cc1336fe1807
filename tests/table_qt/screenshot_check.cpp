// Checks a screenshot of the dealt table: the picture fills the screen, is not blank, and
// shows the upcard, the stockpile and the human's first card where the layout puts them
// for this screen and number of players. Usage: screenshot_check FILE WIDTH HEIGHT PLAYERS

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QRect>
#include <QSet>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "model/headless_port.h"
#include "model/settings.h"
#include "model/table_state.h"
#include "table/hand_display.h"
#include "table/layout_geometry.h"
#include "table/view_mapping.h"
#include "table/window_layout.h"

namespace {

using namespace ridavez;

constexpr int kTwipsPerPixel = 15;
constexpr int kFewestColours = 64;
constexpr int kFaceWhite = 235;      // every channel at least this: a card's white
constexpr int kBackDarkness = 160;   // every channel below this: the printed back
constexpr double kFaceShare = 0.20;  // a court card keeps a white margin
constexpr double kBackShare = 0.30;
constexpr double kBareTableWhiteShare = 0.05;

bool isWhite(QRgb pixel) {
    return qRed(pixel) >= kFaceWhite && qGreen(pixel) >= kFaceWhite && qBlue(pixel) >= kFaceWhite;
}

bool isDark(QRgb pixel) {
    return qRed(pixel) < kBackDarkness && qGreen(pixel) < kBackDarkness &&
           qBlue(pixel) < kBackDarkness;
}

double share(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& test) {
    const QRect inside = area.intersected(image.rect());
    if (inside.isEmpty()) return 0.0;
    int hits = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (test(image.pixel(x, y))) ++hits;
        }
    }
    return static_cast<double>(hits) / (inside.width() * inside.height());
}

int distinctColours(const QImage& image) {
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2)
            seen.insert(image.pixel(x, y));
    }
    return static_cast<int>(seen.size());
}

// A place of the layout (twips) on the screen, through the view's mapping.
QRect pixels(const ViewMapping& mapping, int left, int top, int width, int height) {
    const auto screen = [&mapping](int twips) {
        return static_cast<int>(std::lround(twips * mapping.factor / kTwipsPerPixel));
    };
    return QRect(screen(left), screen(top), screen(width), screen(height));
}

// The table as the game lays it out for this screen and number of players.
void layOut(GameState& g, int width, int height, int players) {
    HeadlessPort port;
    applyDefaultSettings(g.settings);
    g.settings.playerCount = players;
    computeScale(g.layout, width * kTwipsPerPixel, height * kTwipsPerPixel, kTwipsPerPixel,
                 kTwipsPerPixel);
    setUpNewGame(g);
    layOutWindow(g, port);
}

int failures = 0;

void expect(bool ok, const char* what, double value) {
    std::printf("%s %s (%.3f)\n", ok ? "ok  " : "FAIL", what, value);
    if (!ok) ++failures;
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 5) {
        std::fprintf(stderr, "usage: screenshot_check FILE WIDTH HEIGHT PLAYERS\n");
        return 2;
    }
    const QImage shot =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    const int width = std::atoi(argv[2]);
    const int height = std::atoi(argv[3]);
    const int players = std::atoi(argv[4]);
    if (shot.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    expect(shot.width() == width && shot.height() == height, "fills the screen", shot.width());
    expect(distinctColours(shot) >= kFewestColours, "is not blank", distinctColours(shot));

    // The table is laid out for the screen the mapping gives and shown scaled by its factor.
    const ViewMapping mapping = viewMappingFor(width, height);
    GameState g;
    layOut(g, mapping.layoutWidth, mapping.layoutHeight, players);
    const TableLayout& layout = g.layout;
    const QRect discard = pixels(mapping, layout.discardPile.left, layout.discardPile.top,
                                 layout.cardWidth, layout.cardHeight);
    const QRect stock = pixels(mapping, layout.stockpile.left, layout.stockpile.top,
                               layout.cardWidth, layout.cardHeight);
    const Point first = fanPosition(g, 1, layout.handFanSlots);
    // The first card's left part: the second card lies over the rest of it.
    const QRect firstCard =
        pixels(mapping, first.left, first.top, layout.cardWidth / 3, layout.cardHeight);
    const Rect meld = layout.meldArea[0];
    const QRect bareTable = pixels(mapping, meld.left + meld.width / 4, meld.top + meld.height / 8,
                                   meld.width / 2, meld.height / 6);

    expect(share(shot, discard, isWhite) >= kFaceShare, "upcard face on the discard pile",
           share(shot, discard, isWhite));
    expect(share(shot, stock, isDark) >= kBackShare, "card back on the stockpile",
           share(shot, stock, isDark));
    expect(share(shot, firstCard, isWhite) >= kFaceShare, "first card of the human's hand",
           share(shot, firstCard, isWhite));
    expect(share(shot, bareTable, isWhite) < kBareTableWhiteShare, "meld area still empty",
           share(shot, bareTable, isWhite));
    return failures == 0 ? 0 : 1;
}
