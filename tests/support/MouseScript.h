// Plays a short script of mouse events at a widget, as the window system would deliver them while
// the widget holds the mouse. Positions are screen points; each event carries the point in the
// widget's coordinates as they are when the event is sent.
//
// A script is a list of steps separated by blanks, each a button, an action and a screen point:
//   L+100,10   press the left button      R- 5,300   release the right button
//   M*100,10   second press of a double click (middle button)
//   X+ ...     a side button              _>150,40   move, with whatever buttons are held
#pragma once

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QRegularExpression>
#include <QString>
#include <QWidget>

namespace mousescript {

inline Qt::MouseButton buttonOf(QChar c)
{
    switch (c.toLatin1()) {
    case 'L': return Qt::LeftButton;
    case 'R': return Qt::RightButton;
    case 'M': return Qt::MiddleButton;
    case 'X': return Qt::BackButton;
    default: return Qt::NoButton;
    }
}

// Returns false (and the bad step in `error`) when the script cannot be read.
inline bool play(QWidget *target, const QString &script, QString *error = nullptr)
{
    static const QRegularExpression step(QStringLiteral("^([LRMX_])([-+*>])(-?\\d+),(-?\\d+)$"));
    Qt::MouseButtons held;
    for (const QString &token : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = step.match(token);
        if (!m.hasMatch()) {
            if (error)
                *error = token;
            return false;
        }
        const Qt::MouseButton button = buttonOf(m.captured(1).at(0));
        const QChar action = m.captured(2).at(0);
        const QPointF global(m.captured(3).toInt(), m.captured(4).toInt());
        const QPointF local = target->mapFromGlobal(global);
        QEvent::Type type = QEvent::MouseMove;
        Qt::MouseButton changed = Qt::NoButton;
        if (action == QLatin1Char('+') || action == QLatin1Char('*')) {
            type = action == QLatin1Char('+') ? QEvent::MouseButtonPress : QEvent::MouseButtonDblClick;
            changed = button;
            held |= button;
        } else if (action == QLatin1Char('-')) {
            type = QEvent::MouseButtonRelease;
            changed = button;
            held &= ~button;
        }
        QMouseEvent event(type, local, local, global, changed, held, Qt::NoModifier,
                          QPointingDevice::primaryPointingDevice());
        QCoreApplication::sendEvent(target, &event);
    }
    return true;
}

} // namespace mousescript
