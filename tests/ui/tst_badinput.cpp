// Hostile answers pasted into the answer box: huge, with control characters, right-to-left and
// combining marks. Each must be judged wrong, kept whole, and the program must stay usable.
// The time each one takes is printed, for a look at freezes; it is not asserted.
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QTest>

#include "ShownForm.h"

class tst_BadInput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pastedAnswerIsJudgedWrong_data();
    void pastedAnswerIsJudgedWrong();

private:
    ShownForm m_form;
};

void tst_BadInput::initTestCase()
{
    ShownForm::applyLook();
}

void tst_BadInput::init()
{
    QVERIFY(m_form.open(5));
}

void tst_BadInput::cleanup()
{
    m_form.close();
}

void tst_BadInput::pastedAnswerIsJudgedWrong_data()
{
    const QString word = u"таблица"_qs;
    QTest::addColumn<QString>("pasted");
    QTest::newRow("a million letters") << QString(1'000'000, QChar(u'т'));
    QTest::newRow("a million characters ending in the answer")
        << QString(1'000'000 - word.size(), QChar(u'ы')) + word;
    QTest::newRow("control characters") << u"\u0001таб\u0007лица\u001b\u007f\u0085"_qs;
    QTest::newRow("tab inside") << u"табл\tица"_qs;
    QTest::newRow("right-to-left marks") << u"\u202eтаблица\u202c"_qs;
    QTest::newRow("right-to-left script") << u"\u05d8\u05d1\u05dc\u05d9\u05e6\u05d4"_qs;
    QTest::newRow("combining accent") << u"табли\u0301ца"_qs;
    QTest::newRow("stacked combining marks") << word + QString(10'000, QChar(0x0301));
    QTest::newRow("a lone surrogate") << word + QChar(0xd800);
    QTest::newRow("100 000 of mixed directions and combining marks")
        << QString(u"\u05d0\u0301a\u200f"_qs).repeated(25'000);
}

void tst_BadInput::pastedAnswerIsJudgedWrong()
{
    QFETCH(QString, pasted);
    TEdit *edit = m_form->Edit1;
    QApplication::clipboard()->setText(pasted);

    QElapsedTimer timer;
    timer.start();
    edit->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents(); // the repaint the change asked for
    const qint64 pasteMs = timer.restart();
    QTest::mouseClick(m_form->BitBtn1, Qt::LeftButton);
    QCoreApplication::processEvents(); // the repaint the change asked for
    const qint64 checkMs = timer.elapsed();
    qInfo("%lld characters: paste and paint %lld ms, check and paint %lld ms",
          qint64(pasted.size()), pasteMs, checkMs);

    QCOMPARE(edit->text().size(), pasted.size());
    QCOMPARE(m_form->Label1->caption(), u"неправильно"_qs);
    QCOMPARE(Score, 0);

    // Still answering: the box can be cleared and the right answer given.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    edit->insert(u"таблица"_qs);
    QTest::mouseClick(m_form->BitBtn1, Qt::LeftButton);
    QCOMPARE(m_form->Label1->caption(), u"правильно"_qs);
    QCOMPARE(Score, 1);
}

QTEST_MAIN(tst_BadInput)
#include "tst_badinput.moc"
