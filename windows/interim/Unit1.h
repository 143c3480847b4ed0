// The main form on the Win32 layer until the unit in ui/ is written against our classes alone:
// the same controls, made as the form description makes them, and the same handlers.
#pragma once

#include "Judge.h"
#include "TButton.h"
#include "TEdit.h"
#include "TForm.h"
#include "TImage.h"
#include "TLabel.h"
#include "TPageControl.h"

#include <array>

class TForm1 : public TForm {
public:
    TForm1();

    TImage *Image1 = nullptr;
    TImage *Image8 = nullptr;
    TPageControl *PageControl1 = nullptr;
    std::array<TTabSheet *, 6> TabSheets{};
    std::array<TEdit *, 6> Edits{};
    std::array<TLabel *, 6> Labels{};
    TButton *Button1 = nullptr;

    void Image1MouseDown(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Image1MouseMove(TObject *Sender, TShiftState Shift, int X, int Y);
    void Image1MouseUp(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void answer(int number);
    void Button1Click(TObject *Sender);
    void Image8Click(TObject *Sender);
};

extern TForm1 *Form1;
