// Layout scaling at densities that no real screen has: brought to the nearest of the densest and
// the sparsest densities kept, so that the window never outgrows what a screen could need and no
// font shrinks to nothing. Measured with the real fonts.
#include "ScreenDensity.h"
#include "TEdit.h"
#include "Unit1.h"

#include <QtTest>

namespace {

// What scaling decides: the window's size, the places of the window's children and the fonts.
struct Layout {
    QSize client;
    QRect closeBox, pages;
    int formFont, answerFont;

    bool operator==(const Layout &) const = default;
};

QString describe(const Layout &l)
{
    return QStringLiteral("%1x%2, close box %3,%4 %5x%6, pages %7x%8, fonts %9 and %10")
                               .arg(l.client.width()).arg(l.client.height())
                               .arg(l.closeBox.x()).arg(l.closeBox.y()).arg(l.closeBox.width()).arg(l.closeBox.height())
                               .arg(l.pages.width()).arg(l.pages.height())
                               .arg(l.formFont).arg(l.answerFont);
}

char *toString(const Layout &l)
{
    return QTest::toString(describe(l));
}

Layout scaledFor(int ppi)
{
    TForm1 form;
    form.scaleForDensity(ppi);
    return {form.size(), form.Image8->geometry(), form.PageControl1->geometry(),
            form.font().pixelSize(), form.Edit1->font().pixelSize()};
}

} // namespace

class DensityTest : public QObject
{
    Q_OBJECT

private slots:
    void outOfRange_data();
    void outOfRange();
    void withinRange();
};

void DensityTest::outOfRange_data()
{
    QTest::addColumn<int>("ppi");
    QTest::addColumn<int>("like");

    QTest::newRow("100000") << 100000 << ScreenDensity::highest;
    QTest::newRow("960") << 960 << ScreenDensity::highest;
    QTest::newRow("36") << 36 << ScreenDensity::lowest;
    QTest::newRow("4") << 4 << ScreenDensity::lowest;
    QTest::newRow("1") << 1 << ScreenDensity::lowest;
}

void DensityTest::outOfRange()
{
    QFETCH(int, ppi);
    QFETCH(int, like);
    QTest::failOnWarning(QRegularExpression(QStringLiteral("Pixel size <= 0")));
    QCOMPARE(scaledFor(ppi), scaledFor(like));
}

// The bounds themselves scale as any other density: the window at most five times its design
// size, the smallest fonts still several pixels high. A density that is not known leaves the
// layout as designed.
void DensityTest::withinRange()
{
    const Layout densest = scaledFor(ScreenDensity::highest);
    QVERIFY2(densest.client.width() > 4 * 898 && densest.client.width() <= 5 * 898 + 5, qPrintable(describe(densest)));
    QVERIFY2(densest.client.height() > 4 * 698 && densest.client.height() <= 5 * 698 + 5, qPrintable(describe(densest)));

    const Layout sparsest = scaledFor(ScreenDensity::lowest);
    QCOMPARE(sparsest.formFont, 8);
    QVERIFY2(sparsest.answerFont >= 10 && sparsest.client.width() >= 898 / 2, qPrintable(describe(sparsest)));

    const Layout designed{QSize(898, 698), QRect(864, 0, 33, 33), QRect(16, 56, 873, 625), 11, 21};
    QCOMPARE(scaledFor(0), designed);
    QCOMPARE(scaledFor(-120), designed);
}

QTEST_MAIN(DensityTest)
#include "tst_density.moc"
