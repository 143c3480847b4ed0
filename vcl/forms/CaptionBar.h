// A title bar that a window draws itself, in the classic look: its window's title on the
// caption colours (bright while the window is active) and one close button. A press on the bar
// beside the button hands the move to the window system; a click on the button closes the
// window. Nothing minimises or maximises the window from here.
#pragma once

#include <QWidget>

class CaptionBar : public QWidget
{
    Q_OBJECT

public:
    explicit CaptionBar(QWidget *window);

    // The bar's height for its font: a line of the caption and a margin, 18 pixels at least.
    int barHeight() const;
    // Where the close button is, in the bar.
    QRect closeButtonRect() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void drawCloseButton(QPainter &painter) const;
    void setButtonDown(bool down);

    bool m_pressedOnButton = false; // the left button went down on the close button
    bool m_buttonDown = false;      // and the pointer is still over it
};
