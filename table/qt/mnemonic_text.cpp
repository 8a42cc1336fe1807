/*
 * Builds the shown caption in one left-to-right pass over its characters.
 */
#include "table/qt/mnemonic_text.h"

namespace ridavez {

QString withoutMnemonics(const QString& caption) {
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            // A pair is consumed whole, so "&&&Go" gives "&Go"; a lone "&" at the end vanishes.
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) {
                shown += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        shown += caption[i];
    }
    return shown;
}

}  // namespace ridavez
