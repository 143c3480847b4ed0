// The layer's parts that need no screen to show: a failure inside a handler reaches the user in
// a message box captioned with the title and the program goes on; the answer box holds answers
// far longer than a line.
#include "Protect.h"
#include "TEdit.h"
#include "TForm.h"
#include "Title.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// What the last message box showed; each box is closed as soon as it opens.
struct SeenBox {
    std::wstring caption, text;
    int count = 0;
    HWND box = nullptr;
} seen;
HHOOK watching = nullptr;

BOOL CALLBACK readText(HWND child, LPARAM)
{
    wchar_t buffer[256] = {};
    GetClassNameW(child, buffer, 256);
    if (lstrcmpiW(buffer, L"Static") == 0 && GetWindowTextW(child, buffer, 256) > 0)
        seen.text = buffer;
    return TRUE;
}

LRESULT CALLBACK closeBox(int code, WPARAM wParam, LPARAM lParam)
{
    wchar_t className[16] = {};
    if (code == HCBT_ACTIVATE && GetClassNameW(reinterpret_cast<HWND>(wParam), className, 16)
        && lstrcmpW(className, L"#32770") == 0 && reinterpret_cast<HWND>(wParam) != seen.box) {
        const HWND box = seen.box = reinterpret_cast<HWND>(wParam);
        wchar_t caption[256] = {};
        GetWindowTextW(box, caption, 256);
        seen.caption = caption;
        EnumChildWindows(box, readText, 0);
        ++seen.count;
        PostMessageW(box, WM_COMMAND, IDOK, 0);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

class HandlerFailure : public testing::Test {
protected:
    void SetUp() override
    {
        seen = {};
        watching = SetWindowsHookExW(WH_CBT, closeBox, nullptr, GetCurrentThreadId());
    }
    void TearDown() override { UnhookWindowsHookEx(watching); }
};

TEST_F(HandlerFailure, IsShownWithTheTitleAndTheProgramGoesOn)
{
    bool after = false;
    const std::function<void()> failing = [] { throw std::runtime_error("Ошибка в обработчике"); };
    win32::Protect(failing);
    after = true;
    EXPECT_TRUE(after);
    EXPECT_EQ(seen.count, 1);
    EXPECT_EQ(seen.caption, win32::applicationTitle());
    EXPECT_EQ(seen.text, L"Ошибка в обработчике");
    // A second failure is shown again.
    win32::Protect(failing);
    EXPECT_EQ(seen.count, 2);
}

TEST_F(HandlerFailure, NoBoxWithoutAFailure)
{
    int calls = 0;
    const std::function<void(int)> fine = [&calls](int step) { calls += step; };
    win32::Protect(fine, 2);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(seen.count, 0);
}

TEST(AnswerBox, HoldsAMillionCharactersAndTakesMore)
{
    TForm form;
    auto *box = new TEdit(&form);
    const std::u16string answer(1'000'000, u'ж');
    box->SetText(answer);
    // Compared whole, not printed: a failure would print a million letters.
    EXPECT_TRUE(box->Text() == answer);
    // Typed at the end, a letter more still goes in.
    SendMessageW(box->handle(), EM_SETSEL, answer.size(), answer.size());
    SendMessageW(box->handle(), WM_CHAR, L'я', 0);
    const std::u16string typed = box->Text();
    EXPECT_EQ(typed.size(), answer.size() + 1);
    EXPECT_TRUE(typed == answer + u"я");
}

} // namespace
