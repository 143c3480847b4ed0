#include "Protect.h"

#include <cstdio>

namespace {

FailureDisplay display = nullptr;

} // namespace

void showFailuresWith(FailureDisplay newDisplay)
{
    display = newDisplay;
}

void showEscaped(const QString &message)
{
    const QString text = message.isEmpty() ? QStringLiteral("Неизвестная ошибка.") : message;
    if (display)
        display(text);
    else
        std::fputs((text + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
}
