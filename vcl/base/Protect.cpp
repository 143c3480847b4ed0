#include "Protect.h"

#include "Failure.h"

#include <cstdio>

namespace {

FailureDisplay display = nullptr;

} // namespace

void showFailuresWith(FailureDisplay newDisplay)
{
    display = newDisplay;
}

namespace {

// Qt reads the local 8-bit encoding of Unix as UTF-8 whatever the locale, as the system's
// messages in a UTF-8 locale are.
std::u16string fromLocal8Bit(std::string_view bytes)
{
    const QString text = QString::fromLocal8Bit(bytes.data(), qsizetype(bytes.size()));
    return {reinterpret_cast<const char16_t *>(text.utf16()), std::size_t(text.size())};
}

} // namespace

void showEscaped(const char *message)
{
    const std::u16string decoded = core::failureText(core::decodeMessage(message, fromLocal8Bit));
    const QString text = QString::fromUtf16(decoded.data(), qsizetype(decoded.size()));
    // A failure while a failure box is up goes to stderr instead, not into a second box.
    if (display && core::failureBoxes().showOne([&] { display(text); }))
        return;
    std::fputs((text + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
}
