// What an X11 selection's holder sends, read from the bytes of the server's replies alone, so
// that no reply, however it is made, is read past its end.
//
// The answer to a conversion comes as a property of our window: a GetProperty reply of 32 bytes
// and the property's value after them, in items of 8, 16 or 32 bits. Text comes in one such
// reply, or, where it is large, in increments: a first reply of type INCR that announces a size
// (or, from some holders, nothing), then one reply for each increment, and an empty one at the
// end.
#pragma once

#include "PastedBytes.h"

#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <optional>

namespace PropertyReply {

// The atoms that the replies are read by.
struct Atoms {
    std::uint32_t utf8 = 0;
    std::uint32_t string = 0;
    std::uint32_t incr = 0;
};

struct Value {
    std::uint32_t type = 0;
    std::uint8_t format = 0;
    // The value's bytes, within the reply.
    QByteArrayView bytes;
};

// The property's type, format and value from a whole reply (its 32 bytes and the 4 × length
// after them); none where the reply is not a GetProperty reply whose format is 8, 16 or 32, whose
// value fits within it, and whose value was read whole.
std::optional<Value> parse(QByteArrayView reply);

// One transfer of text, from the answer to the conversion to its last increment.
class Transfer
{
public:
    enum class Step { Waiting, Done, Dropped };

    explicit Transfer(Atoms atoms) : m_atoms(atoms) {}

    // The reply read when the holder says it has answered. Waiting where increments follow.
    Step first(QByteArrayView reply);
    // The reply read for each increment that has come; Done at the empty one.
    Step next(QByteArrayView reply);
    // Whether the answer said that increments follow.
    bool incremental() const { return m_incremental; }
    // The text, once Done; none where there was no memory for it.
    std::optional<QString> text() const;

private:
    Step drop();
    // Whether the value is text of the transfer's type, taken into the bytes.
    bool take(const Value &value);

    Atoms m_atoms;
    bool m_incremental = false;
    std::uint32_t m_type = 0;
    PastedBytes m_bytes;
};

} // namespace PropertyReply
