// A picture at its own size from the control's top-left corner, cut off at the control's edges;
// where the picture does not reach, what lies beneath shows. Its mouse events: a left-button
// press captures the mouse until that button is released; OnClick is a left press and release
// within the control.
#pragma once

#include "PictureLookup.h"
#include "PictureMouse.h"

#include "TBitmap.h"
#include "TControl.h"

class TImage : public TGraphicControl {
public:
    explicit TImage(TWinControl *parent) : TGraphicControl(parent) {}

    // The picture by its name in the program's pictures, found through the program's lookup.
    void SetPicture(std::u16string_view name);
    static void SetPictureLookup(TPictureLookup lookup) { s_pictureLookup = lookup; }
    const TBitmap &Picture() const { return m_picture; }

    // What a left click on it does.
    void Click();

    TNotifyEvent OnClick;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;

    void paint(HDC dc) override;
    bool takesMouse() const override;
    void mouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void mouseMove(TShiftState shift, int x, int y) override;
    void mouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void captureLost() override;

private:
    TBitmap m_picture;
    core::PictureMouse m_left;

    static inline TPictureLookup s_pictureLookup = nullptr;
};
