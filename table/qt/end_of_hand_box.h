#pragma once

// The end-of-hand box: the hand's account of points under a caption naming who went out,
// shown over the table without holding up the program. Its OK (also Enter, Escape or the
// close box) dismisses it.

#include <QDialog>

#include "table/qt/scroll_message.h"

class QLabel;
class QPushButton;

namespace ridavez {

class EndOfHandBox : public QDialog {
    Q_OBJECT
  public:
    EndOfHandBox(QWidget* parent, const QString& caption, const QString& text, ScrollScale scale);

    QLabel* label() const { return label_; }
    QPushButton* okButton() const { return ok_; }

  private:
    QLabel* label_;
    QPushButton* ok_;
};

}  // namespace ridavez
