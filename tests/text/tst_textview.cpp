// The answer box lays out only a slice of its text around what shows: wherever the caret goes in
// a text of a million characters, the slice stays small, holds the caret, and fills the box.
#include <QFont>
#include <QFontMetrics>
#include <QTest>

#include "TextBoundaries.h"
#include "TextView.h"

class tst_TextView : public QObject
{
    Q_OBJECT

private slots:
    void sliceStaysSmall_data();
    void sliceStaysSmall();
    void controlsShowAsBlanks();
};

void tst_TextView::sliceStaysSmall_data()
{
    QTest::addColumn<QString>("text");
    const int million = 1'000'000;
    QTest::newRow("cyrillic words") << u"таблица "_qs.repeated(million / 8);
    QTest::newRow("hebrew, arabic, marks, bidi controls")
        << u"\u05e9\u05b8\u05c1\u05dc \u202b\u0628\u0650\u0633\u202c\u200f "_qs.repeated(million / 12);
    QTest::newRow("emoji and flags") << u"\U0001f468\u200d\U0001f469\U0001f1f7\U0001f1fa "_qs.repeated(million / 10);
    QTest::newRow("zero-width characters") << QString(million, QChar(0x200b));
    QTest::newRow("a letter with 999 999 marks") << u"a"_qs + QString(million - 1, QChar(0x0301));
}

void tst_TextView::sliceStaysSmall()
{
    QFETCH(QString, text);
    QFont font(u"Palatino Linotype"_qs);
    font.setPixelSize(21);
    const int width = 281;
    TextBoundaries::LongRun run;
    TextView view(text, &run);
    view.setFont(font);
    view.setWidth(width);

    const qsizetype n = text.size();
    for (qsizetype cursor : {n, qsizetype(0), n / 2, n - 1, qsizetype(1), n}) {
        cursor = TextBoundaries::graphemeStartAtOrBefore(text, cursor, &run);
        view.follow(cursor);
        QVERIFY2(view.displayLength() <= 20'000, qPrintable(QString::number(view.displayLength())));
        QVERIFY(view.sliceStart() <= cursor && cursor <= view.sliceEnd());
        qreal x = -1;
        QVERIFY(view.xOf(cursor, &x));
        QVERIFY2(x >= 0 && x <= width, qPrintable(u"cursor %1 of %2, slice %3-%4, x %5"_qs.arg(cursor).arg(n).arg(view.sliceStart()).arg(view.sliceEnd()).arg(x)));
    }
    // A letter's marks draw only as far as they can stack.
    if (text.at(1) == QChar(0x0301)) {
        view.follow(n);
        QVERIFY(view.displayLength() <= 64);
    }
}

void tst_TextView::controlsShowAsBlanks()
{
    // Controls, line and paragraph separators take a blank's room, as in a line edit.
    const QString text = u"a\u0000b\u0001c\u2028d\u2029e"_qs;
    const QString blanks = u"a b c d e"_qs;
    QFont font(u"DejaVu Sans"_qs);
    font.setPixelSize(13);
    TextView view(text, nullptr);
    view.setFont(font);
    view.setWidth(300);
    view.follow(text.size());
    qreal x = 0;
    QVERIFY(view.xOf(text.size(), &x));
    QCOMPARE(qRound(x), QFontMetrics(font).horizontalAdvance(blanks));
}

QTEST_MAIN(tst_TextView)
#include "tst_textview.moc"
