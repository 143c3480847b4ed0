#include "Utf8.h"

namespace core {

namespace {

// The length of the valid sequence at the start of `bytes` and its code point; 0 if none.
int sequenceAt(std::string_view bytes, char32_t &point)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        point = lead;
        return 1;
    }
    int length;
    char32_t lowest;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        lowest = 0x80;
        point = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        lowest = 0x800;
        point = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        lowest = 0x10000;
        point = lead & 0x07;
    } else {
        return 0;
    }
    if (bytes.size() < std::size_t(length))
        return 0;
    for (int i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        point = (point << 6) | (byte(i) & 0x3F);
    }
    // Overlong forms, surrogates and points beyond Unicode are no characters.
    if (point < lowest || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

std::u16string fromUtf8(std::string_view bytes)
{
    std::u16string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        char32_t point = 0;
        const int length = sequenceAt(bytes, point);
        if (length == 0) {
            text.push_back(replacementCharacter);
            bytes.remove_prefix(1);
            continue;
        }
        if (point >= 0x10000) {
            point -= 0x10000;
            text.push_back(char16_t(0xD800 + (point >> 10)));
            text.push_back(char16_t(0xDC00 + (point & 0x3FF)));
        } else {
            text.push_back(char16_t(point));
        }
        bytes.remove_prefix(std::size_t(length));
    }
    return text;
}

bool isValidUtf8(std::string_view bytes)
{
    while (!bytes.empty()) {
        char32_t point = 0;
        const int length = sequenceAt(bytes, point);
        if (length == 0)
            return false;
        bytes.remove_prefix(std::size_t(length));
    }
    return true;
}

} // namespace core
