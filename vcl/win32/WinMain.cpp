// The system starts a Windows program here; the program's own entry is main().
#include <windows.h>

int main(int argc, char *argv[]);

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    return main(0, nullptr);
}
