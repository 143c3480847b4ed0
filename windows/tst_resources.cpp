// The program's resources as the program reads them: the icon by its name, each picture by its
// name at its size.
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

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PictureCase. It narrows each char16_t to char, which is enough for the ASCII names below.
void PrintTo(const PictureCase &picture, std::ostream *out)
{
    *out << std::string(picture.name, picture.name + std::char_traits<char16_t>::length(picture.name));
}

class Picture : public testing::TestWithParam<PictureCase> {};

TEST_P(Picture, ReadsAtItsOwnSize)
{
    const TBitmap picture = TBitmap::fromResource(GetParam().name);
    // An empty bitmap ends the test here, before its size is compared.
    ASSERT_FALSE(picture.Empty());
    EXPECT_EQ(picture.Width(), GetParam().width);
    EXPECT_EQ(picture.Height(), GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(All, Picture, testing::Values(
    PictureCase{u"background", 900, 700}, PictureCase{u"close", 28, 25},
    PictureCase{u"puzzle1", 500, 171}, PictureCase{u"puzzle2", 504, 102},
    PictureCase{u"puzzle3", 505, 173}, PictureCase{u"puzzle4", 501, 172},
    PictureCase{u"puzzle5", 506, 122}, PictureCase{u"puzzle6", 286, 117}));

TEST(Resources, UnknownPictureIsEmpty)
{
    // One past puzzle6, the last numbered picture: an unknown name must give an empty bitmap.
    EXPECT_TRUE(TBitmap::fromResource(u"puzzle7").Empty());
}

} // namespace
