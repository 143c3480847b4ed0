// The bytes of one paste as they come from the program that holds the selection, and the text
// they make.
//
// A paste has a bound: more than kMaxBytes of encoded text (about sixteen million code points
// at most) is not taken. A paste that passes it, whether by the size its holder announces or by
// what comes, is dropped whole, as is one whose memory cannot be had: nothing of it is kept.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <optional>

class PastedBytes
{
public:
    static constexpr std::uint64_t kMaxBytes = 16u << 20;

    enum class Encoding { Utf8, Latin1 };

    // The size the holder says is coming; false where it passes the bound.
    bool expect(std::uint64_t bytes);
    // Takes more of the paste; false (and the paste dropped) where it passes the bound or where
    // there is no memory for it.
    bool append(QByteArrayView bytes);
    // The text, as Qt's clipboard gives it: a trailing NUL, which some holders send as C strings
    // do, is not part of it. None where there is no memory for it.
    std::optional<QString> text(Encoding encoding) const;

    qsizetype size() const { return m_data.size(); }
    void clear() { m_data = QByteArray(); }

private:
    QByteArray m_data;
};
