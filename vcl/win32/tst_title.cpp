#include "Title.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct TitleCase {
    const wchar_t *path;
    const wchar_t *title;
};

// Named by the test's number only: a path is no test name.
void PrintTo(const TitleCase &, std::ostream *) {}

class TitleFromFileName : public testing::TestWithParam<TitleCase> {};

TEST_P(TitleFromFileName, CutsAtTheFirstDotAndLowersTheRest)
{
    EXPECT_EQ(win32::titleFromFileName(GetParam().path), GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(Names, TitleFromFileName, testing::Values(
    TitleCase{L"C:\\Games\\rebus.exe", L"rebus"},
    TitleCase{L"C:\\Games\\QUIZ.EXE", L"Quiz"},
    TitleCase{L"D:\\usb\\Rebus.Final.v2.exe", L"Rebus"},
    TitleCase{L"\\\\server\\share\\dir.with.dots\\REBUS", L"Rebus"},
    TitleCase{L"C:/mixed/slashes/ReBuS.exe", L"Rebus"},
    TitleCase{L"E:\\РЕБУСЫ.exe", L"Ребусы"},
    TitleCase{L"E:\\Ё.exe", L"Ё"},
    TitleCase{L"C:\\.hidden.exe", L""}));

} // namespace
