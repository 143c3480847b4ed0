// The unit Unit1: the main form TForm1, with a field for each of its controls and the handlers
// of their events. Both the fields and the handlers' declarations are made at build time from the
// form description Unit1.form (Unit1Members.h), as is the constructor: it makes the controls,
// fills the fields and binds the events to the handlers by their names. The handlers are written
// here in the unit (Unit1.cpp, Unit1Answers.cpp).
#pragma once

#include "Judge.h"
#include "TBitBtn.h"
#include "TButton.h"
#include "TEdit.h"
#include "TForm.h"
#include "TImage.h"
#include "TLabel.h"
#include "TPageControl.h"

class TForm1 : public TForm
{
public:
    TForm1();

#include "Unit1Members.h"
};

extern TForm1 *Form1;
extern quiz::Score Score;
// The drag of the window by its background picture: whether the left button is down on it, and
// where in it the press was.
extern bool Dragging;
extern int DragOriginX;
extern int DragOriginY;
