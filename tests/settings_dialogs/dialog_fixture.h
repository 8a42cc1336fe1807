#pragma once

// A game for the settings dialogs: the headless port answering their questions, the
// set-up file in a folder of its own, and the table laid out for a chosen screen.

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <string>

#include "model/headless_port.h"
#include "model/table_state.h"
#include "persistence/settings_file.h"
#include "table/layout_geometry.h"
#include "test_sound_cues.h"

namespace ridavez::testing {

struct DialogGame {
    explicit DialogGame(int widthPx = 640, int heightPx = 480) {
        g.dataFolder = folder.path().toStdString();
        computeScale(g.layout, widthPx * kTwips, heightPx * kTwips, kTwips, kTwips);
        useTestSoundCues(g);
    }
    QByteArray setupFile() const {
        QFile file(QString::fromStdString(setupFilePath(g).string()));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static constexpr int kTwips = 15;
    QTemporaryDir folder;
    GameState g;
    HeadlessPort port;
};

}  // namespace ridavez::testing
