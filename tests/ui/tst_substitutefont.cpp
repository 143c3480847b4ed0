// Where the answer font's face is missing, the answer boxes and verdict labels take their heights
// from the face the system puts in its place, at their places and widths, also after the layout
// is scaled for a denser screen.
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

#include <memory>

#include "ClassicLook.h"
#include "TEdit.h"
#include "TLabel.h"
#include "Unit1.h"

class tst_SubstituteFont : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void heightsFollowTheFace_data();
    void heightsFollowTheFace();
};

void tst_SubstituteFont::initTestCase()
{
    ClassicLook::apply(*qApp);
    // As on a machine without the face or its metric twin.
    QFont::insertSubstitution(u"Palatino Linotype"_qs, u"DejaVu Serif"_qs);
}

void tst_SubstituteFont::heightsFollowTheFace_data()
{
    QTest::addColumn<int>("scaleBy");
    QTest::addColumn<int>("editHeight");
    QTest::addColumn<int>("labelHeight");
    // One line of DejaVu Serif at 21 pixels is 25 high.
    QTest::newRow("as designed") << 0 << 33 << 25;
    // Layout scaled by 16/13, as for a screen of 120 dots per inch: a 26-pixel font.
    QTest::newRow("scaled") << 16 << -1 << -1;
}

void tst_SubstituteFont::heightsFollowTheFace()
{
    QFETCH(int, scaleBy);
    QFETCH(int, editHeight);
    QFETCH(int, labelHeight);

    TForm1 form;
    if (scaleBy)
        form.ScaleBy(scaleBy, 13);
    const TEdit *edits[] = {form.Edit1, form.Edit2, form.Edit3, form.Edit4, form.Edit5, form.Edit6};
    const TLabel *labels[] = {form.Label1, form.Label2, form.Label3,
                              form.Label4, form.Label5, form.Label6};
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(QFontInfo(edits[i]->font()).family(), u"DejaVu Serif"_qs);
        const int line = QFontMetrics(edits[i]->font()).height();
        QCOMPARE(edits[i]->height(), editHeight > 0 ? editHeight : line + 8);
        QCOMPARE(labels[i]->height(), labelHeight > 0 ? labelHeight : line);
        // Places and widths are the form's, scaled or not.
        const auto scaled = [&](int v) { return scaleBy ? TForm::MulDiv(v, scaleBy, 13) : v; };
        QCOMPARE(edits[i]->pos(), QPoint(scaled(288), scaled(256)));
        QCOMPARE(edits[i]->width(), scaled(288 + 289) - scaled(288));
        QCOMPARE(labels[i]->pos(), QPoint(scaled(360), scaled(296)));
    }
}

QTEST_MAIN(tst_SubstituteFont)
#include "tst_substitutefont.moc"
