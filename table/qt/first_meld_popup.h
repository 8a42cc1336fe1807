#pragma once

// The first-meld target popup: a small rounded window beside the discard pile telling the
// human's partnership how far its first meld has come. It never takes the focus from the
// table; a right click on it opens the table's popup menu.

#include <QPixmap>
#include <QWidget>

#include "model/table_layout.h"
#include "table/qt/scroll_message.h"

class QLabel;

namespace ridavez {

// The popup's size in pixels at the table's scale.
QSize firstMeldPopupSize(ScrollScale scale);

class FirstMeldPopup : public QWidget {
    Q_OBJECT
  public:
    // pileOutline: the discard pile's outline on the table, in twips.
    FirstMeldPopup(QWidget* table, const QPixmap& picture, ScrollScale scale, Rect pileOutline,
                   bool landscape);

    void setText(const QString& text);
    QLabel* label() const { return label_; }

  signals:
    void rightClicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QPixmap picture_;
    QLabel* label_;
};

}  // namespace ridavez
