// What screen readers and other accessibility clients learn about our controls. Qt asks the
// factory installed here for a control's interface the first time a client wants it; until
// then nothing of this is made.
#pragma once

namespace AccessibleFactory {

// Installs the factory of our controls' interfaces and connects Qt to the screen readers' bus;
// later calls do nothing.
void install();

} // namespace AccessibleFactory
