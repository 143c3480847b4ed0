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
#include "FormDescription.h"
#include "Puzzles.h"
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
    const FormDescription description;
    for (int n = 1; n <= quiz::puzzleCount; ++n) {
        const QString editName = QStringLiteral("Edit%1").arg(n);
        const QString labelName = QStringLiteral("Label%1").arg(n);
        const auto *edit = form.findChild<TEdit *>(editName);
        const auto *label = form.findChild<TLabel *>(labelName);
        QVERIFY(edit && label);
        QCOMPARE(QFontInfo(edit->font()).family(), u"DejaVu Serif"_qs);
        const int line = QFontMetrics(edit->font()).height();
        QCOMPARE(edit->height(), editHeight > 0 ? editHeight : line + 8);
        QCOMPARE(label->height(), labelHeight > 0 ? labelHeight : line);
        // Places and widths are the form's, scaled or not.
        const auto scaled = [&](int v) { return scaleBy ? TForm::MulDiv(v, scaleBy, 13) : v; };
        const QRect box = description.bounds(editName);
        QCOMPARE(edit->pos(), QPoint(scaled(box.left()), scaled(box.top())));
        QCOMPARE(edit->width(), scaled(box.left() + box.width()) - scaled(box.left()));
        const QRect verdict = description.bounds(labelName);
        QCOMPARE(label->pos(), QPoint(scaled(verdict.left()), scaled(verdict.top())));
    }
}

QTEST_MAIN(tst_SubstituteFont)
#include "tst_substitutefont.moc"
