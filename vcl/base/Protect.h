// Running an event handler: an exception that escapes it is shown, and the program goes on.
// Controls call their handlers through Protect(), so that no exception passes through Qt's own
// frames. How the failure is shown is the application's to say, with showFailuresWith(); until
// it says, the message goes to the standard error stream.
#pragma once

#include <QString>

#include <exception>

// Shows the message of an exception that escaped a handler (its what(), nullptr for one that
// carries none), as vcl/core/Failure.h words and decodes it: one failure box at a time.
void showEscaped(const char *message);

using FailureDisplay = void (*)(const QString &text);
// The display of escaped failures; nullptr gives the standard error stream back.
void showFailuresWith(FailureDisplay display);

template <class Handler>
void Protect(Handler &&handler)
{
    try {
        handler();
    } catch (const std::exception &error) {
        showEscaped(error.what());
    } catch (...) {
        showEscaped(nullptr);
    }
}
