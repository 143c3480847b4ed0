// Pastes whose text comes later, from a reader that holds every read until the test answers
// it: each paste lands where a line edit's would, had it come at once, and in the order asked,
// while typing goes in at once. A line edit of Qt's, which waits for each paste, is the oracle.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

#include "ClipboardText.h"
#include "TEdit.h"
#include "Typing.h"

namespace {

struct HeldRead {
    ClipboardText::Source source;
    ClipboardText::Done done;
};

// Steps: a key sequence, or 'text' typed letter by letter.
void play(QWidget *w, const QStringList &steps)
{
    for (const QString &step : steps) {
        if (step.startsWith(u'\''))
            typeText(w, step.mid(1, step.size() - 2));
        else
            QTest::keySequence(w, QKeySequence(step));
    }
}

} // namespace

class tst_PasteOrder : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void asALineEdit_data();
    void asALineEdit();
    void oneThatNeverComesIsPassedOver();
    void controlCharactersAsALineEdit_data();
    void controlCharactersAsALineEdit();

private:
    std::unique_ptr<QWidget> m_window;
    TEdit *m_edit = nullptr;
    QLineEdit *m_reference = nullptr;
    std::vector<HeldRead> m_held;
};

void tst_PasteOrder::init()
{
    m_window = std::make_unique<QWidget>();
    m_edit = new TEdit(m_window.get());
    m_reference = new QLineEdit(m_window.get());
    m_reference->setMaxLength(std::numeric_limits<int>::max());
    m_window->show();
    m_held.clear();
    ClipboardText::useReader({
        [this](ClipboardText::Source source, ClipboardText::Done done) {
            m_held.push_back({source, std::move(done)});
        },
        [](ClipboardText::Source) { return true; },
    });
}

void tst_PasteOrder::cleanup()
{
    ClipboardText::useReader({});
    m_window.reset();
}

void tst_PasteOrder::asALineEdit_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QStringList>("steps");
    // Whether the answers come last asked first.
    QTest::addColumn<bool>("reversed");

    const QStringList ctrlV{u"Ctrl+V"_qs};
    QTest::newRow("typing after Ctrl+V") << u""_qs << u"ab"_qs << QStringList{u"Ctrl+V"_qs, u"'xyz'"_qs} << false;
    QTest::newRow("typing after Shift+Insert")
        << u"диск"_qs << u"овод"_qs << QStringList{u"Shift+Ins"_qs, u"' '"_qs} << false;
    QTest::newRow("the caret moved back, typing there")
        << u"12"_qs << u"ab"_qs << QStringList{u"Ctrl+V"_qs, u"Home"_qs, u"'x'"_qs, u"Right"_qs} << false;
    QTest::newRow("a selection replaced, typing after")
        << u"диск"_qs << u"ab"_qs << QStringList{u"Ctrl+A"_qs, u"Ctrl+V"_qs, u"'x'"_qs} << false;
    QTest::newRow("part of the text selected")
        << u"таблица"_qs << u"ab"_qs << QStringList{u"Home"_qs, u"Shift+Right"_qs, u"Shift+Right"_qs, u"Ctrl+V"_qs, u"End"_qs, u"'!'"_qs} << false;
    QTest::newRow("ten in a burst") << u""_qs << u"ab"_qs << QStringList(10, u"Ctrl+V"_qs) << false;
    QTest::newRow("ten in a burst, answered last first") << u"q"_qs << u"ab"_qs << QStringList(10, u"Ctrl+V"_qs) << true;
    QTest::newRow("a selection pasted over twice")
        << u"диск"_qs << u"ab"_qs << QStringList{u"Ctrl+A"_qs, u"Ctrl+V"_qs, u"Ctrl+V"_qs} << true;
    QTest::newRow("pastes and typing between them")
        << u""_qs << u"ab"_qs << QStringList{u"Ctrl+V"_qs, u"'x'"_qs, u"Ctrl+V"_qs, u"'y'"_qs} << true;
    QTest::newRow("empty text over a selection")
        << u"диск"_qs << u""_qs << QStringList{u"Shift+Left"_qs, u"Ctrl+V"_qs, u"'x'"_qs} << false;
}

void tst_PasteOrder::asALineEdit()
{
    QFETCH(QString, start);
    QFETCH(QString, clipboard);
    QFETCH(QStringList, steps);
    QFETCH(bool, reversed);

    QApplication::clipboard()->setText(clipboard);
    m_edit->setText(start);
    m_reference->setText(start);
    for (QWidget *w : {static_cast<QWidget *>(m_edit), static_cast<QWidget *>(m_reference)}) {
        w->setFocus(Qt::MouseFocusReason);
        play(w, steps);
    }
    // Typing went in at once, before any paste came.
    QCOMPARE(m_held.size(), size_t(steps.count(u"Ctrl+V"_qs) + steps.count(u"Shift+Ins"_qs)));
    if (reversed)
        std::reverse(m_held.begin(), m_held.end());
    for (const HeldRead &read : std::exchange(m_held, {}))
        read.done(clipboard);
    QCOMPARE(m_edit->text(), m_reference->text());
    QCOMPARE(m_edit->cursorPosition(), m_reference->cursorPosition());
    QCOMPARE(m_edit->selectedText(), m_reference->selectedText());
}

void tst_PasteOrder::oneThatNeverComesIsPassedOver()
{
    m_edit->setText(u"12"_qs);
    m_edit->setFocus(Qt::MouseFocusReason);
    play(m_edit, {u"Ctrl+V"_qs, u"'x'"_qs, u"Ctrl+V"_qs, u"Ctrl+V"_qs});
    QCOMPARE(m_held.size(), size_t(3));
    // The last comes first and waits for those before it; the first never comes.
    m_held[2].done(u"c"_qs);
    QCOMPARE(m_edit->text(), u"12x"_qs);
    m_held[1].done(u"b"_qs);
    QCOMPARE(m_edit->text(), u"12x"_qs);
    m_held[0].done(std::nullopt);
    QCOMPARE(m_edit->text(), u"12xbc"_qs);
    QCOMPARE(m_edit->cursorPosition(), 5);
    // One undo step for each paste, none for the one that never came.
    QTest::keySequence(m_edit, QKeySequence::Undo);
    QCOMPARE(m_edit->text(), u"12xb"_qs);
}

void tst_PasteOrder::controlCharactersAsALineEdit_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::newRow("tab") << u"a\tb"_qs;
    QTest::newRow("line feed") << u"a\nb"_qs;
    QTest::newRow("carriage return and line feed") << u"a\r\nb"_qs;
    QTest::newRow("escape and bell") << u"a\x1b\x07"_qs;
    QTest::newRow("a NUL within") << QString(u"a\0b"_qs);
    QTest::newRow("line and paragraph separators") << u"a\u2028b\u2029"_qs;
    QTest::newRow("delete and C1 controls") << u"a\x7f\u0085\u009b"_qs;
    QTest::newRow("byte order mark and direction marks") << u"\ufeffa\u200e\u202eb"_qs;
}

void tst_PasteOrder::controlCharactersAsALineEdit()
{
    QFETCH(QString, pasted);
    ClipboardText::useReader({});
    QApplication::clipboard()->setText(pasted);
    for (QWidget *w : {static_cast<QWidget *>(m_edit), static_cast<QWidget *>(m_reference)}) {
        w->setFocus(Qt::MouseFocusReason);
        play(w, {u"'x'"_qs, u"Ctrl+V"_qs});
    }
    QCOMPARE(m_edit->text(), m_reference->text());
    QCOMPARE(m_edit->cursorPosition(), m_reference->cursorPosition());
}

QTEST_MAIN(tst_PasteOrder)
#include "tst_pasteorder.moc"
