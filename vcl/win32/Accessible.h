// What screen readers learn about our controls through the system's accessibility interface.
// A window answers the clients' question for its object (WM_GETOBJECT) with an object of ours
// that leaves to the system's own what it knows and adds what it cannot: the controls that the
// window draws itself (the pictures, the labels), the pages of a page control, and the names,
// roles and actions that a system control of ours shows no text for. Nothing of this is made,
// and no library loaded, until a client asks.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

class TControl;
class TGraphicControl;
class TWinControl;

namespace win32 {

// The answer to WM_GETOBJECT: our object for the window's client area, or 0 to leave the
// question to the system.
LRESULT accessibleObject(TWinControl &control, WPARAM wParam, LPARAM lParam);

// Tells the clients listening that the name of a control drawn by its parent has changed.
void accessibleNameChanged(const TGraphicControl &control);

namespace accessible {

// What a control is to a screen reader, beside what the system's object says of it.
struct Description {
    long role = 0; // ROLE_SYSTEM_*; 0 leaves it to the system, or hides a control without a window
    std::wstring name{};
    bool nameSet = false; // set on the control: it goes before the system's
    std::wstring action{}; // the name of its default action; none if empty
};
Description describe(const TControl &control);

// One child of a window's object, in order: a window of its own, a control that the window
// draws, or a page button of a page control (its index).
struct Child {
    HWND window = nullptr;
    const TGraphicControl *graphic = nullptr;
    int tab = -1;
};
// A page control's children are its page buttons, then its pages, whose windows are made here.
std::vector<Child> children(const TWinControl &control);

// Runs the default action of the control's child soon after, from the message loop: the
// action may close the window whose object is asked.
void pressSoon(const TWinControl &control, int childIndex);

} // namespace accessible

} // namespace win32
