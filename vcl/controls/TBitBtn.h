// A push button that draws itself in the classic raised look: a one-pixel frame in the window
// frame colour and a dotted focus rectangle 4 pixels inside its edges while it has the focus; a
// flat face with a shadow-coloured border and the caption moved one pixel right and down while it
// is held. A left click, or Space or Enter while focused, clicks it; the second press of a double
// click is a press like any other, so a double click is two clicks.
#pragma once

#include "Controls.h"
#include "TControl.h"

#include <QAbstractButton>

class TBitBtn : public TControl<QAbstractButton, QPalette::ButtonText>
{
    Q_OBJECT

public:
    explicit TBitBtn(QWidget *parent = nullptr);

    void SetCaption(const String &caption) { setText(toQString(caption)); }
    void SetCaption(const QString &caption) { setText(caption); }

    QSize sizeHint() const override;

    TNotifyEvent OnClick;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
