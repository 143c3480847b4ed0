// The answer box's peer on Windows: a frameless 898 x 698 pop-up window holding only the
// system's edit control, made as the program makes its answer box (the same styles, place, font
// and colours, its limit raised to the most it holds), with a plain message loop. Timed against
// rebus.exe by scripts/bench-answerbox.sh --windows: what it takes per key is the edit control's
// own.
#include <windows.h>

namespace {

HWND box = nullptr;

LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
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
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"PeerEdit";
    RegisterClassExW(&windowClass);
    const HWND window = CreateWindowExW(0, L"PeerEdit", L"peer", WS_POPUP | WS_CLIPCHILDREN,
                                        CW_USEDEFAULT, CW_USEDEFAULT, 898, 698, nullptr, nullptr,
                                        instance, nullptr);
    // Where page 1's answer box is in the program's window.
    box = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                          WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 16 + 288, 56 + 29 + 256,
                          289, 39, window, nullptr, instance, nullptr);
    const HFONT font = CreateFontW(-21, 0, 0, 0, FW_BOLD, TRUE, FALSE, FALSE, RUSSIAN_CHARSET,
                                   OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                   DEFAULT_PITCH | FF_DONTCARE, L"Palatino Linotype");
    SendMessageW(box, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    SendMessageW(box, EM_SETLIMITTEXT, 0, 0);
    ShowWindow(window, show);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
