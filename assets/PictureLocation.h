// Where the program keeps the picture of a name ("background", "puzzle1"), in the form that the
// platform's picture control takes: on Linux the path of the picture in the resources, on Windows
// the name of its resource. The program installs it as its picture controls' lookup.
#pragma once

#include <string>
#include <string_view>

namespace assets {

std::u16string pictureLocation(std::u16string_view name);

} // namespace assets
