#include "FileTitle.h"

#include "Utf8.h"

namespace core {

std::u16string titleFromFileName(std::u16string_view path, LowerCase lower)
{
    const auto folder = path.find_last_of(folderSeparators);
    std::u16string_view name = folder == std::u16string_view::npos ? path : path.substr(folder + 1);
    name = name.substr(0, name.find(u'.'));
    if (name.empty())
        return {};
    // The first character whole, a surrogate pair included.
    const std::size_t first = name.size() > 1 && name[0] >= 0xD800 && name[0] <= 0xDBFF ? 2 : 1;
    return std::u16string(name.substr(0, first)) + lower(name.substr(first));
}

std::u16string decodeFileName(std::string_view bytes)
{
    return fromUtf8(bytes);
}

} // namespace core
