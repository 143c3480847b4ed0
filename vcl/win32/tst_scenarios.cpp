// The scenario rows that the Qt layer is tested with too, run against this layer's windows.
#include "FocusCycle.h"
#include "Protect.h"
#include "Scenarios.h"
#include "TEdit.h"
#include "TForm.h"
#include "TLabel.h"
#include "Utf8.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

std::wstring wide(const char *utf8)
{
    const std::u16string text = core::fromUtf8(utf8);
    return {text.begin(), text.end()};
}

// --- Failure boxes --------------------------------------------------------------------------

struct Boxes {
    std::wstring text;
    int count = 0;
    bool failAgain = false;
} boxes;

BOOL CALLBACK readStatic(HWND child, LPARAM)
{
    wchar_t buffer[256] = {};
    GetClassNameW(child, buffer, 256);
    if (lstrcmpiW(buffer, L"Static") == 0 && GetWindowTextW(child, buffer, 256) > 0)
        boxes.text = buffer;
    return TRUE;
}

LRESULT CALLBACK closeEachBox(int code, WPARAM wParam, LPARAM lParam)
{
    wchar_t className[16] = {};
    const HWND box = reinterpret_cast<HWND>(wParam);
    if (code == HCBT_ACTIVATE && GetClassNameW(box, className, 16) && lstrcmpW(className, L"#32770") == 0) {
        ++boxes.count;
        EnumChildWindows(box, readStatic, 0);
        if (boxes.failAgain) {
            const std::function<void()> again = [] { throw std::runtime_error("again"); };
            win32::Protect(again);
        }
        PostMessageW(box, WM_COMMAND, IDOK, 0);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

class FailureBox : public testing::Test {
protected:
    void SetUp() override
    {
        boxes = {};
        m_hook = SetWindowsHookExW(WH_CBT, closeEachBox, nullptr, GetCurrentThreadId());
    }
    void TearDown() override { UnhookWindowsHookEx(m_hook); }

private:
    HHOOK m_hook = nullptr;
};

TEST_F(FailureBox, ShowsTheTextOfTheFailure)
{
    for (const scenarios::FailureRow &row : scenarios::failures) {
        SCOPED_TRACE(row.message ? row.message : "no std::exception");
        boxes = {};
        const std::function<void()> failing = [&row] {
            if (!row.message)
                throw 42;
            throw std::runtime_error(row.message);
        };
        win32::Protect(failing);
        EXPECT_EQ(boxes.count, 1);
        EXPECT_EQ(boxes.text, wide(row.text));
    }
}

TEST_F(FailureBox, OneAtATime)
{
    boxes.failAgain = true;
    const std::function<void()> failing = [] { throw std::runtime_error("first"); };
    win32::Protect(failing);
    EXPECT_EQ(boxes.count, 1);
    EXPECT_EQ(boxes.text, L"first");
    boxes.failAgain = false;
    win32::Protect(failing);
    EXPECT_EQ(boxes.count, 2);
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

} // namespace
