// A page of a TPageControl to accessibility clients: the panel of its page tab, named by the
// page's caption, with the page's controls as its children.
#pragma once

#include "AccessibleContainer.h"

class TTabSheet;

class TTabSheetAccessible : public AccessibleContainer
{
public:
    explicit TTabSheetAccessible(TTabSheet *page);

    QString text(QAccessible::Text t) const override;
    QAccessibleInterface *parent() const override;
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override;

private:
    TTabSheet *page() const;
    // The page tab that shows this page, if the page is in a page control.
    QAccessibleInterface *tab() const;
};
