#pragma once

// For the Qt tests that compare what a window shows with the pictures it is drawn from,
// on offscreen screens named in a configuration file.

#include <QGuiApplication>
#include <QImage>
#include <QScreen>

#include <cstdlib>

namespace ridavez::testing {

// Mean difference per channel (0..255) of two pictures of the same size.
inline double meanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * a.width() * a.height());
}

// The screen of this name, nullptr when the run has none.
inline QScreen* screenNamed(const QString& name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name) return screen;
    }
    return nullptr;
}

}  // namespace ridavez::testing
