/*
 * Declares the Qt Test cases for the table window's controls; being private slots, they are found
 * and run by name through the meta-object.
 */
#pragma once

#include <QObject>

namespace ridavez {

class ControlTest : public QObject {
    Q_OBJECT
  private slots:
    // The _data suffix makes this the row source of the next slot, not a test.
    void namesDecideTheKindOfControl_data();
    void namesDecideTheKindOfControl();
    void labelsAreMadeOnFirstUseAndKeepTheirName();
    void labelsShowTextAsGivenButtonsMarkTheirAccessKey();
    void panelsWaitHiddenUntilShown();
    void labelsTakeGeometryFontColourAndAlignment();
    void measuredTextGrowsWithTheText();
    void buttonsReportTheirClicksByName();
    void meldAreasGiveTheMessageWindowItsBottom();
};

}  // namespace ridavez
