#include "PropertyReply.h"

#include <cstring>

namespace PropertyReply {

namespace {

constexpr qsizetype kHeader = 32;

std::uint32_t word(QByteArrayView bytes, qsizetype at)
{
    std::uint32_t value;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

} // namespace

std::optional<Value> parse(QByteArrayView reply)
{
    if (reply.size() < kHeader)
        return std::nullopt;
    // response_type, format, sequence, length, type, bytes_after, value_len: the server's byte
    // order, which xcb leaves as the client's own.
    const auto responseType = std::uint8_t(reply[0]);
    const auto format = std::uint8_t(reply[1]);
    const std::uint64_t length = word(reply, 4);
    const std::uint32_t type = word(reply, 8);
    const std::uint32_t bytesAfter = word(reply, 12);
    const std::uint64_t items = word(reply, 16);
    if (responseType != 1 || bytesAfter != 0)
        return std::nullopt;
    if (type == 0 && format == 0 && items == 0)
        return Value{};
    if (format != 8 && format != 16 && format != 32)
        return std::nullopt;
    const std::uint64_t bytes = items * (format / 8);
    const std::uint64_t room = std::uint64_t(reply.size() - kHeader);
    if (4 * length > room || bytes > 4 * length)
        return std::nullopt;
    return Value{type, format, reply.sliced(kHeader, qsizetype(bytes))};
}

Transfer::Step Transfer::first(QByteArrayView reply)
{
    const std::optional<Value> value = parse(reply);
    if (!value)
        return drop();
    if (value->type == m_atoms.incr && m_atoms.incr != 0) {
        // The size announced is a lower bound of what comes, in one 32-bit item; some holders
        // announce none.
        const bool announced = !value->bytes.isEmpty();
        if (announced && (value->format != 32 || !m_bytes.expect(word(value->bytes, 0))))
            return drop();
        m_incremental = true;
        return Step::Waiting;
    }
    if (!take(*value))
        return drop();
    return Step::Done;
}

Transfer::Step Transfer::next(QByteArrayView reply)
{
    const std::optional<Value> value = parse(reply);
    if (!m_incremental || !value)
        return drop();
    if (value->bytes.isEmpty())
        return Step::Done;
    if (!take(*value))
        return drop();
    return Step::Waiting;
}

std::optional<QString> Transfer::text() const
{
    return m_bytes.text(m_type == m_atoms.string ? PastedBytes::Encoding::Latin1
                                                 : PastedBytes::Encoding::Utf8);
}

Transfer::Step Transfer::drop()
{
    m_bytes.clear();
    m_incremental = false;
    return Step::Dropped;
}

bool Transfer::take(const Value &value)
{
    const bool text = value.type != 0 && (value.type == m_atoms.utf8 || value.type == m_atoms.string);
    // Every increment is of the type that the first one had.
    if (!text || (m_type != 0 && value.type != m_type))
        return false;
    m_type = value.type;
    return m_bytes.append(value.bytes);
}

} // namespace PropertyReply
