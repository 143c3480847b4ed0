// The scenario rows that the Qt layer is tested with too, run against this layer's windows.
#include "FocusCycle.h"
#include "Protect.h"
#include "Scenarios.h"
#include "KeyboardWalk.h"
#include "TBitBtn.h"
#include "TButton.h"
#include "TEdit.h"
#include "TImage.h"
#include "TPageControl.h"
#include "TForm.h"
#include "TLabel.h"
#include "Utf8.h"
#include "tst_boxwatch.h"

#include <gtest/gtest.h>

#include <cctype>
#include <commctrl.h>
#include <stdexcept>
#include <string>

namespace {

// A row's name as a test's: letters and digits, the rest as "_".
template <class Row>
std::string testName(const testing::TestParamInfo<Row> &info)
{
    std::string name;
    for (const char *c = info.param.name; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

std::wstring wide(const char *utf8)
{
    const std::u16string text = core::fromUtf8(utf8);
    return {text.begin(), text.end()};
}

// --- Failure boxes --------------------------------------------------------------------------

using FailureBox = WatchedBoxes;

TEST_F(FailureBox, ShowsTheTextOfTheFailure)
{
    for (const scenarios::FailureRow &row : scenarios::failures) {
        SCOPED_TRACE(row.message ? row.message : "no std::exception");
        seen = {};
        const std::function<void()> failing = [&row] {
            if (!row.message)
                throw 42;
            throw std::runtime_error(row.message);
        };
        win32::Protect(failing);
        EXPECT_EQ(seen.count, 1);
        EXPECT_EQ(seen.text, wide(row.text));
    }
}

TEST_F(FailureBox, OneAtATime)
{
    // Inside the first box the handler fails again: no second box opens on top of it.
    seen.inside = [] {
        const std::function<void()> again = [] { throw std::runtime_error("again"); };
        win32::Protect(again);
    };
    const std::function<void()> failing = [] { throw std::runtime_error("first"); };
    win32::Protect(failing);
    EXPECT_EQ(seen.count, 1);
    EXPECT_EQ(seen.text, L"first");
    win32::Protect(failing);
    EXPECT_EQ(seen.count, 2);
}

// --- Scaling ---------------------------------------------------------------------------------

TEST(Scaling, TheFormsFontFollowsTheDensityWithinItsBounds)
{
    for (const scenarios::DensityRow &row : scenarios::densities) {
        TForm form;
        form.SetFont({.Name = u"Tahoma", .Height = scenarios::madeFontHeight});
        form.SetPixelsPerInch(scenarios::madeAtPpi);
        form.scaleForDensity(row.ppi);
        EXPECT_EQ(form.font().Height, row.fontHeight) << row.ppi << " dpi";
    }
}

TEST(Scaling, MulDiv)
{
    for (const scenarios::MulDivRow &row : scenarios::mulDivs)
        EXPECT_EQ(TForm::MulDiv(row.n, row.m, row.d), row.result) << row.n << '*' << row.m << '/' << row.d;
}

// --- Fonts -------------------------------------------------------------------------------------

TEST(Font, WhatAControlLeavesOutIsItsParents)
{
    for (const scenarios::FontRow &row : scenarios::fontRows) {
        SCOPED_TRACE(row.name);
        TForm form;
        form.SetFont({.Name = scenarios::parentFace, .Height = scenarios::parentHeight,
                      .Color = TRgb{0, 0, 128}, .Style = fsBold});
        auto *box = new TEdit(&form);
        box->SetFont({.Height = row.ownHeight});
        LOGFONTW made{};
        GetObjectW(box->fontHandle(), sizeof made, &made);
        EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t *>(made.lfFaceName)), scenarios::parentFace);
        EXPECT_EQ(made.lfHeight, row.heightAfter);
        EXPECT_EQ(made.lfWeight, FW_BOLD);
        auto *label = new TLabel(&form);
        label->SetFont({.Height = row.ownHeight});
        EXPECT_EQ(label->font().Name, scenarios::parentFace);
        EXPECT_EQ(label->font().Height, row.heightAfter);
        ASSERT_TRUE(label->font().Color.has_value());
        EXPECT_EQ(label->font().Color->blue, 128);
    }
}

// --- The keyboard's walk and the focus after a page switch -----------------------------------

struct ThreePages {
    TForm form;
    TPageControl *pages = new TPageControl(&form);
    TTabSheet *sheets[3] = {new TTabSheet(pages), new TTabSheet(pages), new TTabSheet(pages)};
    TEdit *box1 = new TEdit(sheets[0]);
    TBitBtn *button1 = new TBitBtn(sheets[0]);
    TEdit *box2 = new TEdit(sheets[1]);
    TBitBtn *button2 = new TBitBtn(sheets[1]);
    TButton *result2 = new TButton(sheets[1]);
    TImage *picture3 = new TImage(sheets[2]);

    ThreePages()
    {
        form.SetClientWidth(600);
        form.SetClientHeight(400);
        pages->SetBounds(10, 10, 580, 380);
        for (int i = 0; i < 3; ++i)
            sheets[i]->SetCaption(i == 0 ? u"Ребус1" : i == 1 ? u"Ребус2" : u"Ребус3");
        for (TEdit *box : {box1, box2}) {
            box->SetBounds(20, 30, 200, 39);
            box->SetText(u"таблица");
        }
        button1->SetBounds(240, 30, 121, 49);
        button2->SetBounds(240, 30, 121, 49);
        result2->SetBounds(240, 100, 121, 41);
        picture3->SetBounds(10, 10, 100, 100);
        form.Show();
        SetForegroundWindow(form.handle());
        SetActiveWindow(form.handle());
    }

    HWND control(scenarios::Control which) const
    {
        switch (which) {
        case scenarios::pageButtons: return pages->handle();
        case scenarios::box1: return box1->handle();
        case scenarios::button1: return button1->handle();
        case scenarios::box2: return box2->handle();
        case scenarios::button2: return button2->handle();
        case scenarios::result2: return result2->handle();
        }
        return nullptr;
    }

    int activePage() const
    {
        for (int i = 0; i < 3; ++i) {
            if (pages->ActivePage() == sheets[i])
                return i + 1;
        }
        return 0;
    }
};

void pressKey(HWND form, WPARAM key, bool shift, bool control)
{
    BYTE state[256] = {};
    GetKeyboardState(state);
    state[VK_SHIFT] = shift ? 0x80 : 0;
    state[VK_CONTROL] = control ? 0x80 : 0;
    SetKeyboardState(state);
    MSG message{GetFocus(), WM_KEYDOWN, key, 0, 0, {}};
    if (!win32::walkByKeyboard(form, message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    state[VK_SHIFT] = state[VK_CONTROL] = 0;
    SetKeyboardState(state);
}

void clickPage(HWND pages, int index)
{
    RECT item{};
    SendMessageW(pages, TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&item));
    const LPARAM at = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
    SendMessageW(pages, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(pages, WM_LBUTTONUP, 0, at);
}

void flush()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

class FocusRows : public testing::TestWithParam<scenarios::FocusRow> {};

TEST_P(FocusRows, MoveTheFocus)
{
    const scenarios::FocusRow &row = GetParam();
    ThreePages window;
    window.pages->SetActivePage(window.sheets[row.page - 1]);
    flush();
    SetFocus(window.control(row.from));
    ASSERT_EQ(GetFocus(), window.control(row.from));
    const HWND form = window.form.handle();
    switch (row.action) {
    case scenarios::Tab: pressKey(form, VK_TAB, false, false); break;
    case scenarios::ShiftTab: pressKey(form, VK_TAB, true, false); break;
    case scenarios::CtrlTab: pressKey(form, VK_TAB, false, true); break;
    case scenarios::CtrlShiftTab: pressKey(form, VK_TAB, true, true); break;
    case scenarios::Left: pressKey(form, VK_LEFT, false, false); break;
    case scenarios::Up: pressKey(form, VK_UP, false, false); break;
    case scenarios::Right: pressKey(form, VK_RIGHT, false, false); break;
    case scenarios::Down: pressKey(form, VK_DOWN, false, false); break;
    case scenarios::Click1: clickPage(window.pages->handle(), 0); break;
    case scenarios::Click2: clickPage(window.pages->handle(), 1); break;
    case scenarios::Click3: clickPage(window.pages->handle(), 2); break;
    }
    flush();
    EXPECT_EQ(window.activePage(), row.pageAfter);
    EXPECT_EQ(GetFocus(), window.control(row.focusAfter));
    if (row.selectedWhole) {
        DWORD start = 1, end = 0;
        SendMessageW(GetFocus(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(start, 0u);
        EXPECT_EQ(end, 7u);
    }
}

INSTANTIATE_TEST_SUITE_P(Scenarios, FocusRows, testing::ValuesIn(scenarios::focusRows),
                         testName<scenarios::FocusRow>);

// --- The picture's left button ---------------------------------------------------------------

class MouseRows : public testing::TestWithParam<scenarios::MouseRow> {};

TEST_P(MouseRows, AreHeard)
{
    const scenarios::MouseRow &row = GetParam();
    TForm form;
    form.SetClientWidth(300);
    form.SetClientHeight(300);
    auto *picture = new TImage(&form);
    picture->SetBounds(0, 0, 100, 100);
    std::string heard;
    const auto hear = [&heard](const std::string &what) { heard += (heard.empty() ? "" : " ") + what; };
    const auto place = [](int x, int y) {
        std::string text(1, '(');
        text.append(std::to_string(x)).append(1, ',').append(std::to_string(y)).append(1, ')');
        return text;
    };
    picture->OnMouseDown = [&](TObject *, TMouseButton, TShiftState, int, int) { hear("down"); };
    picture->OnMouseMove = [&](TObject *, TShiftState, int x, int y) { hear("move" + place(x, y)); };
    picture->OnMouseUp = [&](TObject *, TMouseButton, TShiftState, int x, int y) { hear("up" + place(x, y)); };
    picture->OnClick = [&](TObject *) { hear("click"); };
    form.Show();
    const HWND window = form.handle();
    const LPARAM inside = MAKELPARAM(50, 50), outside = MAKELPARAM(150, 150);
    for (int i = 0; i < row.stepCount; ++i) {
        switch (row.steps[i]) {
        case scenarios::Press: SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, inside); break;
        case scenarios::DoublePress: SendMessageW(window, WM_LBUTTONDBLCLK, MK_LBUTTON, inside); break;
        case scenarios::MoveInside: SendMessageW(window, WM_MOUSEMOVE, MK_LBUTTON, inside); break;
        case scenarios::MoveOutside: SendMessageW(window, WM_MOUSEMOVE, MK_LBUTTON, outside); break;
        case scenarios::ReleaseInside: SendMessageW(window, WM_LBUTTONUP, 0, inside); break;
        case scenarios::ReleaseOutside: SendMessageW(window, WM_LBUTTONUP, 0, outside); break;
        case scenarios::Lose:
            if (GetCapture() == window)
                ReleaseCapture();
            else
                SendMessageW(window, WM_CAPTURECHANGED, 0, 0);
            break;
        }
    }
    EXPECT_EQ(heard, row.heard);
    EXPECT_EQ(GetCapture() == window, row.capturedAfter);
    ReleaseCapture();
}

INSTANTIATE_TEST_SUITE_P(Scenarios, MouseRows, testing::ValuesIn(scenarios::mouseRows),
                         testName<scenarios::MouseRow>);

// --- The answer box's height --------------------------------------------------------------------

int lineOf(HFONT font)
{
    const HDC dc = GetDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return metrics.tmAscent + metrics.tmDescent;
}

TEST(AnswerBox, IsOneLineOfItsFacePlusTheMargins)
{
    TForm form;
    form.SetClientWidth(400);
    form.SetClientHeight(200);
    auto *box = new TEdit(&form);
    box->SetBounds(20, 30, 200, scenarios::formAnswerBoxHeight);
    for (const int height : {-21, -13, -30}) {
        box->SetFont({.Name = scenarios::parentFace, .Height = height});
        EXPECT_EQ(box->Height(), lineOf(box->fontHandle()) + scenarios::answerBoxMargins) << height;
    }
    form.Show();
    RECT made;
    GetWindowRect(box->handle(), &made);
    EXPECT_EQ(made.bottom - made.top, lineOf(box->fontHandle()) + scenarios::answerBoxMargins);
    // Moved or scaled, it keeps its face's height.
    box->SetBounds(10, 10, 100, 77);
    EXPECT_EQ(box->Height(), lineOf(box->fontHandle()) + scenarios::answerBoxMargins);
}

} // namespace
