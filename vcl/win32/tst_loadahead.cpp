#include "LoadAhead.h"

#include <gtest/gtest.h>

#include <windows.h>

// Nothing in this test program takes the focus, so the COM libraries are not in the process
// until the call asks for them.
TEST(LoadAhead, LoadsTheComLibrariesOnAThreadOfItsOwn)
{
    if (GetModuleHandleW(L"ole32.dll"))
        GTEST_SKIP() << "the COM libraries were loaded before the test";
    win32::loadFocusLibrariesAhead();
    for (int waited = 0; waited < 5000 && !GetModuleHandleW(L"ole32.dll"); waited += 10)
        Sleep(10);
    EXPECT_NE(GetModuleHandleW(L"ole32.dll"), nullptr);
}
