// The system's standard push button. It takes the font of its parent but draws its caption in
// the system button-text colour. A click, or Space or Enter while focused, clicks it; it is never
// a default button. On a TTabSheet the arrow keys go round the controls of its page.
#pragma once

#include "Controls.h"

#include <QPushButton>

class TButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ text WRITE setCaption)

public:
    explicit TButton(QWidget *parent = nullptr);

    void setCaption(const QString &caption) { setText(caption); }

signals:
    void OnClick(TObject *Sender);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
