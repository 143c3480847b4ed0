#include "TApplication.h"
#include "Unit1.h"

int main(int argc, char *argv[])
{
    TApplication app(argc, argv);
    Application->Initialize();
    Application->CreateForm(Form1);
    return Application->Run();
}
