// A form: a top-level window that its form description fills with controls.
//
// Left and Top are the window's position on the desktop; setting one moves the window at once
// and keeps the other. Under Wayland, where no client can place its own window, setting them while
// a mouse button is held hands the drag to the compositor, and does nothing otherwise.
// With the frameless border style the window has no frame and no title bar.
// The default position mode lets the system place the window at its first showing, which puts a
// frameless window at the screen's origin; from then on it stays wherever it is put. Only the
// program moves and sizes a frameless form: the window manager may neither move, resize nor
// maximise it.
//
// Layout scaling: the layout is made for PixelsPerInch (96). On a screen of another logical
// density the form font's height is converted to that density and the height of the text "0" in
// it is measured; if that differs from TextHeight (13), every control, its font and the client
// size are scaled by the measured height over TextHeight.
#pragma once

#include "Controls.h"
#include "Font.h"
#include "String.h"
#include "TControl.h"

#include <QWidget>

class TForm : public TControl<QWidget>
{
    Q_OBJECT

public:
    enum TFormBorderStyle { bsNone, bsSizeable };
    enum TPosition { poDesigned, poDefaultPosOnly };
    // The system colours a form can take as its background.
    enum TColor { clBtnFace, clWindow };

    explicit TForm(QWidget *parent = nullptr);

    String Caption() const { return m_caption; }
    void SetCaption(const String &caption) { m_caption = caption; }

    int Left() const { return geometry().x(); }
    void SetLeft(int left);
    int Top() const { return geometry().y(); }
    void SetTop(int top);

    int ClientWidth() const { return width(); }
    void SetClientWidth(int width) { setClientSize(width, height()); }
    int ClientHeight() const { return height(); }
    void SetClientHeight(int height) { setClientSize(width(), height); }

    TFormBorderStyle BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(TFormBorderStyle style);
    TPosition Position() const { return m_position; }
    void SetPosition(TPosition position) { m_position = position; }
    TColor Color() const { return m_color; }
    void SetColor(TColor color);

    // The form's font takes only a face and a height; it is the reference of layout scaling.
    void SetFont(const TFont &font);
    QString fontName() const;
    // Negative: the height of the characters in pixels; the form stores -11.
    int fontHeight() const { return m_fontHeight; }

    bool Scaled() const { return m_scaled; }
    void SetScaled(bool scaled) { m_scaled = scaled; }
    int PixelsPerInch() const { return m_pixelsPerInch; }
    void SetPixelsPerInch(int ppi) { m_pixelsPerInch = ppi; }
    int TextHeight() const { return m_textHeight; }
    void SetTextHeight(int height) { m_textHeight = height; }

    // Runs once the form description has been read: scales the layout for the screen.
    void Loaded();
    // The scaling rule for a screen of `ppi` logical dots per inch, taken within the bounds of
    // ScreenDensity.
    void scaleForDensity(int ppi);
    // Scales every control's edges, its font and the client size by m / d.
    void ScaleBy(int m, int d);
    // How the height of the text "0" is measured; replaceable, e.g. by a test.
    using TextHeightMeasure = int (*)(const QFont &font);
    static TextHeightMeasure textHeightMeasure;
    static int measureTextHeight(const QFont &font);

    // Closes the form; closing the application's main form ends the program.
    void Close();
    // The control of that name on the form, at any depth; nullptr when there is none.
    TObject *FindComponent(const String &name) const;

    // n * m / d rounded to the nearest whole number, halves away from zero.
    static int MulDiv(int n, int m, int d);

    // The first showing places the window by the position mode and makes it the active window.
    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent *event) override;
    // A frameless form keeps its size: a full-screen or maximised state that the window manager
    // sets anyway is dropped again.
    void changeEvent(QEvent *event) override;
    // On Wayland: a press of the window's, which may start another drag.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void moveTo(int left, int top);
    // Resizes the form; a fixed size stays fixed, at the new size.
    void setClientSize(int width, int height);
    void setFontName(const QString &name);
    void setFontHeight(int height);
    void fixFrame();

    String m_caption;
    TFormBorderStyle m_borderStyle = bsSizeable;
    TPosition m_position = poDefaultPosOnly;
    TColor m_color = clBtnFace;
    int m_fontHeight = -11;
    bool m_scaled = true;
    int m_pixelsPerInch = 96;
    int m_textHeight = 13;
    bool m_moveHandedOver = false; // a drag of this press went to the compositor
};
