// The controls measure and centre their Russian text on the face that draws it: the figures and
// the pixels are those QFontMetrics and QPainter give where that face is also the one for text
// of no script, for installed faces and for a missing one with its stand-in.
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

#include "FaceMetrics.h"

class tst_FaceMetrics : public QObject
{
    Q_OBJECT

private slots:
    void matchesQtOnOneFace_data();
    void matchesQtOnOneFace();
};

void tst_FaceMetrics::matchesQtOnOneFace_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("boldItalic");
    // The answer font is missing here: its stand-in draws. Sizes as designed and scaled for
    // denser screens, where ascent and descent round apart.
    for (int pixels : {11, 13, 16, 21, 26, 32}) {
        QTest::addRow("answer font, %d px", pixels) << u"Palatino Linotype"_qs << pixels << true;
        QTest::addRow("DejaVu Serif, %d px", pixels) << u"DejaVu Serif"_qs << pixels << true;
        QTest::addRow("DejaVu Sans, %d px", pixels) << u"DejaVu Sans"_qs << pixels << false;
    }
}

void tst_FaceMetrics::matchesQtOnOneFace()
{
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(bool, boldItalic);
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(boldItalic);
    font.setItalic(boldItalic);

    const QFontMetrics fm(font);
    QCOMPARE(FaceMetrics::lineHeight(font), fm.height());
    QCOMPARE(qRound(FaceMetrics::ascent(font)), fm.ascent());
    QCOMPARE(FaceMetrics::spaceWidth(font), fm.horizontalAdvance(u" "_qs));

    // Centred text: the page buttons' captions and the answer button's, in rectangles of odd and
    // even sizes, some narrower than the text.
    const QString texts[] = {u"Ребус1"_qs, u"Ответить"_qs, u"Ж"_qs};
    const QRect rects[] = {{0, 0, 61, 22}, {3, 2, 120, 47}, {1, 1, 20, 9}};
    for (const QString &text : texts) {
        for (const QRect &rect : rects) {
            QImage ours(140, 60, QImage::Format_RGB32), qts(ours.size(), ours.format());
            ours.fill(Qt::white);
            qts.fill(Qt::white);
            {
                QPainter p(&ours);
                p.setFont(font);
                FaceMetrics::drawCentred(p, rect, text);
            }
            {
                QPainter p(&qts);
                p.setFont(font);
                p.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, text);
            }
            QVERIFY2(ours == qts, qPrintable(text + u" in %1 x %2"_qs.arg(rect.width()).arg(rect.height())));
        }
    }
}

QTEST_MAIN(tst_FaceMetrics)
#include "tst_facemetrics.moc"
