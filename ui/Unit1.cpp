#include "Unit1.h"

TForm1 *Form1 = nullptr;

// The drag of the window by its background picture.
bool Dragging = false;
int DragOriginX = 0;
int DragOriginY = 0;

TForm1::TForm1(QWidget *Owner)
    : TForm(Owner)
{
    setupUi(this);
    Loaded();
}

void TForm1::Image1MouseDown(TObject *, TMouseButton, TShiftState, int X, int Y)
{
    Dragging = true;
    DragOriginX = X;
    DragOriginY = Y;
}

// Left first, then Top, both from this event's point. The sums are done in 64 bits and
// wrapped back to 32, as two's-complement arithmetic does, so that no value overflows.
void TForm1::Image1MouseMove(TObject *, TShiftState, int X, int Y)
{
    if (!Dragging)
        return;
    const auto wrap = [](qint64 value) { return int(quint32(quint64(value))); };
    setLeft(wrap(qint64(Left()) + (qint64(X) - DragOriginX)));
    setTop(wrap(qint64(Top()) + (qint64(Y) - DragOriginY)));
}

void TForm1::Image1MouseUp(TObject *, TMouseButton, TShiftState, int, int)
{
    Dragging = false;
}

void TForm1::Image8Click(TObject *)
{
    Close();
}
