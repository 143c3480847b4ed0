// The pictures are resources of the program, each named after its picture in capitals
// (CMakeLists.txt writes them so into the resource script).
#include "PictureLocation.h"

#include <cwctype>

namespace assets {

std::u16string pictureLocation(std::u16string_view name)
{
    std::u16string resource;
    for (const char16_t c : name)
        resource += char16_t(std::towupper(c));
    return resource;
}

} // namespace assets
