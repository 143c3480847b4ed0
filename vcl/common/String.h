// The text of our classes' properties as the form and its handlers see them: UTF-16, as both
// platforms' toolkits keep it, in a plain standard string.
#pragma once

#include <string>
#include <string_view>

using String = std::u16string;
