#include "PendingPastes.h"

#include <algorithm>
#include <utility>

namespace {

// Where a place in the text goes when, at `position`, `removed` characters give way to
// `inserted`. Insertion just at the place leaves it before the new text where `stays`.
qsizetype carried(qsizetype place, qsizetype position, qsizetype removed, qsizetype inserted,
                  bool stays)
{
    if (place < position)
        return place;
    if (place == position)
        return stays ? place : place + inserted;
    if (place >= position + removed)
        return place - removed + inserted;
    // Within what was removed.
    return position;
}

} // namespace

PendingPastes::Ticket PendingPastes::ask(qsizetype start, qsizetype end)
{
    m_pastes.push_back(Paste{m_next, std::min(start, end), std::max(start, end), false, std::nullopt});
    return m_next++;
}

void PendingPastes::answer(Ticket ticket, std::optional<QString> text)
{
    for (Paste &paste : m_pastes) {
        if (paste.ticket == ticket && !paste.answered) {
            paste.answered = true;
            paste.text = std::move(text);
            return;
        }
    }
}

std::optional<PendingPastes::Ready> PendingPastes::takeReady()
{
    while (!m_pastes.empty() && m_pastes.front().answered) {
        std::optional<Ready> ready;
        if (const Paste &paste = m_pastes.front(); paste.text)
            ready = Ready{paste.start, paste.end, *paste.text};
        m_pastes.pop_front();
        if (ready)
            return ready;
    }
    return std::nullopt;
}

void PendingPastes::textChanged(qsizetype position, qsizetype removed, qsizetype inserted,
                                bool byPaste)
{
    for (Paste &paste : m_pastes) {
        // What it would have replaced is gone (typed over, or replaced by an earlier paste): it
        // goes where that was, before what took its place, or after it where that was a paste.
        if (removed > 0 && position <= paste.start && position + removed >= paste.end) {
            paste.start = paste.end = byPaste ? position + inserted : position;
            continue;
        }
        // A selection's start moves on before text inserted at it, so that the insertion stays
        // out of what the paste replaces; its end, and a caret, stay before text typed at them.
        const bool empty = paste.start == paste.end;
        paste.start = carried(paste.start, position, removed, inserted,
                              !byPaste && (empty || removed > 0));
        paste.end = std::max(paste.start,
                             carried(paste.end, position, removed, inserted, !byPaste));
    }
}
