#include "TButton.h"

#include "Protect.h"
#include "TPageControl.h"

#include <QKeyEvent>

TButton::TButton(QWidget *parent)
    : TControl(parent)
{
    setAutoDefault(false);
    setDefault(false);
    // The handler runs inside Protect, so that an exception from it never unwinds through Qt.
    connect(this, &QAbstractButton::clicked, this,
            [this] {
                if (const TNotifyEvent handler = OnClick)
                    Protect([&] { handler(this); });
            });
}

void TButton::keyPressEvent(QKeyEvent *event)
{
    if (!TTabSheet::buttonKey(this, event))
        QPushButton::keyPressEvent(event);
}
