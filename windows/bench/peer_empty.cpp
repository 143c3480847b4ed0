// The start-up benchmark's peers on Windows: a frameless 898 x 698 pop-up window in the
// button-face colour, built and linked as the program is; with PEER_TEXT it also draws one line
// in the answer font ("Palatino Linotype", bold italic, 21 px) from its paint message. With
// PEER_CONTROLS it loads the common controls first; with PEER_OWNER the window is owned by a
// hidden, zero-sized application window that carries the taskbar button. With both, it is built
// as every program of this kind is. With PEER_EDIT it holds only the system's edit control, made
// as the program makes its answer box (the same styles, place, font and colours, its limit raised
// to the most it holds): the answer box's peer, which scripts/bench-answerbox.sh --windows times
// key by key against rebus.exe.
#include <windows.h>

#ifdef PEER_CONTROLS
#include <commctrl.h>
#endif

namespace {

#ifdef PEER_EDIT
HWND box = nullptr;

// Where page 1's answer box is in the program's window.
void makeBox(HWND window, HINSTANCE instance)
{
    box = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                          WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 16 + 288, 56 + 29 + 256,
                          289, 39, window, nullptr, instance, nullptr);
    const HFONT font = CreateFontW(-21, 0, 0, 0, FW_BOLD, TRUE, FALSE, FALSE, RUSSIAN_CHARSET,
                                   OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                   DEFAULT_PITCH | FF_DONTCARE, L"Palatino Linotype");
    SendMessageW(box, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    SendMessageW(box, EM_SETLIMITTEXT, 0, 0);
}
#endif

LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
#ifdef PEER_EDIT
    switch (message) {
    case WM_CTLCOLOREDIT: {
        const HDC dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, RGB(0, 0, 0x80));
        SetBkColor(dc, GetSysColor(COLOR_WINDOW));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    }
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE)
            SetFocus(box);
        return 0;
    }
#endif
#ifdef PEER_TEXT
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(window, &paint);
        const HFONT font = CreateFontW(-21, 0, 0, 0, FW_BOLD, TRUE, FALSE, FALSE, RUSSIAN_CHARSET,
                                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                       DEFAULT_PITCH, L"Palatino Linotype");
        const HGDIOBJ old = SelectObject(dc, font);
        SetBkMode(dc, TRANSPARENT);
        TextOutW(dc, 288, 320, L"правильно", 9);
        SelectObject(dc, old);
        DeleteObject(font);
        EndPaint(window, &paint);
        return 0;
    }
#endif
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

#ifdef PEER_OWNER
HWND makeApplicationWindow(HINSTANCE instance)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = instance;
    windowClass.hIcon = windowClass.hIconSm = LoadIconW(nullptr, IDI_APPLICATION);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = L"PeerApplication";
    RegisterClassExW(&windowClass);
    return CreateWindowExW(0, L"PeerApplication", L"peer",
                           WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                           GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0,
                           nullptr, nullptr, instance, nullptr);
}
#endif

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
#ifdef PEER_CONTROLS
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_TAB_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
#endif
    HWND owner = nullptr;
#ifdef PEER_OWNER
    owner = makeApplicationWindow(instance);
#endif
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"PeerEmpty";
    RegisterClassExW(&windowClass);
#ifdef PEER_EDIT
    const DWORD style = WS_POPUP | WS_CLIPCHILDREN;
#else
    const DWORD style = WS_POPUP;
#endif
    const HWND window = CreateWindowExW(0, L"PeerEmpty", L"peer", style, CW_USEDEFAULT,
                                        CW_USEDEFAULT, 898, 698, owner, nullptr, instance, nullptr);
#ifdef PEER_EDIT
    makeBox(window, instance);
#endif
    if (owner)
        ShowWindow(owner, SW_SHOWNOACTIVATE);
    ShowWindow(window, show);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
