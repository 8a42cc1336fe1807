#pragma once

// A label on the table: text in a font and colour over the table's surface, aligned in
// its box, optionally sized to its text or framed by a single border. The text is shown
// as given (an ampersand is an ampersand); lines are split at CR LF. A label that sizes itself
// keeps its left edge, its right edge or its centre, whichever its alignment holds on to.

#include <QColor>
#include <QFont>
#include <QGraphicsItem>
#include <QPixmap>
#include <QRectF>
#include <QString>

#include <string>

#include "model/port.h"

namespace ridavez {

class LabelItem : public QGraphicsItem {
  public:
    explicit LabelItem(std::string name);

    const std::string& name() const { return name_; }
    void setText(const QString& caption);
    QString text() const { return text_; }
    void setFont(const QFont& font);
    QFont font() const { return font_; }
    void setColour(const QColor& colour);
    QColor colour() const { return colour_; }
    void setAlign(TextAlign align);
    void setAutoSize(bool autoSize);
    void setWordWrap(bool wrap);
    void setBorder(bool border);
    // A picture stretched over the box, under the text.
    void setPicture(const QPixmap& picture);
    // The box in twips; a self-sizing label then fits itself to its text.
    void setGeometry(int left, int top, int width, int height);
    void moveTo(int left, int top);
    // The box in twips as it is now (after any self-sizing).
    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Width in twips of a text in this label's font.
    int textWidth(const QString& text) const;
    // Where the text is drawn, in the item's own pixels (it may run past the box).
    QRectF textRect() const { return textRect_; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

  protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

  private:
    void refresh();
    void fitToText();
    void place();
    int textFlags() const;

    std::string name_;
    QString text_;
    QString shown_;
    QFont font_;
    QColor colour_{Qt::black};
    TextAlign align_ = TextAlign::left;
    bool autoSize_ = false;
    bool wordWrap_ = false;
    bool border_ = false;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    QPixmap picture_;
    QRectF textRect_;  // where the text is drawn, which may run past the box
};

}  // namespace ridavez
