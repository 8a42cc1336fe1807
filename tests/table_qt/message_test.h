/*
 * Declares the Qt Test object for the message windows; a slot ending in _data supplies the rows
 * for the slot of the same name without that ending.
 */
#pragma once

#include <QObject>

namespace ridavez {

class MessageTest : public QObject {
    Q_OBJECT
  private slots:
    void boxesAnswerWithTheButtonPressed_data();
    void boxesAnswerWithTheButtonPressed();
    void boxesShowTheExactTitleTextAndIcon();
    void boxesGrowWithTheView_data();
    void boxesGrowWithTheView();
    void escapeGivesTheGentlestAnswer_data();
    void escapeGivesTheGentlestAnswer();
    void theScrolledMessageWaitsForOk();
    void theScrolledMessageClosesOnEscape();
    void theEndOfHandBoxDoesNotWaitAndReportsItsOk();
};

}  // namespace ridavez
