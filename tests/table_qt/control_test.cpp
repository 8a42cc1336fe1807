/*
 * Checks how the table window turns named controls into Qt items: the name decides the kind, and
 * the first call that uses a name makes the control. Each case builds its own TableFixture, sends
 * text, geometry, fonts or colours through the port in twips, and then reads the resulting label,
 * button or shape from the window in pixels. Clicks travel the other way, from the widget to the
 * fixture's recorder.
 */
#include "tests/table_qt/control_test.h"

#include <QPushButton>
#include <QTest>

#include "table/control_names.h"
#include "table/qt/control_kind.h"
#include "table/qt/label_item.h"
#include "table/qt/shape_item.h"
#include "tests/table_qt/table_fixture.h"

namespace ridavez {

// Qt Test calls this before the test of the same name and runs that test once for each row. The
// column names must match those in QFETCH, and the kind travels as an int, so ControlKind needs no
// metatype.
void ControlTest::namesDecideTheKindOfControl_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    QTest::newRow("options button") << "ReviewButton" << int(ControlKind::button);
    QTest::newRow("knock button") << "CommandKnock" << int(ControlKind::button);
    QTest::newRow("replay stop") << QString(kReplayStop) << int(ControlKind::button);
    QTest::newRow("pile outline") << "displayshape(1)" << int(ControlKind::outline);
    QTest::newRow("meld area") << "ImageMeld(0)" << int(ControlKind::area);
    QTest::newRow("red-three box") << "ImageMeld(2)" << int(ControlKind::area);
    QTest::newRow("centre message") << "messagelabel(5)" << int(ControlKind::label);
    QTest::newRow("pile counter") << "LabelStockpile" << int(ControlKind::label);
}

void ControlTest::namesDecideTheKindOfControl() {
    QFETCH(QString, name);
    QFETCH(int, kind);
    QCOMPARE(int(controlKindOf(name.toStdString())), kind);
}

void ControlTest::labelsAreMadeOnFirstUseAndKeepTheirName() {
    TableFixture t;
    // Nothing exists under the name until setControlText uses it, and a label made that way is
    // visible at once.
    QVERIFY(!t.window.hasControl("namelabel(2)"));
    t.port.setControlText("namelabel(2)", "Gandalf");
    t.port.setControlText("namelabel(3)", "Frodo");
    QCOMPARE(t.window.findLabel("namelabel(2)")->text(), QStringLiteral("Gandalf"));
    QCOMPARE(t.window.findLabel("namelabel(3)")->text(), QStringLiteral("Frodo"));
    QVERIFY(t.window.controlVisible("namelabel(2)"));
    // Hiding one label must leave the other visible, although both names differ only in the index.
    t.port.showControl("namelabel(2)", false);
    QVERIFY(!t.window.controlVisible("namelabel(2)"));
    QVERIFY(t.window.controlVisible("namelabel(3)"));
}

void ControlTest::labelsShowTextAsGivenButtonsMarkTheirAccessKey() {
    TableFixture t;
    const std::string caption = "Melds for Bilbo & Frodo";
    t.port.setControlText("LabelMelds(0)", caption);
    QCOMPARE(t.window.findLabel("LabelMelds(0)")->text(), QString::fromStdString(caption));
    // This text is the caption without its "&", both spaces kept. If the label took "&" as a
    // mnemonic, the caption would measure no wider than this.
    t.port.setControlText("probe", "Melds for Bilbo  Frodo");
    QVERIFY(t.port.measureText("LabelMelds(0)", caption).width >
            t.port.measureText("probe", "Melds for Bilbo  Frodo").width);
    // A button's "&" marks its access key and takes no room.
    t.port.setControlText(kReviewButton, "&Options");
    QCOMPARE(t.window.findButton(kReviewButton)->text(), QStringLiteral("&Options"));
    QCOMPARE(t.port.measureText(kReviewButton, "&Options").width,
             t.port.measureText(kReviewButton, "Options").width);
}

void ControlTest::panelsWaitHiddenUntilShown() {
    TableFixture t;
    for (const char* name : {kReplayFrame, kScoreCardPanel, kReplayStop, kReplayCaption}) {
        // Setting the geometry already makes the control, but these names start hidden, unlike the
        // name labels, and need an explicit showControl.
        t.port.setControlGeometry(name, 0, 0, 1500, 1500);
        QVERIFY2(!t.window.controlVisible(name), name);
    }
    t.port.showControl(kReplayFrame, true);
    QVERIFY(t.window.controlVisible(kReplayFrame));
}

void ControlTest::labelsTakeGeometryFontColourAndAlignment() {
    TableFixture t;
    t.port.setControlGeometry("scorelabel(1)", 6600, 240, 2655, 255);
    t.port.setControlFont("scorelabel(1)", FontSpec{"Courier New", 9.75, true, false, false});
    t.port.setControlColor("scorelabel(1)", 0x00FFFF);  // yellow as 0x00BBGGRR
    t.port.setControlAlignment("scorelabel(1)", TextAlign::right);
    t.port.setControlText("scorelabel(1)", " scores.. 120  -30");
    LabelItem* label = t.window.findLabel("scorelabel(1)");
    // Twips become pixels at 15 to one: 6600 / 15 = 440 and 240 / 15 = 16.
    QCOMPARE(label->pos(), QPointF(440, 16));
    // Courier New is replaced by Liberation Mono, and 9.75 points at 96 dots to the inch are 9.75
    // * 96 / 72 = 13 pixels.
    QCOMPARE(label->font().family(), QStringLiteral("Liberation Mono"));
    QCOMPARE(label->font().pixelSize(), 13);
    QVERIFY(label->font().bold());
    QCOMPARE(label->colour(), QColor(255, 255, 0));
    const Rect where = t.window.controlGeometry("scorelabel(1)");
    // The geometry reads back in twips exactly as it was given.
    QCOMPARE(where, (Rect{6600, 240, 2655, 255}));
}

void ControlTest::measuredTextGrowsWithTheText() {
    TableFixture t;
    t.port.setControlFont("messagelabel(5)", FontSpec{"Times New Roman", 15.75, true, false, true});
    const TextExtent shortText = t.port.measureText("messagelabel(5)", "Pick a card");
    const TextExtent longText = t.port.measureText("messagelabel(5)", "meld or discard a card");
    // The "\r\n" has to break the line, which shows in the height.
    const TextExtent twoLines = t.port.measureText("messagelabel(5)", "Pick\r\na card");
    QVERIFY(shortText.width > 0);
    QVERIFY(longText.width > shortText.width);
    QCOMPARE(longText.height, shortText.height);
    QVERIFY(twoLines.height > shortText.height);
    // Extents are whole pixels expressed in twips, so the width divides by 15.
    QCOMPARE(shortText.width % 15, 0);
}

void ControlTest::buttonsReportTheirClicksByName() {
    TableFixture t;
    t.port.setControlText("CommandKnock", "&May I go out");
    t.port.setControlGeometry("CommandKnock", 8400, 1440, 1095, 375);
    QPushButton* knock = t.window.findButton("CommandKnock");
    QVERIFY(knock != nullptr);
    // 8400, 1440, 1095 and 375 twips over 15 give 560, 96, 73 and 25 pixels.
    QCOMPARE(knock->geometry(), QRect(560, 96, 73, 25));
    QTest::mouseClick(knock, Qt::LeftButton);
    QCOMPARE(t.recorder.events.size(), std::size_t{1});
    QCOMPARE(t.recorder.events[0].name, std::string("CommandKnock"));
    t.port.enableControl("CommandKnock", false);
    QTest::mouseClick(knock, Qt::LeftButton);
    // The count is still 1 because a disabled button reports no click.
    QCOMPARE(t.recorder.events.size(), std::size_t{1});
}

void ControlTest::meldAreasGiveTheMessageWindowItsBottom() {
    TableFixture t;
    // There is no bottom until a meld area has been placed.
    QVERIFY(!t.window.meldAreaBottom());
    t.port.setControlGeometry("ImageMeld(2)", 600, 600, 1800, 1300);
    t.port.setControlGeometry("ImageMeld(0)", 50, 3360, 4760, 2055);
    t.port.setControlGeometry("ImageMeld(1)", 4800, 3360, 4780, 2055);
    // The red-three box ends at 600 + 1300 = 1900, the two meld areas at 3360 + 2055 = 5415, and
    // the lower edge is the answer.
    QCOMPARE(*t.window.meldAreaBottom(), 3360 + 2055);
    ShapeItem* area = t.window.findShape("ImageMeld(0)");
    // 50 / 15 is 3.33, which lands on whole pixel 3.
    QCOMPARE(area->pos(), QPointF(3, 224));
}

}  // namespace ridavez
