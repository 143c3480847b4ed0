#include "Unit1.h"

#include "PictureLocation.h"

#include <cstdint>

TForm1 *Form1 = nullptr;

// The form names its pictures as the program keeps them; the picture controls find them so
// from the start.
static const bool picturesFound = (TImage::SetPictureLookup(&assets::pictureLocation), true);

bool Dragging = false;
int DragOriginX = 0;
int DragOriginY = 0;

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
    const auto wrap = [](std::int64_t value) { return int(std::uint32_t(value)); };
    SetLeft(wrap(std::int64_t(Left()) + (std::int64_t(X) - DragOriginX)));
    SetTop(wrap(std::int64_t(Top()) + (std::int64_t(Y) - DragOriginY)));
}

void TForm1::Image1MouseUp(TObject *, TMouseButton, TShiftState, int, int)
{
    Dragging = false;
}

void TForm1::Image8Click(TObject *)
{
    Close();
}
