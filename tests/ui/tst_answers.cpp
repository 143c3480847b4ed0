// The answer and result buttons of the main form, pressed the way a user presses them.
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include "ClassicLook.h"
#include "TBitBtn.h"
#include "TButton.h"
#include "TEdit.h"
#include "TLabel.h"
#include "TPageControl.h"
#include "Unit1.h"

namespace {
// What a message box showed before it was closed.
struct Shown {
    int boxes = 0;
    QString text;
    QString title;
    QString buttons;
};

// Runs `action`, closing every message box it opens with `closeKey` and recording it.
Shown closingBoxes(const std::function<void()> &action, Qt::Key closeKey = Qt::Key_Return)
{
    Shown shown;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        ++shown.boxes;
        shown.text = box->text();
        shown.title = box->windowTitle();
        shown.buttons.clear();
        for (QAbstractButton *button : box->buttons())
            shown.buttons += button->text();
        QTest::keyClick(box, closeKey);
    });
    timer.start();
    action();
    return shown;
}
} // namespace

class tst_Answers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void answers_data();
    void answers();
    void longAnswerReachesTheCheckWhole_data();
    void longAnswerReachesTheCheckWhole();
    void doubleClickChecksTwice();
    void result_data();
    void result();
    void resultTwiceShowsTheSame();

private:
    TEdit *edit(int n) const { return m_form->findChild<TEdit *>(QStringLiteral("Edit%1").arg(n)); }
    TLabel *label(int n) const
    {
        return m_form->findChild<TLabel *>(QStringLiteral("Label%1").arg(n));
    }
    TBitBtn *button(int n) const
    {
        return m_form->findChild<TBitBtn *>(QStringLiteral("BitBtn%1").arg(n));
    }
    void answer(int n, const QString &text);

    std::unique_ptr<TForm1> m_form;
};

void tst_Answers::initTestCase()
{
    ClassicLook::apply(*qApp);
}

void tst_Answers::init()
{
    Score = 0;
    m_form = std::make_unique<TForm1>();
    m_form->show();
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
}

void tst_Answers::cleanup()
{
    m_form.reset();
}

// Goes to page n, puts the text into its answer box and clicks its answer button.
void tst_Answers::answer(int n, const QString &text)
{
    TPageControl *pages = m_form->PageControl1;
    QTest::mouseClick(pages, Qt::LeftButton, {}, pages->buttonRect(n - 1).center());
    edit(n)->setText(text);
    QTest::mouseClick(button(n), Qt::LeftButton);
}

void tst_Answers::answers_data()
{
    QTest::addColumn<QList<int>>("pages");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("verdicts");
    QTest::addColumn<int>("score");

    QTest::newRow("right on 1") << QList<int>{1} << QStringList{u"таблица"_qs}
                                << QStringList{u"правильно"_qs} << 1;
    QTest::newRow("empty on 1") << QList<int>{1} << QStringList{QString()}
                                << QStringList{u"неправильно"_qs} << 0;
    QTest::newRow("capital on 4") << QList<int>{4} << QStringList{u"Монитор"_qs}
                                  << QStringList{u"неправильно"_qs} << 0;
    QTest::newRow("blank after on 6") << QList<int>{6} << QStringList{u"дисковод "_qs}
                                      << QStringList{u"неправильно"_qs} << 0;
    QTest::newRow("wrong on 1 resets")
        << QList<int>{2, 3, 4, 1} << QStringList{u"копирование"_qs, u"исполнитель"_qs,
                                                 u"монитор"_qs, u"монитор"_qs}
        << QStringList{u"правильно"_qs, u"правильно"_qs, u"правильно"_qs, u"неправильно"_qs}
        << 0;
    QTest::newRow("wrong on 5 keeps")
        << QList<int>{2, 3, 4, 5} << QStringList{u"копирование"_qs, u"исполнитель"_qs,
                                                 u"монитор"_qs, u"таблица"_qs}
        << QStringList{u"правильно"_qs, u"правильно"_qs, u"правильно"_qs, u"неправильно"_qs}
        << 3;
    QTest::newRow("twice on 3") << QList<int>{3, 3}
                                << QStringList{u"исполнитель"_qs, u"исполнитель"_qs}
                                << QStringList{u"правильно"_qs, u"правильно"_qs} << 2;
    QTest::newRow("wrong then right on 2")
        << QList<int>{2, 2} << QStringList{u"копирвание"_qs, u"копирование"_qs}
        << QStringList{u"неправильно"_qs, u"правильно"_qs} << 1;
}

void tst_Answers::answers()
{
    QFETCH(QList<int>, pages);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, verdicts);
    QFETCH(int, score);

    const QFontMetrics fm(label(1)->font());
    for (int i = 0; i < pages.size(); ++i) {
        const int n = pages[i];
        answer(n, texts[i]);
        QCOMPARE(label(n)->caption(), verdicts[i]);
        QCOMPARE(label(n)->geometry(),
                 QRect(360, 296, fm.horizontalAdvance(verdicts[i]), fm.height()));
        // The check leaves the box, the page and the button as they were.
        QCOMPARE(edit(n)->text(), texts[i]);
        QCOMPARE(m_form->PageControl1->ActivePageIndex(), n - 1);
        QVERIFY(button(n)->isEnabled());
    }
    QCOMPARE(Score, score);
}

void tst_Answers::longAnswerReachesTheCheckWhole_data()
{
    QTest::addColumn<int>("length");
    QTest::newRow("100 000") << 100000;
    QTest::newRow("1 000 000") << 1000000;
}

void tst_Answers::longAnswerReachesTheCheckWhole()
{
    QFETCH(int, length);
    const QString word = u"таблица"_qs;
    const QString padding(length - word.size(), QChar(u'ж'));

    // Pasted in front of the answer, the padding makes it wrong...
    edit(1)->setFocus(Qt::MouseFocusReason);
    edit(1)->insert(padding + word);
    QCOMPARE(edit(1)->text().size(), length);
    QTest::mouseClick(button(1), Qt::LeftButton);
    QCOMPARE(label(1)->caption(), u"неправильно"_qs);

    // ...and deleting exactly the padding leaves the answer, which only holds if all of it
    // was kept and read.
    edit(1)->setSelection(0, int(padding.size()));
    QTest::keyClick(edit(1), Qt::Key_Delete);
    QCOMPARE(edit(1)->text(), word);
    QTest::mouseClick(button(1), Qt::LeftButton);
    QCOMPARE(label(1)->caption(), u"правильно"_qs);
    QCOMPARE(Score, 1);

    // The answer with the padding after it is wrong as well: nothing is cut off at the end.
    edit(1)->end(false);
    edit(1)->insert(padding);
    QTest::mouseClick(button(1), Qt::LeftButton);
    QCOMPARE(label(1)->caption(), u"неправильно"_qs);
    QCOMPARE(Score, 0);
}

void tst_Answers::doubleClickChecksTwice()
{
    answer(3, u"исполнитель"_qs);
    QCOMPARE(Score, 1);
    // Through the window, which turns the second press into a double click as the system does.
    const QPoint centre = button(3)->mapTo(m_form.get(), button(3)->rect().center());
    QTest::mouseDClick(m_form->windowHandle(), Qt::LeftButton, {}, centre);
    QCOMPARE(Score, 3);
    QCOMPARE(label(3)->caption(), u"правильно"_qs);
}

void tst_Answers::result_data()
{
    QTest::addColumn<int>("score");
    QTest::addColumn<Qt::Key>("closeKey");
    QTest::addColumn<QString>("text");

    QTest::newRow("at start") << 0 << Qt::Key_Return << u"Всего:0"_qs;
    QTest::newRow("one") << 1 << Qt::Key_Return << u"Всего:1"_qs;
    QTest::newRow("twelve, closed by escape") << 12 << Qt::Key_Escape << u"Всего:12"_qs;
    QTest::newRow("negative") << -7 << Qt::Key_Return << u"Всего:-7"_qs;
}

void tst_Answers::result()
{
    QFETCH(int, score);
    QFETCH(Qt::Key, closeKey);
    QFETCH(QString, text);

    Score = score;
    TPageControl *pages = m_form->PageControl1;
    QTest::mouseClick(pages, Qt::LeftButton, {}, pages->buttonRect(5).center());
    const Shown shown = closingBoxes(
        [this] { QTest::mouseClick(m_form->Button1, Qt::LeftButton); }, closeKey);
    QCOMPARE(shown.boxes, 1);
    QCOMPARE(shown.text, text);
    QCOMPARE(shown.buttons, u"OK"_qs);
    QCOMPARE(Score, score);
    QVERIFY(!QApplication::activeModalWidget());
}

void tst_Answers::resultTwiceShowsTheSame()
{
    answer(6, u"дисковод"_qs);
    const Shown first = closingBoxes([this] { m_form->Button1->click(); });
    const Shown second = closingBoxes([this] { m_form->Button1->click(); });
    QCOMPARE(first.text, u"Всего:1"_qs);
    QCOMPARE(second.text, first.text);
    QCOMPARE(second.title, first.title);
    QCOMPARE(Score, 1);
}

QTEST_MAIN(tst_Answers)
#include "tst_answers.moc"
