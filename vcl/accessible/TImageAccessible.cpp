/*
 * Presents a TImage as a button, a graphic or decoration. role() makes that choice on each call,
 * from whether the image is clickable and whether it has a page among its parents; the name, the
 * state and the actions all follow from it.
 */
#include "TImageAccessible.h"

#include "TImage.h"
#include "TPageControl.h"

TImageAccessible::TImageAccessible(TImage *image)
    : QAccessibleWidget(image)
{
}

TImage *TImageAccessible::image() const
{
    return static_cast<TImage *>(widget());
}

const TTabSheet *TImageAccessible::page() const
{
    for (const QWidget *w = widget()->parentWidget(); w; w = w->parentWidget()) {
        if (auto *sheet = qobject_cast<const TTabSheet *>(w))
            return sheet;
    }
    return nullptr;
}

// Worked out each time: the click handler is bound after the picture is made.
QAccessible::Role TImageAccessible::role() const
{
    // Tested before the page, so a clickable picture on a page is a button and is not named by the
    // page's caption.
    if (image()->isClickable())
        return QAccessible::PushButton;
    if (page())
        return QAccessible::Graphic;
    return QAccessible::NoRole;
}

QString TImageAccessible::text(QAccessible::Text t) const
{
    // role() gives Graphic only when page() found a sheet, so the pointer used below is not null.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()
        && role() == QAccessible::Graphic)
        return page()->caption();
    return QAccessibleWidget::text(t);
}

QAccessible::State TImageAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    if (role() == QAccessible::NoRole)
        s.invisible = true;
    return s;
}

QStringList TImageAccessible::actionNames() const
{
    if (role() == QAccessible::PushButton && widget()->isEnabled())
        return {pressAction()};
    return {};
}

void TImageAccessible::doAction(const QString &actionName)
{
    // Asking actionNames() again makes a press do nothing on a disabled or unclickable picture.
    if (actionName == pressAction() && actionNames().contains(actionName))
        image()->Click();
}
