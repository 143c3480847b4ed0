// A push button that draws itself in the classic raised look: a one-pixel frame in the window
// frame colour and a dotted focus rectangle 4 pixels inside its edges while it has the focus; a
// flat face with a shadow-coloured border and the caption moved one pixel right and down while it
// is held. A left click, or Space or Enter while focused, clicks it; the second press of a double
// click is a press like any other, so a double click is two clicks.
#pragma once

#include "Controls.h"

#include <QAbstractButton>
#include <QColor>

class TBitBtn : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ text WRITE setCaption)
    Q_PROPERTY(int FontHeight READ fontHeight WRITE setFontHeight)
    Q_PROPERTY(QColor FontColor READ fontColor WRITE setFontColor)

public:
    explicit TBitBtn(QWidget *parent = nullptr);

    void setCaption(const QString &caption) { setText(caption); }
    int fontHeight() const;
    void setFontHeight(int height);
    QColor fontColor() const;
    void setFontColor(const QColor &color);

    QSize sizeHint() const override;

signals:
    void OnClick(TObject *Sender);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
