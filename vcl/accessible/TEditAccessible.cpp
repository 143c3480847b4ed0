/*
 * Lets accessibility clients read and change the text of a TEdit, working straight on the
 * control's LineEditor and keeping no copy of its state. Requests for a character, word or
 * sentence go through unitAt, which finds a range with an exclusive end, and then piece, which
 * turns the range into offsets and text. The editing calls first place the selection or the cursor
 * and then remove or insert there, so they move the user's caret too. Offsets count QString's
 * UTF-16 units, not visible characters.
 */
#include "TEditAccessible.h"

#include "TEdit.h"
#include "TPageControl.h"
#include "TextBoundaries.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

// The word or sentence around `offset`, found in a window that grows until both ends of the
// piece lie inside it: the work is that of the piece asked for, not of the whole text.
std::pair<qsizetype, qsizetype> pieceAround(QStringView text, qsizetype offset,
                                            QTextBoundaryFinder::BoundaryType type)
{
    const qsizetype n = text.size();
    // The window reaches 256 units to each side, then 1024, then 4096. For offset 1000 in a text
    // of 5000 the first window is 744 to 1256. Callers pass an offset below the text's length.
    for (qsizetype reach = 256;; reach *= 4) {
        const qsizetype from = std::max<qsizetype>(offset - reach, 0);
        const qsizetype to = std::min(offset + reach, n);
        QTextBoundaryFinder finder(type, text.data() + from, int(to - from));
        // The finder counts from the start of the window, so `from` is taken off here and added
        // back in the result.
        finder.setPosition(int(offset - from));
        qsizetype start = offset - from;
        // An offset that is already a boundary belongs to the piece after it. In "one two", offset
        // 3 gives the space, 3 to 4, while offset 5 steps back to 4 and gives 4 to 7.
        if (!finder.isAtBoundary())
            start = finder.toPreviousBoundary();
        finder.setPosition(int(start));
        qsizetype end = finder.toNextBoundary();
        // A negative answer means no boundary is left, so the piece runs to the window's end.
        if (end < 0)
            end = to - from;
        const bool whole = from == 0 && to == n;
        // The finder takes the window's edges for the ends of the text, so a boundary there may be
        // only the cut. It counts only where the edge is also the real start or end of the text;
        // otherwise a wider window is tried. Once the window covers everything the answer is
        // final, which ends the loop.
        if (whole || ((from == 0 || start > 0) && (to == n || end < to - from)))
            return {from + start, from + end};
    }
}

} // namespace

TEditAccessible::TEditAccessible(TEdit *edit)
    : QAccessibleWidget(edit, QAccessible::EditableText)
{
}

TEdit *TEditAccessible::edit() const
{
    return static_cast<TEdit *>(widget());
}

void *TEditAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Each base class sits at its own address inside the object, and the caller casts the void
    // pointer back to the interface it asked for. Without the static_cast it would get the wrong
    // address.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString TEditAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name: {
        // A name set on the widget wins over the caption of the nearest enclosing page; a box on
        // no page gets an empty name.
        if (!widget()->accessibleName().isEmpty())
            return widget()->accessibleName();
        // The box is known by its page's caption, as its page button shows it.
        for (QWidget *w = widget()->parentWidget(); w; w = w->parentWidget()) {
            if (auto *sheet = qobject_cast<TTabSheet *>(w))
                return sheet->caption();
        }
        return {};
    }
    case QAccessible::Value:
        return edit()->text();
    default:
        return QAccessibleWidget::text(t);
    }
}

void TEditAccessible::setText(QAccessible::Text t, const QString &text)
{
    if (t == QAccessible::Value)
        edit()->editor().setText(text);
    else
        QAccessibleWidget::setText(t, text);
}

QAccessible::State TEditAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = true;
    s.selectableText = true;
    s.focusable = true;
    return s;
}

void TEditAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    const LineEditor &e = edit()->editor();
    // There is at most one selection, number 0; any other index reads as an empty range at 0.
    if (selectionIndex != 0 || !e.hasSelection()) {
        *startOffset = *endOffset = 0;
        return;
    }
    *startOffset = int(e.selectionStart());
    *endOffset = int(e.selectionEnd());
}

int TEditAccessible::selectionCount() const
{
    return edit()->editor().hasSelection() ? 1 : 0;
}

void TEditAccessible::addSelection(int startOffset, int endOffset)
{
    // With only one selection to have, adding one is the same as setting number 0.
    setSelection(0, startOffset, endOffset);
}

void TEditAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        edit()->editor().deselect();
}

void TEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        edit()->editor().setSelection(startOffset, endOffset);
}

int TEditAccessible::cursorPosition() const
{
    return int(edit()->editor().cursor());
}

void TEditAccessible::setCursorPosition(int position)
{
    edit()->editor().moveCursor(position);
}

QString TEditAccessible::text(int startOffset, int endOffset) const
{
    const QString &all = edit()->editor().text();
    // A negative end means the end of the text, and an end before the start gives an empty string.
    // With 10 units, (4, -1) reads 4 to 10, and (8, 3) becomes 8 to 8.
    const qsizetype start = std::clamp<qsizetype>(startOffset, 0, all.size());
    const qsizetype end = endOffset < 0 ? all.size() : std::clamp<qsizetype>(endOffset, start, all.size());
    // All of it comes back shared, not copied.
    return all.mid(start, end - start);
}

std::pair<qsizetype, qsizetype> TEditAccessible::unitAt(qsizetype offset,
                                                        QAccessible::TextBoundaryType type) const
{
    const QString &all = edit()->editor().text();
    const qsizetype n = all.size();
    offset = std::clamp<qsizetype>(offset, 0, n);
    switch (type) {
    case QAccessible::CharBoundary: {
        // Nothing follows the end of the text, so the range there is empty. textBeforeOffset
        // relies on this: from {n, n} it goes on to the unit at n - 1, the last one.
        if (offset == n)
            return {n, n};
        // An offset inside a grapheme is moved back to its start, so that the whole grapheme is
        // returned.
        const qsizetype start = TextBoundaries::graphemeStartAtOrBefore(all, offset);
        return {start, TextBoundaries::nextGrapheme(all, start)};
    }
    case QAccessible::WordBoundary:
        if (offset == n)
            return {n, n};
        return pieceAround(all, offset, QTextBoundaryFinder::Word);
    case QAccessible::SentenceBoundary:
        if (offset == n)
            return {n, n};
        return pieceAround(all, offset, QTextBoundaryFinder::Sentence);
    case QAccessible::ParagraphBoundary:
    case QAccessible::LineBoundary:
    case QAccessible::NoBoundary:
        // One line, one paragraph: the whole text.
        return {0, n};
    }
    return {0, n};
}

QString TEditAccessible::piece(std::pair<qsizetype, qsizetype> range, int *startOffset,
                               int *endOffset) const
{
    *startOffset = int(range.first);
    *endOffset = int(range.second);
    return text(*startOffset, *endOffset);
}

QString TEditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                      int *startOffset, int *endOffset) const
{
    return piece(unitAt(offset, boundaryType), startOffset, endOffset);
}

QString TEditAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                          int *startOffset, int *endOffset) const
{
    // The unit before is the one holding the last position ahead of the current unit's start. By
    // words in "one two", offset 5 lies in {4, 7}, so position 3 is looked up and gives the space,
    // {3, 4}. In the first unit there is none, which is reported as -1 for both offsets.
    const auto at = unitAt(offset, boundaryType);
    if (at.first <= 0 || boundaryType == QAccessible::NoBoundary) {
        *startOffset = *endOffset = -1;
        return {};
    }
    return piece(unitAt(at.first - 1, boundaryType), startOffset, endOffset);
}

QString TEditAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int *startOffset, int *endOffset) const
{
    // Ends are exclusive, so the current unit's end is where the next one starts: from offset 1 in
    // "one two", {0, 3} leads to {3, 4}. A line or paragraph spans the whole text and so has no
    // neighbour on either side.
    const auto at = unitAt(offset, boundaryType);
    if (at.second >= characterCount() || boundaryType == QAccessible::NoBoundary) {
        *startOffset = *endOffset = -1;
        return {};
    }
    return piece(unitAt(at.second, boundaryType), startOffset, endOffset);
}

int TEditAccessible::characterCount() const
{
    return int(edit()->editor().size());
}

QRect TEditAccessible::characterRect(int offset) const
{
    const QRect r = edit()->characterRect(offset);
    if (!r.isValid())
        return {};
    // The control answers in its own coordinates, while clients expect screen coordinates.
    return QRect(edit()->mapToGlobal(r.topLeft()), r.size());
}

int TEditAccessible::offsetAtPoint(const QPoint &point) const
{
    const QPoint local = edit()->mapFromGlobal(point);
    if (!edit()->rect().contains(local))
        return -1;
    return int(edit()->positionAt(local));
}

void TEditAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The start comes last so that it has the final say when the two ends do not fit in the box
    // together.
    edit()->scrollTo(endIndex);
    edit()->scrollTo(startIndex);
}

// No formatting is reported: the string is empty, and so is the range, which stays at `offset`.
QString TEditAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = offset;
    return {};
}

void TEditAccessible::deleteText(int startOffset, int endOffset)
{
    LineEditor &e = edit()->editor();
    e.setSelection(startOffset, endOffset);
    e.removeSelection();
}

void TEditAccessible::insertText(int offset, const QString &text)
{
    LineEditor &e = edit()->editor();
    // The text goes in at the cursor, so the cursor has to be moved first.
    e.moveCursor(offset);
    e.insert(text);
}

void TEditAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    LineEditor &e = edit()->editor();
    e.setSelection(startOffset, endOffset);
    // This counts on the editor putting inserted text in place of the selection made just before.
    e.insert(text);
}
