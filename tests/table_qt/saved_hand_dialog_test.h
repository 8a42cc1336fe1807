/*
 * Declares a Qt Test case whose private slots are found through the meta-object and run one by
 * one, in the order they stand here.
 */
#pragma once

#include <QObject>

namespace ridavez {

class SavedHandDialogTest : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test pairs this with the slot of the same name without `_data`: it runs first to fill the
    // table, and the test then runs once per row. Renaming one without the other breaks the pair.
    void refusedCharactersAreNamedAndTheNameEmptied_data();
    void refusedCharactersAreNamedAndTheNameEmptied();
    void okAndDeleteNeedANameThatIsNotBlank();
    void overwriteAnsweredNoKeepsTheDialog();
    void anEmptyFolderOnLoadSaysSoAndCancels();
    void loadingPicksMyGameAndADoubleClickLoads();
    void aMissingSavedHandIsNotLoaded();
    void deleteRemovesTheFileOrSaysItCouldNot();
    void cancelGivesNoName();
    void theWindowMovesOnlyAfterMoreThanOnePixel();
    void everythingIsScaledWithTheTable();
    void anUnattendedRunTakesTheOpeningName();
    void temporaryCopiesAreNotListedNorPreselected();
    void aHandNamedInTheOldCodePageLoadsAndDeletes();
    void aNameTooLongForItsTemporaryCopyIsRefusedWithAWord();
};

}  // namespace ridavez
