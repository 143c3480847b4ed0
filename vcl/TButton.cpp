/*
 * A push button that reports its clicks through OnClick and offers each key press to
 * TTabSheet::buttonKey before QPushButton.
 */
#include "TButton.h"

#include "TTabSheet.h"

#include <QKeyEvent>

TButton::TButton(QWidget *parent)
    : QPushButton(parent)
{
    setAutoDefault(false);
    setDefault(false);
    connect(this, &QAbstractButton::clicked, this, [this] { emit OnClick(this); });
}

void TButton::keyPressEvent(QKeyEvent *event)
{
    if (!TTabSheet::buttonKey(this, event))
        QPushButton::keyPressEvent(event);
}
