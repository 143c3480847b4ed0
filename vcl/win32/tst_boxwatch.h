// The tests' watch on message boxes: each box that opens on this thread is read (its caption and
// its text) and closed at once, so that a test of a failing handler goes on by itself.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <windows.h>

struct SeenBox {
    std::wstring caption, text;
    int count = 0;
    HWND box = nullptr;
    // Runs once inside the next box that opens, before it is closed.
    std::function<void()> inside;
};
inline SeenBox seen;

namespace boxwatch {

inline BOOL CALLBACK readText(HWND child, LPARAM)
{
    wchar_t buffer[256] = {};
    GetClassNameW(child, buffer, 256);
    if (lstrcmpiW(buffer, L"Static") == 0 && GetWindowTextW(child, buffer, 256) > 0)
        seen.text = buffer;
    return TRUE;
}

inline LRESULT CALLBACK closeBox(int code, WPARAM wParam, LPARAM lParam)
{
    wchar_t className[16] = {};
    const HWND box = reinterpret_cast<HWND>(wParam);
    if (code == HCBT_ACTIVATE && GetClassNameW(box, className, 16) && lstrcmpW(className, L"#32770") == 0
        && box != seen.box) {
        seen.box = box;
        wchar_t caption[256] = {};
        GetWindowTextW(box, caption, 256);
        seen.caption = caption;
        EnumChildWindows(box, readText, 0);
        ++seen.count;
        if (const std::function<void()> inside = std::exchange(seen.inside, nullptr))
            inside();
        PostMessageW(box, WM_COMMAND, IDOK, 0);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

} // namespace boxwatch

// A test during which every message box is watched.
class WatchedBoxes : public testing::Test {
protected:
    void SetUp() override
    {
        seen = {};
        m_hook = SetWindowsHookExW(WH_CBT, boxwatch::closeBox, nullptr, GetCurrentThreadId());
    }
    void TearDown() override { UnhookWindowsHookEx(m_hook); }

private:
    HHOOK m_hook = nullptr;
};
