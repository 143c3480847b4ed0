// The system's standard push button. It takes the font of its parent but draws its caption in
// the system button-text colour. A click, or Space or Enter while focused, clicks it; it is never
// a default button. On a TTabSheet the arrow keys go round the controls of its page.
#pragma once

#include "Controls.h"
#include "TControl.h"

#include <QPushButton>

class TButton : public TControl<QPushButton, QPalette::ButtonText>
{
    Q_OBJECT

public:
    explicit TButton(QWidget *parent = nullptr);

    void SetCaption(const String &caption) { setText(toQString(caption)); }
    void SetCaption(const QString &caption) { setText(caption); }

    TNotifyEvent OnClick;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
