// Which of the types that a Wayland clipboard or primary selection offers the program reads as
// text, and in which encoding.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace TextTypes {

enum class Encoding { Utf8, Latin1 };

struct Choice {
    QByteArray type;
    Encoding encoding = Encoding::Utf8;
};

// The best of the offered types: UTF-8 text by its MIME type, then by its X11 name
// (UTF8_STRING, which programs under Xwayland offer), then plain text without a charset (read
// as UTF-8, as Qt reads it), then X11's Latin-1 STRING. None where nothing offered is text in
// one of those encodings.
std::optional<Choice> choose(const QList<QByteArray> &offered);

} // namespace TextTypes
