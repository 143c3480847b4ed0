#include "TImage.h"

#include "TBitmap.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace {

bool toButton(Qt::MouseButton button, TMouseButton *result)
{
    switch (button) {
    case Qt::LeftButton: *result = mbLeft; return true;
    case Qt::RightButton: *result = mbRight; return true;
    case Qt::MiddleButton: *result = mbMiddle; return true;
    default: return false;
    }
}

TShiftState shiftState(const QMouseEvent *event)
{
    TShiftState state = 0;
    const Qt::KeyboardModifiers keys = event->modifiers();
    if (keys & Qt::ShiftModifier)
        state |= ssShift;
    if (keys & Qt::AltModifier)
        state |= ssAlt;
    if (keys & Qt::ControlModifier)
        state |= ssCtrl;
    const Qt::MouseButtons held = event->buttons();
    if (held & Qt::LeftButton)
        state |= ssLeft;
    if (held & Qt::RightButton)
        state |= ssRight;
    if (held & Qt::MiddleButton)
        state |= ssMiddle;
    return state;
}

} // namespace

TImage::TImage(QWidget *parent)
    : QWidget(parent)
{
    setMouseTracking(true);
}

void TImage::setPicture(const QString &path)
{
    m_path = path;
    m_image = QImage();
    m_decoded = false;
    update();
}

const QImage &TImage::image() const
{
    if (!m_decoded) {
        m_image = TBitmap::load(m_path);
        m_decoded = true;
    }
    return m_image;
}

void TImage::paintEvent(QPaintEvent *)
{
    const QImage &picture = image();
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, picture);
}

// Event coordinates are taken from the pointer's screen position and the window's position as
// this program last set it, so that a handler that moves the window reads coordinates that agree
// with the window's Left and Top even before the window system has carried out the move.
QPoint TImage::localPoint(const QMouseEvent *event) const
{
    const QWidget *top = window();
    const QPoint global = event->globalPosition().toPoint();
    return global - top->geometry().topLeft() - mapTo(top, QPoint(0, 0));
}

// Whether an event of an uncaptured mouse counts here: only while the cursor is over a part of
// this control that no other control covers.
bool TImage::reaches(const QMouseEvent *event) const
{
    if (m_captured)
        return true;
    const QWidget *top = window();
    const QPoint inTop = event->globalPosition().toPoint() - top->geometry().topLeft();
    if (!top->rect().contains(inTop))
        return false;
    const QWidget *hit = top->childAt(inTop);
    return (hit ? hit : top) == this;
}

void TImage::press(QMouseEvent *event, TShiftState extra)
{
    TMouseButton button;
    if (!toButton(event->button(), &button) || !reaches(event))
        return;
    if (button == mbLeft) {
        m_captured = true;
        // The second press of a double click is a press but starts no click.
        m_clickPending = !(extra & ssDouble);
    }
    const QPoint p = localPoint(event);
    emit OnMouseDown(this, button, shiftState(event) | extra, p.x(), p.y());
}

void TImage::mousePressEvent(QMouseEvent *event)
{
    press(event, 0);
}

void TImage::mouseDoubleClickEvent(QMouseEvent *event)
{
    press(event, ssDouble);
}

void TImage::mouseMoveEvent(QMouseEvent *event)
{
    // A left release that never came here (the grab was taken away) ends the capture.
    if (m_captured && !(event->buttons() & Qt::LeftButton))
        m_captured = m_clickPending = false;
    if (!reaches(event))
        return;
    const QPoint p = localPoint(event);
    emit OnMouseMove(this, shiftState(event), p.x(), p.y());
}

void TImage::mouseReleaseEvent(QMouseEvent *event)
{
    TMouseButton button;
    if (!toButton(event->button(), &button) || !reaches(event))
        return;
    const QPoint p = localPoint(event);
    const TShiftState shift = shiftState(event);
    if (button == mbLeft) {
        m_captured = false;
        const bool click = m_clickPending && rect().contains(p);
        m_clickPending = false;
        if (click) {
            const QPointer<TImage> self(this);
            emit OnClick(this);
            if (!self)
                return;
        }
    }
    emit OnMouseUp(this, button, shift, p.x(), p.y());
}
