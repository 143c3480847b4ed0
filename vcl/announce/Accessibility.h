// How our controls tell screen readers and other accessibility clients of their changes. What
// clients learn of the controls themselves comes from the interfaces of AccessibleFactory.h.
#pragma once

class QAccessibleEvent;

namespace Accessibility {

// Tells clients of a change to a control. Qt passes it on only while a client listens, and only
// on platforms with an accessibility layer; an observer, when set, hears every event wherever
// the program runs (tests on the offscreen platform set one).
void notify(QAccessibleEvent &event);
// Whether anyone hears notify(): a change that is costly to describe need not be described.
bool listened();
using Observer = void (*)(QAccessibleEvent *event);
void setObserver(Observer observer);

} // namespace Accessibility
