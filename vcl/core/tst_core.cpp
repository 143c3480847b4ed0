// The core's rules against the scenario rows that both platforms' layers are tested with.
#include "AnswerBox.h"
#include "Failure.h"
#include "FocusWalk.h"
#include "FontMerge.h"
#include "PictureMouse.h"
#include "Scaling.h"
#include "Scenarios.h"
#include "FileTitle.h"
#include "Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::u16string utf16(const char *text)
{
    return core::fromUtf8(text);
}

// A stand-in for the system's case mapping: Latin and Russian letters.
std::u16string lower(std::u16string_view text)
{
    std::u16string result(text);
    for (char16_t &c : result) {
        if ((c >= u'A' && c <= u'Z') || (c >= u'А' && c <= u'Я'))
            c += 32;
        else if (c == u'Ё')
            c = u'ё';
    }
    return result;
}

constexpr int thisPlatform =
#ifdef _WIN32
    scenarios::onWindows;
#else
    scenarios::onLinux;
#endif

TEST(Title, FromTheProgramFileName)
{
    for (const scenarios::TitleRow &row : scenarios::titles) {
        if (!(row.platforms & thisPlatform))
            continue;
        SCOPED_TRACE(testing::Message() << "row " << (&row - scenarios::titles));
        EXPECT_EQ(core::titleFromFileName(core::decodeFileName(row.path), lower), utf16(row.title));
    }
}

TEST(Title, TheFirstCharacterStaysWholeWhenItIsAPair)
{
    EXPECT_EQ(core::titleFromFileName(u"/x/\U0001F600AB.exe", lower), u"\U0001F600ab");
}

TEST(Utf8, EachByteOfABrokenSequenceIsMarked)
{
    EXPECT_EQ(core::fromUtf8("a\xE2\x82" "b"), u"a\uFFFD\uFFFDb");
    EXPECT_EQ(core::fromUtf8("\xC0\xAF"), u"\uFFFD\uFFFD"); // an overlong "/"
    EXPECT_EQ(core::fromUtf8("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD"); // a surrogate
    EXPECT_EQ(core::fromUtf8("\xF0\x9F\x98\x80"), u"\U0001F600");
    EXPECT_FALSE(core::isValidUtf8("\xF4\x90\x80\x80")); // beyond U+10FFFF
    EXPECT_TRUE(core::isValidUtf8("ёж"));
}

TEST(Scaling, MulDiv)
{
    for (const scenarios::MulDivRow &row : scenarios::mulDivs)
        EXPECT_EQ(core::MulDiv(row.n, row.m, row.d), row.result) << row.n << '*' << row.m << '/' << row.d;
}

TEST(Scaling, TheFontFollowsTheDensityWithinItsBounds)
{
    for (const scenarios::DensityRow &row : scenarios::densities) {
        EXPECT_EQ(core::fontHeightForDensity(scenarios::madeFontHeight, row.ppi, scenarios::madeAtPpi),
                  row.fontHeight) << row.ppi << " dpi";
    }
}

TEST(Scaling, NeighboursStayNeighbours)
{
    const core::Rect left{0, 0, 33, 10}, right{33, 0, 33, 10};
    const core::Rect a = core::scaled(left, 5, 4), b = core::scaled(right, 5, 4);
    EXPECT_EQ(a.left + a.width, b.left);
    EXPECT_EQ(core::scaled({10, 20, 30, 40}, 1, 1), (core::Rect{10, 20, 30, 40}));
    EXPECT_TRUE(core::scalesLayout(20, 16));
    EXPECT_FALSE(core::scalesLayout(16, 16));
    EXPECT_FALSE(core::scalesLayout(0, 16));
}

std::u16string latin1(std::string_view bytes)
{
    std::u16string text;
    for (const char c : bytes)
        text.push_back(static_cast<unsigned char>(c));
    return text;
}

TEST(Failure, TheText)
{
    for (const scenarios::FailureRow &row : scenarios::failures) {
        EXPECT_EQ(core::failureText(core::decodeMessage(row.message, latin1)), utf16(row.text))
            << (row.message ? row.message : "(none)");
    }
}

TEST(Failure, AMessageNotInUtf8IsReadInTheLocalEncoding)
{
    EXPECT_EQ(core::decodeMessage("caf\xE9", latin1), u"café");
    EXPECT_EQ(core::decodeMessage("café", latin1), u"café");
    EXPECT_EQ(core::decodeMessage("caf\xE9", nullptr), u"caf\uFFFD");
}

TEST(Failure, OneBoxAtATime)
{
    core::FailureBoxes boxes;
    int shown = 0;
    bool inner = true;
    EXPECT_TRUE(boxes.showOne([&] {
        ++shown;
        // A failure while the box is up, as a handler run from its event loop would raise.
        inner = boxes.showOne([&] { ++shown; });
    }));
    EXPECT_FALSE(inner);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(boxes.boxUp());
    // Once it is closed, the next failure is shown again, even when the display failed.
    try {
        boxes.showOne([] { throw 1; });
    } catch (int) {
    }
    EXPECT_TRUE(boxes.showOne([&] { ++shown; }));
    EXPECT_EQ(shown, 2);
}

TEST(Font, WhatAControlLeavesOutIsItsParents)
{
    const TFont parent{.Name = scenarios::parentFace, .Height = scenarios::parentHeight,
                       .Color = TRgb{0, 0, 128}, .Style = fsBold};
    for (const scenarios::FontRow &row : scenarios::fontRows) {
        SCOPED_TRACE(row.name);
        const TFont font = core::mergedFont({.Height = row.ownHeight}, parent);
        EXPECT_EQ(font.Name, parent.Name);
        EXPECT_EQ(font.Height, row.heightAfter);
        ASSERT_TRUE(font.Color && font.Style);
        EXPECT_EQ(font.Color->blue, 128);
        EXPECT_EQ(*font.Style, fsBold);
    }
    const TFont own{.Name = u"Arial", .Height = -8, .Color = TRgb{255, 0, 0}, .Style = 0};
    const TFont font = core::mergedFont(own, parent);
    EXPECT_EQ(font.Name, u"Arial");
    EXPECT_EQ(font.Color->red, 255);
    EXPECT_EQ(*font.Style, 0);
}

TEST(Focus, KeysAndSteps)
{
    using core::Walk;
    using core::WalkKey;
    EXPECT_EQ(core::walkFor(WalkKey::Tab, false, false, false), (Walk{Walk::Window, 1}));
    EXPECT_EQ(core::walkFor(WalkKey::Tab, true, true, true), (Walk{Walk::Pages, -1}));
    EXPECT_EQ(core::walkFor(WalkKey::Up, false, false, true), (Walk{Walk::Page, -1}));
    EXPECT_EQ(core::walkFor(WalkKey::Down, false, false, true), (Walk{Walk::Page, 1}));
    EXPECT_EQ(core::walkFor(WalkKey::Right, false, false, false), Walk{});
    EXPECT_EQ(core::stepFrom(3, 2, 1), 0);
    EXPECT_EQ(core::stepFrom(3, 0, -1), 2);
    EXPECT_EQ(core::stepFrom(3, -1, 1), 0);
    EXPECT_EQ(core::stepFrom(0, 0, 1), -1);
}

TEST(Focus, AfterAPageSwitch)
{
    using core::FocusAfter;
    using core::FocusBefore;
    EXPECT_EQ(core::focusAfterPageSwitch(FocusBefore::LeavingPage, true), FocusAfter::NewPageFirst);
    EXPECT_EQ(core::focusAfterPageSwitch(FocusBefore::LeavingPage, false), FocusAfter::PageButtons);
    EXPECT_EQ(core::focusAfterPageSwitch(FocusBefore::PageButtons, true), FocusAfter::Stays);
    EXPECT_EQ(core::focusAfterPageSwitch(FocusBefore::Elsewhere, true), FocusAfter::Stays);
}

TEST(Picture, TheLeftButton)
{
    for (const scenarios::MouseRow &row : scenarios::mouseRows) {
        SCOPED_TRACE(row.name);
        core::PictureMouse mouse;
        std::string heard;
        const auto hear = [&](const std::string &what) { heard += (heard.empty() ? "" : " ") + what; };
        for (int i = 0; i < row.stepCount; ++i) {
            switch (row.steps[i]) {
            case scenarios::Press:
            case scenarios::DoublePress:
                mouse.press(row.steps[i] == scenarios::DoublePress);
                hear("down");
                break;
            case scenarios::MoveInside:
                hear("move(50,50)");
                break;
            case scenarios::MoveOutside:
                hear("move(150,150)");
                break;
            case scenarios::ReleaseInside:
                if (mouse.release(50, 50, 100, 100))
                    hear("click");
                hear("up(50,50)");
                break;
            case scenarios::ReleaseOutside:
                if (mouse.release(150, 150, 100, 100))
                    hear("click");
                hear("up(150,150)");
                break;
            case scenarios::Lose:
                if (mouse.lose())
                    hear("up(-1,-1)");
                break;
            }
        }
        EXPECT_EQ(heard, row.heard);
        EXPECT_EQ(mouse.captured(), row.capturedAfter);
    }
}

TEST(AnswerBox, OneLineOfItsFacePlusTheMargins)
{
    EXPECT_EQ(core::answerBoxHeight(31), 31 + scenarios::answerBoxMargins);
    EXPECT_EQ(core::answerBoxHeight(23), 23 + scenarios::answerBoxMargins);
}

} // namespace
