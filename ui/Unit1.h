// The unit Unit1: the main form TForm1, built from its form description Unit1.ui, with the
// handlers of its controls' events.
#pragma once

#include "Controls.h"
#include "Judge.h"
#include "TForm.h"
#include "ui_Unit1.h"

class TForm1 : public TForm, public Ui::TForm1
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *Owner = nullptr);

public slots:
    void Image1MouseDown(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Image1MouseMove(TObject *Sender, TShiftState Shift, int X, int Y);
    void Image1MouseUp(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void BitBtn1Click(TObject *Sender);
    void BitBtn2Click(TObject *Sender);
    void BitBtn3Click(TObject *Sender);
    void BitBtn4Click(TObject *Sender);
    void BitBtn5Click(TObject *Sender);
    void BitBtn6Click(TObject *Sender);
    void Button1Click(TObject *Sender);
    void Image8Click(TObject *Sender);
};

extern TForm1 *Form1;
extern quiz::Score Score;
