// A single-line answer box: sunken border, no limit on the length of its text, and the whole
// text selected whenever the focus arrives by keyboard (a click only places the caret).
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
    void keyPressEvent(QKeyEvent *event) override;
};
