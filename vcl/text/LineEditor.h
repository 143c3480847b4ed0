// The editing logic of a one-line text box, with no widget: the whole text, the caret and the
// selection's anchor, undo and redo, and the caret's steps by grapheme and by word.
//
// Every operation costs what it changes or copies, plus a bounded look around the caret: a
// keystroke in a text of a million characters costs about what it costs in a short one.
#pragma once

#include <QString>

#include "TextBoundaries.h"

#include <algorithm>
#include <functional>
#include <vector>

class LineEditor
{
public:
    // One change of the text: at `position`, `removed` gave way to `inserted`.
    struct Change {
        qsizetype position = 0;
        QString removed;
        QString inserted;
    };

    // Told just before the text changes.
    std::function<void()> onAboutToChangeText;
    // Told after every change of the text, then of the caret or anchor that came with it.
    std::function<void(const Change &)> onTextChanged;
    // Told whenever the caret or the anchor moves.
    std::function<void()> onCursorChanged;

    const QString &text() const { return m_text; }
    qsizetype size() const { return m_text.size(); }

    qsizetype cursor() const { return m_cursor; }
    qsizetype anchor() const { return m_anchor; }
    bool hasSelection() const { return m_cursor != m_anchor; }
    qsizetype selectionStart() const { return std::min(m_cursor, m_anchor); }
    qsizetype selectionEnd() const { return std::max(m_cursor, m_anchor); }
    QString selectedText() const;

    // Replaces the whole text and forgets the undo history; the caret goes to the end.
    void setText(const QString &text);
    // Puts `text` in place of the selection (or at the caret), as one undo step.
    void insert(const QString &text);
    // The same for typed text: letters typed one after another undo together.
    void type(const QString &text);
    void removeSelection();
    // Backspace and Delete: the selection, else the grapheme before or after the caret.
    void deleteBackward();
    void deleteForward();
    // Ctrl+Backspace and Ctrl+Delete: back to the previous word start, on to the next one.
    void deleteWordBackward();
    void deleteWordForward();

    // Moves the caret; with `select` the anchor stays, so the selection grows or shrinks.
    void moveCursor(qsizetype position, bool select = false);
    void setSelection(qsizetype anchor, qsizetype cursor);
    void selectAll() { setSelection(0, size()); }
    void deselect() { moveCursor(m_cursor); }

    // The arrow keys: one grapheme, or (with Ctrl) one word. Without `select` a selection
    // collapses to the end it is stepped towards.
    void stepGrapheme(bool forward, bool select);
    void stepWord(bool forward, bool select);
    void home(bool select) { moveCursor(0, select); }
    void end(bool select) { moveCursor(size(), select); }

    // The long run of combining marks last stepped over, for the layout to share.
    TextBoundaries::LongRun *longRun() const { return &m_run; }

    bool canUndo() const { return !m_undo.empty(); }
    bool canRedo() const { return !m_redo.empty(); }
    bool undo();
    bool redo();
    // Ends the current run of typing or deleting: the next edit is a step of its own.
    void closeUndoStep() { m_mergeable = false; }

private:
    enum class Kind { Other, Typing, DeletingBackward, DeletingForward };
    struct Step {
        qsizetype position;
        QString removed;
        QString inserted;
        qsizetype cursorBefore;
        qsizetype anchorBefore;
        Kind kind;
    };

    void replace(qsizetype position, qsizetype length, const QString &inserted, Kind kind,
                 qsizetype cursorAfter);
    // Applies a change without recording it: `removed`, the text now at `position`, gives way
    // to `inserted`; the caret and anchor go where they are told.
    void apply(qsizetype position, const QString &removed, const QString &inserted,
               qsizetype cursor, qsizetype anchor);
    void setCursorAndAnchor(qsizetype cursor, qsizetype anchor);
    bool merge(const Step &step);

    QString m_text;
    qsizetype m_cursor = 0;
    qsizetype m_anchor = 0;
    std::vector<Step> m_undo;
    std::vector<Step> m_redo;
    bool m_mergeable = false;
    mutable TextBoundaries::LongRun m_run;
};
