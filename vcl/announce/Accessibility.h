// What screen readers and other accessibility clients learn about our controls. Qt asks the
// factory installed here for a control's interface the first time a client wants it; until
// then nothing of this is made.
#pragma once

class QAccessibleEvent;

namespace Accessibility {

// Installs the factory of our controls' interfaces and connects Qt to the screen readers' bus;
// later calls do nothing.
void install();

// Tells clients of a change to a control. Qt passes it on only while a client listens, and only
// on platforms with an accessibility layer; an observer, when set, hears every event wherever
// the program runs (tests on the offscreen platform set one).
void notify(QAccessibleEvent &event);
// Whether anyone hears notify(): a change that is costly to describe need not be described.
bool listened();
using Observer = void (*)(QAccessibleEvent *event);
void setObserver(Observer observer);

} // namespace Accessibility
