// The score card as the panel shows it: the writing lies on the paper and the card's
// cleared corners stay clear, even where the text box reaches over them.

#include <QPainter>
#include <QTest>

#include "review/qt/score_card_panel.h"

namespace ridavez {

class ScoreCardDrawingTest : public QObject {
    Q_OBJECT

  private slots:
    void cornersUnderTheTextBoxStayClear();
    void rulesStopInsideTheFrame();
};

// A white card with a black rounded edge, as the score card picture is drawn.
QImage roundedCard(QSize size) {
    QImage card(size, QImage::Format_RGB32);
    card.fill(Qt::white);
    QPainter painter(&card);
    painter.setPen(QPen(Qt::black, 4));
    painter.setBrush(QColor(250, 244, 226));
    painter.drawRoundedRect(QRect(QPoint(4, 4), size - QSize(9, 9)), 20, 20);
    return card;
}

void ScoreCardDrawingTest::cornersUnderTheTextBoxStayClear() {
    const QSize size(120, 200);
    ScoreCardDrawing card;
    card.boxColumns = 40;
    card.textLeft = 10;
    card.textTop = 20;
    card.textWidth = size.width() - card.textLeft;  // over the lower right corner
    card.textHeight = size.height() - card.textTop;
    card.pieces.push_back({1, 1, "Score Card"});
    const QImage drawn =
        drawScoreCard(roundedCard(size), size, card, QFont("Liberation Mono"), 1.0);
    QCOMPARE(qAlpha(drawn.pixel(size.width() - 1, size.height() - 1)), 0);
    QCOMPARE(qAlpha(drawn.pixel(0, size.height() - 1)), 0);
    QCOMPARE(qAlpha(drawn.pixel(size.width() / 2, size.height() / 2)), 255);
}

// A header rule as long as the box's columns reach ends inside the card's decorated frame:
// the outer 14 of its 237 pixels look as they do with no writing at all.
void ScoreCardDrawingTest::rulesStopInsideTheFrame() {
    const QSize size(237, 411);
    ScoreCardDrawing card;
    card.boxColumns = 200;
    card.textLeft = 10;
    card.textTop = 20;
    card.textWidth = size.width();
    card.textHeight = size.height();
    card.rules.push_back({0, 2, 200, 2});
    const QFont font("Liberation Mono");
    const QImage written = drawScoreCard(roundedCard(size), size, card, font, 1.0);
    const QImage plain = drawScoreCard(roundedCard(size), size, ScoreCardDrawing{}, font, 1.0);
    for (int x = size.width() - 14; x < size.width(); ++x) {
        for (int y = 0; y < size.height(); ++y)
            QCOMPARE(written.pixel(x, y), plain.pixel(x, y));
    }
}

}  // namespace ridavez

QTEST_MAIN(ridavez::ScoreCardDrawingTest)
#include "score_card_drawing_test.moc"
