// The answer box: unlimited length, select-all on keyboard focus, Enter and Esc swallowed, and
// what a desktop user expects of a line edit, also with a million characters in it.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>
#include <QTest>

#include <memory>

#include "ClassicLook.h"
#include "TEdit.h"
#include "Typing.h"
#include "TLabel.h"

namespace {
// Records the keys that reach it from its children, less the modifier keys pressed alone.
class KeySink : public QWidget
{
public:
    // In order of arrival. An empty list after a key press means that the box kept the key.
    QList<int> keys;

protected:
    // Qt offers a key event to the parent when the child ignores it. The base class is not called,
    // so the event stays accepted and goes no further.
    void keyPressEvent(QKeyEvent *event) override
    {
        // QTest sends modifiers as key presses of their own: Ctrl+D comes as Control and then D.
        // Without this filter the list would hold two keys where the tests expect one.
        switch (event->key()) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_Meta:
            break;
        default:
            keys.append(event->key());
        }
    }
};
// The caret's own x: a line edit's rectangle starts 5 pixels left of it, the box's 1.
int caretX(QWidget *w, bool lineEdit)
{
    w->grab();
    const QRect r = w->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    return r.x() + (lineEdit ? 5 : 1);
}

// Presses each key in the box and in a line edit of Qt's in turn; after each, the caret must stand
// at the same place in the text and on the screen (to a pixel) in both.
void pressInBoth(TEdit *edit, QLineEdit *reference, const QStringList &keys)
{
    for (const QString &key : keys) {
        for (QWidget *w : {static_cast<QWidget *>(edit), static_cast<QWidget *>(reference)}) {
            w->setFocus(Qt::MouseFocusReason);
            QTest::keySequence(w, QKeySequence(key));
        }
        QCOMPARE(edit->cursorPosition(), reference->cursorPosition());
        const int ours = caretX(edit, false), theirs = caretX(reference, true);
        QVERIFY2(std::abs(ours - theirs) <= 1,
                 qPrintable(u"%1 to %2: caret at %3, a line edit's at %4"_qs.arg(key)
                                .arg(edit->cursorPosition()).arg(ours).arg(theirs)));
    }
}
} // namespace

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
    void heightFollowsTheFont_data();
    void heightFollowsTheFont();
    void editingKeys_data();
    void editingKeys();
    void keysItDoesNotUsePassOn_data();
    void keysItDoesNotUsePassOn();
    void hugeTextThroughTheClipboard_data();
    void hugeTextThroughTheClipboard();
    void scrollsLikeALineEdit_data();
    void scrollsLikeALineEdit();
    void typedTextAsALineEdit_data();
    void typedTextAsALineEdit();
    void editsAsALineEdit_data();
    void editsAsALineEdit();
    void alignedAsALineEdit_data();
    void alignedAsALineEdit();
    void clicksAsALineEdit_data();
    void clicksAsALineEdit();
    void shortTextShowsAfterAHugeOneGoes_data();
    void shortTextShowsAfterAHugeOneGoes();
    void mouseSelection();
    void doubleClickDragSelectsWords_data();
    void doubleClickDragSelectsWords();
    void contextMenu();
    void inputMethod();

private:
    QPoint pointAt(int position) const;
    QLineEdit *lineEditBeside(const QString &text);

    // Owns the other two widgets as Qt children; cleanup deletes the three together.
    std::unique_ptr<KeySink> m_window;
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
    // Made before the box, so Tab goes from here to the box, as tabAndClick needs. Its part is to
    // hold the focus while the box does not.
    m_other = new QWidget(m_window.get());
    // A plain QWidget refuses the focus by default.
    m_other->setFocusPolicy(Qt::StrongFocus);
    m_other->setGeometry(0, 0, 20, 20);
    m_edit = new TEdit(m_window.get());
    // The height of 39 does not last: the box takes its height from its font, as
    // heightFollowsTheFont checks.
    m_edit->setGeometry(40, 56, 289, 39);
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void tst_Edit::cleanup()
{
    m_window.reset();
}

void tst_Edit::takesTextOfAnyLength_data()
{
    QTest::addColumn<int>("length");
    // 32767 is the default limit of QLineEdit, so this is the first length beyond it.
    QTest::newRow("past the usual 32767") << 32768;
    QTest::newRow("100 000") << 100000;
    QTest::newRow("1 000 000") << 1000000;
}

void tst_Edit::takesTextOfAnyLength()
{
    QFETCH(int, length);
    QString text(length, QChar(u'ж'));
    // A different last letter shows whether the very end of the text arrived.
    text[length - 1] = u'я';

    // Inserting goes the way of typing and pasting; setText the way of programs.
    m_edit->setFocus(Qt::MouseFocusReason);
    m_edit->insert(text);
    QCOMPARE(m_edit->text().size(), length);
    QCOMPARE(m_edit->text(), text);
    // Emptied first, so that the text found next can come from setText alone.
    m_edit->clear();
    m_edit->setText(text);
    QCOMPARE(m_edit->text(), text);

    // One more typed letter still arrives.
    m_edit->end(false);
    typeText(m_edit, u"ю"_qs);
    // A box that was full at exactly this length would have dropped the letter: 32768 must become
    // 32769.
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
    // A click places the caret, and selecting everything would lose the place that was clicked.
    QTest::newRow("mouse") << Qt::MouseFocusReason << false;
}

void tst_Edit::selectionOnFocus()
{
    QFETCH(Qt::FocusReason, reason);
    QFETCH(bool, selected);

    m_edit->setText(u"таблица"_qs);
    // Leaves the caret inside the word with nothing selected, so a selection seen later was made
    // by the change of focus.
    m_edit->setCursorPosition(3);
    // setFocus on a widget that already has the focus brings no focus event, so the box must be
    // without it first.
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
    // The point lies 4 pixels from the right edge, well past the word, so the caret goes behind
    // the last of the 7 letters.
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

    // A second top-level window takes the activation away. The box stays the focus widget of its
    // own window and gets the focus back when that window is active again.
    QWidget other;
    other.resize(100, 100);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    // Hidden here means that the box reports no selection at all, not merely that it is painted
    // without one.
    QVERIFY(!m_edit->hasSelectedText());
    QCOMPARE(m_edit->text(), u"исполнитель"_qs);

    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QVERIFY(m_edit->hasFocus());
    // The full selection is back without a new Tab, although the box reported none in between.
    QCOMPARE(m_edit->selectedText(), u"исполнитель"_qs);
}

void tst_Edit::enterAndEscapeDoNothing_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("return") << Qt::Key_Return;
    QTest::newRow("enter") << Qt::Key_Enter;
    QTest::newRow("escape") << Qt::Key_Escape;
}

void tst_Edit::enterAndEscapeDoNothing()
{
    QFETCH(Qt::Key, key);
    m_edit->setText(u"таблица"_qs);
    m_edit->setFocus(Qt::MouseFocusReason);
    // With the caret inside the word, a key that moved it or typed something would be noticed.
    m_edit->setCursorPosition(2);
    QTest::keyClick(m_edit, key);
    QCOMPARE(m_edit->text(), u"таблица"_qs);
    QCOMPARE(m_edit->cursorPosition(), 2);
    QVERIFY(m_edit->hasFocus());
    // The keys must not reach the window either, where Enter or Esc could set off something else.
    QVERIFY(m_window->keys.isEmpty());
}

void tst_Edit::fontAndColour()
{
    QFont font(u"Palatino Linotype"_qs);
    font.setBold(true);
    font.setItalic(true);
    m_edit->setFont(font);
    // A height of -21 must end as a pixel size of 21, and must leave the bold and italic set
    // before it alone.
    m_edit->setFontHeight(-21);
    m_edit->setFontColor(QColor(0, 0, 128));

    QCOMPARE(m_edit->font().pixelSize(), 21);
    QVERIFY(m_edit->font().bold() && m_edit->font().italic());
    QCOMPARE(m_edit->palette().color(QPalette::Text), QColor(0, 0, 128));
    // The font colour may change the text role only; the background stays that of the look.
    QCOMPARE(m_edit->palette().color(QPalette::Base), QColor(ClassicLook::clWindow));
    QCOMPARE(m_edit->text(), QString());
}

void tst_Edit::heightFollowsTheFont_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("pixels");
    // P052 is what the system gives for the answer font's face; DejaVu Serif a second face.
    QTest::newRow("answer font") << u"Palatino Linotype"_qs << 21;
    QTest::newRow("a second face") << u"DejaVu Serif"_qs << 21;
    QTest::newRow("a second face, scaled") << u"DejaVu Serif"_qs << 26;
}

void tst_Edit::heightFollowsTheFont()
{
    QFETCH(QString, face);
    QFETCH(int, pixels);
    // The expected height is measured from a font built just like the one given to the controls,
    // so it follows whatever face the system supplies for the name.
    QFont font(face);
    font.setBold(true);
    font.setItalic(true);
    font.setPixelSize(pixels);
    const int line = QFontMetrics(font).height();
    // One row is also held to a fixed number, so that the test does not rest on measuring alone: a
    // line of 25 pixels plus 8 is 33. A system that puts another face in place of DejaVu Serif may
    // fail here.
    if (face == u"DejaVu Serif" && pixels == 21)
        QCOMPARE(line + 8, 33);

    auto *label = new TLabel(m_window.get());
    for (QWidget *control : {static_cast<QWidget *>(m_edit), static_cast<QWidget *>(label)}) {
        // The place and a height of 39 come first and the font after them, so it is the change of
        // font that has to correct the height.
        control->setGeometry(288, 256, 289, 39);
        control->setFont(font);
    }
    // One line of the font plus 8 for the box, one line for the label; the places stay.
    QCOMPARE(m_edit->geometry(), QRect(288, 256, 289, line + 8));
    QCOMPARE(label->geometry().topLeft(), QPoint(288, 256));
    QCOMPARE(label->height(), line);
    // Whatever height is set later, the font's wins.
    m_edit->resize(289, 50);
    // For a line of 25 pixels the 50 just asked for becomes 33 again.
    QCOMPARE(m_edit->height(), line + 8);
}

// Each row gives the text and clipboard to begin with, the keys, and the text, selection and
// clipboard that must result. The caret starts behind the last letter, with nothing selected.
void tst_Edit::editingKeys_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("clipboardAfter");

    const QString word = u"таблица"_qs;
    QTest::newRow("ctrl+c copies") << word << u""_qs << u"Ctrl+A, Ctrl+C"_qs << word << word << word;
    QTest::newRow("ctrl+insert copies") << word << u""_qs << u"Ctrl+A, Ctrl+Ins"_qs << word << word << word;
    QTest::newRow("ctrl+x cuts") << word << u""_qs << u"Ctrl+A, Ctrl+X"_qs << u""_qs << u""_qs << word;
    // Two steps left from the end select the last two letters; the cut puts them on the clipboard
    // and leaves the first five.
    QTest::newRow("shift+delete cuts")
        << word << u""_qs << u"Shift+Left, Shift+Left, Shift+Del"_qs << u"табли"_qs << u""_qs << u"ца"_qs;
    QTest::newRow("ctrl+v pastes") << u"диск"_qs << u"овод"_qs << u"Ctrl+V"_qs << u"дисковод"_qs << u""_qs << u"овод"_qs;
    QTest::newRow("shift+insert pastes")
        << u"диск"_qs << u"овод"_qs << u"Shift+Ins"_qs << u"дисковод"_qs << u""_qs << u"овод"_qs;
    QTest::newRow("paste replaces the selection")
        << u"диск"_qs << u"монитор"_qs << u"Ctrl+A, Ctrl+V"_qs << u"монитор"_qs << u""_qs << u"монитор"_qs;
    // Undo takes back the change to the text, not the clipboard, which still holds what was
    // pasted.
    QTest::newRow("ctrl+z undoes") << u"диск"_qs << u"овод"_qs << u"Ctrl+V, Ctrl+Z"_qs << u"диск"_qs << u""_qs << u"овод"_qs;
    QTest::newRow("ctrl+shift+z redoes")
        << u"диск"_qs << u"овод"_qs << u"Ctrl+V, Ctrl+Z, Ctrl+Shift+Z"_qs << u"дисковод"_qs << u""_qs << u"овод"_qs;
    QTest::newRow("ctrl+y redoes")
        << u"диск"_qs << u"овод"_qs << u"Ctrl+V, Ctrl+Z, Ctrl+Y"_qs << u"дисковод"_qs << u""_qs << u"овод"_qs;
    QTest::newRow("home and shift+end") << word << u""_qs << u"Home, Shift+End"_qs << word << word << u""_qs;
    // Left moves the caret from 7 to 6, so the selection back to the start leaves out the last
    // letter.
    QTest::newRow("shift+home") << word << u""_qs << u"Left, Shift+Home"_qs << word << u"таблиц"_qs << u""_qs;
    QTest::newRow("ctrl+shift+left selects a word")
        << u"диск вод"_qs << u""_qs << u"Ctrl+Shift+Left"_qs << u"диск вод"_qs << u"вод"_qs << u""_qs;
    // Backspace takes the last letter, and Del after Home the first: 7 letters become 5.
    QTest::newRow("backspace and delete") << word << u""_qs << u"Backspace, Home, Del"_qs << u"аблиц"_qs << u""_qs << u""_qs;
    // Only the word goes; the space before it stays.
    QTest::newRow("ctrl+backspace") << u"диск вод"_qs << u""_qs << u"Ctrl+Backspace"_qs << u"диск "_qs << u""_qs << u""_qs;
}

void tst_Edit::editingKeys()
{
    QFETCH(QString, start);
    QFETCH(QString, clipboard);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(QString, selected);
    QFETCH(QString, clipboardAfter);

    // The clipboard outlives a test, so it is set for each row, even when the row wants it empty.
    QApplication::clipboard()->setText(clipboard);
    m_edit->setText(start);
    // The mouse reason keeps the box from selecting its text, which would change what the first
    // key does.
    m_edit->setFocus(Qt::MouseFocusReason);
    // A QKeySequence holds at most four key combinations, which limits how long a row can be.
    QTest::keySequence(m_edit, QKeySequence(keys));
    QCOMPARE(m_edit->text(), text);
    QCOMPARE(m_edit->selectedText(), selected);
    QCOMPARE(QApplication::clipboard()->text(), clipboardAfter);
    // None of them went past the box.
    QVERIFY(m_window->keys.isEmpty());
}

void tst_Edit::keysItDoesNotUsePassOn_data()
{
    QTest::addColumn<QString>("keys");
    QTest::newRow("ctrl+tab") << u"Ctrl+Tab"_qs;
    QTest::newRow("up") << u"Up"_qs;
    QTest::newRow("down") << u"Down"_qs;
    QTest::newRow("page down") << u"PgDown"_qs;
    QTest::newRow("f5") << u"F5"_qs;
    QTest::newRow("alt+letter") << u"Alt+D"_qs;
    QTest::newRow("ctrl+letter") << u"Ctrl+D"_qs;
}

void tst_Edit::keysItDoesNotUsePassOn()
{
    QFETCH(QString, keys);
    int closes = 0;
    // The shortcut belongs to the window and is deleted with it in cleanup.
    auto *close = new QShortcut(QKeySequence(u"Alt+F4"_qs), m_window.get());
    connect(close, &QShortcut::activated, this, [&] { ++closes; });

    m_edit->setText(u"монитор"_qs);
    m_edit->setFocus(Qt::MouseFocusReason);
    m_edit->setCursorPosition(3);
    const QKeySequence sequence(keys);
    // Sent to the window and not to the box, as real keys are, so Qt itself finds the widget with
    // the focus and then passes an unused key up to the window.
    QTest::keySequence(m_edit->window()->windowHandle(), sequence);
    // Exactly one key, without its modifiers: for Ctrl+Tab the list holds Tab.
    QCOMPARE(m_window->keys, QList<int>{sequence[0].key()});
    QCOMPARE(m_edit->text(), u"монитор"_qs);
    // The caret starts inside the word, so Up or Down taken for a move to either end would show.
    QCOMPARE(m_edit->cursorPosition(), 3);

    // The window's shortcuts still work from the box.
    QTest::keySequence(m_edit->window()->windowHandle(), QKeySequence(u"Alt+F4"_qs));
    QCOMPARE(closes, 1);
}

void tst_Edit::hugeTextThroughTheClipboard_data()
{
    QTest::addColumn<QString>("pasted");
    const int million = 1'000'000;
    QTest::newRow("ascii") << QString(million, QChar(u'x'));
    // Seven letters and a space make 8 units, repeated 125,000 times.
    QTest::newRow("cyrillic words") << u"таблица "_qs.repeated(million / 8);
    // A single base letter carries the other 999,999 units as combining marks, so the text cannot
    // be broken up between ordinary letters.
    QTest::newRow("a letter with 999 999 marks") << u"a"_qs + QString(million - 1, QChar(0x0301));
    // Lengths count UTF-16 units. The four symbols outside the basic plane take 2 each, the joiner
    // and the space 1 each, which makes 10.
    QTest::newRow("emoji and flags") << u"\U0001f468\u200d\U0001f469\U0001f1f7\U0001f1fa "_qs.repeated(million / 10);
    // Seven units repeated 142,857 times give 999,999. The zero character at the front is part of
    // the text and must not end it.
    QTest::newRow("controls and bidi") << u"\u0000\u0001\u2028\ufeff\u202e\u05d0\u0301"_qs.repeated(million / 7);
}

void tst_Edit::hugeTextThroughTheClipboard()
{
    QFETCH(QString, pasted);
    QApplication::clipboard()->setText(pasted);
    m_edit->setFocus(Qt::MouseFocusReason);
    QTest::keySequence(m_edit, QKeySequence::Paste);
    QCOMPARE(m_edit->text().size(), pasted.size());
    QVERIFY(m_edit->text() == pasted);
    m_edit->grab();

    // Typing at either end, and the caret's walk there, leave the middle as it was.
    QTest::keyClick(m_edit, Qt::Key_End);
    QTest::keyClick(m_edit, Qt::Key_Left);
    QTest::keyClick(m_edit, Qt::Key_Right);
    // In a text that reads right to left the arrows step the other way: the ends again.
    QTest::keyClick(m_edit, Qt::Key_End);
    typeText(m_edit, u"ю"_qs);
    QTest::keyClick(m_edit, Qt::Key_Home);
    QTest::keyClick(m_edit, Qt::Key_Right);
    QTest::keyClick(m_edit, Qt::Key_Left);
    QTest::keyClick(m_edit, Qt::Key_Home);
    typeText(m_edit, u"я"_qs);
    m_edit->grab();
    const QString edited = u"я"_qs + pasted + u"ю"_qs;
    QVERIFY(m_edit->text() == edited);

    // Copied back, it is the whole text.
    QTest::keySequence(m_edit, QKeySequence::SelectAll);
    QTest::keySequence(m_edit, QKeySequence::Copy);
    QVERIFY(QApplication::clipboard()->text() == edited);
    m_edit->grab();

    QTest::keyClick(m_edit, Qt::Key_Delete);
    QCOMPARE(m_edit->text(), QString());
    QTest::keySequence(m_edit, QKeySequence::Undo);
    QVERIFY(m_edit->text() == edited);
}

void tst_Edit::scrollsLikeALineEdit_data()
{
    QTest::addColumn<QString>("text");
    // The arrows that step back and on through the text: in a right-to-left one, Right and Left.
    QTest::addColumn<QString>("back");
    QTest::addColumn<QString>("on");

    QTest::newRow("Russian") << u"таблица копирование исполнитель монитор информация дисковод "_qs.repeated(8)
                             << u"Left"_qs << u"Right"_qs;
    QTest::newRow("Hebrew") << u"שלום עולם מחשב מקלדת תוכנה מסך "_qs.repeated(8) << u"Right"_qs << u"Left"_qs;
    QTest::newRow("Hebrew with Latin words") << u"שלום abc עולם תוכנה qt מסך "_qs.repeated(8) << u"Right"_qs
                                             << u"Left"_qs;
    QTest::newRow("Latin with Hebrew words") << u"table שלום monitor עולם disk "_qs.repeated(8) << u"Left"_qs
                                             << u"Right"_qs;
}

void tst_Edit::scrollsLikeALineEdit()
{
    QFETCH(QString, text);
    QFETCH(QString, back);
    QFETCH(QString, on);
    // A line edit of Qt's own beside the box, with the same font and size: after each key the
    // caret must stand at the same place in both.
    QFont font(u"Palatino Linotype"_qs);
    font.setBold(true);
    font.setItalic(true);
    font.setPixelSize(21);
    auto *reference = new QLineEdit(m_window.get());
    reference->setMaxLength(std::numeric_limits<int>::max());
    for (QWidget *w : {static_cast<QWidget *>(m_edit), static_cast<QWidget *>(reference)}) {
        w->setFont(font);
        w->setGeometry(40, 56, 289, 39);
    }
    reference->move(40, 120);
    m_edit->setText(text);
    reference->setText(text);

    QStringList keys{u"End"_qs};
    for (int i = 0; i < 60; ++i)
        keys << back;
    keys << u"Ctrl+"_qs + back << u"Ctrl+"_qs + back << u"Home"_qs;
    for (int i = 0; i < 60; ++i)
        keys << on;
    keys << u"Ctrl+"_qs + on << u"End"_qs << u"Backspace"_qs << u"Backspace"_qs;
    pressInBoth(m_edit, reference, keys);
}

void tst_Edit::typedTextAsALineEdit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("modifiers");

    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    QTest::newRow("a Cyrillic letter") << u"ж"_qs << none;
    QTest::newRow("an emoji") << u"😀"_qs << none;
    QTest::newRow("a letter beyond 16 bits") << u"𐌰"_qs << none;
    QTest::newRow("zero-width non-joiner") << u"\u200c"_qs << none;
    QTest::newRow("zero-width non-joiner with Ctrl+Shift") << u"\u200c"_qs << ctrlShift;
    QTest::newRow("right-to-left mark") << u"\u200f"_qs << none;
    QTest::newRow("a private-use character") << u"\ue000"_qs << none;
    QTest::newRow("a private-use character beyond 16 bits") << QString::fromUcs4(U"\U000F0000") << none;
    QTest::newRow("a combining accent alone") << u"\u0301"_qs << none;
    QTest::newRow("a control character") << u"\u0001"_qs << none;
    QTest::newRow("DEL") << u"\u007f"_qs << none;
    QTest::newRow("a lone high surrogate") << QString(QChar(0xd83d)) << none;
    QTest::newRow("a letter with Ctrl") << u"a"_qs << ctrl;
}

// The same key events to the box and to a line edit of Qt's: the same text comes of them.
void tst_Edit::typedTextAsALineEdit()
{
    QFETCH(QString, text);
    QFETCH(int, modifiers);
    auto *reference = new QLineEdit(m_window.get());
    reference->move(40, 120);
    reference->show();
    for (QWidget *w : {static_cast<QWidget *>(m_edit), static_cast<QWidget *>(reference)}) {
        w->setFocus(Qt::MouseFocusReason);
        QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, text, Qt::KeyboardModifiers(modifiers));
        QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, text, Qt::KeyboardModifiers(modifiers));
    }
    QCOMPARE(m_edit->text(), reference->text());
}

void tst_Edit::editsAsALineEdit_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("keys");
    // Empty where the box does as a line edit does; else the text it keeps, where a line edit
    // of Qt's would split an emoji sequence or a flag.
    QTest::addColumn<QString>("ours");

    QTest::newRow("backspace after an accent takes the accent") << u"xе\u0301"_qs << u"End, Backspace"_qs << u""_qs;
    QTest::newRow("backspace after two accents takes one") << u"е\u0301\u0308"_qs << u"End, Backspace"_qs << u""_qs;
    QTest::newRow("backspace after a vowel sign takes the sign") << u"कि"_qs << u"End, Backspace"_qs << u""_qs;
    QTest::newRow("backspace after a Hebrew point takes the point") << u"שָׁ"_qs << u"End, Backspace"_qs << u""_qs;
    QTest::newRow("delete takes the letter with its accent") << u"е\u0301x"_qs << u"Home, Del"_qs << u""_qs;
    QTest::newRow("left and right step over a letter with its accent")
        << u"xе\u0301y"_qs << u"End, Left, Left, Shift+Right"_qs << u""_qs;
    // A right-to-left text: the arrows move the caret as they point, Home and End go to its
    // logical ends (the right and the left on the screen).
    QTest::newRow("Hebrew: Home, Right, Right stays at the right") << u"שלום עולם"_qs << u"Home, Right, Right"_qs << u""_qs;
    QTest::newRow("Hebrew: Home, Left, Left") << u"שלום עולם"_qs << u"Home, Left, Left"_qs << u""_qs;
    QTest::newRow("Hebrew: End, Shift+Right selects the last letter") << u"שלום עולם"_qs << u"End, Shift+Right"_qs << u""_qs;
    QTest::newRow("Hebrew: Home, Ctrl+Left") << u"שלום עולם"_qs << u"Home, Ctrl+Left"_qs << u""_qs;
    QTest::newRow("Arabic: End, Left, Left stays at the left") << u"مرحبا بالعالم"_qs << u"End, Left, Left"_qs << u""_qs;
    QTest::newRow("Arabic: End, Right, Right") << u"مرحبا بالعالم"_qs << u"End, Right, Right"_qs << u""_qs;
    QTest::newRow("Arabic: a selection collapses to its end with Right") << u"مرحبا بالعالم"_qs << u"Home, Shift+Left, Shift+Left, Right"_qs << u""_qs;
    QTest::newRow("Hebrew first, Latin after: Home, Left") << u"שלום abc"_qs << u"Home, Left"_qs << u""_qs;
    QTest::newRow("Latin first, Hebrew after: Home, Right") << u"abc שלום"_qs << u"Home, Right"_qs << u""_qs;
    QTest::newRow("Hebrew, Latin, Hebrew: a selection from the start into the Latin")
        << u"שלום abc עולם"_qs << u"Home, Shift+Left, Shift+Left, Shift+Left, Shift+Left, Shift+Left, Shift+Left, Shift+Left"_qs << u""_qs;
    QTest::newRow("Hebrew, Latin, Hebrew: word steps from the end") << u"שלום abc עולם"_qs << u"End, Ctrl+Right, Ctrl+Right, Shift+Ctrl+Right"_qs << u""_qs;
    QTest::newRow("Hebrew, Latin, Hebrew: typing into the Latin") << u"שלום abc עולם"_qs << u"Home, Left, Left, Left, Left, Left, Left, x, Backspace, Backspace"_qs << u""_qs;
    QTest::newRow("Latin, Hebrew: a selection back from the end into the Latin")
        << u"abc שלום"_qs << u"End, Shift+Left, Shift+Left, Shift+Left, Shift+Left, Shift+Left, Shift+Left"_qs << u""_qs;
    QTest::newRow("backspace takes a family emoji whole") << u"a👨\u200d👩\u200d👧"_qs << u"End, Backspace"_qs << u"a"_qs;
    QTest::newRow("backspace takes a flag whole") << u"a🇷🇺"_qs << u"End, Backspace"_qs << u"a"_qs;
    QTest::newRow("backspace takes a skin tone with its hand") << u"a👍🏽"_qs << u"End, Backspace"_qs << u"a"_qs;
    QTest::newRow("backspace takes a keycap whole") << u"a1\ufe0f\u20e3"_qs << u"End, Backspace"_qs << u"a"_qs;
    QTest::newRow("backspace takes a red heart whole") << u"a❤\ufe0f"_qs << u"End, Backspace"_qs << u"a"_qs;
}

// The same keys to the box and to a line edit of Qt's: the same text, caret and selection.
void tst_Edit::editsAsALineEdit()
{
    QFETCH(QString, start);
    QFETCH(QString, keys);
    QFETCH(QString, ours);
    auto *reference = new QLineEdit(m_window.get());
    reference->move(40, 120);
    reference->show();
    for (QWidget *w : {static_cast<QWidget *>(m_edit), static_cast<QWidget *>(reference)}) {
        w->setFocus(Qt::MouseFocusReason);
        w->setProperty("text", start);
        QTest::keySequence(w, QKeySequence(keys));
    }
    if (!ours.isEmpty()) {
        QCOMPARE(m_edit->text(), ours);
        QVERIFY2(reference->text() != ours, "a line edit now keeps it whole too");
        return;
    }
    QCOMPARE(m_edit->text(), reference->text());
    QCOMPARE(m_edit->cursorPosition(), reference->cursorPosition());
    QCOMPARE(m_edit->selectedText(), reference->selectedText());
}

// A line edit of Qt's below the box, with the box's font and size, both holding `text`.
QLineEdit *tst_Edit::lineEditBeside(const QString &text)
{
    auto *reference = new QLineEdit(m_window.get());
    for (QWidget *w : {static_cast<QWidget *>(m_edit), static_cast<QWidget *>(reference)}) {
        w->setFont(m_edit->font());
        w->setGeometry(40, 56, 289, 39);
        w->setProperty("text", text);
    }
    reference->move(40, 120);
    reference->show();
    return reference;
}

void tst_Edit::alignedAsALineEdit_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("Hebrew") << u"שלום עולם"_qs;
    QTest::newRow("Arabic") << u"مرحبا بالعالم"_qs;
    QTest::newRow("Russian") << u"таблица"_qs;
    // Mixed: the first letter of a strong direction orders the whole.
    QTest::newRow("Hebrew, Latin, Hebrew") << u"שלום abc עולם"_qs;
    QTest::newRow("Hebrew, then Latin") << u"שלום abc"_qs;
    QTest::newRow("Latin, then Hebrew") << u"abc שלום"_qs;
    QTest::newRow("Arabic with digits and Latin") << u"مرحبا 123 qt بالعالم"_qs;
    QTest::newRow("digits, then Hebrew") << u"123 שלום"_qs;
}

// A text that fits stands where a line edit of Qt's puts it: a right-to-left one at the right
// edge, its letters in the same order. The caret is compared at either end and at each step of
// the arrows through the text both ways, with the same font and size.
void tst_Edit::alignedAsALineEdit()
{
    QFETCH(QString, text);
    QLineEdit *reference = lineEditBeside(text);
    QStringList keys;
    for (const QString &end : {u"Home"_qs, u"End"_qs}) {
        keys << end;
        for (const QString &arrow : {u"Left"_qs, u"Right"_qs})
            keys += QStringList(text.size(), arrow);
    }
    pressInBoth(m_edit, reference, keys);
}

void tst_Edit::clicksAsALineEdit_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("Russian") << u"таблица монитор"_qs;
    QTest::newRow("Hebrew") << u"שלום עולם"_qs;
    QTest::newRow("Hebrew, Latin, Hebrew") << u"שלום abc עולם"_qs;
    QTest::newRow("Latin, then Hebrew") << u"abc שלום"_qs;
    QTest::newRow("Hebrew, longer than the box") << u"שלום עולם מחשב מקלדת תוכנה מסך "_qs.repeated(3);
}

// A click across the box puts the caret where a line edit of Qt's puts it, with the same font and
// size: in the letters' order on the screen. The clicks are far enough apart not to make double
// clicks.
void tst_Edit::clicksAsALineEdit()
{
    QFETCH(QString, text);
    QLineEdit *reference = lineEditBeside(text);
    // A line edit works out where its text stands when it paints.
    reference->grab();
    for (int x = 8; x < 285; x += 23) {
        for (QWidget *w : {static_cast<QWidget *>(m_edit), static_cast<QWidget *>(reference)}) {
            QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(x, w->height() / 2));
            w->grab();
        }
        QVERIFY2(m_edit->cursorPosition() == reference->cursorPosition(),
                 qPrintable(u"a click at %1: caret at %2, a line edit's at %3"_qs.arg(x)
                                .arg(m_edit->cursorPosition()).arg(reference->cursorPosition())));
    }
}

void tst_Edit::shortTextShowsAfterAHugeOneGoes_data()
{
    QTest::addColumn<QString>("keys");
    QTest::newRow("undo of the paste, caret far in") << u"Home, Right, Shift+End; Ctrl+Z"_qs;
    QTest::newRow("undo of the paste, caret at the end") << u"Ctrl+Z"_qs;
    QTest::newRow("undo, redo and undo again") << u"Ctrl+Z, Ctrl+Shift+Z, End; Ctrl+Z"_qs;
}

void tst_Edit::shortTextShowsAfterAHugeOneGoes()
{
    QFETCH(QString, keys);
    const QString before = u"таблица и монитор"_qs;
    m_edit->setText(before);
    m_edit->setFocus(Qt::MouseFocusReason);
    // 12 units repeated 100,000 times: the paste adds 1,200,000 to a text of 17.
    QApplication::clipboard()->setText(u"копирование "_qs.repeated(100'000));
    QTest::keySequence(m_edit, QKeySequence(u"End, Ctrl+V"_qs));
    // Painted with the caret at the far end, so the box is scrolled a long way before the text
    // shrinks.
    m_edit->grab();
    // Semicolons part the keys into groups with a painting after each, so the last undo starts
    // from a box that has been drawn in the state before it.
    for (const QString &part : keys.split(u';')) {
        QTest::keySequence(m_edit, QKeySequence(part.trimmed()));
        m_edit->grab();
    }
    QVERIFY(m_edit->text().startsWith(before));
    // Far below the size of the paste, so this shows that the paste is gone.
    QVERIFY(m_edit->text().size() < 1000);
    // Its start shows again, from the box's left edge.
    const QRect first = m_edit->characterRect(0);
    QVERIFY(first.isValid());
    QCOMPARE(first.left(), 4);
}

QPoint tst_Edit::pointAt(int position) const
{
    const QRect r = m_edit->characterRect(position);
    // One pixel inside the character's left edge is nearer to the gap before it than to the one
    // after. The character must be in view, or the point falls outside the box.
    return QPoint(r.left() + 1, m_edit->height() / 2);
}

void tst_Edit::mouseSelection()
{
    m_edit->setText(u"таблица монитор"_qs);
    // The first click then has to do both: bring the focus and place the caret.
    m_other->setFocus();

    QTest::mouseClick(m_edit, Qt::LeftButton, {}, pointAt(2));
    QCOMPARE(m_edit->cursorPosition(), 2);
    QVERIFY(!m_edit->hasSelectedText());

    QTest::mouseClick(m_edit, Qt::LeftButton, Qt::ShiftModifier, pointAt(10));
    // The selection runs from the caret at 2 to the click at 10, which makes 8 characters with the
    // space.
    QCOMPARE(m_edit->selectedText(), u"блица мо"_qs);

    QTest::mouseDClick(m_edit, Qt::LeftButton, {}, pointAt(10));
    QCOMPARE(m_edit->selectedText(), u"монитор"_qs);
    // A third click soon after selects everything.
    QTest::mousePress(m_edit, Qt::LeftButton, {}, pointAt(10));
    QTest::mouseRelease(m_edit, Qt::LeftButton, {}, pointAt(10));
    QCOMPARE(m_edit->selectedText(), u"таблица монитор"_qs);
    // Waits until the clicks above no longer count, so that the next press starts a new gesture
    // and not a further click of the same one.
    QTest::qWait(QApplication::doubleClickInterval() + 50);

    // A drag selects from the press to where the mouse is let go.
    QTest::mousePress(m_edit, Qt::LeftButton, {}, pointAt(1));
    // The move carries the left button as held, which is how a widget tells a drag from a plain
    // move.
    QMouseEvent move(QEvent::MouseMove, pointAt(5), m_edit->mapToGlobal(pointAt(5)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_edit, &move);
    QTest::mouseRelease(m_edit, Qt::LeftButton, {}, pointAt(5));
    // From position 1 up to but not including 5, so four letters.
    QCOMPARE(m_edit->selectedText(), u"абли"_qs);
}

void tst_Edit::doubleClickDragSelectsWords_data()
{
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("selected");
    // "таблица монитор дисковод": a double click in «монитор» (8 to 15), then a drag to `to`.
    QTest::newRow("into the next word") << 18 << u"монитор дисковод"_qs;
    QTest::newRow("to the end of the text") << 24 << u"монитор дисковод"_qs;
    QTest::newRow("into the word before") << 3 << u"таблица монитор"_qs;
    QTest::newRow("within the word") << 12 << u"монитор"_qs;
}

// A double click selects a word; a drag that goes on from it selects whole words, as the
// desktop's text fields do (Qt's line edit extends letter by letter from the word's start).
void tst_Edit::doubleClickDragSelectsWords()
{
    QFETCH(int, to);
    QFETCH(QString, selected);
    m_edit->setText(u"таблица монитор дисковод"_qs);
    m_edit->setFocus(Qt::MouseFocusReason);
    const QPoint at = pointAt(10);
    const auto send = [this](QEvent::Type type, const QPoint &point, Qt::MouseButtons buttons) {
        QMouseEvent event(type, point, m_edit->mapToGlobal(point),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(m_edit, &event);
    };
    send(QEvent::MouseButtonPress, at, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, at, Qt::NoButton);
    send(QEvent::MouseButtonDblClick, at, Qt::LeftButton);
    QCOMPARE(m_edit->selectedText(), u"монитор"_qs);
    const QPoint end = to < m_edit->text().size() ? pointAt(to)
                                                  : m_edit->characterRect(to - 1).topRight() + QPoint(2, 5);
    send(QEvent::MouseMove, end, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, end, Qt::NoButton);
    QCOMPARE(m_edit->selectedText(), selected);
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    // A drag that starts with a single press is by letters again.
    send(QEvent::MouseButtonPress, pointAt(9), Qt::LeftButton);
    send(QEvent::MouseMove, pointAt(11), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, pointAt(11), Qt::NoButton);
    QCOMPARE(m_edit->selectedText(), u"он"_qs);
}

void tst_Edit::contextMenu()
{
    // Empty, so that Paste is off the first time the menu opens.
    QApplication::clipboard()->clear();
    m_edit->setText(u"таблица"_qs);
    m_edit->setFocus(Qt::MouseFocusReason);
    // Cut, Copy and Delete are on only because there is a selection; the first three letters are
    // also what Cut removes below.
    m_edit->setSelection(0, 3);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), m_edit->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(m_edit, &event);
    // The menu is looked up among the box's children while it is open, so showing it must not hold
    // up the event that asked for it.
    auto *menu = m_edit->findChild<QMenu *>();
    QVERIFY(menu);

    QStringList items;
    for (QAction *action : menu->actions()) {
        if (action->isSeparator())
            continue;
        // The part after the tab is the shortcut, and & marks the access key; what is left is the
        // bare name.
        QString text = action->text().section(u'\t', 0, 0).remove(u'&');
        items << text + (action->isEnabled() ? u""_qs : u" (off)"_qs);
    }
    QCOMPARE(items, (QStringList{u"Undo (off)"_qs, u"Redo (off)"_qs, u"Cut"_qs, u"Copy"_qs,
                                 u"Paste (off)"_qs, u"Delete"_qs, u"Select All"_qs}));
    menu->close();
    QApplication::clipboard()->setText(u"диск"_qs);
    QApplication::sendEvent(m_edit, &event);
    // The closed menu may still be a child of the box at this point, so the newest one is taken.
    menu = m_edit->findChildren<QMenu *>().constLast();
    // Paste is there once the clipboard holds text; Cut works like the key.
    QVERIFY(menu->actions().at(5)->isEnabled());
    menu->actions().at(3)->trigger();
    // The three selected letters are gone and four remain.
    QCOMPARE(m_edit->text(), u"лица"_qs);
    menu->close();
}

void tst_Edit::inputMethod()
{
    m_edit->setText(u"ответ: "_qs);
    m_edit->setFocus(Qt::MouseFocusReason);

    // What is being composed shows, but is not yet part of the answer.
    QInputMethodEvent composing(u"мон"_qs, {});
    QApplication::sendEvent(m_edit, &composing);
    QCOMPARE(m_edit->text(), u"ответ: "_qs);
    // Paints the box while the composed letters are in it but not in its text.
    m_edit->grab();

    QInputMethodEvent commit;
    commit.setCommitString(u"монитор"_qs);
    QApplication::sendEvent(m_edit, &commit);
    QCOMPARE(m_edit->text(), u"ответ: монитор"_qs);
    // The text had 7 characters, and the committed word adds 7. The three letters that were being
    // composed are replaced and not kept beside it.
    QCOMPARE(m_edit->cursorPosition(), 14);

    // A commit may replace text before the caret.
    QInputMethodEvent replace;
    // The start is counted from the caret: 14 - 7 = 7, and 7 characters from there give way to the
    // new word.
    replace.setCommitString(u"Монитор"_qs, -7, 7);
    QApplication::sendEvent(m_edit, &replace);
    QCOMPARE(m_edit->text(), u"ответ: Монитор"_qs);
    QCOMPARE(m_edit->inputMethodQuery(Qt::ImSurroundingText).toString(), u"ответ: Монитор"_qs);
    // The old and the new word are equally long, so the caret is at 14 again, now as the input
    // method sees it.
    QCOMPARE(m_edit->inputMethodQuery(Qt::ImCursorPosition).toInt(), 14);
}

QTEST_MAIN(tst_Edit)
#include "tst_edit.moc"
