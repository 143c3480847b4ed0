// A top-level window of the program, owned by the application window, so that it has no taskbar
// button of its own. With the frameless border style it is a pop-up window with no frame, no
// title bar and no system menu, which the system places at the screen's origin. Its window is
// made, with those of its controls, when its handle is first needed, at its final size.
#pragma once

#include "TWinControl.h"

#include "Scaling.h"

class TForm : public TWinControl {
public:
    enum TBorderStyle { bsNone, bsSizeable };
    enum TColor { clBtnFace, clWindow };

    TForm();

    int Left() const;
    int Top() const;
    void SetLeft(int left);
    void SetTop(int top);
    void SetBorderStyle(TBorderStyle style);
    void SetCaption(const String &caption);
    void SetClientWidth(int width);
    void SetClientHeight(int height);
    void SetColor(TColor color);
    void SetPixelsPerInch(int pixelsPerInch) { m_pixelsPerInch = pixelsPerInch; }
    void SetTextHeight(int textHeight) { m_textHeight = textHeight; }

    // Runs once the form description has been read: on a screen of another density than the
    // stored one, the window's font is taken to that density, and if the height of "0" in it
    // differs from the stored one, the whole layout is scaled by the two.
    void Loaded();
    // The scaling for a screen of `ppi` logical dots per inch, by the rule of vcl/core/Scaling.h.
    void scaleForDensity(int ppi);
    void ScaleBy(int m, int d);
    static int MulDiv(int n, int m, int d) { return core::MulDiv(n, m, d); }
    // The control of that name on the form, at any depth; nullptr when there is none.
    TObject *FindComponent(const String &name) const { return findOwned(name); }

    void Close();
    void Show();

protected:
    LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    HWND parentWindow() const override;
    void windowMade() override;

private:
    void keepSize();
    void sizeClient(int width, int height);
    void paintWith(TColor color);

    HWND m_focus = nullptr; // the control that had the focus when the window was last active
    int m_pixelsPerInch = 96, m_textHeight = 13;
    int m_clientWidth = 0, m_clientHeight = 0;
    TColor m_color = clBtnFace;
};
