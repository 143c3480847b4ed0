// How the program meets a shortage of memory, such as a limit on its address space (ulimit -v).
//
// glibc gives each thread that allocates an arena of its own, and each arena reserves 64 MB of
// address space; under a limit that would take much of what the program needs, so where the
// address space is limited every thread allocates from the main arena. An allocation that fails
// all the same, and that nothing of ours can recover from, ends the program with one line on
// stderr and exit code 1, instead of an abort. Under such a limit what is written to stderr is
// held back until the program has started (StartupOutput), so that the line is the only one.
#pragma once

#include <cstddef>

class QPainter;

namespace MemoryShortage {

// Call first thing, before any thread is made. Where the address space is limited, holds stderr
// back; StartupOutput::release() passes it on.
void prepare();

// Whether the address space is limited (ulimit -v): the program then does without threads of its
// own, which would each take 8 MB of it for their stacks.
bool addressSpaceLimited();

// Where the address space is limited and no thread could be made now, ends the program as an
// allocation that fails does. Qt goes on without the threads it could not make, and without the
// one that reads the X server's events it never shows its window.
void requireRoomForThread();

// Where the address space is limited and less than `bytes` of it is left, ends the program as an
// allocation that fails does. For a library that cannot go on once its allocations fail.
void requireRoom(std::size_t bytes);

// A painter that could not begin on a widget in its paint event: there was no memory for the
// window's picture, which can then never be drawn; ends the program as an allocation that fails
// does.
void requireActive(const QPainter &painter);

// Ends the program as an allocation that fails and that nothing can recover from does.
[[noreturn]] void end();

// The line written to stderr when memory runs out.
inline constexpr char message[] = "rebus: out of memory\n";

} // namespace MemoryShortage
