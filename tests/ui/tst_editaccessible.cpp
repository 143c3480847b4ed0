// What accessibility clients see of the answer boxes: editable text named after its page, its
// text readable piece by piece at both ends of a million characters, its caret and selection,
// and the announcements that follow an edit.
#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <memory>

#include "Accessibility.h"
#include "AccessibleFactory.h"
#include "ClassicLook.h"
#include "Puzzles.h"
#include "TEdit.h"
#include "Typing.h"
#include "Unit1.h"

namespace {
// An announcement as heard: its kind, where, the caret, and the texts or selection it carries.
struct Heard {
    QAccessible::Event type;
    int position = -1;
    int cursor = -1;
    QString removed{};
    QString inserted{};
    int selectionStart = -1;
    int selectionEnd = -1;
    bool operator==(const Heard &) const = default;
};

QList<Heard> heard;

void listen(QAccessibleEvent *event)
{
    Heard h{event->type()};
    switch (event->type()) {
    case QAccessible::TextInserted: {
        auto *e = static_cast<QAccessibleTextInsertEvent *>(event);
        h.position = e->changePosition();
        h.inserted = e->textInserted();
        break;
    }
    case QAccessible::TextRemoved: {
        auto *e = static_cast<QAccessibleTextRemoveEvent *>(event);
        h.position = e->changePosition();
        h.removed = e->textRemoved();
        break;
    }
    case QAccessible::TextUpdated: {
        auto *e = static_cast<QAccessibleTextUpdateEvent *>(event);
        h.position = e->changePosition();
        h.removed = e->textRemoved();
        h.inserted = e->textInserted();
        break;
    }
    case QAccessible::TextCaretMoved:
        h.cursor = static_cast<QAccessibleTextCursorEvent *>(event)->cursorPosition();
        break;
    case QAccessible::TextSelectionChanged: {
        auto *e = static_cast<QAccessibleTextSelectionEvent *>(event);
        h.cursor = e->cursorPosition();
        h.selectionStart = e->selectionStart();
        h.selectionEnd = e->selectionEnd();
        break;
    }
    default:
        return;
    }
    heard.append(h);
}
} // namespace

class tst_EditAccessible : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void roleAndName_data();
    void roleAndName();
    void readsAHugeTextPieceByPiece();
    void caretAndSelection();
    void editsAreAnnounced();

private:
    QAccessibleTextInterface *textOf(TEdit *edit) const;

    std::unique_ptr<TForm1> m_form;
};

void tst_EditAccessible::initTestCase()
{
    ClassicLook::apply(*qApp);
    // The program's application object installs the controls' interfaces; this test runs on a
    // plain one.
    AccessibleFactory::install();
    // As a screen reader would, hear every announcement.
    Accessibility::setObserver(&listen);
}

void tst_EditAccessible::init()
{
    m_form = std::make_unique<TForm1>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    heard.clear();
}

void tst_EditAccessible::cleanup()
{
    m_form.reset();
    heard.clear();
}

QAccessibleTextInterface *tst_EditAccessible::textOf(TEdit *edit) const
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(edit);
    return iface ? iface->textInterface() : nullptr;
}

void tst_EditAccessible::roleAndName_data()
{
    QTest::addColumn<int>("page");
    for (int page = 1; page <= quiz::puzzleCount; ++page)
        QTest::addRow("page %d", page) << page;
}

void tst_EditAccessible::roleAndName()
{
    QFETCH(int, page);
    auto *edit = m_form->findChild<TEdit *>(QStringLiteral("Edit%1").arg(page));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(edit);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::EditableText);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Ребус%1").arg(page));
    QVERIFY(iface->state().editable);
    QVERIFY(iface->state().focusable);
    QVERIFY(iface->textInterface());
    QVERIFY(iface->editableTextInterface());
}

void tst_EditAccessible::readsAHugeTextPieceByPiece()
{
    const QString piece = u"Таблица копирование. "_qs;
    QString text = piece.repeated(1'000'000 / piece.size() + 1);
    text.truncate(1'000'000 - 8);
    text += u" монитор"_qs;
    m_form->Edit1->setText(text);
    QAccessibleTextInterface *iface = textOf(m_form->Edit1);
    QVERIFY(iface);
    const int n = int(text.size());

    QCOMPARE(iface->characterCount(), n);
    QCOMPARE(iface->text(0, 7), u"Таблица"_qs);
    QCOMPARE(iface->text(n - 7, n), u"монитор"_qs);

    int start = -1, end = -1;
    QCOMPARE(iface->textAtOffset(n - 1, QAccessible::CharBoundary, &start, &end), u"р"_qs);
    QCOMPARE(start, n - 1);
    QCOMPARE(iface->textAtOffset(n - 3, QAccessible::WordBoundary, &start, &end), u"монитор"_qs);
    QCOMPARE(end, n);
    QCOMPARE(iface->textAtOffset(2, QAccessible::WordBoundary, &start, &end), u"Таблица"_qs);
    QCOMPARE(start, 0);
    QCOMPARE(iface->textBeforeOffset(8, QAccessible::WordBoundary, &start, &end), u" "_qs);
    QCOMPARE(iface->textAfterOffset(0, QAccessible::WordBoundary, &start, &end), u" "_qs);
    // A sentence in the middle is found by itself, not by reading the whole text.
    const int middle = n / 2;
    const QString sentence = iface->textAtOffset(middle, QAccessible::SentenceBoundary, &start, &end);
    QVERIFY2(sentence.size() <= piece.size(), qPrintable(sentence.left(80)));
    QVERIFY(start <= middle && middle < end);
    QCOMPARE(iface->textAtOffset(middle, QAccessible::LineBoundary, &start, &end).size(), n);

    // The end can be brought into sight without moving the caret; then it has a place on screen.
    m_form->Edit1->setCursorPosition(0);
    QVERIFY(iface->characterRect(n - 1).isEmpty());
    iface->scrollToSubstring(n - 7, n);
    QCOMPARE(iface->cursorPosition(), 0);
    const QRect last = iface->characterRect(n - 1);
    QVERIFY(!last.isEmpty());
    QCOMPARE(iface->offsetAtPoint(last.center() - QPoint(last.width() / 4, 0)), n - 1);
}

void tst_EditAccessible::caretAndSelection()
{
    m_form->Edit2->setText(u"копирование"_qs);
    m_form->Edit2->setSelection(2, 4);
    QAccessibleTextInterface *iface = textOf(m_form->Edit2);
    QCOMPARE(iface->cursorPosition(), 6);
    QCOMPARE(iface->selectionCount(), 1);
    int start = -1, end = -1;
    iface->selection(0, &start, &end);
    QCOMPARE(start, 2);
    QCOMPARE(end, 6);

    // A client can move the caret and select, as the keyboard does.
    iface->setCursorPosition(1);
    QCOMPARE(m_form->Edit2->cursorPosition(), 1);
    QCOMPARE(iface->selectionCount(), 0);
    iface->setSelection(0, 0, 4);
    QCOMPARE(m_form->Edit2->selectedText(), u"копи"_qs);
    QAccessibleEditableTextInterface *editable =
        QAccessible::queryAccessibleInterface(m_form->Edit2)->editableTextInterface();
    editable->replaceText(0, 4, u"КОПИ"_qs);
    QCOMPARE(m_form->Edit2->text(), u"КОПИрование"_qs);
}

void tst_EditAccessible::editsAreAnnounced()
{
    TEdit *edit = m_form->Edit1;
    edit->setFocus(Qt::MouseFocusReason);
    heard.clear();

    typeText(edit, u"да"_qs);
    QVERIFY(heard.contains(Heard{QAccessible::TextInserted, 0, -1, {}, u"д"_qs}));
    QVERIFY(heard.contains(Heard{QAccessible::TextInserted, 1, -1, {}, u"а"_qs}));
    QCOMPARE(heard.last(), (Heard{QAccessible::TextCaretMoved, -1, 2}));

    heard.clear();
    QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(heard, (QList<Heard>{{QAccessible::TextSelectionChanged, -1, 1, {}, {}, 1, 2},
                                  {QAccessible::TextCaretMoved, -1, 1}}));

    heard.clear();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QVERIFY(heard.contains(Heard{QAccessible::TextRemoved, 1, -1, u"а"_qs}));
    QVERIFY(heard.contains(Heard{QAccessible::TextSelectionChanged, -1, 1, {}, {}, -1, -1}));

    heard.clear();
    edit->selectAll();
    typeText(edit, u"x"_qs);
    QVERIFY(heard.contains(Heard{QAccessible::TextUpdated, 0, -1, u"д"_qs, u"x"_qs}));

    // Nobody listening, nothing is said.
    Accessibility::setObserver(nullptr);
    heard.clear();
    typeText(edit, u"y"_qs);
    QVERIFY(heard.isEmpty());
    Accessibility::setObserver(&listen);
}

QTEST_MAIN(tst_EditAccessible)
#include "tst_editaccessible.moc"
