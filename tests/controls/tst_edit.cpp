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
} // namespace

// Each test gets a new window holding the box and a second widget that can take the focus. The
// tests change the box by direct calls, by key and mouse events, by input method events and
// through the clipboard, then read back its text, selection and caret. Where it matters whether
// the box kept a key, they look at the list in the window, since a key the box ignores ends there.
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
    void scrollsLikeALineEdit();
    void shortTextShowsAfterAHugeOneGoes_data();
    void shortTextShowsAfterAHugeOneGoes();
    void mouseSelection();
    void contextMenu();
    void inputMethod();

private:
    // Gives a point for the mouse that puts the caret before the character at this position.
    QPoint pointAt(int position) const;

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
    // grab paints the box at once, so laying out and drawing such a text is tested as well as
    // storing it.
    m_edit->grab();

    // Typing at either end, and the caret's walk there, leave the middle as it was.
    QTest::keyClick(m_edit, Qt::Key_End);
    // Left and Right must cancel out, however many units one step covers; only then does the next
    // letter land behind the last unit. The same is done from the other side after Home.
    QTest::keyClick(m_edit, Qt::Key_Left);
    QTest::keyClick(m_edit, Qt::Key_Right);
    typeText(m_edit, u"ю"_qs);
    QTest::keyClick(m_edit, Qt::Key_Home);
    QTest::keyClick(m_edit, Qt::Key_Right);
    QTest::keyClick(m_edit, Qt::Key_Left);
    typeText(m_edit, u"я"_qs);
    m_edit->grab();
    const QString edited = u"я"_qs + pasted + u"ю"_qs;
    QVERIFY(m_edit->text() == edited);

    // Copied back, it is the whole text.
    QTest::keySequence(m_edit, QKeySequence::SelectAll);
    QTest::keySequence(m_edit, QKeySequence::Copy);
    QVERIFY(QApplication::clipboard()->text() == edited);
    m_edit->grab();

    // The copied text is still selected, so one Delete empties the box, and one Undo must bring
    // the whole of it back.
    QTest::keyClick(m_edit, Qt::Key_Delete);
    QCOMPARE(m_edit->text(), QString());
    QTest::keySequence(m_edit, QKeySequence::Undo);
    QVERIFY(m_edit->text() == edited);
}

void tst_Edit::scrollsLikeALineEdit()
{
    // A line edit of Qt's own beside the box, with the same font and size: after each key the
    // caret must stand at the same place in both.
    QFont font(u"Palatino Linotype"_qs);
    font.setBold(true);
    font.setItalic(true);
    font.setPixelSize(21);
    auto *reference = new QLineEdit(m_window.get());
    // The default limit is lifted so that both controls take text of any length.
    reference->setMaxLength(std::numeric_limits<int>::max());
    for (QWidget *w : {static_cast<QWidget *>(m_edit), static_cast<QWidget *>(reference)}) {
        w->setFont(font);
        // The font comes first, then the same place and size for both; the reference is afterwards
        // moved below the box so that the two do not overlap.
        w->setGeometry(40, 56, 289, 39);
    }
    reference->move(40, 120);
    // The six words and their spaces are 60 characters, 480 after repeating, far wider than the
    // 289 pixels of the box, so the text has to scroll.
    const QString text = u"таблица копирование исполнитель монитор информация дисковод "_qs.repeated(8);
    m_edit->setText(text);
    reference->setText(text);

    // The caret's own x: a line edit's rectangle starts 5 pixels left of it, ours 1.
    const auto caretX = [&](QWidget *w) {
        // QLineEdit works out its scroll offset while painting. Without the grab its rectangle
        // would still be that of the scroll position before the key.
        w->grab();
        const QRect r = w->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        return r.x() + (w == reference ? 5 : 1);
    };
    // The route runs from the end back over one repeat of the words, by two words more, to the
    // start, forward over one repeat, and to the end again, where two deletions shorten the text.
    // So the caret meets both edges of the view while moving each way.
    QStringList keys{u"End"_qs};
    for (int i = 0; i < 60; ++i)
        keys << u"Left"_qs;
    keys << u"Ctrl+Left"_qs << u"Ctrl+Left"_qs << u"Home"_qs;
    for (int i = 0; i < 60; ++i)
        keys << u"Right"_qs;
    keys << u"Ctrl+Right"_qs << u"End"_qs << u"Backspace"_qs << u"Backspace"_qs;
    for (const QString &key : keys) {
        for (QWidget *w : {static_cast<QWidget *>(m_edit), static_cast<QWidget *>(reference)}) {
            // The two take turns with the focus. The mouse reason matters: a selection made on
            // arrival would change what the next arrow does.
            w->setFocus(Qt::MouseFocusReason);
            QTest::keySequence(w, QKeySequence(key));
        }
        // The places on screen can be compared only while both carets stand at the same character.
        QCOMPARE(m_edit->cursorPosition(), reference->cursorPosition());
        QVERIFY2(std::abs(caretX(m_edit) - caretX(reference)) <= 1,
                 qPrintable(u"%1: caret at %2, a line edit's at %3"_qs.arg(key)
                                .arg(caretX(m_edit)).arg(caretX(reference))));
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
