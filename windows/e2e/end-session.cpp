// end-session.exe TITLE: ends the session for the program whose application window is captioned
// TITLE, as the system does at log-off: WM_QUERYENDSESSION to each of its top-level windows, then,
// all having agreed, WM_ENDSESSION. Prints "agreed 1" when every window agreed (else "agreed 0"
// and no end), then "ended-in-time 1" when the program ended within five seconds of the end,
// as the system waits for it; it is not ended here in any case.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Search {
    std::wstring title;
    DWORD process = 0;
    std::vector<HWND> windows;
};

BOOL CALLBACK findProcess(HWND window, LPARAM data)
{
    auto &search = *reinterpret_cast<Search *>(data);
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 256);
    if (!GetWindow(window, GW_OWNER) && search.title == text) {
        GetWindowThreadProcessId(window, &search.process);
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK collect(HWND window, LPARAM data)
{
    auto &search = *reinterpret_cast<Search *>(data);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == search.process)
        search.windows.push_back(window);
    return TRUE;
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    Search search;
    search.title = argc > 1 ? argv[1] : L"rebus";
    EnumWindows(findProcess, reinterpret_cast<LPARAM>(&search));
    if (!search.process) {
        std::printf("program none\n");
        return 1;
    }
    EnumWindows(collect, reinterpret_cast<LPARAM>(&search));
    const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, search.process);
    bool agreed = true;
    for (HWND window : search.windows) {
        DWORD_PTR answer = 0;
        if (!SendMessageTimeoutW(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG,
                                 5000, &answer) || !answer)
            agreed = false;
    }
    std::printf("agreed %d\n", agreed ? 1 : 0);
    if (!agreed)
        return 0;
    for (HWND window : search.windows)
        SendMessageTimeoutW(window, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 5000, nullptr);
    std::printf("ended-in-time %d\n", process && WaitForSingleObject(process, 5000) == WAIT_OBJECT_0 ? 1 : 0);
    return 0;
}
