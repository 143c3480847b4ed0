#include "AnswerWindow.h"

namespace quiz {

void checkAnswer(AnswerWindow &window, Score &score, int number)
{
    const std::u16string answer = window.answerText(number);
    window.setVerdict(number, judge(score, number, answer));
}

void showResult(AnswerWindow &window, Score score)
{
    window.showMessage(resultText(score));
}

} // namespace quiz
