// The keyboard's walk through a window: which key moves the focus how, and where the focus goes
// when the page changes. The platforms find the controls that take the focus (visible, enabled,
// tab stops, in tab order, those of hidden pages left out) and move it; the rules are here.
#pragma once

namespace core {

enum class WalkKey { Tab, Left, Up, Right, Down };

// How a key moves the focus.
struct Walk {
    enum Kind {
        None,   // the key is not a walk: the focused control has it
        Window, // through the window's stops
        Page,   // through the stops of the focused control's page
        Pages,  // to another page of the page control that holds the focus
    };
    Kind kind = None;
    int step = 0;
    friend bool operator==(const Walk &, const Walk &) = default;
};

// Tab and Shift+Tab walk the window, Ctrl+Tab and Ctrl+Shift+Tab the pages; the arrows walk a
// page's stops while one of its buttons has the focus (Left and Up back, Right and Down on).
Walk walkFor(WalkKey key, bool shift, bool control, bool onButton);

// The index of the stop `step` places from stop `from` of `count`, round; the first one when
// `from` is none of them (-1); -1 when there is none.
int stepFrom(int count, int from, int step);

// Where the focus was when the page changed (for a click: when the button was pressed).
enum class FocusBefore { Elsewhere, PageButtons, LeavingPage };
// Where it goes.
enum class FocusAfter { Stays, NewPageFirst, PageButtons };

// A focus on the page being left goes to the first stop of the new page (a box's whole text
// selected, as a focus by the keyboard selects it), or to the page buttons when the new page
// has none; a focus on the page buttons, or outside the page control, stays.
FocusAfter focusAfterPageSwitch(FocusBefore before, bool newPageHasStop);

} // namespace core
