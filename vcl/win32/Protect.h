// Runs an event's handler. A failure raised inside it is shown in a message box captioned with
// the application title, and the event loop goes on.
#pragma once

#include <exception>
#include <utility>

namespace win32 {

void showFailure(const char *what);

template <class Handler, class... Arguments>
void Protect(const Handler &handler, Arguments &&...arguments)
{
    if (!handler)
        return;
    try {
        handler(std::forward<Arguments>(arguments)...);
    } catch (const std::exception &failure) {
        showFailure(failure.what());
    } catch (...) {
        showFailure(nullptr);
    }
}

} // namespace win32
