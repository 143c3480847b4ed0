#include "Failure.h"

#include "Utf8.h"

namespace core {

std::u16string decodeMessage(const char *message, LocalDecoding local)
{
    if (!message)
        return {};
    const std::string_view bytes(message);
    return isValidUtf8(bytes) || !local ? fromUtf8(bytes) : local(bytes);
}

std::u16string failureText(std::u16string_view message)
{
    return std::u16string(message.empty() ? unknownFailure : message);
}

FailureBoxes &failureBoxes()
{
    static FailureBoxes boxes;
    return boxes;
}

} // namespace core
