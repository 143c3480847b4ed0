#include "LineEditor.h"

#include <algorithm>

QString LineEditor::selectedText() const
{
    if (!hasSelection())
        return {};
    // All of it comes back shared, not copied.
    return m_text.mid(selectionStart(), selectionEnd() - selectionStart());
}

void LineEditor::setText(const QString &text)
{
    m_undo.clear();
    m_redo.clear();
    m_mergeable = false;
    apply(0, m_text, text, text.size(), text.size());
}

void LineEditor::insert(const QString &text)
{
    if (text.isEmpty() && !hasSelection())
        return;
    const qsizetype at = selectionStart();
    replace(at, selectionEnd() - at, text, Kind::Other, at + text.size());
    m_mergeable = false;
}

void LineEditor::type(const QString &text)
{
    if (text.isEmpty())
        return;
    const qsizetype at = selectionStart();
    replace(at, selectionEnd() - at, text, hasSelection() ? Kind::Other : Kind::Typing,
            at + text.size());
}

void LineEditor::removeSelection()
{
    if (!hasSelection())
        return;
    const qsizetype at = selectionStart();
    replace(at, selectionEnd() - at, QString(), Kind::Other, at);
    m_mergeable = false;
}

void LineEditor::deleteBackward()
{
    if (hasSelection())
        return removeSelection();
    if (m_cursor == 0)
        return;
    const qsizetype from = TextBoundaries::previousGrapheme(m_text, m_cursor, &m_run);
    replace(from, m_cursor - from, QString(), Kind::DeletingBackward, from);
}

void LineEditor::deleteForward()
{
    if (hasSelection())
        return removeSelection();
    if (m_cursor == size())
        return;
    const qsizetype to = TextBoundaries::nextGrapheme(m_text, m_cursor, &m_run);
    replace(m_cursor, to - m_cursor, QString(), Kind::DeletingForward, m_cursor);
}

void LineEditor::deleteWordBackward()
{
    if (hasSelection())
        return removeSelection();
    const qsizetype from = TextBoundaries::previousWord(m_text, m_cursor);
    if (from < m_cursor)
        replace(from, m_cursor - from, QString(), Kind::Other, from);
    m_mergeable = false;
}

void LineEditor::deleteWordForward()
{
    if (hasSelection())
        return removeSelection();
    const qsizetype to = TextBoundaries::nextWord(m_text, m_cursor);
    if (to > m_cursor)
        replace(m_cursor, to - m_cursor, QString(), Kind::Other, m_cursor);
    m_mergeable = false;
}

void LineEditor::moveCursor(qsizetype position, bool select)
{
    position = std::clamp<qsizetype>(position, 0, size());
    setCursorAndAnchor(position, select ? m_anchor : position);
}

void LineEditor::setSelection(qsizetype anchor, qsizetype cursor)
{
    setCursorAndAnchor(std::clamp<qsizetype>(cursor, 0, size()),
                       std::clamp<qsizetype>(anchor, 0, size()));
}

void LineEditor::stepGrapheme(bool forward, bool select)
{
    if (!select && hasSelection())
        return moveCursor(forward ? selectionEnd() : selectionStart());
    moveCursor(forward ? TextBoundaries::nextGrapheme(m_text, m_cursor, &m_run)
                       : TextBoundaries::previousGrapheme(m_text, m_cursor, &m_run),
               select);
}

void LineEditor::stepWord(bool forward, bool select)
{
    moveCursor(forward ? TextBoundaries::nextWord(m_text, m_cursor)
                       : TextBoundaries::previousWord(m_text, m_cursor),
               select);
}

bool LineEditor::undo()
{
    if (m_undo.empty())
        return false;
    Step step = std::move(m_undo.back());
    m_undo.pop_back();
    apply(step.position, step.inserted, step.removed, step.cursorBefore, step.anchorBefore);
    m_redo.push_back(std::move(step));
    m_mergeable = false;
    return true;
}

bool LineEditor::redo()
{
    if (m_redo.empty())
        return false;
    Step step = std::move(m_redo.back());
    m_redo.pop_back();
    const qsizetype after = step.position + step.inserted.size();
    apply(step.position, step.removed, step.inserted, after, after);
    m_undo.push_back(std::move(step));
    m_mergeable = false;
    return true;
}

void LineEditor::replace(qsizetype position, qsizetype length, const QString &inserted,
                         Kind kind, qsizetype cursorAfter)
{
    // Taken once, for the undo step and the change's report alike.
    const QString removed = m_text.mid(position, length);
    Step step{position, removed, inserted, m_cursor, m_anchor, kind};
    if (!merge(step))
        m_undo.push_back(step);
    m_redo.clear();
    apply(position, removed, inserted, cursorAfter, cursorAfter);
    m_mergeable = kind != Kind::Other;
}

bool LineEditor::merge(const Step &step)
{
    if (!m_mergeable || m_undo.empty() || step.kind == Kind::Other)
        return false;
    Step &last = m_undo.back();
    if (last.kind != step.kind)
        return false;
    switch (step.kind) {
    case Kind::Typing:
        if (last.position + last.inserted.size() != step.position)
            return false;
        last.inserted += step.inserted;
        return true;
    case Kind::DeletingBackward:
        if (step.position + step.removed.size() != last.position)
            return false;
        last.removed.prepend(step.removed);
        last.position = step.position;
        return true;
    case Kind::DeletingForward:
        if (step.position != last.position)
            return false;
        last.removed += step.removed;
        return true;
    case Kind::Other:
        break;
    }
    return false;
}

void LineEditor::apply(qsizetype position, const QString &removed, const QString &inserted,
                       qsizetype cursor, qsizetype anchor)
{
    if (onAboutToChangeText)
        onAboutToChangeText();
    // Copied first: `removed` may be the text itself.
    const Change change{position, removed, inserted};
    const qsizetype length = change.removed.size();
    // A whole new text is shared, not copied in.
    if (position == 0 && length == size())
        m_text = inserted;
    else
        m_text.replace(position, length, inserted);
    m_run.textChanged(m_text, position, length, inserted.size());
    m_cursor = std::clamp<qsizetype>(cursor, 0, size());
    m_anchor = std::clamp<qsizetype>(anchor, 0, size());
    if (onTextChanged)
        onTextChanged(change);
    if (onCursorChanged)
        onCursorChanged();
}

void LineEditor::setCursorAndAnchor(qsizetype cursor, qsizetype anchor)
{
    m_mergeable = false;
    if (cursor == m_cursor && anchor == m_anchor)
        return;
    m_cursor = cursor;
    m_anchor = anchor;
    if (onCursorChanged)
        onCursorChanged();
}
