// A control's font from what its description gives and its parent's font: each field left out
// (an empty face, a height of 0, no colour, no style) is the parent's.
#pragma once

#include "Font.h"

namespace core {

TFont mergedFont(const TFont &own, const TFont &parent);

} // namespace core
