// Reading the little-endian fields of the picture and icon files, at any alignment.
#pragma once

#include <QtEndian>

namespace LittleEndian {

inline quint16 u16(const uchar *p) { return qFromLittleEndian<quint16>(p); }
inline quint32 u32(const uchar *p) { return qFromLittleEndian<quint32>(p); }

} // namespace LittleEndian
