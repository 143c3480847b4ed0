/*
 * Builds a borderless quiz window with six puzzle pages and handles the user's input. An answer
 * button passes its page's text and the score to quiz::judge and shows the returned text in that
 * page's label; the result button on the last page gives the same score to quiz::resultText.
 * Pressing the mouse on the background image starts a drag that moves the window until release.
 * Score and drag state are file-level variables, so they belong to the program, not to one form.
 */
#include "Unit1.h"

#include "MessageBox.h"
#include "Puzzles.h"

#include <cstdint>
#include <string>

TForm1 *Form1 = nullptr;

namespace {

quiz::Score Score = 0;
bool Dragging = false;
int DragOriginX = 0;
int DragOriginY = 0;

const TFont answerFont{u"Palatino Linotype", -21, TRgb{0, 0, 128}, fsBold | fsItalic};
const TFont buttonFont{u"Palatino Linotype", -13, TRgb{0, 0, 128}, fsBold | fsItalic};

struct PicturePlace {
    const char16_t *picture;
    int left, top, width, height;
};
// Indexed by page together with quiz::puzzles, so both must keep the same order.
const PicturePlace puzzlePictures[6] = {
    {u"puzzle1", 176, 56, 505, 177}, {u"puzzle2", 184, 88, 513, 121},
    {u"puzzle3", 176, 56, 521, 185}, {u"puzzle4", 176, 40, 513, 185},
    {u"puzzle5", 176, 104, 521, 137}, {u"puzzle6", 280, 104, 297, 137},
};

} // namespace

TForm1::TForm1()
{
    SetBorderStyle(TForm::bsNone);
    SetCaption(u"Form1");
    SetClientWidth(898);
    SetClientHeight(698);
    SetColor(TForm::clBtnFace);
    SetFont({u"MS Sans Serif", -11, {}, 0});
    Image1 = new TImage(this);
    Image1->SetBounds(0, 0, 897, 697);
    Image1->SetPicture(u"background");
    Image1->OnMouseDown = bindEvent(this, &TForm1::Image1MouseDown);
    Image1->OnMouseMove = bindEvent(this, &TForm1::Image1MouseMove);
    Image1->OnMouseUp = bindEvent(this, &TForm1::Image1MouseUp);
    Image8 = new TImage(this);
    Image8->SetBounds(864, 0, 33, 33);
    Image8->SetPicture(u"close");
    Image8->OnClick = bindEvent(this, &TForm1::Image8Click);
    PageControl1 = new TPageControl(this);
    PageControl1->SetBounds(16, 56, 873, 625);
    PageControl1->SetFont(buttonFont);
    for (int page = 0; page < 6; ++page) {
        TTabSheet *sheet = TabSheets[page] = new TTabSheet(PageControl1);
        sheet->SetCaption(quiz::puzzles[page].caption);
        const PicturePlace &place = puzzlePictures[page];
        auto *image = new TImage(sheet);
        image->SetBounds(place.left, place.top, place.width, place.height);
        image->SetPicture(place.picture);
        Labels[page] = new TLabel(sheet);
        Labels[page]->SetBounds(360, 296, 5, 31);
        Labels[page]->SetFont(answerFont);
        Edits[page] = new TEdit(sheet);
        Edits[page]->SetBounds(288, 256, 289, 39);
        Edits[page]->SetFont(answerFont);
        auto *button = new TBitBtn(sheet);
        button->SetBounds(712, 512, 121, 49);
        button->SetFont(buttonFont);
        button->SetCaption(u"Ответить");
        // page is captured by value, so each button keeps its own. Answers are numbered from 1:
        // the first page calls answer(1).
        button->OnClick = [this, page](TObject *) { answer(page + 1); };
        if (page == 5) {
            Button1 = new TButton(sheet);
            Button1->SetBounds(472, 520, 217, 41);
            Button1->SetCaption(u"Посмотреть результат");
            Button1->OnClick = bindEvent(this, &TForm1::Button1Click);
        }
    }
    PageControl1->SetActivePage(TabSheets[0]);
}

void TForm1::Image1MouseDown(TObject *, TMouseButton, TShiftState, int X, int Y)
{
    Dragging = true;
    DragOriginX = X;
    DragOriginY = Y;
}

void TForm1::Image1MouseMove(TObject *, TShiftState, int X, int Y)
{
    if (!Dragging)
        return;
    // The sum is made in 64 bits, where three ints cannot overflow, then cut to 32, so 2147483647
    // + 1 becomes -2147483648.
    const auto wrap = [](std::int64_t value) { return int(std::uint32_t(value)); };
    // X is relative to the image, which moves with the form, so the origin stays fixed: pressed at
    // 100 and now at 103, a form at Left 200 goes to 203 and the pointer is over 100 again.
    SetLeft(wrap(std::int64_t(Left()) + (std::int64_t(X) - DragOriginX)));
    SetTop(wrap(std::int64_t(Top()) + (std::int64_t(Y) - DragOriginY)));
}

void TForm1::Image1MouseUp(TObject *, TMouseButton, TShiftState, int, int)
{
    Dragging = false;
}

void TForm1::answer(int number)
{
    Labels[number - 1]->SetCaption(quiz::judge(Score, number, Edits[number - 1]->Text()));
}

void TForm1::Button1Click(TObject *)
{
    ShowMessage(quiz::resultText(Score));
}

void TForm1::Image8Click(TObject *)
{
    Close();
}
