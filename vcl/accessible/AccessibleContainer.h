// The accessible interface of a control that holds other controls. It leaves decoration out of
// its children: a child whose interface has no role (a picture that is only background) is not
// listed, so that a screen reader never stops at it.
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QList>

class AccessibleContainer : public QAccessibleWidget
{
public:
    AccessibleContainer(QWidget *widget, QAccessible::Role role);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

    // The interfaces of the child controls of `widget` that clients see, in creation order.
    static QList<QAccessibleInterface *> children(const QWidget *widget);
};
