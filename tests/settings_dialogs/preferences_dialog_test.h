/*
 * Declares the Qt Test class for the preferences dialog. Qt Test finds the private slots through
 * the meta-object, and the _data slot fills the table of rows for its namesake.
 */
#pragma once

#include <QObject>

namespace ridavez {

class PreferencesDialogTest : public QObject {
    Q_OBJECT

  private slots:
    void namesLoseCommasAndSpacesBecomeSeatDigit();
    void colourBarWithTextureKeepsPreview();
    void colourBarWithoutTexturePaintsColour();
    void colourMovedUnderTextureIsKept_data();
    void colourMovedUnderTextureIsKept();
    void escapeAcceptsLikeContinue();
    void displayDelayQuarters();
    void resetCancelled();
    void resetAcceptedSavesAtOnce();
    void toolTipsKeptWhenAnsweredNo();
    void voiceChosenPlaysItsGreeting();
    void closeBoxDiscardsChanges();
};

}  // namespace ridavez
