#pragma once

// A table window of 640 x 480 with its port over a test picture folder, shown so that
// mouse and key events reach it.

#include <QDir>
#include <QTest>

#include <memory>

#include "table/qt/form_can.h"
#include "table/qt/qt_port.h"
#include "table/qt/table_view.h"
#include "tests/table_qt/event_recorder.h"
#include "tests/table_qt/picture_folder.h"

namespace ridavez {

inline constexpr int kFixtureWidth = 640;
inline constexpr int kFixtureHeight = 480;

struct TableFixture {
    TableFixture() : port(window, QDir(pictures.dir.path())) {
        window.setEvents(&recorder);
        window.resize(kFixtureWidth, kFixtureHeight);
        window.show();
        exposed = QTest::qWaitForWindowExposed(&window);
    }
    // A point of the window in pixels as the view's viewport receives it.
    QWidget* viewport() { return window.view().viewport(); }

    PictureFolder pictures;
    EventRecorder recorder;
    FormCan window;
    QtPort port;
    bool exposed = false;
};

}  // namespace ridavez
