// How the main window first opens, as whoever started the process asked in its start
// information (a shortcut's "Run" setting, a launcher's show value): maximised when asked to
// show it maximised, minimised without taking the activation when asked for exactly that, and
// otherwise normal and active. Any other request (hidden, minimised and active, ...) opens it
// normally too. Restoring a window that started minimised shows it where it was made.
#pragma once

namespace win32 {

enum class StartState { normal, maximised, minimised };

// The request as the start information carries it: the flags and the show value. Only a show
// value that the flags say is set counts. Free of the system's headers, so that any layer can
// use it: the numbers are the system's.
constexpr StartState startStateFor(unsigned long flags, unsigned show)
{
    constexpr unsigned long useShowWindow = 0x1; // STARTF_USESHOWWINDOW
    constexpr unsigned showMaximised = 3;        // SW_SHOWMAXIMIZED, also SW_MAXIMIZE
    constexpr unsigned showMinimisedInactive = 7; // SW_SHOWMINNOACTIVE
    if (!(flags & useShowWindow))
        return StartState::normal;
    if (show == showMaximised)
        return StartState::maximised;
    if (show == showMinimisedInactive)
        return StartState::minimised;
    return StartState::normal;
}

} // namespace win32
