#include "Unit1.h"

quiz::Score Score = 0;

void TForm1::BitBtn1Click(TObject *) {}
void TForm1::BitBtn2Click(TObject *) {}
void TForm1::BitBtn3Click(TObject *) {}
void TForm1::BitBtn4Click(TObject *) {}
void TForm1::BitBtn5Click(TObject *) {}
void TForm1::BitBtn6Click(TObject *) {}
void TForm1::Button1Click(TObject *) {}
