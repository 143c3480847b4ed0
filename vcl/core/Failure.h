// What the user is told when a handler fails, and that they are told one failure at a time.
#pragma once

#include <string>
#include <string_view>

namespace core {

// The text of a failure that carries no message of its own.
inline constexpr std::u16string_view unknownFailure = u"Неизвестная ошибка.";

// The system's local 8-bit encoding, for messages that are not UTF-8.
using LocalDecoding = std::u16string (*)(std::string_view bytes);

// A failure's message (an exception's what(), nullptr for one that carries none) as text.
// Our own messages, and the standard library's in a UTF-8 locale, are UTF-8; the system's
// messages in another locale (and on Windows, in its ANSI code page) are in the local 8-bit
// encoding. So UTF-8 is taken where the bytes are valid UTF-8, and the local encoding where
// they are not.
std::u16string decodeMessage(const char *message, LocalDecoding local);

// The text shown for a failure whose message is `message`.
std::u16string failureText(std::u16string_view message);

// One failure box at a time, whatever handler fails: a failure while a box is up is not shown
// on top of it (a handler that fails again on every event would otherwise pile boxes up).
class FailureBoxes {
public:
    // Runs show() unless a box is up already; whether it ran.
    template <class Show>
    bool showOne(Show &&show)
    {
        if (m_up)
            return false;
        m_up = true;
        struct Down {
            bool &up;
            ~Down() { up = false; }
        } down{m_up};
        show();
        return true;
    }

    bool boxUp() const { return m_up; }

private:
    bool m_up = false;
};

// The program's one set of failure boxes.
FailureBoxes &failureBoxes();

} // namespace core
