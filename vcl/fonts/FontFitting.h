// Controls that size themselves to their font: a label to its text, an answer box to one line,
// the page control's row of buttons and its pages below. Measuring the first text makes Qt read
// the installed fonts, which takes a while; at start-up the program rather has its window on its
// way to the screen first, so that the window manager frames it while the fonts are read.
//
// While fitting is held, a control that asks to be fitted is fitted once, when it is released:
// the outer controls first, then those inside them, each level in the order the controls first
// asked; a control that is gone by then is skipped. Otherwise a control is fitted at once.
#pragma once

#include <functional>

class QWidget;

namespace FontFitting {

// Leaves the fitting of `control` by `fit` for the release while fitting is held, and says so;
// says false, and does nothing, when it is not held.
bool postpone(QWidget *control, std::function<void()> fit);

void hold();
// Fits every control that asked while fitting was held.
void release();

} // namespace FontFitting
