/*
 * Adapts QLineEdit's focus, selection and key handling. Losing the focus with the window stores
 * the selection in m_keptStart and m_keptLength and clears it; the next focusInEvent takes it out
 * again and restores it only if the window's return is the reason.
 */
#include "TEdit.h"

#include <QFocusEvent>
#include <QFontInfo>
#include <QKeyEvent>

#include <cstdlib>
#include <limits>
#include <utility>

TEdit::TEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setMaxLength(std::numeric_limits<int>::max());
}

int TEdit::fontHeight() const
{
    // Given as a negative pixel size; the setter drops the sign, so -11 and 11 both set 11 pixels.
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
    // Emptied whatever the reason, so an old selection cannot reappear at a later activation.
    const int keptStart = std::exchange(m_keptStart, -1);
    switch (event->reason()) {
    case Qt::MouseFocusReason:
    case Qt::PopupFocusReason:
        break;
    case Qt::ActiveWindowFocusReason:
        // Back in an active window: the selection it had before shows again.
        if (keptStart >= 0)
            setSelection(keptStart, m_keptLength);
        break;
    default:
        // Covers Tab and also a setFocus call from code, whose default reason is OtherFocusReason.
        selectAll();
        break;
    }
}

void TEdit::focusOutEvent(QFocusEvent *event)
{
    // Qt keeps the selection on screen while the window is inactive; put it away until then.
    if (event->reason() == Qt::ActiveWindowFocusReason && hasSelectedText()) {
        m_keptStart = selectionStart();
        m_keptLength = selectionLength();
        const int cursor = cursorPosition();
        deselect();
        setCursorPosition(cursor);
    }
    QLineEdit::focusOutEvent(event);
}

void TEdit::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        // An accepted event is not passed on to the parent widget.
        event->accept();
        return;
    default:
        QLineEdit::keyPressEvent(event);
    }
}
