// A check run just before Qt handles the program's first key press from the X server: that is
// when Qt reads the keyboard's compose table (which keys make which letter together).
#pragma once

namespace BeforeFirstKey {

// Runs `check` once, before the first key press is handled; call once the application object
// exists. Does nothing off X11.
void install(void (*check)());

} // namespace BeforeFirstKey
