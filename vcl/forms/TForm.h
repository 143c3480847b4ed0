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

#include <QString>
#include <QWidget>

class TForm : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(int Left READ Left WRITE setLeft)
    Q_PROPERTY(int Top READ Top WRITE setTop)
    Q_PROPERTY(int ClientWidth READ clientWidth WRITE setClientWidth)
    Q_PROPERTY(int ClientHeight READ clientHeight WRITE setClientHeight)
    Q_PROPERTY(TFormBorderStyle BorderStyle READ borderStyle WRITE setBorderStyle)
    Q_PROPERTY(TPosition Position READ position WRITE setPosition)
    Q_PROPERTY(TColor Color READ color WRITE setColor)
    Q_PROPERTY(QString FontName READ fontName WRITE setFontName)
    Q_PROPERTY(int FontHeight READ fontHeight WRITE setFontHeight)
    Q_PROPERTY(bool Scaled READ scaled WRITE setScaled)
    Q_PROPERTY(int PixelsPerInch READ pixelsPerInch WRITE setPixelsPerInch)
    Q_PROPERTY(int TextHeight READ textHeight WRITE setTextHeight)

public:
    enum TFormBorderStyle { bsNone, bsSizeable };
    Q_ENUM(TFormBorderStyle)
    enum TPosition { poDesigned, poDefaultPosOnly };
    Q_ENUM(TPosition)
    // The system colours a form can take as its background.
    enum TColor { clBtnFace, clWindow };
    Q_ENUM(TColor)

    explicit TForm(QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption) { m_caption = caption; }

    int Left() const { return geometry().x(); }
    void setLeft(int left);
    int Top() const { return geometry().y(); }
    void setTop(int top);

    int clientWidth() const { return width(); }
    void setClientWidth(int width) { setClientSize(width, height()); }
    int clientHeight() const { return height(); }
    void setClientHeight(int height) { setClientSize(width(), height); }

    TFormBorderStyle borderStyle() const { return m_borderStyle; }
    void setBorderStyle(TFormBorderStyle style);
    TPosition position() const { return m_position; }
    void setPosition(TPosition position) { m_position = position; }
    TColor color() const { return m_color; }
    void setColor(TColor color);

    QString fontName() const;
    void setFontName(const QString &name);
    // Negative: the height of the characters in pixels; the form stores -11.
    int fontHeight() const { return m_fontHeight; }
    void setFontHeight(int height);

    bool scaled() const { return m_scaled; }
    void setScaled(bool scaled) { m_scaled = scaled; }
    int pixelsPerInch() const { return m_pixelsPerInch; }
    void setPixelsPerInch(int ppi) { m_pixelsPerInch = ppi; }
    int textHeight() const { return m_textHeight; }
    void setTextHeight(int height) { m_textHeight = height; }

    // Runs once the form description has been read: scales the layout for the screen.
    void Loaded();
    // The scaling rule for a screen of `ppi` logical dots per inch, taken within the bounds of
    // ScreenDensity.
    void ScaleForDensity(int ppi);
    // Scales every control's edges, its font and the client size by m / d.
    void ScaleBy(int m, int d);
    // How the height of the text "0" is measured; replaceable, e.g. by a test.
    using TextHeightMeasure = int (*)(const QFont &font);
    static TextHeightMeasure textHeightMeasure;
    static int measureTextHeight(const QFont &font);

    // Closes the form; closing the application's main form ends the program.
    void Close();

    // n * m / d rounded to the nearest whole number, halves away from zero.
    static int mulDiv(int n, int m, int d);

    // The first showing places the window by the position mode and makes it the active window.
    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent *event) override;
    // On Wayland: a press of the window's, which may start another drag.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void moveTo(int left, int top);
    // Resizes the form; a fixed size stays fixed, at the new size.
    void setClientSize(int width, int height);
    void fixFrame();

    QString m_caption;
    TFormBorderStyle m_borderStyle = bsSizeable;
    TPosition m_position = poDefaultPosOnly;
    TColor m_color = clBtnFace;
    int m_fontHeight = -11;
    bool m_scaled = true;
    int m_pixelsPerInch = 96;
    int m_textHeight = 13;
    bool m_moveHandedOver = false; // a drag of this press went to the compositor
};
