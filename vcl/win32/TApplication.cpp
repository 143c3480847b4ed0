#include "TApplication.h"

#include "TForm.h"
#include "TPageControl.h"
#include "Title.h"

#include <commctrl.h>

TApplication *Application = nullptr;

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
    create(win32::ownClass, WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
           0, nullptr, win32::wide(m_application.m_title));
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    const HICON icon = LoadIconW(instance, L"MAINICON");
    SendMessageW(handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    SendMessageW(handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    // Zero-sized, at the centre of the screen.
    SetWindowPos(handle(), nullptr, GetSystemMetrics(SM_CXSCREEN) / 2,
                 GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0, SWP_NOZORDER | SWP_NOACTIVATE);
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
    m_mainForm = form;
    win32::setMainWindow(form->handle());
}

void TApplication::Terminate()
{
    PostQuitMessage(0);
}

// Keys that go to the window as a whole: Ctrl+Tab among the pages, the dialog keys (Tab, arrows,
// Space on buttons) among the controls.
bool TApplication::translate(MSG &message)
{
    if (!m_mainForm)
        return false;
    const HWND form = m_mainForm->handle();
    if (message.hwnd != form && !IsChild(form, message.hwnd))
        return false;
    if (message.message == WM_KEYDOWN && message.wParam == VK_TAB && GetKeyState(VK_CONTROL) < 0) {
        if (TPageControl::stepFocused(form, GetKeyState(VK_SHIFT) < 0 ? -1 : 1))
            return true;
    }
    if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN) {
        // Enter on a focused button presses it, as Space does.
        wchar_t className[16];
        if (GetClassNameW(message.hwnd, className, 16) && lstrcmpiW(className, WC_BUTTONW) == 0) {
            SendMessageW(message.hwnd, BM_CLICK, 0, 0);
            return true;
        }
    }
    return IsDialogMessageW(form, &message) != 0;
}

int TApplication::Run()
{
    if (!m_mainForm)
        return 0;
    ShowWindow(m_window.handle(), SW_SHOWNOACTIVATE);
    ShowWindow(m_mainForm->handle(), SW_SHOWNORMAL);
    SetForegroundWindow(m_mainForm->handle());
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (translate(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    ShowWindow(m_mainForm->handle(), SW_HIDE);
    delete m_mainForm;
    m_mainForm = nullptr;
    win32::setMainWindow(nullptr);
    return 0;
}
