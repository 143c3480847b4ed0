#include "Judge.h"
#include "Puzzles.h"

#include <gtest/gtest.h>

#include <cctype>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

using namespace quiz;
using namespace std::string_literals;

namespace {

struct Answer {
    int puzzle;
    std::u16string text;
    std::u16string_view verdict;
    Score scoreAfter;
};

struct Sequence {
    const char *name;
    Score start;
    std::vector<Answer> answers;
};

const auto R = verdictCorrect;
const auto W = verdictWrong;

std::vector<Sequence> sequences()
{
    return {
        {"each puzzle solved once", 0,
         {{1, u"таблица", R, 1}, {2, u"копирование", R, 2}, {3, u"исполнитель", R, 3},
          {4, u"монитор", R, 4}, {5, u"информация", R, 5}, {6, u"дисковод", R, 6}}},
        {"empty box resets on puzzle 1 only", 5,
         {{2, u"", W, 5}, {3, u"", W, 5}, {4, u"", W, 5}, {5, u"", W, 5}, {6, u"", W, 5},
          {1, u"", W, 0}}},
        {"capital, blanks and look-alikes are wrong", 2,
         {{1, u"Таблица", W, 0}, {2, u" копирование", W, 0},
          {2, u"копирование ", W, 0}, {4, u"MOHИTOP", W, 0}, {4, u"монитор\n", W, 0},
          {6, u"дисковод\0"s, W, 0}}},
        {"another puzzle's answer is wrong here", 3,
         {{1, u"монитор", W, 0}, {4, u"таблица", W, 0}, {5, u"дисковод", W, 0}}},
        {"the same answer counts every time", 0,
         {{3, u"исполнитель", R, 1}, {3, u"исполнитель", R, 2}}},
        {"wrong on puzzle 1 after 2, 3, 4 starts again", 0,
         {{2, u"копирование", R, 1}, {3, u"исполнитель", R, 2}, {4, u"монитор", R, 3},
          {1, u"табличка", W, 0}}},
        {"wrong on puzzle 5 after 2, 3, 4 keeps the score", 0,
         {{2, u"копирование", R, 1}, {3, u"исполнитель", R, 2}, {4, u"монитор", R, 3},
          {5, u"информатика", W, 3}}},
        {"wrong then right on one page", 0, {{4, u"монито", W, 0}, {4, u"монитор", R, 1}}},
        {"wrong answers in between keep the count", 0,
         {{1, u"таблица", R, 1}, {2, u"код", W, 1}, {2, u"копирование", R, 2},
          {3, u"исполнитель", R, 3}, {6, u"диск", W, 3}, {4, u"монитор", R, 4},
          {5, u"информация", R, 5}, {6, u"дисковод", R, 6}, {1, u"?", W, 0}}},
        {"the largest score wraps to the smallest", std::numeric_limits<Score>::max(),
         {{1, u"таблица", R, std::numeric_limits<Score>::min()},
          {2, u"копирование", R, std::numeric_limits<Score>::min() + 1}}},
        {"a negative score resets to 0 on puzzle 1", -7, {{3, u"x", W, -7}, {1, u"x", W, 0}}},
    };
}

void PrintTo(const Sequence &s, std::ostream *os) { *os << s.name; }

class JudgeSequence : public testing::TestWithParam<Sequence> {};

} // namespace

TEST_P(JudgeSequence, GivesVerdictsAndScores)
{
    const Sequence &s = GetParam();
    Score score = s.start;
    int step = 0;
    for (const Answer &a : s.answers) {
        SCOPED_TRACE("step " + std::to_string(++step));
        EXPECT_EQ(judge(score, a.puzzle, a.text), a.verdict);
        EXPECT_EQ(score, a.scoreAfter);
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, JudgeSequence, testing::ValuesIn(sequences()),
                         [](const testing::TestParamInfo<Sequence> &info) {
                             std::string name;
                             for (const char *c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

TEST(Judge, LongAnswerIsComparedWhole)
{
    Score score = 0;
    std::u16string longAnswer = u"таблица" + std::u16string(1'000'000, u'а');
    EXPECT_EQ(judge(score, 1, longAnswer), verdictWrong);
    longAnswer = std::u16string(1'000'000, u' ') + u"таблица";
    EXPECT_EQ(judge(score, 1, longAnswer), verdictWrong);
    EXPECT_EQ(score, 0);
}

TEST(Judge, RejectsPuzzleNumbersOutsideTheSet)
{
    Score score = 4;
    for (int number : {0, puzzleCount + 1, -1, std::numeric_limits<int>::min(),
                       std::numeric_limits<int>::max()})
        EXPECT_THROW(judge(score, number, u"таблица"), std::out_of_range) << number;
    EXPECT_EQ(score, 4);
}

TEST(ResultText, WritesPlainSignedDecimal)
{
    const struct {
        Score score;
        std::u16string_view text;
    } cases[] = {
        {0, u"Всего:0"},
        {6, u"Всего:6"},
        {12, u"Всего:12"},
        {-1, u"Всего:-1"},
        {std::numeric_limits<Score>::max(), u"Всего:2147483647"},
        {addOne(std::numeric_limits<Score>::max()), u"Всего:-2147483648"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(resultText(c.score), c.text) << c.score;
}

// Every row of the table, whatever it holds: numbered in page order, captioned after its number,
// and judged by its own answer and its own rule for a wrong one.
TEST(Puzzles, EachRowIsJudgedByItsOwnAnswerAndRule)
{
    ASSERT_GT(puzzleCount, 0);
    for (int n = 1; n <= puzzleCount; ++n) {
        SCOPED_TRACE("puzzle " + std::to_string(n));
        const Puzzle &p = puzzle(n);
        EXPECT_EQ(p.number, n);
        std::u16string caption = u"Ребус";
        for (const char digit : std::to_string(n))
            caption += char16_t(digit);
        EXPECT_EQ(p.caption, caption);

        Score score = 3;
        EXPECT_EQ(judge(score, n, p.answer), verdictCorrect);
        EXPECT_EQ(score, 4);
        EXPECT_EQ(judge(score, n, std::u16string(p.answer) + u"x"), verdictWrong);
        EXPECT_EQ(score, p.onWrong == WrongAnswer::ResetScore ? 0 : 4);
    }
}

