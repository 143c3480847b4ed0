#include "Accessibility.h"

#include <QAccessible>

namespace {

Accessibility::Observer observer = nullptr;

} // namespace

void Accessibility::notify(QAccessibleEvent &event)
{
    QAccessible::updateAccessibility(&event);
    if (observer)
        observer(&event);
}

bool Accessibility::listened()
{
    return observer || QAccessible::isActive();
}

void Accessibility::setObserver(Observer newObserver)
{
    observer = newObserver;
}
