// The controls' events and the small types they carry: the sender, the mouse button and the
// state of the modifier keys and buttons, the same on every platform.
//
// An event is a data member of the control (OnClick, OnMouseDown...) that holds the handler, if
// any; the control runs it through Protect(). The form description binds each event to a method
// of the form's class, with bindEvent().
//
// Included by a platform's Controls.h, once it has said what TObject, the sender, is there.
#pragma once

#include <functional>

enum TMouseButton { mbLeft, mbRight, mbMiddle };

// A set of the flags below, or-ed together.
using TShiftState = int;
enum TShiftFlag {
    ssShift = 0x01,
    ssAlt = 0x02,
    ssCtrl = 0x04,
    ssLeft = 0x08,
    ssRight = 0x10,
    ssMiddle = 0x20,
    ssDouble = 0x40,
};

using TNotifyEvent = std::function<void(TObject *Sender)>;
using TMouseEvent =
    std::function<void(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject *Sender, TShiftState Shift, int X, int Y)>;

// A handler that calls `method` of `object` with the event's arguments.
template <class Object, class... Arguments>
std::function<void(Arguments...)> bindEvent(Object *object, void (Object::*method)(Arguments...))
{
    return [object, method](Arguments... arguments) { (object->*method)(arguments...); };
}
