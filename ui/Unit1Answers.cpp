// The handlers of the answer buttons and the result button, over the quiz logic.
#include "Unit1.h"

#include "QuizWindow.h"
#include "TMessageBox.h"

#include <array>

quiz::Score Score = 0;

namespace {

QString toQString(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), qsizetype(text.size()));
}

// What the quiz sees of the main form: the answer boxes, the verdict labels, the message box.
class FormQuizWindow final : public quiz::QuizWindow
{
public:
    explicit FormQuizWindow(const TForm1 &form)
        : m_edits{form.Edit1, form.Edit2, form.Edit3, form.Edit4, form.Edit5, form.Edit6},
          m_labels{form.Label1, form.Label2, form.Label3, form.Label4, form.Label5, form.Label6}
    {
    }

    std::u16string answerText(int number) const override
    {
        const QString text = m_edits.at(number - 1)->text();
        return std::u16string(reinterpret_cast<const char16_t *>(text.utf16()),
                              std::size_t(text.size()));
    }

    void setVerdict(int number, std::u16string_view verdict) override
    {
        m_labels.at(number - 1)->setCaption(toQString(verdict));
    }

    void showMessage(std::u16string_view text) override { ShowMessage(toQString(text)); }

private:
    std::array<TEdit *, 6> m_edits;
    std::array<TLabel *, 6> m_labels;
};

void answer(const TForm1 &form, int number)
{
    FormQuizWindow window(form);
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
    FormQuizWindow window(*this);
    quiz::showResult(window, Score);
}
