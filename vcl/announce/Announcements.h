// The changes that controls tell accessibility clients of, described as Qt's accessibility events
// and sent through Accessibility::notify(). The controls call these only while someone listens
// (Accessibility::listened()), except where said.
#pragma once

#include <QString>

class QObject;
class QWidget;

namespace Announcements {

// Text of an editable control replaced at `position`: `removed` gave way to `inserted`.
void textChanged(QObject *control, qsizetype position, const QString &removed,
                 const QString &inserted);
void cursorMoved(QObject *control, qsizetype cursor);
// The selection is now start..end (none when they are equal), with the caret at `cursor`.
void selectionChanged(QObject *control, qsizetype start, qsizetype end, qsizetype cursor);
// Which page tab lost and which gained the selection (and the focus, when the row has it); -1
// for none. Costs nothing while no client listens, so callers need not ask.
void activePageChanged(QWidget *control, int previous, int current);

} // namespace Announcements
