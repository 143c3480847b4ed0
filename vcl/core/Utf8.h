// Bytes read as UTF-8: each byte that starts no valid sequence, or belongs to a broken one,
// becomes U+FFFD, so that no byte is lost without a mark and none takes its neighbours with it.
#pragma once

#include <string>
#include <string_view>

namespace core {

inline constexpr char16_t replacementCharacter = u'\uFFFD';

std::u16string fromUtf8(std::string_view bytes);
bool isValidUtf8(std::string_view bytes);

} // namespace core
