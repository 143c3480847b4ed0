#include "TEdit.h"

#include <QFocusEvent>
#include <QFontInfo>
#include <QKeyEvent>

#include <cstdlib>
#include <limits>

TEdit::TEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setMaxLength(std::numeric_limits<int>::max());
}

int TEdit::fontHeight() const
{
    return -QFontInfo(font()).pixelSize();
}

void TEdit::setFontHeight(int height)
{
    QFont f = font();
    f.setPixelSize(std::abs(height));
    setFont(f);
}

QColor TEdit::fontColor() const
{
    return palette().color(QPalette::Text);
}

void TEdit::setFontColor(const QColor &color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Text, color);
    setPalette(pal);
}

void TEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    switch (event->reason()) {
    case Qt::MouseFocusReason:
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
        break;
    default:
        selectAll();
        break;
    }
}

void TEdit::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        event->accept();
        return;
    default:
        QLineEdit::keyPressEvent(event);
    }
}
