#include "Announcements.h"

#include "Accessibility.h"

#include <QAccessible>
#include <QWidget>

void Announcements::textChanged(QObject *control, qsizetype position, const QString &removed,
                                const QString &inserted)
{
    const int at = int(position);
    if (removed.isEmpty()) {
        QAccessibleTextInsertEvent event(control, at, inserted);
        Accessibility::notify(event);
    } else if (inserted.isEmpty()) {
        QAccessibleTextRemoveEvent event(control, at, removed);
        Accessibility::notify(event);
    } else {
        QAccessibleTextUpdateEvent event(control, at, removed, inserted);
        Accessibility::notify(event);
    }
}

void Announcements::cursorMoved(QObject *control, qsizetype cursor)
{
    QAccessibleTextCursorEvent event(control, int(cursor));
    Accessibility::notify(event);
}

void Announcements::selectionChanged(QObject *control, qsizetype start, qsizetype end,
                                     qsizetype cursor)
{
    QAccessibleTextSelectionEvent event(control, start == end ? -1 : int(start),
                                        start == end ? -1 : int(end));
    event.setCursorPosition(int(cursor));
    Accessibility::notify(event);
}

void Announcements::activePageChanged(QWidget *control, int previous, int current)
{
    if (!Accessibility::listened())
        return;
    for (const int index : {previous, current}) {
        if (index < 0)
            continue;
        QAccessibleEvent event(control, QAccessible::Selection);
        event.setChild(index);
        Accessibility::notify(event);
    }
    if (control->hasFocus() && current >= 0) {
        QAccessibleEvent event(control, QAccessible::Focus);
        event.setChild(current);
        Accessibility::notify(event);
    }
}
