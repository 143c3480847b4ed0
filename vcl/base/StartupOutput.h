// What the program and its libraries write to stderr while it starts under a limit on its address
// space. Short of memory, Qt and fontconfig each warn of what they could not get before the
// program ends with its one line; so until the main window's first frame is drawn, stderr goes
// into a file in memory. Once that frame is drawn, or the program ends in order, what was held is
// passed on as it came; where the program ends for want of memory (or cannot open its window),
// it is dropped and the one line alone is written.
#pragma once

#include <cstddef>

namespace StartupOutput {

// Holds stderr back from here on. Call first thing, before any thread is made.
void hold();
// Passes on what was held and lets stderr through again. Does nothing when nothing is held.
void release();
// Where a line that ends the program goes: the real stderr, also while it is held.
int errors();
// Drops what was held, writes `text` to the real stderr and ends the program with exit code 1.
// Allocates nothing.
[[noreturn]] void endWith(const char *text, std::size_t size);

} // namespace StartupOutput
