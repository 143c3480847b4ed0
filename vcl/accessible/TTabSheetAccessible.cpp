#include "TTabSheetAccessible.h"

#include "TPageControl.h"

TTabSheetAccessible::TTabSheetAccessible(TTabSheet *page)
    : AccessibleContainer(page, QAccessible::Pane)
{
}

TTabSheet *TTabSheetAccessible::page() const
{
    return static_cast<TTabSheet *>(widget());
}

QAccessibleInterface *TTabSheetAccessible::tab() const
{
    TPageControl *control = page()->PageControl();
    const int index = control ? control->indexOf(page()) : -1;
    if (index < 0)
        return nullptr;
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(control);
    return list ? list->child(index) : nullptr;
}

QString TTabSheetAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && page()->accessibleName().isEmpty())
        return page()->caption();
    return AccessibleContainer::text(t);
}

QAccessibleInterface *TTabSheetAccessible::parent() const
{
    if (QAccessibleInterface *owner = tab())
        return owner;
    return AccessibleContainer::parent();
}

QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
TTabSheetAccessible::relations(QAccessible::Relation match) const
{
    auto result = AccessibleContainer::relations(match);
    if (match & QAccessible::Label) {
        if (QAccessibleInterface *owner = tab())
            result.append({owner, QAccessible::Label});
    }
    return result;
}
