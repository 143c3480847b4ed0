// The layer's parts that need no screen to show: a failure inside a handler reaches the user in
// a message box captioned with the title and the program goes on; the answer box holds answers
// far longer than a line; the controls of a page not shown yet keep what they are given and have
// it when the page is shown.
#include "FocusCycle.h"
#include "Protect.h"
#include "TButton.h"
#include "TEdit.h"
#include "TForm.h"
#include "TPageControl.h"
#include "Title.h"
#include "tst_boxwatch.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A failing handler: its box shows, is closed, and the program goes on.
using HandlerFailure = WatchedBoxes;

TEST_F(HandlerFailure, IsShownWithTheTitleAndTheProgramGoesOn)
{
    int reached = 0;
    const std::function<void()> failing = [&reached] {
        ++reached;
        throw std::runtime_error("Ошибка в обработчике");
    };
    EXPECT_NO_THROW(win32::Protect(failing));
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(seen.count, 1);
    // The program goes on: the next handler runs as ever, with no box.
    int next = 0;
    const std::function<void()> fine = [&next] { ++next; };
    win32::Protect(fine);
    EXPECT_EQ(next, 1);
    EXPECT_EQ(seen.count, 1);
    EXPECT_EQ(seen.caption, win32::applicationTitle());
    EXPECT_EQ(seen.text, L"Ошибка в обработчике");
    // A second failure is shown again.
    win32::Protect(failing);
    EXPECT_EQ(reached, 2);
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

// A form with two pages, an answer box and a button on the second; the form's window is made, and
// with it the first page's.
struct TwoPages {
    TForm form;
    TPageControl *pages = new TPageControl(&form);
    TTabSheet *first = new TTabSheet(pages);
    TTabSheet *second = new TTabSheet(pages);
    TEdit *box = new TEdit(second);
    TButton *button = new TButton(second);
    const TFont boxFont{.Name = u"Palatino Linotype", .Height = -21};

    TwoPages()
    {
        form.SetClientWidth(600);
        form.SetClientHeight(400);
        pages->SetBounds(10, 10, 580, 380);
        pages->SetFont({.Name = u"Palatino Linotype", .Height = -13});
        first->SetCaption(u"Ребус1");
        second->SetCaption(u"Ребус2");
        box->SetBounds(20, 30, 200, 39);
        box->SetFont(boxFont);
        box->SetText(u"таблица");
        button->SetBounds(240, 30, 121, 49);
        button->SetCaption(u"Ответить");
        form.Show();
    }
};

std::wstring windowText(HWND window)
{
    wchar_t text[64] = {};
    GetWindowTextW(window, text, 64);
    return text;
}

RECT placeInParent(HWND window)
{
    RECT place;
    GetWindowRect(window, &place);
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT *>(&place), 2);
    return place;
}

TEST(HiddenPage, KeepsWhatItsControlsAreGivenUntilItIsShown)
{
    TwoPages window;
    EXPECT_TRUE(window.first->hasWindow());
    EXPECT_FALSE(window.box->hasWindow());
    EXPECT_TRUE(window.box->Text() == u"таблица");
    window.box->SetText(u"жук");
    EXPECT_TRUE(window.box->Text() == u"жук");

    window.pages->SetActivePage(window.second);
    ASSERT_TRUE(window.box->hasWindow());
    EXPECT_TRUE(IsWindowVisible(window.box->handle()));
    EXPECT_FALSE(IsWindowVisible(window.first->handle()));
    EXPECT_EQ(windowText(window.box->handle()), L"жук");
    EXPECT_TRUE(window.box->Text() == u"жук");
    EXPECT_EQ(windowText(window.button->handle()), L"Ответить");
    const RECT box = placeInParent(window.box->handle());
    EXPECT_EQ(box.left, 20);
    EXPECT_EQ(box.top, 30);
    EXPECT_EQ(box.right - box.left, 200);
    // Its height is its face's, not the one it was given.
    EXPECT_EQ(box.bottom - box.top, window.box->Height());
    const auto font = reinterpret_cast<HFONT>(SendMessageW(window.box->handle(), WM_GETFONT, 0, 0));
    EXPECT_EQ(font, window.box->fontHandle());
    // The button, with no font of its own, takes the page control's.
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(window.button->handle(), WM_GETFONT, 0, 0)),
              window.pages->fontHandle());
    // The page fills the page area below the buttons, as the first one does.
    const RECT first = placeInParent(window.first->handle()), second = placeInParent(window.second->handle());
    EXPECT_TRUE(EqualRect(&first, &second));
}

TEST(HiddenPage, ItsControlsAreWalkedInTheOrderTheyWereMade)
{
    TwoPages window;
    window.pages->SetActivePage(window.second);
    const std::vector<HWND> stops = win32::tabStops(window.form.handle());
    const std::vector<HWND> expected{window.pages->handle(), window.box->handle(), window.button->handle()};
    EXPECT_EQ(stops, expected);
}

TEST(HiddenPage, MovedBeforeItIsShownItsControlsOpenAtTheNewPlace)
{
    TwoPages window;
    window.button->SetBounds(300, 200, 100, 40);
    window.box->SetText(std::u16string(40'000, u'я'));
    window.pages->SetActivePage(window.second);
    const RECT button = placeInParent(window.button->handle());
    EXPECT_EQ(button.left, 300);
    EXPECT_EQ(button.top, 200);
    EXPECT_EQ(button.right - button.left, 100);
    EXPECT_EQ(GetWindowTextLengthW(window.box->handle()), 40'000);
}

} // namespace
