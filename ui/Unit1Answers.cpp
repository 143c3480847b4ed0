// The handlers of the answer buttons and the result button, over the quiz logic.
#include "Unit1.h"

#include "AnswerWindow.h"
#include "TMessageBox.h"

#include <stdexcept>
#include <string>

quiz::Score Score = 0;

namespace {

// What the quiz sees of the main form: the answer box and the verdict label of each page,
// found by their names (Edit1, Label1...), and the message box.
class FormAnswerWindow final : public quiz::AnswerWindow
{
public:
    explicit FormAnswerWindow(const TForm1 &form)
        : m_form(form)
    {
    }

    std::u16string answerText(int number) const override
    {
        return control<TEdit>(u"Edit", number).Text();
    }

    void setVerdict(int number, std::u16string_view verdict) override
    {
        control<TLabel>(u"Label", number).SetCaption(String(verdict));
    }

    void showMessage(std::u16string_view text) override { ShowMessage(String(text)); }

private:
    template <class Control>
    Control &control(const char16_t *kind, int number) const
    {
        String name = kind;
        for (const char digit : std::to_string(number))
            name += char16_t(digit);
        auto *found = dynamic_cast<Control *>(m_form.FindComponent(name));
        if (!found)
            throw std::out_of_range("the main form has no control for puzzle " +
                                    std::to_string(number));
        return *found;
    }

    const TForm1 &m_form;
};

void answer(const TForm1 &form, int number)
{
    FormAnswerWindow window(form);
    quiz::checkAnswer(window, Score, number);
}

} // namespace

void TForm1::BitBtn1Click(TObject *) { answer(*this, 1); }
void TForm1::BitBtn2Click(TObject *) { answer(*this, 2); }
void TForm1::BitBtn3Click(TObject *) { answer(*this, 3); }
void TForm1::BitBtn4Click(TObject *) { answer(*this, 4); }
void TForm1::BitBtn5Click(TObject *) { answer(*this, 5); }
void TForm1::BitBtn6Click(TObject *) { answer(*this, 6); }

void TForm1::Button1Click(TObject *)
{
    FormAnswerWindow window(*this);
    quiz::showResult(window, Score);
}
