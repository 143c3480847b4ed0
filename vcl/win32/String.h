// The text of our classes' properties: UTF-16, as Windows' own text is.
#pragma once

#include <string>
#include <string_view>

using String = std::u16string;
