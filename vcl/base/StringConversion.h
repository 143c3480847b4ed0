// Between our String and Qt's QString: both are UTF-16, so each is a copy of the code units.
#pragma once

#include "String.h"

#include <QString>

inline QString toQString(std::u16string_view text)
{
    return QString(reinterpret_cast<const QChar *>(text.data()), qsizetype(text.size()));
}

inline String fromQString(const QString &text)
{
    return String(reinterpret_cast<const char16_t *>(text.utf16()), std::size_t(text.size()));
}
