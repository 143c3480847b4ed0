// The event loop under a stream of keys: the window goes on being drawn while keys wait, and a
// key typed into the answer box makes the program read nothing back from the box.
#include "DrawingPace.h"
#include "TApplication.h"
#include "TEdit.h"
#include "TForm.h"

#include <gtest/gtest.h>

namespace {

// A child window that takes a while over each character, as the edit control does with a very
// long text.
class Slow : public TWinControl {
public:
    explicit Slow(TWinControl *parent) : TWinControl(parent)
    {
        create(win32::ownClass, WS_CHILD | WS_VISIBLE, 0);
        SetBounds(0, 0, 50, 50);
    }

protected:
    LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_CHAR)
            Sleep(10);
        return TWinControl::onMessage(message, wParam, lParam);
    }
};

// A sibling that counts how often it is drawn.
class Counted : public TWinControl {
public:
    explicit Counted(TWinControl *parent) : TWinControl(parent)
    {
        create(win32::ownClass, WS_CHILD | WS_VISIBLE, 0);
        SetBounds(60, 0, 50, 50);
    }
    int paints = 0;

protected:
    LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_PAINT)
            ++paints;
        return TWinControl::onMessage(message, wParam, lParam);
    }
};

void drain()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&message);
}

TEST(DrawingPace, DrawsTheWindowWhileKeysWait)
{
    TForm form;
    form.SetClientWidth(200);
    form.SetClientHeight(100);
    auto *slow = new Slow(&form);
    auto *counted = new Counted(&form);
    form.Show();
    drain();

    // Forty characters of 10 ms each wait for the slow window when the sibling needs drawing;
    // the system alone would draw it after the last of them.
    const int keys = 40;
    for (int i = 0; i < keys; ++i)
        PostMessageW(slow->handle(), WM_CHAR, L'x', 0);
    counted->paints = 0;
    InvalidateRect(counted->handle(), nullptr, TRUE);
    win32::DrawingPace pace(form.handle());
    int waiting = keys, waitingWhenDrawn = -1;
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_CHAR)
            --waiting;
        DispatchMessageW(&message);
        pace.handled(message);
        if (counted->paints > 0 && waitingWhenDrawn < 0)
            waitingWhenDrawn = waiting;
    }
    EXPECT_EQ(waiting, 0);
    EXPECT_GT(waitingWhenDrawn, 0);
}

// What reaches the answer box while keys are typed into it through the program's event loop.
int textReads = 0;
HWND watched = nullptr;
// The box's length once the keys are in, read when the loop has nothing else to do.
int lengthAtEnd = 0;
HWND closing = nullptr;

void CALLBACK readLengthAndClose(HWND, UINT, UINT_PTR id, DWORD)
{
    KillTimer(nullptr, id);
    const HWND box = watched;
    watched = nullptr;
    lengthAtEnd = GetWindowTextLengthW(box);
    PostMessageW(closing, WM_CLOSE, 0, 0);
}

LRESULT CALLBACK countReads(int code, WPARAM wParam, LPARAM lParam)
{
    const auto *sent = reinterpret_cast<const CWPSTRUCT *>(lParam);
    if (code == HC_ACTION && sent->hwnd == watched
        && (sent->message == WM_GETTEXT || sent->message == WM_GETTEXTLENGTH || sent->message == EM_GETLINE))
        ++textReads;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

class BoxForm : public TForm {
public:
    BoxForm()
    {
        SetClientWidth(400);
        SetClientHeight(100);
        box->SetBounds(10, 10, 300, 39);
        box->SetText(std::u16string(100'000, u'ж'));
    }
    TEdit *box = new TEdit(this);
};

TEST(EventLoop, TypingIntoTheBoxReadsNothingBack)
{
    int argc = 0;
    TApplication application(argc, nullptr);
    BoxForm *form = nullptr;
    application.CreateForm(form);
    const HWND box = form->box->handle();
    SendMessageW(box, EM_SETSEL, 100'000, 100'000);
    const int keys = 20;
    for (int i = 0; i < keys; ++i) {
        // The loop's translation makes the character.
        PostMessageW(box, WM_KEYDOWN, 'X', 1);
        PostMessageW(box, WM_KEYUP, 'X', 0xC0000001);
    }
    // A timer's message comes once the queue holds nothing else: after the keys.
    closing = form->handle();
    lengthAtEnd = 0;
    SetTimer(nullptr, 0, 0, readLengthAndClose);
    textReads = 0;
    watched = box;
    const HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, countReads, nullptr, GetCurrentThreadId());
    EXPECT_EQ(application.Run(), 0);
    UnhookWindowsHookEx(hook);
    EXPECT_EQ(lengthAtEnd, 100'000 + keys);
    EXPECT_EQ(textReads, 0);
}

} // namespace
