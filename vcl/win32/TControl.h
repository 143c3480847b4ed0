// The controls' common part: a name, and for the controls that have no window of their own (the
// picture, the label) the place in their parent, which paints them and hands them its mouse
// messages.
#pragma once

#include "Controls.h"
#include "String.h"

#include <windows.h>

#include <string>
#include <string_view>

class TWinControl;

class TControl : public TObject {
public:
    const String &Name() const { return m_name; }
    void SetName(const String &name) { m_name = name; }
    // The name that screen readers give the control where it is not its own text.
    const String &AccessibleName() const { return m_accessibleName; }
    void SetAccessibleName(const String &name) { m_accessibleName = name; }

    // Layout scaling: the control's edges, and its own font's height, by m / d.
    virtual void scaleBy(int m, int d) = 0;

private:
    String m_name;
    String m_accessibleName;
};

// A control drawn by its parent window.
class TGraphicControl : public TControl {
public:
    explicit TGraphicControl(TWinControl *parent);
    ~TGraphicControl() override;

    int Left() const { return m_bounds.left; }
    int Top() const { return m_bounds.top; }
    int Width() const { return m_bounds.right - m_bounds.left; }
    int Height() const { return m_bounds.bottom - m_bounds.top; }
    void SetBounds(int left, int top, int width, int height);
    const RECT &bounds() const { return m_bounds; }

    TWinControl *parent() const { return m_parent; }

    void scaleBy(int m, int d) override;

    // Drawing, with the origin at the control's top-left corner and clipped to it.
    virtual void paint(HDC dc) = 0;
    // Whether a mouse message at this point of the parent is the control's.
    virtual bool takesMouse() const { return false; }
    // Mouse messages, at points relative to the control.
    virtual void mouseDown(TMouseButton, TShiftState, int, int) {}
    virtual void mouseMove(TShiftState, int, int) {}
    virtual void mouseUp(TMouseButton, TShiftState, int, int) {}
    // The left button's capture taken away while it was held.
    virtual void captureLost() {}

protected:
    void invalidate() const;

private:
    TWinControl *m_parent;
    RECT m_bounds{};
};
