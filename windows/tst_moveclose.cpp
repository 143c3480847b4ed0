// Moving the main window by its background picture and closing it: the rows that the Linux
// build runs too, against the real form with its handlers. The mouse's messages go where
// Windows sends them: to the window holding the mouse, else to the deepest window under the
// cursor; the form hands them on to its pictures.
#include "Scenarios.h"
#include "TApplication.h"
#include "Unit1.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <sstream>
#include <string>
#include <windowsx.h>

namespace scenarios {

// A failing row by its script, not by its bytes.
void PrintTo(const WindowRow &row, std::ostream *out)
{
    *out << '"' << row.script << '"';
}

} // namespace scenarios

namespace {

std::string testName(const testing::TestParamInfo<scenarios::WindowRow> &info)
{
    std::string name;
    for (const char *c = info.param.name; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

// Dispatches what is queued; whether the event loop was asked to end.
bool flush()
{
    bool quit = false;
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            quit = true;
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return quit;
}

HWND windowAt(HWND form, POINT screen)
{
    if (const HWND captured = GetCapture())
        return captured;
    POINT point = screen;
    ScreenToClient(form, &point);
    RECT client;
    GetClientRect(form, &client);
    if (!PtInRect(&client, point))
        return nullptr; // another program's window
    HWND window = form;
    for (;;) {
        POINT inside = screen;
        ScreenToClient(window, &inside);
        const HWND child = ChildWindowFromPointEx(window, inside, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
        if (!child || child == window)
            return window;
        window = child;
    }
}

struct Player {
    HWND form;
    HWND application;
    WPARAM held = 0;

    static UINT buttonMessage(char button, char action)
    {
        const UINT down = button == 'L' ? WM_LBUTTONDOWN : button == 'R' ? WM_RBUTTONDOWN
                          : button == 'M' ? WM_MBUTTONDOWN : WM_XBUTTONDOWN;
        // Each button's messages run down, up, double click.
        return action == '+' ? down : action == '-' ? down + 1 : down + 2;
    }

    static WPARAM keyOf(char button)
    {
        return button == 'L'   ? MK_LBUTTON
               : button == 'R' ? MK_RBUTTON
               : button == 'M' ? MK_MBUTTON
                               : MK_XBUTTON1;
    }

    POINT m_cursor{};
    bool m_moved = false;

    void send(POINT screen, UINT message, WPARAM keys) const
    {
        const HWND target = windowAt(form, screen);
        if (!target)
            return;
        POINT local = screen;
        ScreenToClient(target, &local);
        SendMessageW(target, message, keys, MAKELPARAM(local.x, local.y));
    }

    // Returns false where the step cannot be read.
    bool step(const std::string &token, bool &quit)
    {
        if (token == "lost") {
            // A box opened over the window takes the mouse from whoever held it.
            if (GetCapture())
                ReleaseCapture();
        } else if (token == "alt+F4") {
            const HWND focus = GetFocus();
            const LPARAM altDown = (1 << 29) | 1;
            SendMessageW(focus ? focus : form, WM_SYSKEYDOWN, VK_F4, altDown);
            SendMessageW(focus ? focus : form, WM_SYSKEYUP, VK_F4, altDown | (3u << 30));
        } else if (token == "taskbar") {
            SendMessageW(application, WM_SYSCOMMAND, SC_CLOSE, 0);
        } else {
            int x = 0, y = 0;
            char button = 0, action = 0, comma = 0;
            std::istringstream in(token);
            if (!(in >> button >> action >> x >> comma >> y) || comma != ',')
                return false;
            const POINT screen{x, y};
            // A button goes down or up where the cursor is: it gets there first.
            if (action != '>' && (!m_moved || screen.x != m_cursor.x || screen.y != m_cursor.y))
                send(screen, WM_MOUSEMOVE, held);
            m_cursor = screen;
            m_moved = true;
            UINT message = WM_MOUSEMOVE;
            if (action == '+' || action == '*') {
                held |= keyOf(button);
                message = buttonMessage(button, action);
            } else if (action == '-') {
                held &= ~keyOf(button);
                message = buttonMessage(button, action);
            }
            WPARAM keys = held;
            if (button == 'X' && action != '>')
                keys |= MAKEWPARAM(0, XBUTTON1);
            send(screen, message, keys);
        }
        quit = flush() || quit;
        return true;
    }
};

class WindowRows : public testing::TestWithParam<scenarios::WindowRow> {};

TEST_P(WindowRows, MoveAndCloseTheWindow)
{
    const scenarios::WindowRow &row = GetParam();
    Dragging = false;
    DragOriginX = DragOriginY = 0;
    int argc = 0;
    TApplication application(argc, nullptr);
    application.CreateForm(Form1);
    Form1->Show();
    Form1->SetLeft(0);
    Form1->SetTop(0);
    SetForegroundWindow(Form1->handle());
    SetActiveWindow(Form1->handle());
    // Wine activates the window when the X server's focus arrives, which may be later: wait for
    // it, so that no activation comes in the middle of a row and takes the mouse away.
    for (int i = 0; i < 300 && GetForegroundWindow() != Form1->handle(); ++i) {
        flush();
        Sleep(10);
    }
    for (int i = 0; i < 5; ++i) {
        flush();
        Sleep(10);
    }
    ASSERT_EQ(Form1->Left(), 0);
    ASSERT_EQ(Form1->Top(), 0);
    Player player{Form1->handle(), application.handle()};
    bool quit = false;
    std::istringstream script(row.script);
    for (std::string token; script >> token;)
        ASSERT_TRUE(player.step(token, quit)) << token;
    // Under Wine the window manager answers each move later, and an answer to an earlier move
    // may for a moment put the window back there: let the moves settle before reading its place.
    for (int i = 0; i < 100 && (Form1->Left() != row.left || Form1->Top() != row.top); ++i) {
        quit = flush() || quit;
        Sleep(10);
    }
    EXPECT_EQ(Form1->Left(), row.left);
    EXPECT_EQ(Form1->Top(), row.top);
    EXPECT_EQ(Dragging, row.dragging);
    EXPECT_EQ(quit, row.closed);
    RECT bounds;
    GetWindowRect(Form1->handle(), &bounds);
    EXPECT_EQ(bounds.right - bounds.left, 898);
    EXPECT_EQ(bounds.bottom - bounds.top, 698);
    ReleaseCapture();
    flush();
}

INSTANTIATE_TEST_SUITE_P(Scenarios, WindowRows, testing::ValuesIn(scenarios::windowRows), testName);

} // namespace
