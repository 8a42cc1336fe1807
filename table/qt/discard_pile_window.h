#pragma once

// The discard pile window: the cards of the pile, oldest first, in 13 rows and 4 columns
// of rank texts, each followed by its suit symbol cut from the card sheet. Modal; its one
// button closes it.

#include <QDialog>
#include <QPixmap>

#include <vector>

#include "model/port.h"
#include "table/qt/scroll_message.h"

class QLabel;
class QPushButton;

namespace ridavez {

class PictureCache;

class DiscardPileWindow : public QDialog {
    Q_OBJECT
  public:
    // enlargement: screen pixels per layout pixel (the table's view factor), by which the
    // suit signs, cut for the layout, are shown larger and cut at that density.
    DiscardPileWindow(QWidget* parent, const DiscardPileListing& listing, PictureCache& pictures,
                      ScrollScale scale, qreal enlargement = 1.0);

    QLabel* title() const { return title_; }
    QPushButton* continueButton() const { return continue_; }
    // The right edge of each column, in the text area's pixels.
    const std::vector<int>& columnEdges() const { return columnEdges_; }
    int linePitch() const { return linePitch_; }
    // The text area as painted, for tests.
    QWidget* textArea() const { return textArea_; }

  private:
    void measureColumns();
    void layOut(ScrollScale scale);

    DiscardPileListing listing_;
    std::vector<QPixmap> symbols_;
    QLabel* title_;
    QWidget* textArea_;
    QPushButton* continue_;
    std::vector<int> columnEdges_;
    int linePitch_ = 0;
};

}  // namespace ridavez
