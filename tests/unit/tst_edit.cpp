// The answer box: unlimited length, select-all on keyboard focus, Enter and Esc swallowed.
#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <memory>

#include "ClassicLook.h"
#include "TEdit.h"

namespace {
// Records the keys that reach it from its children.
class KeySink : public QWidget
{
public:
    QList<int> keys;

protected:
    // Qt hands a key to the parent only when the child ignores it, so an empty list means the edit
    // kept the key.
    void keyPressEvent(QKeyEvent *event) override { keys.append(event->key()); }
};

// Types Cyrillic text letter by letter, as a keyboard would.
void typeText(QWidget *widget, const QString &text)
{
    // The key code is left unknown because the edit inserts the event's text, not its key.
    for (QChar letter : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(letter), Qt::NoModifier);
}
} // namespace

// Each test gets a window with two children, a plain focusable widget and the edit, so that focus
// can arrive from a neighbour by Tab, click or program.
class tst_Edit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void takesTextOfAnyLength_data();
    void takesTextOfAnyLength();
    void selectionOnFocus_data();
    void selectionOnFocus();
    void tabAndClick();
    void selectionHiddenWhileWindowInactive();
    void enterAndEscapeDoNothing_data();
    void enterAndEscapeDoNothing();
    void fontAndColour();

private:
    std::unique_ptr<KeySink> m_window;
    // Both raw pointers are owned by m_window as children and are stale from cleanup() until
    // init() sets them again.
    QWidget *m_other = nullptr;
    TEdit *m_edit = nullptr;
};

void tst_Edit::initTestCase()
{
    ClassicLook::apply(*qApp);
}

void tst_Edit::init()
{
    m_window = std::make_unique<KeySink>();
    m_window->resize(600, 200);
    m_other = new QWidget(m_window.get());
    // A plain QWidget takes no focus by Tab or click by default; created before the edit, this one
    // also comes before it in the tab order.
    m_other->setFocusPolicy(Qt::StrongFocus);
    m_other->setGeometry(0, 0, 20, 20);
    m_edit = new TEdit(m_window.get());
    m_edit->setGeometry(40, 56, 289, 39);
    m_window->show();
    m_window->activateWindow();
    // hasFocus() is true only in the active window.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void tst_Edit::cleanup()
{
    m_window.reset();
}

void tst_Edit::takesTextOfAnyLength_data()
{
    QTest::addColumn<int>("length");
    // 32767 is QLineEdit's default limit, so this is the first length it would cut.
    QTest::newRow("past the usual 32767") << 32768;
    QTest::newRow("100 000") << 100000;
    QTest::newRow("1 000 000") << 1000000;
}

void tst_Edit::takesTextOfAnyLength()
{
    QFETCH(int, length);
    QString text(length, QChar(u'ж'));
    // A different last letter shows that the end of the text has arrived, beyond what the length
    // alone tells.
    text[length - 1] = u'я';

    // Inserting goes the way of typing and pasting; setText the way of programs.
    m_edit->setFocus(Qt::MouseFocusReason);
    m_edit->insert(text);
    QCOMPARE(m_edit->text().size(), length);
    QCOMPARE(m_edit->text(), text);
    // Without emptying the box, the check after setText() would pass even if setText() did
    // nothing.
    m_edit->clear();
    m_edit->setText(text);
    QCOMPARE(m_edit->text(), text);

    // One more typed letter still arrives.
    m_edit->end(false);
    typeText(m_edit, u"ю"_qs);
    QCOMPARE(m_edit->text().size(), length + 1);
    QCOMPARE(m_edit->text().back(), QChar(u'ю'));
}

void tst_Edit::selectionOnFocus_data()
{
    QTest::addColumn<Qt::FocusReason>("reason");
    QTest::addColumn<bool>("selected");
    QTest::newRow("tab") << Qt::TabFocusReason << true;
    QTest::newRow("backtab") << Qt::BacktabFocusReason << true;
    QTest::newRow("shortcut") << Qt::ShortcutFocusReason << true;
    QTest::newRow("program") << Qt::OtherFocusReason << true;
    QTest::newRow("mouse") << Qt::MouseFocusReason << false;
}

void tst_Edit::selectionOnFocus()
{
    QFETCH(Qt::FocusReason, reason);
    QFETCH(bool, selected);

    m_edit->setText(u"таблица"_qs);
    m_edit->setCursorPosition(3);
    // Focus has to leave first, because setFocus() on the focused widget sends no new focus event.
    m_other->setFocus();
    m_edit->setFocus(reason);
    QVERIFY(m_edit->hasFocus());
    QCOMPARE(m_edit->selectedText(), selected ? u"таблица"_qs : QString());
}

void tst_Edit::tabAndClick()
{
    m_edit->setText(u"монитор"_qs);
    m_other->setFocus();
    QTest::keyClick(m_other, Qt::Key_Tab);
    QVERIFY(m_edit->hasFocus());
    QCOMPARE(m_edit->selectedText(), u"монитор"_qs);
    // Typing replaces the selected text.
    typeText(m_edit, u"да"_qs);
    QCOMPARE(m_edit->text(), u"да"_qs);

    m_edit->setText(u"монитор"_qs);
    m_other->setFocus();
    // The click lands 4 pixels from the right edge, past the end of the text, so the caret goes
    // behind the last of the 7 letters.
    QTest::mouseClick(m_edit, Qt::LeftButton, {}, QPoint(m_edit->width() - 4, 20));
    QVERIFY(m_edit->hasFocus());
    QVERIFY(!m_edit->hasSelectedText());
    QCOMPARE(m_edit->cursorPosition(), 7);
}

void tst_Edit::selectionHiddenWhileWindowInactive()
{
    m_edit->setText(u"исполнитель"_qs);
    m_edit->setFocus(Qt::TabFocusReason);
    QCOMPARE(m_edit->selectedText(), u"исполнитель"_qs);

    QWidget other;
    other.resize(100, 100);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    // The selection is really gone while the window is inactive, not just drawn differently, and
    // has to return with the activation.
    QVERIFY(!m_edit->hasSelectedText());
    QCOMPARE(m_edit->text(), u"исполнитель"_qs);

    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QVERIFY(m_edit->hasFocus());
    QCOMPARE(m_edit->selectedText(), u"исполнитель"_qs);
}

void tst_Edit::enterAndEscapeDoNothing_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("return") << Qt::Key_Return;
    // Key_Enter is the one on the keypad, a different key code from Key_Return.
    QTest::newRow("enter") << Qt::Key_Enter;
    QTest::newRow("escape") << Qt::Key_Escape;
}

void tst_Edit::enterAndEscapeDoNothing()
{
    QFETCH(Qt::Key, key);
    m_edit->setText(u"таблица"_qs);
    // The mouse reason avoids the select-all, which would spoil the caret position checked below.
    m_edit->setFocus(Qt::MouseFocusReason);
    m_edit->setCursorPosition(2);
    QTest::keyClick(m_edit, key);
    QCOMPARE(m_edit->text(), u"таблица"_qs);
    QCOMPARE(m_edit->cursorPosition(), 2);
    QVERIFY(m_edit->hasFocus());
    QVERIFY(m_window->keys.isEmpty());
}

void tst_Edit::fontAndColour()
{
    QFont font(u"Palatino Linotype"_qs);
    font.setBold(true);
    font.setItalic(true);
    m_edit->setFont(font);
    // A negative height gives the size in pixels: -21 becomes 21.
    m_edit->setFontHeight(-21);
    m_edit->setFontColor(QColor(0, 0, 128));

    QCOMPARE(m_edit->font().pixelSize(), 21);
    QVERIFY(m_edit->font().bold() && m_edit->font().italic());
    QCOMPARE(m_edit->palette().color(QPalette::Text), QColor(0, 0, 128));
    QCOMPARE(m_edit->palette().color(QPalette::Base), QColor(ClassicLook::clWindow));
    QCOMPARE(m_edit->text(), QString());
}

QTEST_MAIN(tst_Edit)
#include "tst_edit.moc"
