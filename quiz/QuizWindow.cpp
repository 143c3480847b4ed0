#include "QuizWindow.h"

namespace quiz {

void checkAnswer(QuizWindow &window, Score &score, int number)
{
    const std::u16string answer = window.answerText(number);
    window.setVerdict(number, judge(score, number, answer));
}

void showResult(QuizWindow &window, Score score)
{
    window.showMessage(resultText(score));
}

} // namespace quiz
