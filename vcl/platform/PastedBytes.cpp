#include "PastedBytes.h"

#include <new>

bool PastedBytes::expect(std::uint64_t bytes)
{
    if (bytes > kMaxBytes) {
        clear();
        return false;
    }
    return true;
}

bool PastedBytes::append(QByteArrayView bytes)
{
    if (std::uint64_t(m_data.size()) + std::uint64_t(bytes.size()) > kMaxBytes) {
        clear();
        return false;
    }
    try {
        m_data.append(bytes);
    } catch (const std::bad_alloc &) {
        clear();
        return false;
    }
    return true;
}

std::optional<QString> PastedBytes::text(Encoding encoding) const
{
    QByteArrayView bytes(m_data);
    if (bytes.endsWith('\0'))
        bytes.chop(1);
    try {
        return encoding == Encoding::Latin1 ? QString::fromLatin1(bytes) : QString::fromUtf8(bytes);
    } catch (const std::bad_alloc &) {
        return std::nullopt;
    }
}
