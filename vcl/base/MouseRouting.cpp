#include "MouseRouting.h"

namespace {

MouseRouting::Route installed = nullptr;

} // namespace

void MouseRouting::setRoute(Route route)
{
    installed = route;
}

QObject *MouseRouting::receiverFor(QObject *receiver, const QEvent *event)
{
    return installed ? installed(receiver, event) : nullptr;
}
