/*
 * Answers a request for the name with the label's caption unless an accessibleName is set; other
 * texts come from QAccessibleWidget.
 */
#include "TLabelAccessible.h"

#include "TLabel.h"

TLabelAccessible::TLabelAccessible(TLabel *label)
    : QAccessibleWidget(label, QAccessible::StaticText)
{
}

QString TLabelAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return static_cast<const TLabel *>(widget())->caption();
    return QAccessibleWidget::text(t);
}
