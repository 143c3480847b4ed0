/*
 * Every query runs the children() filter afresh and nothing is cached, so count, index and child
 * agree as long as the widget's children stay the same between calls.
 */
#include "AccessibleContainer.h"

#include <QWidget>

AccessibleContainer::AccessibleContainer(QWidget *widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role)
{
}

QList<QAccessibleInterface *> AccessibleContainer::children(const QWidget *widget)
{
    QList<QAccessibleInterface *> result;
    for (QObject *object : widget->children()) {
        // A dialog may have this widget as its parent object, yet it is a window of its own.
        if (!object->isWidgetType() || static_cast<QWidget *>(object)->isWindow())
            continue;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
        if (iface && iface->role() != QAccessible::NoRole)
            result.append(iface);
    }
    return result;
}

int AccessibleContainer::childCount() const
{
    return int(children(widget()).size());
}

QAccessibleInterface *AccessibleContainer::child(int index) const
{
    const QList<QAccessibleInterface *> list = children(widget());
    return index >= 0 && index < list.size() ? list.at(index) : nullptr;
}

int AccessibleContainer::indexOfChild(const QAccessibleInterface *child) const
{
    // Comparing pointers works because Qt keeps one interface for each object.
    return int(children(widget()).indexOf(const_cast<QAccessibleInterface *>(child)));
}
