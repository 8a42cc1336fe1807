#pragma once

// The end-of-hand box: the hand's account of points under a caption naming who went out,
// shown over the table without holding up the program. Its OK (also Enter, Escape or the
// close box) dismisses it; its Review closes it with kReviewChosen so that the table's
// popup menu can be used, after which the game shows it again.

#include <QDialog>
#include <QPoint>

#include "table/qt/scroll_message.h"

class QLabel;
class QPushButton;

namespace ridavez {

class EndOfHandBox : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kReviewChosen = 2;

    EndOfHandBox(QWidget* parent, const QString& caption, const QString& text, ScrollScale scale);

    // Moves the box to start at this x (pixels of the table window), keeping its height.
    void standRightOf(int left);

    QLabel* label() const { return label_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* reviewButton() const { return review_; }

  private:
    void layOut(ScrollScale scale);
    void placeOverTable(QPoint where);

    QLabel* label_;
    QPushButton* review_;
    QPushButton* ok_;
};

}  // namespace ridavez
