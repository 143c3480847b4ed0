// What the quiz needs of the window: the three operations between the logic and the screen.
#pragma once

#include <string>
#include <string_view>

#include "Judge.h"

namespace quiz {

class AnswerWindow {
public:
    virtual ~AnswerWindow() = default;

    // The whole current text of the answer box of puzzle `number`, exactly as typed.
    virtual std::u16string answerText(int number) const = 0;
    // Replaces the text that the verdict label of puzzle `number` shows.
    virtual void setVerdict(int number, std::u16string_view verdict) = 0;
    // Shows the result message box and returns once the user has closed it.
    virtual void showMessage(std::u16string_view text) = 0;
};

// The answer check of one page: read its box, judge, write its label.
void checkAnswer(AnswerWindow &window, Score &score, int number);

// The result button: show the result text for the current score.
void showResult(AnswerWindow &window, Score score);

} // namespace quiz
