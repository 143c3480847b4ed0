#include "Title.h"

#include "FileTitle.h"

#include <windows.h>

namespace win32 {

namespace {

// The system's own case mapping, as for any other text of the user's.
std::u16string lowered(std::u16string_view text)
{
    std::u16string result(text);
    if (!result.empty())
        CharLowerBuffW(reinterpret_cast<wchar_t *>(result.data()), static_cast<DWORD>(result.size()));
    return result;
}

} // namespace

std::wstring titleFromFileName(std::wstring_view path)
{
    const std::u16string title = core::titleFromFileName(
        std::u16string_view(reinterpret_cast<const char16_t *>(path.data()), path.size()), lowered);
    return std::wstring(title.begin(), title.end());
}

std::wstring applicationTitle()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return titleFromFileName(path);
        }
        path.resize(path.size() * 2);
    }
}

} // namespace win32
