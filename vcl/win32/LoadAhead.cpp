#include "LoadAhead.h"

#include <windows.h>

namespace win32 {

namespace {

DWORD WINAPI load(void *)
{
    // The input method support starts COM for a thread when one of its windows first takes the
    // focus, which happens while the main window is shown: without this, the COM libraries load
    // there, in the middle of the first frame (some 7 ms under Wine). Showing the windows leaves
    // the loader free most of that time, waiting on the display, so they load beside it.
    LoadLibraryW(L"ole32.dll");
    // The thread never ends: the end of a thread tells every library so under the loader's lock,
    // and the windowing library then takes its own, which the main thread may be holding while
    // it waits for the loader; ExitProcess ends the thread with the process.
    Sleep(INFINITE);
    return 0;
}

} // namespace

void loadFocusLibrariesAhead()
{
    // Once for the process: a program that runs its event loop again needs no second thread.
    static bool started = false;
    if (started)
        return;
    started = true;
    if (const HANDLE thread = CreateThread(nullptr, 0, load, nullptr, 0, nullptr))
        CloseHandle(thread);
}

} // namespace win32
