// The unit Unit1: the main form TForm1, with a field for each of its controls and the handlers
// of their events. The constructor is made at build time from the form description Unit1.form:
// it makes the controls, fills the fields and binds the events to the handlers by their names.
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

    TImage *Image1 = nullptr;
    TPageControl *PageControl1 = nullptr;
    TTabSheet *TabSheet1 = nullptr;
    TImage *Image2 = nullptr;
    TLabel *Label1 = nullptr;
    TEdit *Edit1 = nullptr;
    TBitBtn *BitBtn1 = nullptr;
    TTabSheet *TabSheet2 = nullptr;
    TImage *Image3 = nullptr;
    TLabel *Label2 = nullptr;
    TEdit *Edit2 = nullptr;
    TBitBtn *BitBtn2 = nullptr;
    TTabSheet *TabSheet3 = nullptr;
    TImage *Image4 = nullptr;
    TLabel *Label3 = nullptr;
    TEdit *Edit3 = nullptr;
    TBitBtn *BitBtn3 = nullptr;
    TTabSheet *TabSheet4 = nullptr;
    TImage *Image5 = nullptr;
    TLabel *Label4 = nullptr;
    TEdit *Edit4 = nullptr;
    TBitBtn *BitBtn4 = nullptr;
    TTabSheet *TabSheet6 = nullptr;
    TImage *Image7 = nullptr;
    TEdit *Edit6 = nullptr;
    TBitBtn *BitBtn6 = nullptr;
    TTabSheet *TabSheet5 = nullptr;
    TImage *Image6 = nullptr;
    TEdit *Edit5 = nullptr;
    TBitBtn *BitBtn5 = nullptr;
    TLabel *Label5 = nullptr;
    TLabel *Label6 = nullptr;
    TButton *Button1 = nullptr;
    TImage *Image8 = nullptr;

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
