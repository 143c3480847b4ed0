// Appending little-endian integers to a byte array, as the Windows picture formats store them.
#pragma once

#include <QByteArray>

#include <cstdint>

namespace assets {

inline void put16(QByteArray &out, std::uint16_t value)
{
    out.append(char(value & 0xff));
    out.append(char(value >> 8));
}

inline void put32(QByteArray &out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.append(char((value >> shift) & 0xff));
}

} // namespace assets
