// The answer box's height: one line of its face, as the face's metrics give it (ascent and
// descent, each rounded on its own), plus 4 pixels above and 4 below for the frame and margin.
#pragma once

namespace core {

inline constexpr int answerBoxMargins = 8;

inline int answerBoxHeight(int lineHeight)
{
    return lineHeight + answerBoxMargins;
}

} // namespace core
