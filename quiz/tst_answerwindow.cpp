#include "AnswerWindow.h"
#include "Puzzles.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace quiz;

namespace {

// A window with six answer boxes and labels, and a record of the messages shown.
class FakeWindow : public AnswerWindow {
public:
    std::map<int, std::u16string> boxes;
    std::map<int, std::u16string> labels;
    std::vector<std::u16string> messages;

    std::u16string answerText(int number) const override
    {
        auto it = boxes.find(number);
        return it == boxes.end() ? std::u16string() : it->second;
    }
    void setVerdict(int number, std::u16string_view verdict) override
    {
        labels[number] = std::u16string(verdict);
    }
    void showMessage(std::u16string_view text) override { messages.emplace_back(text); }
};

} // namespace

TEST(CheckAnswer, ReadsOwnBoxAndWritesOwnLabelOnly)
{
    FakeWindow w;
    Score score = 0;
    w.boxes = {{1, u"монитор"}, {4, u"монитор"}};
    checkAnswer(w, score, 4);
    EXPECT_EQ(w.labels, (std::map<int, std::u16string>{{4, u"правильно"}}));
    EXPECT_EQ(score, 1);
    checkAnswer(w, score, 1);
    EXPECT_EQ(w.labels[1], u"неправильно");
    EXPECT_EQ(w.labels[4], u"правильно");
    EXPECT_EQ(score, 0);
    EXPECT_EQ(w.boxes[1], u"монитор") << "the check never changes the box";
    EXPECT_TRUE(w.messages.empty());
}

TEST(CheckAnswer, LabelShowsLatestVerdict)
{
    FakeWindow w;
    Score score = 0;
    w.boxes[2] = u"копировани";
    checkAnswer(w, score, 2);
    EXPECT_EQ(w.labels[2], u"неправильно");
    w.boxes[2] = u"копирование";
    checkAnswer(w, score, 2);
    EXPECT_EQ(w.labels[2], u"правильно");
    EXPECT_EQ(score, 1);
}

TEST(ShowResult, ShowsTheSameTextEachTime)
{
    FakeWindow w;
    Score score = 0;
    showResult(w, score);
    for (int n = 1; n <= puzzleCount; ++n) {
        w.boxes[n] = std::u16string(puzzle(n).answer);
        checkAnswer(w, score, n);
        checkAnswer(w, score, n);
    }
    showResult(w, score);
    showResult(w, score);
    const std::u16string twice = resultText(2 * puzzleCount);
    EXPECT_EQ(w.messages, (std::vector<std::u16string>{u"Всего:0", twice, twice}));
}
