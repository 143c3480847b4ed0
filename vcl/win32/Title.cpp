#include "Title.h"

#include <windows.h>

namespace win32 {

std::wstring titleFromFileName(std::wstring_view path)
{
    const auto slash = path.find_last_of(L"\\/:");
    std::wstring name(slash == std::wstring_view::npos ? path : path.substr(slash + 1));
    name = name.substr(0, name.find(L'.'));
    if (name.size() > 1) {
        // The system's own case mapping, as for any other text of the user's.
        CharLowerBuffW(name.data() + 1, static_cast<DWORD>(name.size() - 1));
    }
    return name;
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
