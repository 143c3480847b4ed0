// The program's title, from its file's name: the name without its folder, cut before its first
// ".", every character after the first in lower case ("QUIZ.EXE" gives "Quiz", "rebus" stays
// "rebus"). It is the taskbar button's text and the caption of the program's message boxes.
#pragma once

#include <string>
#include <string_view>

namespace core {

// The system's own lower case of a user's text.
using LowerCase = std::u16string (*)(std::u16string_view text);

// The characters that end a folder in a path on this system.
#ifdef _WIN32
inline constexpr std::u16string_view folderSeparators = u"\\/:";
#else
inline constexpr std::u16string_view folderSeparators = u"/";
#endif

std::u16string titleFromFileName(std::u16string_view path, LowerCase lower);

// A file name as the system hands it over in bytes, read as the system reads file names: as
// UTF-8, with U+FFFD for each byte that is no part of a character, so that a broken name still
// gives a title.
std::u16string decodeFileName(std::string_view bytes);

} // namespace core
