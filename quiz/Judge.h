// Judging an answer, keeping the score and forming the result text.
// All texts are UTF-16, the representation the window toolkit uses too.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quiz {

using Score = std::int32_t;

inline constexpr std::u16string_view verdictCorrect = u"правильно";
inline constexpr std::u16string_view verdictWrong = u"неправильно";
inline constexpr std::u16string_view resultPrefix = u"Всего:";

// Adds one as 32-bit two's-complement arithmetic does: the largest value wraps to the smallest.
constexpr Score addOne(Score score)
{
    return static_cast<Score>(static_cast<std::uint32_t>(score) + 1u);
}

// Judges `answer` for the puzzle `number` (1 to puzzleCount), updates `score` by that puzzle's
// rule and returns the verdict text. The answer must equal the expected one code unit for code
// unit.
std::u16string_view judge(Score &score, int number, std::u16string_view answer);

// "Всего:" followed by the score in plain signed decimal.
std::u16string resultText(Score score);

} // namespace quiz
