/*
 * Declares a Qt Test class: each private slot runs as a case of its own, except that a slot ending
 * in _data supplies the rows for its namesake.
 */
#pragma once

#include <QObject>

namespace ridavez {

class CardDialogTest : public QObject {
    Q_OBJECT

  private slots:
    void sevenPlayersRefusedAndTextSnapsBack();
    void threePlayersDealThirteenAndNameTheTeams();
    void sixPlayersTwentyCardsCorrectedToFourteen();
    void noToNewGameKeepsDialogOpen();
    void cardsDealtTypedKeyByKey_data();
    void cardsDealtTypedKeyByKey();
    void winningScoreRefused_data();
    void winningScoreRefused();
    void closeBoxDiscardsChanges();
    void expertChosenIsKeptBesideTheSetupFile();
};

}  // namespace ridavez
