// The application title from the program file's name, by the rule of vcl/core/FileTitle.h, with the
// system's case mapping. It is the taskbar button's text and the
// caption of the program's message boxes.
#pragma once

#include <string>
#include <string_view>

namespace win32 {

std::wstring titleFromFileName(std::wstring_view path);

// The title of the running program, from its own file's name.
std::wstring applicationTitle();

} // namespace win32
