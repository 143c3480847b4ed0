// The program's resources as the program reads them: the icon by its name, each picture by its
// name at its size.
#include "PictureLocation.h"
#include "TBitmap.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace {

TEST(Resources, IconLoadsByItsName)
{
    const HICON icon = LoadIconW(GetModuleHandleW(nullptr), L"MAINICON");
    ASSERT_NE(icon, nullptr);
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(icon, &info));
    BITMAP mask{};
    GetObjectW(info.hbmMask, sizeof mask, &mask);
    EXPECT_EQ(mask.bmWidth, 32);
    // GetIconInfo creates both bitmaps for the caller, who must delete them; the icon from
    // LoadIconW is shared and is not destroyed.
    DeleteObject(info.hbmMask);
    DeleteObject(info.hbmColor);
}

struct PictureCase {
    const char16_t *name;
    int width, height;
};

// The pictures of the window and one for each row of the puzzle table, at the row's size.
const PictureCase pictures[] = {
    {u"background", 900, 700},
    {u"close", 28, 25},
#define REBUS_PUZZLE(number, caption, answer, wrong, picture, width, height, ppmX, ppmY) \
    {u"" #picture, width, height},
#include "PuzzleTable.h"
#undef REBUS_PUZZLE
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PictureCase. It narrows each char16_t to char, which is enough for the ASCII names below.
void PrintTo(const PictureCase &picture, std::ostream *out)
{
    *out << std::string(picture.name, picture.name + std::char_traits<char16_t>::length(picture.name));
}

class Picture : public testing::TestWithParam<PictureCase> {};

TEST_P(Picture, ReadsAtItsOwnSize)
{
    const TBitmap picture = TBitmap::fromResource(assets::pictureLocation(GetParam().name));
    ASSERT_FALSE(picture.Empty());
    EXPECT_EQ(picture.Width(), GetParam().width);
    EXPECT_EQ(picture.Height(), GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(All, Picture, testing::ValuesIn(pictures));

TEST(Resources, UnknownPictureIsEmpty)
{
    EXPECT_TRUE(TBitmap::fromResource(assets::pictureLocation(u"nopicture")).Empty());
}

} // namespace
