// A single-line answer box: sunken border, no limit on the length of its text, and the whole
// text selected whenever the focus arrives by keyboard (a click only places the caret).
// The selection shows only while the box has the focus, also when the window loses it for a while.
// Enter and Esc are swallowed here, so they press nothing anywhere else.
#pragma once

#include <QColor>
#include <QLineEdit>

class TEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(int FontHeight READ fontHeight WRITE setFontHeight)
    Q_PROPERTY(QColor FontColor READ fontColor WRITE setFontColor)

public:
    explicit TEdit(QWidget *parent = nullptr);

    int fontHeight() const;
    void setFontHeight(int height);
    QColor fontColor() const;
    void setFontColor(const QColor &color);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The selection put away while the window is inactive: start and length, or -1.
    int m_keptStart = -1;
    int m_keptLength = 0;
};
