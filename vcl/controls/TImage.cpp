#include "TImage.h"

#include "MemoryShortage.h"
#include "MouseRouting.h"
#include "Protect.h"
#include "TBitmap.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWindow>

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

TImage *TImage::s_captor = nullptr;

TImage::TImage(QWidget *parent)
    : TControl(parent)
{
    setMouseTracking(true);
    MouseRouting::setRoute(&mouseReceiver);
}

TImage::~TImage()
{
    if (s_captor == this)
        s_captor = nullptr;
}

void TImage::setCaptured(bool captured)
{
    m_captured = captured;
    if (captured)
        s_captor = this;
    else if (s_captor == this)
        s_captor = nullptr;
}

// A window that a modal box blocks loses Qt's grab: until every button is up, Qt then sends a
// held button's movements and releases to no control at all. The right and middle buttons hold
// no capture here, so theirs go on to the picture under the cursor, as they would have gone.
QObject *TImage::pictureWithoutGrab(QObject *window, const QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        s_grabDropped = false;
        return nullptr;
    }
    if (event->type() != QEvent::MouseMove && event->type() != QEvent::MouseButtonRelease)
        return nullptr;
    const auto *mouse = static_cast<const QMouseEvent *>(event);
    const Qt::MouseButtons held = mouse->buttons() | mouse->button();
    if (!mouse->buttons())
        s_grabDropped = false;
    if (!held || (held & Qt::LeftButton))
        return nullptr;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->windowHandle() != window)
            continue;
        const QPoint inTop = mouse->globalPosition().toPoint() - top->geometry().topLeft();
        return qobject_cast<TImage *>(top->childAt(inTop));
    }
    return nullptr;
}

QObject *TImage::mouseReceiver(QObject *receiver, const QEvent *event)
{
    if (event->type() == QEvent::WindowBlocked && QGuiApplication::mouseButtons())
        s_grabDropped = true;
    if (!receiver->isWidgetType())
        return s_grabDropped ? pictureWithoutGrab(receiver, event) : nullptr;
    QWidget *const widget = static_cast<QWidget *>(receiver);
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        if (s_captor && s_captor != widget && s_captor->window() == widget->window())
            return s_captor;
        return nullptr;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // Only while another button is held can Qt have sent a left press elsewhere.
        const auto *mouse = static_cast<const QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton || mouse->buttons() == Qt::LeftButton)
            return nullptr;
        QWidget *top = widget->window();
        const QPoint inTop = mouse->globalPosition().toPoint() - top->geometry().topLeft();
        auto *image = qobject_cast<TImage *>(top->childAt(inTop));
        return image && image != widget ? image : nullptr;
    }
    default:
        return nullptr;
    }
}

void TImage::SetPicture(const String &name)
{
    setPicture(toQString(s_pictureLookup ? s_pictureLookup(name) : name));
}

void TImage::setPicture(const QString &path)
{
    m_path = path;
    m_screen = QImage();
    m_screenChecked = false;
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

void TImage::paintEvent(QPaintEvent *event)
{
    if (!m_screenChecked) {
        m_screen = TBitmap::screenCopy(m_path);
        m_screenChecked = true;
    }
    const QImage &picture = m_screen.isNull() ? image() : m_screen;
    if (picture.isNull())
        return;
    // Each rectangle that needs painting is a plain copy of rows of the picture, cut at the
    // control's box.
    QPainter painter(this);
    MemoryShortage::requireActive(painter);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect &area : event->region()) {
        const QRect part = area & rect() & picture.rect();
        if (part.isEmpty())
            continue;
        painter.setClipRect(part);
        painter.drawImage(part.topLeft(), picture, part);
    }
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
        setCaptured(true);
        // The second press of a double click is a press but starts no click.
        m_left.press((extra & ssDouble) != 0);
        QWidget *top = window();
        if (m_watchedWindow != top && top != this) {
            if (m_watchedWindow)
                m_watchedWindow->removeEventFilter(this);
            top->installEventFilter(this);
            m_watchedWindow = top;
        }
    }
    const QPoint p = localPoint(event);
    const TShiftState shift = shiftState(event) | extra;
    if (const TMouseEvent handler = OnMouseDown)
        Protect([&] { handler(this, button, shift, p.x(), p.y()); });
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
    // The left button was released where this control never heard of it.
    if (m_captured && !(event->buttons() & Qt::LeftButton))
        cancelCapture();
    if (!reaches(event))
        return;
    const QPoint p = localPoint(event);
    const TShiftState shift = shiftState(event);
    if (const TMouseMoveEvent handler = OnMouseMove)
        Protect([&] { handler(this, shift, p.x(), p.y()); });
}

void TImage::mouseReleaseEvent(QMouseEvent *event)
{
    TMouseButton button;
    if (!toButton(event->button(), &button) || !reaches(event))
        return;
    const QPoint p = localPoint(event);
    const TShiftState shift = shiftState(event);
    if (button == mbLeft) {
        setCaptured(false);
        const bool click = m_left.release(p.x(), p.y(), width(), height());
        if (click) {
            const QPointer<TImage> self(this);
            Click();
            if (!self)
                return;
        }
    }
    if (const TMouseEvent handler = OnMouseUp)
        Protect([&] { handler(this, button, shift, p.x(), p.y()); });
}

void TImage::Click()
{
    if (const TNotifyEvent handler = OnClick)
        Protect([&] { handler(this); });
}

bool TImage::isClickable() const
{
    return bool(OnClick);
}

// A modal box over the window takes the mouse away: the capture ends as if released.
bool TImage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_watchedWindow && event->type() == QEvent::WindowBlocked)
        cancelCapture();
    return QWidget::eventFilter(watched, event);
}

void TImage::cancelCapture()
{
    if (!m_captured)
        return;
    setCaptured(false);
    if (!m_left.lose())
        return;
    if (const TMouseEvent handler = OnMouseUp)
        Protect([&] { handler(this, mbLeft, 0, core::PictureMouse::lostX, core::PictureMouse::lostY); });
}
