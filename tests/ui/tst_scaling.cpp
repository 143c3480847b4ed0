// Layout scaling of the main form on screens of other densities.
#include "Unit1.h"

#include <QtTest>

namespace {

// The measured height of "0" that the test gives, and the font it was asked about.
int givenTextHeight = 13;
int measuredPixelSize = 0;
int measurements = 0;

// Takes the place of the real measurement, so the results do not hang on the installed fonts; it
// reaches the tests through the variables above.
int fakeMeasure(const QFont &font)
{
    ++measurements;
    measuredPixelSize = font.pixelSize();
    return givenTextHeight;
}

} // namespace

class ScalingTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void density_data();
    void density();
    void controlsAt120();
    void notScaled();

private:
    TForm::TextHeightMeasure realMeasure = nullptr;
};

void ScalingTest::init()
{
    // The hook is static and shared by every form, so cleanup() must put the old one back.
    realMeasure = TForm::textHeightMeasure;
    TForm::textHeightMeasure = &fakeMeasure;
    measurements = 0;
    measuredPixelSize = 0;
}

void ScalingTest::cleanup()
{
    TForm::textHeightMeasure = realMeasure;
}

void ScalingTest::density_data()
{
    QTest::addColumn<int>("ppi");
    QTest::addColumn<int>("textHeight");
    QTest::addColumn<int>("fontPixels");
    QTest::addColumn<QSize>("client");

    QTest::newRow("96: nothing measured") << 96 << 16 << 0 << QSize(898, 698);
    // 898 * 16 / 13 is 1105.2 and 698 * 16 / 13 is 859.1, rounded to nearest.
    QTest::newRow("120, h 16") << 120 << 16 << 14 << QSize(1105, 859);
    // The measured height sets the factor, not the density: 13 / 13 leaves the size alone even at
    // 120.
    QTest::newRow("120, h 13: as stored") << 120 << 13 << 14 << QSize(898, 698);
    QTest::newRow("144, h 19") << 144 << 19 << 17 << QSize(1312, 1020);
    QTest::newRow("72, h 10") << 72 << 10 << 8 << QSize(691, 537);
}

void ScalingTest::density()
{
    QFETCH(int, ppi);
    QFETCH(int, textHeight);
    QFETCH(int, fontPixels);
    QFETCH(QSize, client);

    givenTextHeight = textHeight;
    TForm1 form;
    // Counts only what the call below measures, not anything asked for while the form was built.
    measurements = 0;
    form.scaleForDensity(ppi);
    // A fontPixels of 0 stands for "no measurement expected".
    QCOMPARE(measurements, fontPixels ? 1 : 0);
    QCOMPARE(measuredPixelSize, fontPixels);
    QCOMPARE(QSize(form.ClientWidth(), form.ClientHeight()), client);
}

void ScalingTest::controlsAt120()
{
    givenTextHeight = 16;
    TForm1 form;
    const int pageFont = form.PageControl1->font().pixelSize();
    form.scaleForDensity(120);

    QCOMPARE(form.size(), QSize(1105, 859));
    QCOMPARE(form.Image1->geometry(), QRect(0, 0, 1104, 858));
    // 33 pixels at x 864 become 41 at 1063, since 33 * 16 / 13 is 40.6 and 864 * 16 / 13 is
    // 1063.4.
    QCOMPARE(form.Image8->geometry(), QRect(1063, 0, 41, 41));
    QCOMPARE(form.PageControl1->geometry(), QRect(20, 69, 1074, 769));
    QCOMPARE(form.PageControl1->font().pixelSize(), TForm::MulDiv(pageFont, 16, 13));
    // Pictures keep their own size.
    QCOMPARE(form.Image1->image().size(), QSize(900, 700));
    QCOMPARE(form.Image8->image().size(), QSize(28, 25));
}

void ScalingTest::notScaled()
{
    givenTextHeight = 16;
    TForm1 form;
    // Has to come before scaleForDensity(), which then neither measures nor resizes.
    form.SetScaled(false);
    form.scaleForDensity(120);
    QCOMPARE(measurements, 0);
    QCOMPARE(form.size(), QSize(898, 698));
    QCOMPARE(form.Image8->geometry(), QRect(864, 0, 33, 33));
}

QTEST_MAIN(ScalingTest)
#include "tst_scaling.moc"
