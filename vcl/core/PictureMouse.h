// A picture's left button: a press captures the mouse to the picture until the release, so that
// a drag goes on outside it; a release over the picture after a press there is a click (the
// second press of a double click starts none), told before the release itself; a capture taken
// away while the button is held (a box opened over the window, the system's own) ends as a
// release at (-1, -1), so that what a press started always ends.
#pragma once

namespace core {

class PictureMouse {
public:
    void press(bool secondOfDouble);

    // The release at (x, y) of a picture of width × height: whether it is a click.
    bool release(int x, int y, int width, int height);

    // The capture taken away: whether the picture is to hear a release at (-1, -1).
    bool lose();

    bool captured() const { return m_captured; }

    static constexpr int lostX = -1;
    static constexpr int lostY = -1;

private:
    bool m_captured = false;
    bool m_clickPending = false;
};

} // namespace core
