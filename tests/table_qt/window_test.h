/*
 * Declares the test cases as private slots because QTest finds and runs those through the
 * meta-object; a slot ending in _data supplies the rows for the test it is named after.
 */
#pragma once

#include <QObject>

namespace ridavez {

class WindowTest : public QObject {
    Q_OBJECT
  private slots:
    void isTitledAsTheGame();
    void closingRaisesTheCloseRequestOnce();
    void theCloseBoxAsksTheGameLoopToEnd();
    void keysArePassedOnByTheGamesCodes_data();
    void keysArePassedOnByTheGamesCodes();
    void clicksOnTheBareTableAreReported();
    void surfaceIsPaintedOnceAndTiledFromTheCorner();
    void surfaceWithoutTextureIsThePlainColour();
    void aScaledTileRepeatsWithoutASeam();
    void clockRunsForwardAndTimerIsTimeOfDay();
    void fullScreenFillsTheScreen();
};

}  // namespace ridavez
