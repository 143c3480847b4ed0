#include "TMessageBox.h"

#include "OnWayland.h"
#include "Program.h"
#include "StringConversion.h"
#include "WindowManager.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

TMessageBox::TMessageBox(const QString &text, Kind kind, QWidget *parent)
    : QMessageBox(parent)
{
    // A fixed dialog frame: a title and a close button, nothing to minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(Program::title());
    setIcon(kind == Error ? QMessageBox::Critical : QMessageBox::NoIcon);
    setTextFormat(Qt::PlainText);
    setText(text);
    QPushButton *ok = addButton(QMessageBox::Ok);
    setDefaultButton(ok);
    setEscapeButton(ok);
}

// A title bar holds, beside the caption, the window's icon and up to three buttons, each about as
// wide as the bar is high; the bar is about a line of its font high, plus a margin. Many window
// managers centre the caption in the bar, so the room of three buttons is kept on either side.
int TMessageBox::captionWidth() const
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int bar = metrics.height() + 8;
    return metrics.horizontalAdvance(windowTitle()) + metrics.height() + 2 * 3 * bar;
}

// Qt sizes the box to what its layout needs when it is shown; the button row, which spans the
// box, asks for the caption's room too.
void TMessageBox::showEvent(QShowEvent *event)
{
    fitCaption();
    QMessageBox::showEvent(event);
    // The native window exists here and is not mapped yet.
    if (!event->spontaneous())
        centreOnScreen();
}

void TMessageBox::fitCaption()
{
    auto *buttons = findChild<QDialogButtonBox *>();
    if (!buttons || !layout())
        return;
    const QScreen *s = screen();
    const QMargins margins = layout()->contentsMargins();
    int wanted = captionWidth();
    if (s)
        wanted = qMin(wanted, s->availableGeometry().width());
    buttons->setMinimumWidth(qMax(0, wanted - margins.left() - margins.right()));
}

// The frame the window manager will add is asked for beforehand, so that the whole of it is
// centred, not only the box inside it.
void TMessageBox::centreOnScreen()
{
    const QScreen *s = screen();
    if (!s)
        return;
    const QRect area = s->geometry();
    const QMargins frame = WindowManager::expectedFrame(this);
    const QSize outer = size().grownBy(frame);
    const QPoint frameAt(qMax(area.left(), area.left() + (area.width() - outer.width()) / 2),
                         qMax(area.top(), area.top() + (area.height() - outer.height()) / 2));
    setGeometry(QRect(frameAt + QPoint(frame.left(), frame.top()), size()));
}

void TMessageBox::Execute(const QString &text, Kind kind)
{
    // The box takes the keyboard while it is open; closed, it gives the keyboard back to the
    // window that had it, also where no window manager would hand it back.
    const QPointer<QWidget> active = QApplication::activeWindow();
    TMessageBox box(text, kind);
    // A Wayland compositor knows nothing of the box's modality; told which window the box belongs
    // to, it can keep the box over that window, where a click would otherwise raise the window
    // over a box that is then lost behind it.
    const QWidget *main = Program::mainWindow();
    if (main && main->windowHandle() && onWayland()) {
        box.winId();
        box.windowHandle()->setTransientParent(main->windowHandle());
    }
    box.exec();
    if (active && active->isVisible())
        active->activateWindow();
}

void ShowMessage(const QString &text)
{
    TMessageBox::Execute(text);
}

void ShowMessage(const String &text)
{
    ShowMessage(toQString(text));
}
