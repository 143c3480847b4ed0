// The pastes that an answer box has asked for and whose text has not yet come.
//
// Each goes where the caret or the selection was when it was asked for, carried along by the
// edits made while it waits: text typed where it waits goes after it, as it would had the paste
// come at once. They go in in the order they were asked for: one whose text has come waits for
// those asked before it, and one whose text never comes is passed over.
#pragma once

#include <QString>

#include <cstdint>
#include <deque>
#include <optional>

class PendingPastes
{
public:
    using Ticket = std::uint64_t;

    struct Ready {
        qsizetype start = 0;
        qsizetype end = 0;
        QString text;
    };

    // A paste asked for, to go in place of the text from `start` to `end`.
    Ticket ask(qsizetype start, qsizetype end);
    // Its text, or none where none came.
    void answer(Ticket ticket, std::optional<QString> text);
    // The next paste to put in, with where it goes; none while the first still waiting has no
    // answer yet.
    std::optional<Ready> takeReady();

    // Carries the places along a change of the text: at `position`, `removed` characters gave
    // way to `inserted` ones. Text inserted just where a paste waits goes after it, unless it is
    // a paste itself (`byPaste`), which goes before those asked after it.
    void textChanged(qsizetype position, qsizetype removed, qsizetype inserted, bool byPaste);

    bool empty() const { return m_pastes.empty(); }
    void clear() { m_pastes.clear(); }

private:
    struct Paste {
        Ticket ticket;
        qsizetype start;
        qsizetype end;
        bool answered = false;
        std::optional<QString> text;
    };

    std::deque<Paste> m_pastes;
    Ticket m_next = 1;
};
