// The start-up benchmark's peers on Windows: a frameless 898 x 698 pop-up window in the
// button-face colour, built and linked as the program is; with PEER_TEXT it also draws one line
// in the answer font ("Palatino Linotype", bold italic, 21 px) from its paint message. With
// PEER_CONTROLS it loads the common controls first; with PEER_OWNER the window is owned by a
// hidden, zero-sized application window that carries the taskbar button. With both, it is built
// as every program of this kind is. With PEER_EDIT it holds only the system's edit control, made
// as the program makes its answer box (the same styles, place, font and colours, its limit raised
// to the most it holds): the answer box's peer, which scripts/bench-answerbox.sh --windows times
// key by key against rebus.exe. With PEER_PAGES, the owned window also holds the child windows
// that the program's first page shows, made with the program's styles, places and fonts: the tab
// control with six page buttons, the page, the answer box and an owner-drawn answer button, the
// focus going to the page buttons at the first activation; none of the program's own drawing.
// What those windows cost under Wine is what it takes over the owned peer.
#include <windows.h>

#ifdef PEER_CONTROLS
#include <commctrl.h>
#endif

namespace {

// A window class in the button-face colour, as the program's own windows are.
void registerClass(HINSTANCE instance, const wchar_t *name, WNDPROC procedure)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = name;
    RegisterClassExW(&windowClass);
}

#if defined(PEER_TEXT) || defined(PEER_EDIT) || defined(PEER_PAGES)
// The answer font ("Palatino Linotype", bold italic) as the program makes it.
HFONT answerFont(int height)
{
    return CreateFontW(height, 0, 0, 0, FW_BOLD, TRUE, FALSE, FALSE, RUSSIAN_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, L"Palatino Linotype");
}
#endif

#ifdef PEER_PAGES
HWND pageButtons = nullptr;

LRESULT CALLBACK pageProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DRAWITEM) {
        const auto *item = reinterpret_cast<const DRAWITEMSTRUCT *>(lParam);
        RECT face = item->rcItem;
        DrawFrameControl(item->hDC, &face, DFC_BUTTON, DFCS_BUTTONPUSH);
        SetBkMode(item->hDC, TRANSPARENT);
        DrawTextW(item->hDC, L"Ответить", -1, &face, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        return TRUE;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// Page 1 as the program makes it, at 96 dpi.
void makePages(HWND window, HINSTANCE instance)
{
    pageButtons = CreateWindowExW(WS_EX_CONTROLPARENT, WC_TABCONTROLW, L"",
                                  WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPCHILDREN
                                      | WS_CLIPSIBLINGS | TCS_BUTTONS | TCS_FLATBUTTONS,
                                  16, 56, 873, 625, window, nullptr, instance, nullptr);
    SendMessageW(pageButtons, WM_SETFONT, reinterpret_cast<WPARAM>(answerFont(-13)), FALSE);
    for (int index = 0; index < 6; ++index) {
        wchar_t caption[] = L"Ребус1";
        caption[5] = wchar_t(L'1' + index);
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = caption;
        SendMessageW(pageButtons, TCM_INSERTITEMW, index, reinterpret_cast<LPARAM>(&item));
    }
    registerClass(instance, L"PeerPage", pageProcedure);
    RECT area;
    GetClientRect(pageButtons, &area);
    SendMessageW(pageButtons, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
    const HWND page = CreateWindowExW(WS_EX_CONTROLPARENT, L"PeerPage", L"",
                                      WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, area.left,
                                      area.top, area.right - area.left, area.bottom - area.top,
                                      pageButtons, nullptr, instance, nullptr);
    const HWND box = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                                     WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 288,
                                     256, 289, 31, page, nullptr, instance, nullptr);
    SendMessageW(box, WM_SETFONT, reinterpret_cast<WPARAM>(answerFont(-21)), FALSE);
    const HWND button = CreateWindowExW(0, L"BUTTON", L"Ответить",
                                        WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, 712,
                                        512, 121, 49, page, nullptr, instance, nullptr);
    SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(answerFont(-13)), FALSE);
    ShowWindow(page, SW_SHOW);
}
#endif

#ifdef PEER_EDIT
HWND box = nullptr;

// Where page 1's answer box is in the program's window.
void makeBox(HWND window, HINSTANCE instance)
{
    box = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                          WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 16 + 288, 56 + 29 + 256,
                          289, 39, window, nullptr, instance, nullptr);
    SendMessageW(box, WM_SETFONT, reinterpret_cast<WPARAM>(answerFont(-21)), FALSE);
    SendMessageW(box, EM_SETLIMITTEXT, 0, 0);
}
#endif

LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
#ifdef PEER_PAGES
    if (message == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE) {
        SetFocus(pageButtons);
        return 0;
    }
#endif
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
        const HFONT font = answerFont(-21);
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
    registerClass(instance, L"PeerEmpty", procedure);
#if defined(PEER_EDIT) || defined(PEER_PAGES)
    const DWORD style = WS_POPUP | WS_CLIPCHILDREN;
#else
    const DWORD style = WS_POPUP;
#endif
    const HWND window = CreateWindowExW(0, L"PeerEmpty", L"peer", style, CW_USEDEFAULT,
                                        CW_USEDEFAULT, 898, 698, owner, nullptr, instance, nullptr);
#ifdef PEER_EDIT
    makeBox(window, instance);
#endif
#ifdef PEER_PAGES
    makePages(window, instance);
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
