// Grapheme and word steps, worked out on short windows of the text, must land where Qt's own
// answers for the whole text do: QTextBoundaryFinder for graphemes, QTextLayout for words.
#include <QTest>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include "TextBoundaries.h"

namespace {

// The list starts with 0 and ends with the text's length; the finder's -1 after the last boundary
// ends the loop.
QList<qsizetype> wholeTextGraphemes(const QString &text)
{
    QList<qsizetype> boundaries;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype at = 0; at >= 0; at = finder.toNextBoundary())
        boundaries.append(at);
    return boundaries;
}

QString repeated(const QString &piece, int count)
{
    return piece.repeated(count);
}

} // namespace

// Two tests compare with Qt's answers. The others use fixed positions, two of them with a
// `LongRun`, which keeps the place of a long run of marks between calls and has to be told of
// edits.
class tst_TextBoundaries : public QObject
{
    Q_OBJECT

private slots:
    void graphemesAgreeWithTheWholeText_data();
    void graphemesAgreeWithTheWholeText();
    void longRunOfMarksIsOneCluster_data();
    void longRunOfMarksIsOneCluster();
    void rememberedRunFollowsEdits();
    void wordStepsAgreeWithTheLayout_data();
    void wordStepsAgreeWithTheLayout();
    void wordUnderDoubleClick_data();
    void wordUnderDoubleClick();
};

void tst_TextBoundaries::graphemesAgreeWithTheWholeText_data()
{
    QTest::addColumn<QString>("text");
    // Each is longer than the first window, so that windows grow and meet the rules at their
    // edges.
    QTest::newRow("ascii") << repeated(u"answer, box! "_qs, 20);
    // The second letter is a single code point that already includes a breve and takes one more
    // mark.
    QTest::newRow("cyrillic with a combining breve")
        << repeated(u"и\u0306таблица й\u0301 "_qs, 20);
    QTest::newRow("hebrew and arabic with marks and bidi controls")
        << repeated(u"\u05e9\u05b8\u05c1\u05dc\u05d5\u05b9\u05dd \u202b\u0628\u0650\u0633\u0652\u0645\u202c\u200f "_qs, 15);
    QTest::newRow("emoji sequences")
        << repeated(u"\U0001f468\u200d\U0001f469\u200d\U0001f467\u200d\U0001f466\U0001f3f3\ufe0f\u200d\U0001f308\U0001f44d\U0001f3fd1\ufe0f\u20e3 "_qs, 15);
    // Flags pair up from the start of their run: 101 indicators make 50 pairs and a single one. A
    // window that opens inside the run can't tell from its own content where a pair begins.
    QTest::newRow("odd run of flags") << repeated(u"\U0001f1f7\U0001f1fa"_qs, 50) + u"\U0001f1e6 x"_qs;
    QTest::newRow("flags after a letter") << u"x"_qs + repeated(u"\U0001f1f7"_qs, 101) + u"y"_qs;
    // A carriage return and line feed form one cluster, but the reverse order forms two, and a
    // mark after a control does not join it.
    QTest::newRow("controls, line ends and marks after them")
        << repeated(u"a\r\nb\u0001\u0301c\u2028\u0301\ufeffd\n\r"_qs, 15);
    QTest::newRow("hangul jamo") << repeated(u"\u1100\u1161\u11a8\u1100\u1161 "_qs, 30);
    QTest::newRow("two hundred marks on a letter")
        << u"xe"_qs + QString(200, QChar(0x0301)) + u"f\u0308g"_qs;
    // The first surrogate stands before "b" and the second after it, so neither finds a partner;
    // the emoji next to them is a proper pair.
    QTest::newRow("lone surrogates")
        << repeated(u"a"_qs + QChar(0xd800) + u"b"_qs + QChar(0xdc00) + u"\U0001f600c"_qs, 30);
    // By Unicode's rules such a sign joins the character after it, the reverse of a combining
    // mark.
    QTest::newRow("prepended signs") << repeated(u"\u0600\u0661\u0662 \u06dd\u0663"_qs, 30);
}

void tst_TextBoundaries::graphemesAgreeWithTheWholeText()
{
    QFETCH(QString, text);
    const QList<qsizetype> expected = wholeTextGraphemes(text);

    // Each step starts from the result of the one before, so a single wrong boundary shows up in
    // the list. A step that stays in place would never end the loop.
    QList<qsizetype> forward{0};
    for (qsizetype at = 0; at < text.size();)
        forward.append(at = TextBoundaries::nextGrapheme(text, at));
    QCOMPARE(forward, expected);

    // Prepending puts the boundaries found from the end into ascending order, ready for the same
    // comparison.
    QList<qsizetype> backward{text.size()};
    for (qsizetype at = text.size(); at > 0;)
        backward.prepend(at = TextBoundaries::previousGrapheme(text, at));
    QCOMPARE(backward, expected);

    // Every position inside a cluster belongs to the cluster's start.
    for (qsizetype i = 0; i + 1 < expected.size(); ++i) {
        for (qsizetype at = expected[i]; at < expected[i + 1]; ++at)
            QCOMPARE(TextBoundaries::graphemeStartAtOrBefore(text, at), expected[i]);
    }
}

void tst_TextBoundaries::longRunOfMarksIsOneCluster_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("remembered");
    QTest::newRow("alone") << u"a"_qs << QString() << false;
    QTest::newRow("between words") << u"таблица a"_qs << u" монитор"_qs << false;
    QTest::newRow("between words, remembered") << u"таблица a"_qs << u" монитор"_qs << true;
    // With nothing before them the marks form a cluster of their own, starting at 0.
    QTest::newRow("at the start, with no letter") << QString() << u"b"_qs << true;
}

void tst_TextBoundaries::longRunOfMarksIsOneCluster()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(bool, remembered);
    const qsizetype marks = 200'000;
    const QString text = before + QString(marks, QChar(0x0301)) + after;
    const qsizetype runEnd = before.size() + marks;
    // The cluster holds the last letter before the run, if there is one.
    const qsizetype clusterStart = before.isEmpty() ? 0 : before.size() - 1;
    TextBoundaries::LongRun memo;
    TextBoundaries::LongRun *run = remembered ? &memo : nullptr;

    // The second round asks the same questions with the memo already filled by the first, so a
    // found run and a remembered one must give equal answers. Without a memo it simply repeats the
    // search.
    for (int round = 0; round < 2; ++round) {
        QCOMPARE(TextBoundaries::nextGrapheme(text, clusterStart, run), runEnd);
        QCOMPARE(TextBoundaries::previousGrapheme(text, runEnd, run), clusterStart);
        QCOMPARE(TextBoundaries::graphemeStartAtOrBefore(text, runEnd - marks / 2, run),
                 clusterStart);
        // Behind a letter this is the first mark, with no letter the second; the end is the same
        // either way.
        QCOMPARE(TextBoundaries::endOfContinuations(text, clusterStart + 1, run), runEnd);
        if (!after.isEmpty())
            QCOMPARE(TextBoundaries::nextGrapheme(text, runEnd, run), runEnd + 1);
    }
    // The last question was about the character after the run, and it must not have displaced what
    // was remembered.
    if (remembered)
        QCOMPARE(memo.end, runEnd);
}

void tst_TextBoundaries::rememberedRunFollowsEdits()
{
    const qsizetype marks = 10'000;
    QString text = u"a"_qs + QString(marks, QChar(0x0301)) + u"b"_qs;
    TextBoundaries::LongRun run;
    QCOMPARE(TextBoundaries::previousGrapheme(text, marks + 1, &run), 0);
    // The run holds the marks without their letter, and its end is exclusive: with 10,000 marks it
    // goes from 1 to 10,001.
    QCOMPARE(run.start, 1);
    QCOMPARE(run.end, marks + 1);

    // Typing after the run leaves it alone; typing before it moves it along.
    text.append(u"cd"_qs);
    // `textChanged` is called after the text has changed, with the position, the length removed
    // and the length inserted.
    run.textChanged(text, text.size() - 2, 0, 2);
    QCOMPARE(run.end, marks + 1);
    text.prepend(u"xy "_qs);
    run.textChanged(text, 0, 0, 3);
    // Three characters in front move the start from 1 to 4 and the end to 10,004; the letter is
    // now at 3.
    QCOMPARE(run.start, 4);
    QCOMPARE(TextBoundaries::previousGrapheme(text, run.end, &run), 3);

    // A mark typed right after it makes it longer: it is found again, not trusted.
    text.insert(run.end, QChar(0x0301));
    run.textChanged(text, marks + 4, 0, 1);
    // A start of -1 means that nothing is remembered. The next call searches again and finds
    // 10,001 marks from 4, so the end is 10,005.
    QCOMPARE(run.start, -1);
    QCOMPARE(TextBoundaries::nextGrapheme(text, 3, &run), marks + 5);

    // An edit inside it forgets it.
    text.remove(10, 5);
    run.textChanged(text, 10, 5, 0);
    QCOMPARE(run.start, -1);
    // Five of the 10,001 marks are gone, so the run from 4 now ends at 10,000.
    QCOMPARE(TextBoundaries::nextGrapheme(text, 3, &run), marks);
}

void tst_TextBoundaries::wordStepsAgreeWithTheLayout_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("words and punctuation") << u"таблица, копирование  монитор."_qs;
    QTest::newRow("runs of separators") << u"a-b--c  (d) e=f+g"_qs;
    QTest::newRow("blanks at both ends") << u"  leading and trailing  "_qs;
    QTest::newRow("marks inside words") << u"и\u0306ти й\u0301ог"_qs;
    QTest::newRow("right-to-left words") << u"\u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd!"_qs;
}

void tst_TextBoundaries::wordStepsAgreeWithTheLayout()
{
    QFETCH(QString, text);
    QTextLayout layout(text);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    // Every position is tried, including those between a letter and its mark, and both ends, where
    // one of the two steps has nowhere to go.
    for (qsizetype at = 0; at <= text.size(); ++at) {
        QCOMPARE(TextBoundaries::nextWord(text, at),
                 layout.nextCursorPosition(int(at), QTextLayout::SkipWords));
        QCOMPARE(TextBoundaries::previousWord(text, at),
                 layout.previousCursorPosition(int(at), QTextLayout::SkipWords));
    }
}

void tst_TextBoundaries::wordUnderDoubleClick_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("at");
    QTest::addColumn<QString>("word");
    QTest::newRow("inside a word") << u"таблица монитор"_qs << 10 << u"монитор"_qs;
    QTest::newRow("at a word's start") << u"таблица монитор"_qs << 8 << u"монитор"_qs;
    // The blank at 7 belongs to neither word, and the one before it is chosen.
    QTest::newRow("on the blank after a word") << u"таблица монитор"_qs << 7 << u"таблица"_qs;
    QTest::newRow("on punctuation") << u"a,,b"_qs << 1 << u",,"_qs;
    // Position 4 is behind the last character, yet still finds the word that ends there.
    QTest::newRow("at the end") << u"диск"_qs << 4 << u"диск"_qs;
}

void tst_TextBoundaries::wordUnderDoubleClick()
{
    QFETCH(QString, text);
    QFETCH(int, at);
    QFETCH(QString, word);
    // The end is exclusive, so the difference is the word's length.
    const auto [start, end] = TextBoundaries::wordAt(text, at);
    QCOMPARE(text.mid(start, end - start), word);
}

// The layout used for comparison needs fonts, and so an application object.
QTEST_MAIN(tst_TextBoundaries)
#include "tst_textboundaries.moc"
