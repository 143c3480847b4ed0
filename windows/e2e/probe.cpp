// What the tests under Wine ask the system about the program's windows, from another Windows
// program, as anything on the same desktop could: probe.exe TITLE prints, one "name value" a
// line, the application window (captioned TITLE), the main window it owns, the focus and the
// active page, and the open message box, if any, with its caption and text.
// probe.exe TITLE end-session ends the session for that program as the system does at log-off:
// WM_QUERYENDSESSION to each of its top-level windows, then, all having agreed, WM_ENDSESSION; it
// prints "agreed 1" (or 0, and sends no end), then "ended-in-time 1" if the program ended within
// five seconds, as the system waits for it. It never ends the program itself.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string utf8(const std::wstring &text)
{
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string out(length > 0 ? length - 1 : 0, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, out.data(), length, nullptr, nullptr);
    return out;
}

std::wstring text(HWND window)
{
    wchar_t buffer[512] = {};
    // WM_GETTEXT works across processes, as GetWindowText does not for another's controls.
    SendMessageW(window, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(buffer));
    return buffer;
}

std::wstring className(HWND window)
{
    wchar_t buffer[64] = {};
    GetClassNameW(window, buffer, 64);
    return buffer;
}

void rect(const char *name, HWND window)
{
    RECT r;
    GetWindowRect(window, &r);
    std::printf("%s %ld %ld %ld %ld\n", name, r.left, r.top, r.right - r.left, r.bottom - r.top);
}

struct Search {
    std::wstring title;
    HWND application = nullptr, main = nullptr, box = nullptr;
    DWORD process = 0;
};

BOOL CALLBACK findApplication(HWND window, LPARAM data)
{
    auto &search = *reinterpret_cast<Search *>(data);
    if (!GetWindow(window, GW_OWNER) && text(window) == search.title && className(window) != L"#32770") {
        search.application = window;
        GetWindowThreadProcessId(window, &search.process);
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK findOwned(HWND window, LPARAM data)
{
    auto &search = *reinterpret_cast<Search *>(data);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != search.process || window == search.application || !IsWindowVisible(window))
        return TRUE;
    if (className(window) == L"#32770")
        search.box = window;
    else if (GetWindow(window, GW_OWNER) == search.application)
        search.main = window;
    return TRUE;
}

BOOL CALLBACK printStatic(HWND child, LPARAM)
{
    if (className(child) == L"Static" && !text(child).empty())
        std::printf("box-text %s\n", utf8(text(child)).c_str());
    return TRUE;
}

BOOL CALLBACK collectTopLevel(HWND window, LPARAM data)
{
    auto &windows = *reinterpret_cast<std::pair<DWORD, std::vector<HWND>> *>(data);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == windows.first)
        windows.second.push_back(window);
    return TRUE;
}

int endSession(const Search &search)
{
    std::pair<DWORD, std::vector<HWND>> windows{search.process, {}};
    EnumWindows(collectTopLevel, reinterpret_cast<LPARAM>(&windows));
    const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, search.process);
    bool agreed = true;
    for (HWND window : windows.second) {
        DWORD_PTR answer = 0;
        if (!SendMessageTimeoutW(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG,
                                 5000, &answer) || !answer)
            agreed = false;
    }
    std::printf("agreed %d\n", agreed ? 1 : 0);
    if (!agreed)
        return 0;
    for (HWND window : windows.second)
        SendMessageTimeoutW(window, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 5000, nullptr);
    std::printf("ended-in-time %d\n", process && WaitForSingleObject(process, 5000) == WAIT_OBJECT_0 ? 1 : 0);
    return 0;
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    Search search;
    search.title = argc > 1 ? argv[1] : L"rebus";
    EnumWindows(findApplication, reinterpret_cast<LPARAM>(&search));
    if (!search.application) {
        std::printf("application none\n");
        return 1;
    }
    if (argc > 2 && std::wstring(argv[2]) == L"end-session")
        return endSession(search);
    EnumWindows(findOwned, reinterpret_cast<LPARAM>(&search));
    const HWND app = search.application;
    rect("application", app);
    std::printf("application-visible %d\n", IsWindowVisible(app) ? 1 : 0);
    std::printf("application-iconic %d\n", IsIconic(app) ? 1 : 0);
    const HWND foreground = GetForegroundWindow();
    // The active window: one of the program's, or another's by its caption.
    std::string active = foreground ? utf8(text(foreground)) : "none";
    if (foreground && foreground == app)
        active = "application";
    else if (foreground && foreground == search.main)
        active = "main";
    std::printf("foreground %s\n", active.c_str());
    if (!search.main)
        std::printf("main none\n");
    if (search.main) {
        const HWND main = search.main;
        const LONG style = GetWindowLongW(main, GWL_STYLE);
        const LONG exStyle = GetWindowLongW(main, GWL_EXSTYLE);
        rect("main", main);
        std::printf("main-zoomed %d\n", IsZoomed(main) ? 1 : 0);
        std::printf("main-caption %s\n", utf8(text(main)).c_str());
        std::printf("main-popup %d\n", (style & WS_POPUP) ? 1 : 0);
        std::printf("main-frame %d\n", (style & (WS_CAPTION | WS_THICKFRAME | WS_BORDER | WS_SYSMENU)) ? 1 : 0);
        std::printf("main-appwindow %d\n", (exStyle & WS_EX_APPWINDOW) ? 1 : 0);
        std::printf("main-enabled %d\n", IsWindowEnabled(main) ? 1 : 0);
        GUITHREADINFO gui{};
        gui.cbSize = sizeof gui;
        const DWORD thread = GetWindowThreadProcessId(main, nullptr);
        if (GetGUIThreadInfo(thread, &gui) && gui.hwndFocus) {
            std::printf("focus %s\n", utf8(className(gui.hwndFocus)).c_str());
            if (className(gui.hwndFocus) == L"Edit") {
                const DWORD selection = static_cast<DWORD>(SendMessageW(gui.hwndFocus, EM_GETSEL, 0, 0));
                std::printf("focus-selection %u %u\n", LOWORD(selection), HIWORD(selection));
                std::printf("focus-length %d\n", static_cast<int>(SendMessageW(gui.hwndFocus, WM_GETTEXTLENGTH, 0, 0)));
            } else if (className(gui.hwndFocus) == L"Button") {
                std::printf("focus-caption %s\n", utf8(text(gui.hwndFocus)).c_str());
            }
        }
        if (const HWND tabs = FindWindowExW(main, nullptr, WC_TABCONTROLW, nullptr))
            std::printf("page %d\n", static_cast<int>(SendMessageW(tabs, TCM_GETCURSEL, 0, 0)) + 1);
    }
    if (search.box) {
        rect("box", search.box);
        std::printf("box-caption %s\n", utf8(text(search.box)).c_str());
        std::printf("box-owner-is-main %d\n", GetWindow(search.box, GW_OWNER) == search.main ? 1 : 0);
        EnumChildWindows(search.box, printStatic, 0);
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        GetMonitorInfoW(MonitorFromWindow(search.box, MONITOR_DEFAULTTOPRIMARY), &monitor);
        std::printf("screen %ld %ld\n", monitor.rcMonitor.right - monitor.rcMonitor.left,
                    monitor.rcMonitor.bottom - monitor.rcMonitor.top);
    }
    return 0;
}
