/*
 * Declares the sprite tests as private slots, which Qt Test finds through the meta-object and runs
 * in turn; a slot ending in _data supplies rows to its namesake.
 */
#pragma once

#include <QObject>

namespace ridavez {

class SpriteTest : public QObject {
    Q_OBJECT
  private slots:
    void placesSpritesOnWholePixelsFromTwips_data();
    void placesSpritesOnWholePixelsFromTwips();
    void masksTheCardGreyAndTheSignGreen();
    void badPicturesLeaveAnEmptySpriteAndSayWhy_data();
    void badPicturesLeaveAnEmptySpriteAndSayWhy();
    void raiseAndLowerChangeWhatIsOnTop();
    void newSpritesAreHiddenUntilShown();
    void toolTipsAndRemoval();
    void mouseEventsCarryTheSpriteIndexAndTwips();
    void clicksOnSeeThroughCornersFallThrough();
};

}  // namespace ridavez
