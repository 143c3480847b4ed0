// The answer and result buttons of the main form, pressed the way a user presses them: each
// answer button wired to its own puzzle, box and label (the rules of judging are the quiz's, and
// its tests go through them), and the result box.
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>

#include "FormDescription.h"
#include "Puzzles.h"
#include "ShownForm.h"
#include "TButton.h"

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

    void wiring_data();
    void wiring();
    void longAnswerReachesTheCheckWhole_data();
    void longAnswerReachesTheCheckWhole();
    void doubleClickChecksTwice();
    void result_data();
    void result();
    void resultTwiceShowsTheSame();

private:
    TEdit *edit(int n) const { return m_form.edit(n); }
    TLabel *label(int n) const { return m_form.label(n); }
    TBitBtn *button(int n) const { return m_form.button(n); }
    void answer(int n, const QString &text);
    // The page that holds the result button, counted from 1.
    int resultPage() const
    {
        const auto *page = dynamic_cast<const TTabSheet *>(m_form->Button1->parentWidget());
        return m_form->PageControl1->indexOf(page) + 1;
    }

    ShownForm m_form;
};

namespace {
QString answerOf(int n)
{
    const std::u16string_view answer = quiz::puzzle(n).answer;
    return QString::fromUtf16(answer.data(), qsizetype(answer.size()));
}
} // namespace

void tst_Answers::initTestCase()
{
    ShownForm::applyLook();
}

void tst_Answers::init()
{
    QVERIFY(m_form.open());
}

void tst_Answers::cleanup()
{
    m_form.close();
}

// Goes to page n, puts the text into its answer box and clicks its answer button.
void tst_Answers::answer(int n, const QString &text)
{
    m_form.showPage(n);
    edit(n)->setText(text);
    QTest::mouseClick(button(n), Qt::LeftButton);
}

void tst_Answers::wiring_data()
{
    QTest::addColumn<int>("n");
    for (const quiz::Puzzle &puzzle : quiz::puzzles)
        QTest::addRow("puzzle %d", puzzle.number) << puzzle.number;
}

// Page n's button judges page n's box by puzzle n's answer and rule, and shows the verdict in
// page n's label, at its place in the form, and nowhere else.
void tst_Answers::wiring()
{
    QFETCH(int, n);
    const FormDescription description;
    const QString labelName = QStringLiteral("Label%1").arg(n);
    const QFontMetrics fm(label(n)->font());
    const auto shows = [&](const QString &verdict) {
        QCOMPARE(label(n)->caption(), verdict);
        QCOMPARE(label(n)->geometry(),
                 QRect(description.bounds(labelName).topLeft(),
                       QSize(fm.horizontalAdvance(verdict), fm.height())));
        for (int other = 1; other <= quiz::puzzleCount; ++other) {
            if (other != n)
                QCOMPARE(label(other)->caption(), QString());
        }
    };

    Score = 5;
    answer(n, answerOf(n));
    shows(u"правильно"_qs);
    QCOMPARE(Score, 6);

    const QString wrong = answerOf(n) + u"!"_qs;
    answer(n, wrong);
    shows(u"неправильно"_qs);
    QCOMPARE(Score, quiz::puzzle(n).onWrong == quiz::WrongAnswer::ResetScore ? 0 : 6);
    // The check leaves the box, the page and the button as they were.
    QCOMPARE(edit(n)->text(), wrong);
    QCOMPARE(m_form->PageControl1->ActivePageIndex(), n - 1);
    QVERIFY(button(n)->isEnabled());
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
    const QString word = answerOf(1);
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
    answer(3, answerOf(3));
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
    m_form.showPage(resultPage());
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
    answer(resultPage(), answerOf(resultPage()));
    const Shown first = closingBoxes([this] { m_form->Button1->click(); });
    const Shown second = closingBoxes([this] { m_form->Button1->click(); });
    QCOMPARE(first.text, u"Всего:1"_qs);
    QCOMPARE(second.text, first.text);
    QCOMPARE(second.title, first.title);
    QCOMPARE(Score, 1);
}

QTEST_MAIN(tst_Answers)
#include "tst_answers.moc"
