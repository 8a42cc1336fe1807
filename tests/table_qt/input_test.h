#pragma once

#include <QObject>

namespace ridavez {

// The human's hands on the real table window: clicks, drags and keys reaching the cards,
// the knock and Options buttons, and the small windows over the table.
class InputTest : public QObject {
    Q_OBJECT
  private slots:
    void clickOnTheStockpileDraws();
    void theStockpileCannotBeDraggedButItsReleaseDraws();
    void aClickLeavesAHandCardInPlace();
    void aDragCarriesTheCardWithThePointer();
    void aPartlyCoveredCardFollowsThePointerFromAnyPressPoint();
    void aFunctionKeyFliesItsCardToThePile();
    void functionKeyPastTheHandDoesNothing();
    void theKnockButtonFollowsThePlayerCount();
    void theKnockButtonAsksTheLoop();
    void aRightClickOnTheTableOpensTheReviewMenu();
    void theReviewMenuGrowsWithTheView();
    void reviewFromTheEndOfHandBoxComesBackToIt();
    void theDiscardPileWindowListsThePile();
    void theDiscardPileWindowShowsEveryRowsRank();
    void theMessageScrollTakesTheOutlineShape();
    void theFirstMeldPopupStandsBesideThePile();
};

}  // namespace ridavez
