#include "Judge.h"

#include "Puzzles.h"

#include <charconv>

namespace quiz {

std::u16string_view judge(Score &score, int number, std::u16string_view answer)
{
    const Puzzle &p = puzzle(number);
    if (answer == p.answer) {
        score = addOne(score);
        return verdictCorrect;
    }
    if (p.onWrong == WrongAnswer::ResetScore)
        score = 0;
    return verdictWrong;
}

std::u16string resultText(Score score)
{
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, score).ptr;
    std::u16string text(resultPrefix);
    text.append(digits, end); // ASCII digits and '-' widen one to one
    return text;
}

} // namespace quiz
