// The small types that the controls' events carry: the sender, the mouse button and the state of
// the modifier keys and buttons.
#pragma once

#include <QObject>

using TObject = QObject;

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
