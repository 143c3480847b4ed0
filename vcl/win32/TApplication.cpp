#include "TApplication.h"

#include "DrawingPace.h"
#include "KeyboardWalk.h"
#include "TForm.h"
#include "ShowAtStart.h"
#include "Title.h"

#include <commctrl.h>

TApplication *Application = nullptr;

namespace {

const wchar_t *const applicationClass = L"RebusApplication";

} // namespace

TApplication::TApplication(int &, char **)
{
    Application = this;
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_TAB_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    m_title = win32::narrowToU16(win32::applicationTitle());
    m_window.make();
    win32::setOwnerWindow(m_window.handle());
}

TApplication::~TApplication()
{
    delete m_mainForm;
    win32::setOwnerWindow(nullptr);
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
    case WM_SIZE:
        // Restored from the taskbar after a minimised start: the main window shows at last.
        if (wParam == SIZE_RESTORED && main && m_application.m_shownOnRestore) {
            m_application.m_shownOnRestore = false;
            win32::showRestored(main->handle());
        }
        break;
    case WM_QUERYENDSESSION:
        // Nothing to save: the session may end whenever it likes.
        return TRUE;
    case WM_ENDSESSION:
        if (wParam)
            m_application.endSession();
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

bool TApplication::translate(MSG &message)
{
    return m_mainForm && win32::walkByKeyboard(m_mainForm->handle(), message);
}

int TApplication::Run()
{
    if (!m_mainForm)
        return 0;
    m_shownOnRestore = win32::showAsStarted(m_window.handle(), m_mainForm->handle(), win32::startState());
    dispatchUntilQuit();
    destroyMainForm();
    return 0;
}

void TApplication::dispatchUntilQuit()
{
    win32::DrawingPace pace(m_mainForm->handle());
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!translate(message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        pace.handled(message);
    }
}

void TApplication::destroyMainForm()
{
    if (!m_mainForm)
        return;
    ShowWindow(m_mainForm->handle(), SW_HIDE);
    delete m_mainForm;
    m_mainForm = nullptr;
    win32::setMainWindow(nullptr);
}
