#include "TPageControlAccessible.h"

#include "TPageControl.h"

#include <QWidget>

TPageControlAccessible::TPageControlAccessible(TPageControl *control)
    : QAccessibleWidget(control, QAccessible::PageTabList)
{
}

TPageControlAccessible::~TPageControlAccessible()
{
    for (QAccessible::Id id : std::as_const(m_tabs))
        QAccessible::deleteAccessibleInterface(id);
}

TPageControl *TPageControlAccessible::control() const
{
    return static_cast<TPageControl *>(widget());
}

int TPageControlAccessible::childCount() const
{
    return control()->PageCount();
}

QAccessibleInterface *TPageControlAccessible::child(int index) const
{
    TTabSheet *page = control()->Pages(index);
    if (!page)
        return nullptr;
    if (const QAccessible::Id id = m_tabs.value(page))
        return QAccessible::accessibleInterface(id);
    auto *tab = new TPageTabAccessible(control(), page);
    m_tabs.insert(page, QAccessible::registerAccessibleInterface(tab));
    return tab;
}

int TPageControlAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    for (int i = 0; i < childCount(); ++i) {
        const QAccessible::Id id = m_tabs.value(control()->Pages(i));
        if (id && QAccessible::accessibleInterface(id) == child)
            return i;
    }
    return -1;
}

// A point on a page button is on its tab; a point in the page area is on the active page's
// tab, whose panel it is.
QAccessibleInterface *TPageControlAccessible::childAt(int x, int y) const
{
    const QPoint local = control()->mapFromGlobal(QPoint(x, y));
    const int index = control()->pageAt(local);
    if (index >= 0)
        return child(index);
    if (control()->pageArea().contains(local))
        return child(control()->ActivePageIndex());
    return nullptr;
}

QAccessibleInterface *TPageControlAccessible::focusChild() const
{
    return control()->hasFocus() ? child(control()->ActivePageIndex()) : nullptr;
}

TPageTabAccessible::TPageTabAccessible(TPageControl *control, TTabSheet *page)
    : m_control(control), m_page(page)
{
}

int TPageTabAccessible::index() const
{
    return m_control && m_page ? m_control->indexOf(m_page) : -1;
}

bool TPageTabAccessible::isValid() const
{
    return index() >= 0;
}

QWindow *TPageTabAccessible::window() const
{
    return m_control ? m_control->window()->windowHandle() : nullptr;
}

QAccessibleInterface *TPageTabAccessible::parent() const
{
    return m_control ? QAccessible::queryAccessibleInterface(m_control) : nullptr;
}

int TPageTabAccessible::childCount() const
{
    return m_page ? 1 : 0;
}

QAccessibleInterface *TPageTabAccessible::child(int index) const
{
    return index == 0 && m_page ? QAccessible::queryAccessibleInterface(m_page) : nullptr;
}

int TPageTabAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    return child && child == this->child(0) ? 0 : -1;
}

QAccessibleInterface *TPageTabAccessible::childAt(int x, int y) const
{
    QAccessibleInterface *panel = child(0);
    return panel && panel->rect().contains(x, y) ? panel : nullptr;
}

QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
TPageTabAccessible::relations(QAccessible::Relation match) const
{
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> result;
    if (match & QAccessible::Controlled) {
        if (QAccessibleInterface *panel = child(0))
            result.append({panel, QAccessible::Controlled});
    }
    return result;
}

QString TPageTabAccessible::text(QAccessible::Text t) const
{
    return t == QAccessible::Name && m_page ? m_page->caption() : QString();
}

QRect TPageTabAccessible::rect() const
{
    if (!isValid())
        return {};
    const QRect button = m_control->buttonRect(index());
    return QRect(m_control->mapToGlobal(button.topLeft()), button.size());
}

QAccessible::State TPageTabAccessible::state() const
{
    QAccessible::State s;
    if (!isValid()) {
        s.invalid = true;
        return s;
    }
    const bool active = m_control->ActivePageIndex() == index();
    s.invisible = !m_control->isVisible();
    s.disabled = !m_control->isEnabled();
    s.focusable = true;
    s.focused = active && m_control->hasFocus();
    s.selectable = true;
    s.selected = active;
    return s;
}

void *TPageTabAccessible::interface_cast(QAccessible::InterfaceType type)
{
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this)
                                                : nullptr;
}

QStringList TPageTabAccessible::actionNames() const
{
    return {pressAction()};
}

void TPageTabAccessible::doAction(const QString &actionName)
{
    if (actionName == pressAction() && isValid() && m_control->isEnabled())
        m_control->clickPageButton(index());
}
