// Where a form's picture lives, found from the name that the form description gives it
// ("background", "puzzle1"): the program says how it keeps its pictures by installing its lookup
// with TImage::SetPictureLookup() before it makes a form. Without one, the name is taken as the
// place itself.
#pragma once

#include <string>
#include <string_view>

using TPictureLookup = std::u16string (*)(std::u16string_view name);
