// Walking the main form with the keyboard: where the focus goes and which page shows.
#include <QApplication>
#include <QTest>

#include "Puzzles.h"
#include "ShownForm.h"

namespace {
struct Stroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// "Tab", "Backtab" (Shift+Tab), "Ctrl+Tab", "Ctrl+Backtab" (Ctrl+Shift+Tab), arrows, Return...
Stroke parse(const QString &name)
{
    static const QHash<QString, Stroke> strokes{
        {u"Tab"_qs, {Qt::Key_Tab, Qt::NoModifier}},
        {u"Backtab"_qs, {Qt::Key_Backtab, Qt::ShiftModifier}},
        {u"Ctrl+Tab"_qs, {Qt::Key_Tab, Qt::ControlModifier}},
        {u"Ctrl+Backtab"_qs, {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier}},
        {u"Left"_qs, {Qt::Key_Left, Qt::NoModifier}},
        {u"Right"_qs, {Qt::Key_Right, Qt::NoModifier}},
        {u"Up"_qs, {Qt::Key_Up, Qt::NoModifier}},
        {u"Down"_qs, {Qt::Key_Down, Qt::NoModifier}},
        {u"Return"_qs, {Qt::Key_Return, Qt::NoModifier}},
        {u"Escape"_qs, {Qt::Key_Escape, Qt::NoModifier}},
    };
    return strokes.value(name, {Qt::Key_unknown, Qt::NoModifier});
}
} // namespace

class tst_Keyboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void focusStartsOnTheRow();
    void walk_data();
    void walk();
    void pageSwitchSelectsTheWholeAnswer();
    void enterAndEscapeInAnAnswerBox_data();
    void enterAndEscapeInAnAnswerBox();
    void spaceAndEnterOnTheAnswerButton_data();
    void spaceAndEnterOnTheAnswerButton();

private:
    void press(const QString &keys);

    ShownForm m_form;
};

void tst_Keyboard::initTestCase()
{
    ShownForm::applyLook();
}

void tst_Keyboard::init()
{
    QVERIFY(m_form.open());
}

void tst_Keyboard::cleanup()
{
    m_form.close();
}

// The keys go to the window, which hands them to the focused control, as the system does.
void tst_Keyboard::press(const QString &keys)
{
    for (const QString &name : keys.split(u' ', Qt::SkipEmptyParts)) {
        const Stroke stroke = parse(name);
        QVERIFY2(stroke.key != Qt::Key_unknown, qPrintable(name));
        QTest::keyClick(m_form->windowHandle(), stroke.key, stroke.modifiers);
    }
}

void tst_Keyboard::focusStartsOnTheRow()
{
    QCOMPARE(QApplication::focusWidget(), m_form->PageControl1);
    QCOMPARE(m_form->PageControl1->ActivePageIndex(), 0);
    // Typing on the row reaches no answer box.
    for (char letter : {'a', 'b', 'c'})
        QTest::keyClick(m_form->windowHandle(), letter);
    QCOMPARE(m_form->Edit1->text(), QString());
}

void tst_Keyboard::walk_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("page");

    // Page 1: row, answer box, answer button, back to the row.
    QTest::newRow("start") << u""_qs << u"PageControl1"_qs << 1;
    QTest::newRow("tab") << u"Tab"_qs << u"Edit1"_qs << 1;
    QTest::newRow("tab tab") << u"Tab Tab"_qs << u"BitBtn1"_qs << 1;
    QTest::newRow("tab x3 comes round") << u"Tab Tab Tab"_qs << u"PageControl1"_qs << 1;
    QTest::newRow("backtab") << u"Backtab"_qs << u"BitBtn1"_qs << 1;
    QTest::newRow("backtab x2") << u"Backtab Backtab"_qs << u"Edit1"_qs << 1;
    QTest::newRow("backtab x3") << u"Backtab Backtab Backtab"_qs << u"PageControl1"_qs << 1;

    // The last page, which Ctrl+Shift+Tab reaches from the first, and its controls.
    const int last = quiz::puzzleCount;
    const auto onLast = [last](const char *name) { return QStringLiteral("%1%2").arg(name).arg(last); };
    const QString allPages = QStringList(last, u"Ctrl+Tab"_qs).join(u' ');

    // Page switching from the row keeps the focus on the row and wraps round.
    QTest::newRow("ctrl+tab") << u"Ctrl+Tab"_qs << u"PageControl1"_qs << 2;
    QTest::newRow("ctrl+shift+tab on page 1") << u"Ctrl+Backtab"_qs << u"PageControl1"_qs << last;
    QTest::newRow("ctrl+tab on the last page")
        << u"Ctrl+Backtab Ctrl+Tab"_qs << u"PageControl1"_qs << 1;
    QTest::newRow("ctrl+tab on every page") << allPages << u"PageControl1"_qs << 1;
    QTest::newRow("arrow on the row") << u"Right Right"_qs << u"PageControl1"_qs << 3;

    // From a control of the page, to the new page's answer box.
    QTest::newRow("ctrl+tab from the box") << u"Tab Ctrl+Tab"_qs << u"Edit2"_qs << 2;
    QTest::newRow("ctrl+tab from the button") << u"Tab Tab Ctrl+Tab"_qs << u"Edit2"_qs << 2;
    QTest::newRow("ctrl+shift+tab from the box") << u"Tab Ctrl+Backtab"_qs << onLast("Edit")
                                                 << last;
    QTest::newRow("ctrl+tab from the result button")
        << u"Ctrl+Backtab Backtab Ctrl+Tab"_qs << u"Edit1"_qs << 1;
    QTest::newRow("tab after a page switch")
        << u"Tab Ctrl+Tab Ctrl+Tab Tab"_qs << u"BitBtn3"_qs << 3;

    // The last page has the result button after the answer button; hidden pages are skipped.
    QTest::newRow("last page tab") << u"Ctrl+Backtab Tab"_qs << onLast("Edit") << last;
    QTest::newRow("last page tab x3") << u"Ctrl+Backtab Tab Tab Tab"_qs << u"Button1"_qs << last;
    QTest::newRow("last page tab x4") << u"Ctrl+Backtab Tab Tab Tab Tab"_qs << u"PageControl1"_qs
                                      << last;
    QTest::newRow("last page backtab") << u"Ctrl+Backtab Backtab"_qs << u"Button1"_qs << last;
    QTest::newRow("the page before backtab")
        << u"Ctrl+Backtab Ctrl+Backtab Backtab"_qs << QStringLiteral("BitBtn%1").arg(last - 1)
        << last - 1;

    // Arrows on a button go round the controls of its page.
    QTest::newRow("right on the answer button") << u"Tab Tab Right"_qs << u"Edit1"_qs << 1;
    QTest::newRow("left on the answer button") << u"Tab Tab Left"_qs << u"Edit1"_qs << 1;
    QTest::newRow("up on the answer button") << u"Tab Tab Up"_qs << u"Edit1"_qs << 1;
    QTest::newRow("last page right") << u"Ctrl+Backtab Tab Tab Right"_qs << u"Button1"_qs << last;
    QTest::newRow("last page down x2") << u"Ctrl+Backtab Tab Tab Down Down"_qs << onLast("Edit")
                                       << last;
    QTest::newRow("last page left") << u"Ctrl+Backtab Tab Tab Left"_qs << onLast("Edit") << last;
    QTest::newRow("last page up from the result button")
        << u"Ctrl+Backtab Backtab Up"_qs << onLast("BitBtn") << last;
    QTest::newRow("last page left x2 wraps") << u"Ctrl+Backtab Tab Tab Left Left"_qs
                                             << onLast("Edit") << last;
}

void tst_Keyboard::walk()
{
    QFETCH(QString, keys);
    QFETCH(QString, focus);
    QFETCH(int, page);

    press(keys);
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    QCOMPARE(m_form->PageControl1->ActivePageIndex() + 1, page);
    QVERIFY(QApplication::focusWidget()->isVisible());
    // No key on its way pressed any button.
    QCOMPARE(Score, 0);
    QCOMPARE(m_form->findChild<TLabel *>(QStringLiteral("Label%1").arg(page))->caption(),
             QString());
}

void tst_Keyboard::pageSwitchSelectsTheWholeAnswer()
{
    m_form->Edit2->setText(u"копирование"_qs);
    m_form->Edit3->setText(u"исполнитель"_qs);
    press(u"Ctrl+Tab"_qs);
    QTest::mouseClick(m_form->Edit2, Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(QApplication::focusWidget(), m_form->Edit2);
    QVERIFY(!m_form->Edit2->hasSelectedText());

    press(u"Ctrl+Tab"_qs);
    QCOMPARE(m_form->PageControl1->ActivePageIndex(), 2);
    QCOMPARE(QApplication::focusWidget(), m_form->Edit3);
    QCOMPARE(m_form->Edit3->selectedText(), u"исполнитель"_qs);
    // The box left behind shows no selection and keeps its text.
    QVERIFY(!m_form->Edit2->hasSelectedText());
    QCOMPARE(m_form->Edit2->text(), u"копирование"_qs);
}

void tst_Keyboard::enterAndEscapeInAnAnswerBox_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("return") << u"Return"_qs;
    QTest::newRow("escape") << u"Escape"_qs;
}

void tst_Keyboard::enterAndEscapeInAnAnswerBox()
{
    QFETCH(QString, key);
    Score = 4;
    m_form->Edit1->setText(u"таблица"_qs);
    press(u"Tab"_qs);
    press(key);
    QCOMPARE(QApplication::focusWidget(), m_form->Edit1);
    QCOMPARE(m_form->Edit1->text(), u"таблица"_qs);
    QCOMPARE(m_form->Label1->caption(), QString());
    QCOMPARE(Score, 4);
}

void tst_Keyboard::spaceAndEnterOnTheAnswerButton_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("space") << Qt::Key_Space;
    QTest::newRow("return") << Qt::Key_Return;
}

void tst_Keyboard::spaceAndEnterOnTheAnswerButton()
{
    QFETCH(Qt::Key, key);
    m_form->Edit1->setText(u"таблица"_qs);
    press(u"Tab Tab"_qs);
    QTest::keyClick(m_form->windowHandle(), key);
    QCOMPARE(m_form->Label1->caption(), u"правильно"_qs);
    QCOMPARE(Score, 1);
    QCOMPARE(QApplication::focusWidget(), m_form->BitBtn1);
}

QTEST_MAIN(tst_Keyboard)
#include "tst_keyboard.moc"
