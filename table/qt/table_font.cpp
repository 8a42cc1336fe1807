/*
 * Turns a font as the layout names it, sized in points, into a QFont sized in pixels. tableFont
 * asks installedFamily for the face, then converts the size and copies the style flags.
 */
#include "table/qt/table_font.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace ridavez {

namespace {

constexpr double kPixelsPerPoint = 96.0 / 72.0;
constexpr int kSmallestPixelSize = 1;

const QHash<QString, QString>& substitutes() {
    static const QHash<QString, QString> table{
        {QStringLiteral("times new roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("ms serif"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("century"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("ms sans serif"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("courier new"), QStringLiteral("Liberation Mono")},
    };
    return table;
}

}  // namespace

// The name is trimmed and lower-cased for the lookup, so keys in the table must be lower case; a
// name without an entry comes back exactly as given.
QString installedFamily(const QString& designFamily) {
    return substitutes().value(designFamily.trimmed().toLower(), designFamily);
}

QFont tableFont(const FontSpec& wanted) {
    QFont font(installedFamily(QString::fromStdString(wanted.family)));
    // 8 points come to 10.67 and so 11 pixels; the floor of 1 is needed because Qt refuses a pixel
    // size of zero or less.
    font.setPixelSize(std::max(kSmallestPixelSize,
                               static_cast<int>(std::lround(wanted.pointSize * kPixelsPerPoint))));
    font.setBold(wanted.bold);
    font.setItalic(wanted.italic);
    font.setUnderline(wanted.underline);
    return font;
}

}  // namespace ridavez
