#include "CaptionBar.h"

#include "ClassicLook.h"

#include <QApplication>
#include <QEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <qdrawutil.h>

CaptionBar::CaptionBar(QWidget *window)
    : QWidget(window)
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    setFont(font);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    window->installEventFilter(this);
}

int CaptionBar::barHeight() const
{
    return qMax(18, fontMetrics().height() + 4);
}

QRect CaptionBar::closeButtonRect() const
{
    const int h = height();
    return {width() - 2 - (h - 2), 2, h - 2, h - 4};
}

// The bar shows the window's title and whether the window is active.
bool CaptionBar::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == window()
        && (type == QEvent::WindowTitleChange || type == QEvent::ActivationChange))
        update();
    return QWidget::eventFilter(watched, event);
}

void CaptionBar::paintEvent(QPaintEvent *)
{
    using namespace ClassicLook;
    QPainter painter(this);
    const bool active = isActiveWindow();
    QLinearGradient gradient(rect().topLeft(), rect().topRight());
    gradient.setColorAt(0, QColor(active ? clActiveCaption : clInactiveCaption));
    gradient.setColorAt(1, QColor(active ? clGradientActiveCaption : clGradientInactiveCaption));
    painter.fillRect(rect(), gradient);

    const QRect text = rect().adjusted(4, 0, -(width() - closeButtonRect().left()) - 2, 0);
    painter.setPen(QColor(active ? clCaptionText : clInactiveCaptionText));
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     fontMetrics().elidedText(window()->windowTitle(), Qt::ElideRight,
                                              text.width()));
    drawCloseButton(painter);
}

// A raised button face (sunken while held) with a cross of two-pixel strokes, 8 by 7 pixels.
void CaptionBar::drawCloseButton(QPainter &painter) const
{
    const QRect button = closeButtonRect();
    const QBrush face(QColor(ClassicLook::clBtnFace));
    qDrawWinButton(&painter, button, palette(), m_buttonDown, &face);
    const QPoint at = button.center() - QPoint(3, 3) + (m_buttonDown ? QPoint(1, 1) : QPoint());
    painter.setPen(QColor(ClassicLook::clBtnText));
    for (int dx : {0, 1}) {
        painter.drawLine(at + QPoint(dx, 0), at + QPoint(dx + 6, 6));
        painter.drawLine(at + QPoint(dx + 6, 0), at + QPoint(dx, 6));
    }
}

void CaptionBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (closeButtonRect().contains(event->position().toPoint())) {
        m_pressedOnButton = true;
        setButtonDown(true);
        return;
    }
    if (QWindow *handle = window()->windowHandle())
        handle->startSystemMove();
}

void CaptionBar::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pressedOnButton)
        setButtonDown(closeButtonRect().contains(event->position().toPoint()));
}

void CaptionBar::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressedOnButton)
        return;
    m_pressedOnButton = false;
    const bool onButton = m_buttonDown;
    setButtonDown(false);
    if (onButton)
        window()->close();
}

void CaptionBar::setButtonDown(bool down)
{
    if (m_buttonDown == down)
        return;
    m_buttonDown = down;
    update(closeButtonRect());
}
