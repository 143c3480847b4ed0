// The system's message box with one "OK" button, captioned with the application title, modal to
// the program's windows and centred on the screen.
#pragma once

#include "String.h"

namespace win32 {

void showMessage(std::u16string_view text, unsigned iconFlags = 0);

} // namespace win32

void ShowMessage(const String &text);
