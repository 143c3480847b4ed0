#include "TApplication.h"

#include "DrawingPace.h"
#include "TForm.h"
#include "TPageControl.h"
#include "FocusCycle.h"
#include "Title.h"

#include <commctrl.h>

TApplication *Application = nullptr;

namespace {

const wchar_t *const applicationClass = L"RebusApplication";

} // namespace

TApplication::TApplication(int, char **)
{
    Application = this;
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_TAB_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    m_title = win32::narrowToU16(win32::applicationTitle());
    m_window.make();
}

TApplication::~TApplication()
{
    delete m_mainForm;
    Application = nullptr;
}

void TApplication::AppWindow::make()
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    const HICON icon = LoadIconW(instance, L"MAINICON");
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = instance;
    // The taskbar and the window manager take the icon from the class; with a small icon of its
    // own, the system makes no smaller copy.
    windowClass.hIcon = icon;
    windowClass.hIconSm = icon;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = applicationClass;
    RegisterClassExW(&windowClass);
    // Zero-sized, at the centre of the screen.
    const win32::Bounds centre{GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0};
    create(applicationClass, WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
           0, nullptr, win32::wide(m_application.m_title), centre);
    // Its menu offers restore, minimise and close.
    const HMENU menu = GetSystemMenu(handle(), FALSE);
    DeleteMenu(menu, SC_MAXIMIZE, MF_BYCOMMAND);
    DeleteMenu(menu, SC_SIZE, MF_BYCOMMAND);
    DeleteMenu(menu, SC_MOVE, MF_BYCOMMAND);
}

LRESULT TApplication::AppWindow::onMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    TForm *main = m_application.m_mainForm;
    switch (message) {
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_CLOSE) {
            if (main)
                main->Close();
            return 0;
        }
        break;
    case WM_CLOSE:
        if (main)
            main->Close();
        return 0;
    case WM_SETFOCUS:
        // The taskbar button activates this window: the main window (or its open box) takes
        // the focus on.
        if (main && IsWindowVisible(main->handle())) {
            const HWND popup = GetLastActivePopup(handle());
            SetActiveWindow(popup && popup != handle() ? popup : main->handle());
        }
        return 0;
    }
    return defaultHandling(message, wParam, lParam);
}

void TApplication::setMainForm(TForm *form)
{
    // The main window is made here, with the controls that it shows first.
    m_mainForm = form;
    win32::setMainWindow(form->handle());
}

void TApplication::Terminate()
{
    PostQuitMessage(0);
}

// Keys that go to the window as a whole: Tab and Shift+Tab through its controls, Ctrl+Tab among
// the pages, the arrows among a page's controls from a button, Enter on a button pressing it;
// Enter and Esc in a box press nothing and make no sound.
bool TApplication::translate(MSG &message)
{
    if (!m_mainForm || message.message != WM_KEYDOWN)
        return false;
    const HWND form = m_mainForm->handle();
    const HWND focus = GetFocus();
    if (!focus || (focus != form && !IsChild(form, focus)))
        return false;
    const bool control = GetKeyState(VK_CONTROL) < 0, shift = GetKeyState(VK_SHIFT) < 0;
    wchar_t className[16] = {};
    GetClassNameW(focus, className, 16);
    const bool button = lstrcmpiW(className, L"Button") == 0;
    const bool box = lstrcmpiW(className, L"Edit") == 0;
    switch (message.wParam) {
    case VK_TAB:
        if (control)
            return TPageControl::stepFocused(form, shift ? -1 : 1);
        win32::focusByKeyboard(win32::stepFrom(form, focus, shift ? -1 : 1));
        return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        if (!button)
            return false;
        SetFocus(win32::stepFrom(GetParent(focus), focus,
                                 message.wParam == VK_LEFT || message.wParam == VK_UP ? -1 : 1));
        return true;
    case VK_RETURN:
        if (button)
            SendMessageW(focus, BM_CLICK, 0, 0);
        return button || box;
    case VK_ESCAPE:
        return box;
    }
    return false;
}

int TApplication::Run()
{
    if (!m_mainForm)
        return 0;
    ShowWindow(m_window.handle(), SW_SHOWNOACTIVATE);
    ShowWindow(m_mainForm->handle(), SW_SHOWNORMAL);
    SetForegroundWindow(m_mainForm->handle());
    win32::DrawingPace pace(m_mainForm->handle());
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!translate(message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        pace.handled(message);
    }
    ShowWindow(m_mainForm->handle(), SW_HIDE);
    delete m_mainForm;
    m_mainForm = nullptr;
    win32::setMainWindow(nullptr);
    return 0;
}
