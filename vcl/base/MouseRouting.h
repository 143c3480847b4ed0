// Where a mouse event goes when a control keeps the mouse in a way that Qt's own grab does not
// know. A control that captures the mouse installs its route; the application's event dispatch
// asks receiverFor() before each event and knows nothing of the control.
#pragma once

class QEvent;
class QObject;

namespace MouseRouting {

// The object that should receive `event`, sent to `receiver`, or nullptr to keep `receiver`.
using Route = QObject *(*)(QObject *receiver, const QEvent *event);
void setRoute(Route route);

QObject *receiverFor(QObject *receiver, const QEvent *event);

} // namespace MouseRouting
