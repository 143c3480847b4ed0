// The answer box's editing logic without a widget: what each key does to the text, the caret
// and the selection, how undo groups the steps, and a text of a million characters kept whole
// through edits at both of its ends.
#include <QTest>

#include "LineEditor.h"

namespace {

// Runs a script of space-separated steps: "t:WORD" types WORD, "i:WORD" inserts it as a
// paste does; the others name keys (see below).
void run(LineEditor &editor, const QString &script)
{
    // A word can't hold a blank, since the split takes it for the end of the step; extra blanks
    // are skipped.
    for (const QString &step : script.split(u' ', Qt::SkipEmptyParts)) {
        // The first flag given to the step calls picks the direction, the second keeps the anchor
        // so that the selection grows. An unknown step fails the test but leaves only this
        // function, so the caller still goes on to its comparisons.
        if (step.startsWith(u"t:"))
            editor.type(step.mid(2));
        else if (step.startsWith(u"i:"))
            editor.insert(step.mid(2));
        else if (step == u"left")
            editor.stepGrapheme(false, false);
        else if (step == u"right")
            editor.stepGrapheme(true, false);
        else if (step == u"shift+left")
            editor.stepGrapheme(false, true);
        else if (step == u"shift+right")
            editor.stepGrapheme(true, true);
        else if (step == u"ctrl+left")
            editor.stepWord(false, false);
        else if (step == u"ctrl+shift+right")
            editor.stepWord(true, true);
        else if (step == u"home")
            editor.home(false);
        else if (step == u"shift+end")
            editor.end(true);
        else if (step == u"end")
            editor.end(false);
        else if (step == u"backspace")
            editor.deleteBackward();
        else if (step == u"delete")
            editor.deleteForward();
        else if (step == u"ctrl+backspace")
            editor.deleteWordBackward();
        else if (step == u"ctrl+delete")
            editor.deleteWordForward();
        else if (step == u"select-all")
            editor.selectAll();
        else if (step == u"undo")
            editor.undo();
        else if (step == u"redo")
            editor.redo();
        else
            QFAIL(qPrintable(u"unknown step "_qs + step));
    }
}

} // namespace

// `editing` runs one table row at a time through `run`; the other two tests call the editor
// directly, one to watch its callbacks, the other to reach sizes a table could not hold.
class tst_LineEditor : public QObject
{
    Q_OBJECT

private slots:
    void editing_data();
    void editing();
    void changesAreReported();
    void millionCharactersKeptWhole();
};

// Positions count UTF-16 units. The caret starts behind the last character of the start text, so
// rows without "home" work from the end.
void tst_LineEditor::editing_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("anchor");

    // Caret and selection.
    QTest::newRow("arrows") << u"монитор"_qs << u"home right right"_qs << u"монитор"_qs << 2 << 2;
    // The anchor stays at 7, where the caret began, while the caret goes to 6 and then 5.
    QTest::newRow("shift+arrows select") << u"монитор"_qs << u"shift+left shift+left"_qs
                                         << u"монитор"_qs << 5 << 7;
    // The plain arrow only drops the selection from 5 to 7 and stays at 5; a step from the caret
    // would give 4.
    QTest::newRow("an arrow ends a selection at its side")
        << u"монитор"_qs << u"shift+left shift+left left"_qs << u"монитор"_qs << 5 << 5;
    QTest::newRow("ctrl+shift+right selects a word and its blank")
        << u"диск вод"_qs << u"home ctrl+shift+right"_qs << u"диск вод"_qs << 5 << 0;
    QTest::newRow("a letter with its mark is one step")
        << u"и\u0306x"_qs << u"home right"_qs << u"и\u0306x"_qs << 2 << 2;
    // Each flag is two code points of two units each, so one step left from 8 lands on 4. A stop
    // at 6 would split the second flag.
    QTest::newRow("a flag is one step")
        << u"\U0001f1f7\U0001f1fa\U0001f1fa\U0001f1e6"_qs << u"left"_qs
        << u"\U0001f1f7\U0001f1fa\U0001f1fa\U0001f1e6"_qs << 4 << 4;

    // Deleting.
    QTest::newRow("backspace takes a letter with its mark")
        << u"xи\u0306"_qs << u"backspace"_qs << u"x"_qs << 1 << 1;
    // Three emoji of two units and two joiners make 8 units, all gone with one key.
    QTest::newRow("delete takes a whole emoji sequence")
        << u"\U0001f468\u200d\U0001f469\u200d\U0001f467!"_qs << u"home delete"_qs << u"!"_qs << 0 << 0;
    QTest::newRow("backspace takes the selection") << u"таблица"_qs << u"shift+left shift+left backspace"_qs
                                                   << u"табли"_qs << 5 << 5;
    // Backwards the word goes alone and its blank stays; the next row, going forwards, takes the
    // blank too.
    QTest::newRow("ctrl+backspace takes a word") << u"диск вод"_qs << u"ctrl+backspace"_qs
                                                 << u"диск "_qs << 5 << 5;
    QTest::newRow("ctrl+delete takes a word and its blank")
        << u"диск вод"_qs << u"home ctrl+delete"_qs << u"вод"_qs << 0 << 0;
    QTest::newRow("typing replaces the selection") << u"монитор"_qs << u"select-all t:да"_qs
                                                   << u"да"_qs << 2 << 2;

    // Undo and redo.
    QTest::newRow("letters typed in a row undo together")
        << QString() << u"t:д t:и t:с t:к undo"_qs << QString() << 0 << 0;
    QTest::newRow("and redo together") << QString() << u"t:д t:и undo redo"_qs << u"ди"_qs << 2 << 2;
    // Undo takes back only the x put in at 1. Had it joined the first two letters, the text would
    // end up empty.
    QTest::newRow("a caret move starts a new step")
        << QString() << u"t:д t:и left t:x undo"_qs << u"ди"_qs << 1 << 1;
    QTest::newRow("backspaces in a row undo together")
        << u"таблица"_qs << u"backspace backspace backspace undo"_qs << u"таблица"_qs << 7 << 7;
    // Undo restores the selection as well as the text, in its direction: anchor 0, caret 7.
    QTest::newRow("undo brings the replaced selection back")
        << u"монитор"_qs << u"home shift+end t:x undo"_qs << u"монитор"_qs << 7 << 0;
    // The text grows from "ab" to "abcd" to "abcde", and two undos lead back to "ab". A paste
    // merged with the letters on either side would leave a different text.
    QTest::newRow("a paste is a step of its own")
        << u"a"_qs << u"t:b i:cd t:e undo undo"_qs << u"ab"_qs << 2 << 2;
    QTest::newRow("a new edit drops what could be redone")
        << u"a"_qs << u"t:b undo t:c redo"_qs << u"ac"_qs << 2 << 2;
    // Setting the start text is no step of its own, so undo can't take it away.
    QTest::newRow("undo with nothing to undo") << u"a"_qs << u"undo undo"_qs << u"a"_qs << 1 << 1;
}

void tst_LineEditor::editing()
{
    QFETCH(QString, start);
    QFETCH(QString, script);
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(int, anchor);

    LineEditor editor;
    editor.setText(start);
    run(editor, script);
    QCOMPARE(editor.text(), text);
    QCOMPARE(editor.cursor(), cursor);
    QCOMPARE(editor.anchor(), anchor);
}

void tst_LineEditor::changesAreReported()
{
    LineEditor editor;
    QList<LineEditor::Change> changes;
    int moves = 0;
    // The change is copied into the list, so each can be examined after later edits.
    editor.onTextChanged = [&](const LineEditor::Change &change) { changes.append(change); };
    editor.onCursorChanged = [&] { ++moves; };

    editor.setText(u"диск"_qs);
    editor.home(false);
    editor.stepGrapheme(true, true);
    editor.type(u"Д"_qs);
    editor.undo();

    // Setting the text, typing and undoing report a change; the two caret moves between them
    // don't.
    QCOMPARE(changes.size(), 3);
    QCOMPARE(changes[0].inserted, u"диск"_qs);
    // Typing over a selection comes as one change holding both the old and the new text, not as a
    // removal followed by an insertion.
    QCOMPARE(changes[1].position, 0);
    QCOMPARE(changes[1].removed, u"д"_qs);
    QCOMPARE(changes[1].inserted, u"Д"_qs);
    // Undo reports the same change with its two sides swapped.
    QCOMPARE(changes[2].removed, u"Д"_qs);
    QCOMPARE(changes[2].inserted, u"д"_qs);
    // Five calls, five reports. Typing and undoing count too, although the caret stays at 1 and
    // only the anchor differs.
    QCOMPARE(moves, 5);
}

void tst_LineEditor::millionCharactersKeptWhole()
{
    // Every kind of hostile text, a million characters in all.
    const QString piece = u"таблица \u05e9\u05b8\u05c1 \U0001f468\u200d\U0001f469 \U0001f1f7\U0001f1fa"
                          u"\u0000\u0085\u2028\ufeff a\u0301\u0301 "_qs;
    // The division rounds down, so one more copy is added and the excess cut: a piece has 31
    // units, 32,259 copies make 1,000,029, and the cut leaves exactly a million, ending in two
    // plain letters.
    QString pasted = piece.repeated(1'000'000 / piece.size() + 1);
    pasted.truncate(1'000'000);

    LineEditor editor;
    editor.insert(pasted);
    QCOMPARE(editor.text(), pasted);
    QCOMPARE(editor.cursor(), pasted.size());

    // Edits at both ends leave everything between them as it was.
    editor.type(u"!"_qs);
    editor.home(false);
    editor.type(u"¡"_qs);
    QCOMPARE(editor.size(), pasted.size() + 2);
    QCOMPARE(editor.text().front(), QChar(u'¡'));
    QCOMPARE(editor.text().back(), QChar(u'!'));
    QVERIFY(QStringView(editor.text()).sliced(1, pasted.size()) == pasted);

    // The caret stands at 1, just behind the "¡": the first call removes that sign, the second the
    // first letter of the paste. After the move to the end the last call removes the "!", which
    // leaves the paste without its first letter.
    editor.deleteBackward();
    editor.deleteForward();
    editor.end(false);
    editor.deleteBackward();
    QVERIFY(editor.text() == pasted.mid(1));

    editor.selectAll();
    QCOMPARE(editor.selectedText().size(), editor.size());
    // `undo` returns false once nothing is left. The text ends up empty because the paste came
    // through `insert`, which can be undone, into a new editor.
    while (editor.undo()) {
    }
    QVERIFY(editor.text().isEmpty());
    while (editor.redo()) {
    }
    QVERIFY(editor.text() == pasted.mid(1));
}

// No application object is made; the editor is driven by direct calls alone.
QTEST_APPLESS_MAIN(tst_LineEditor)
#include "tst_lineeditor.moc"
