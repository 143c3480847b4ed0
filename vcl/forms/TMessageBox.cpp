#include "TMessageBox.h"

#include "BlockedClicks.h"
#include "CaptionBar.h"
#include "ClassicLook.h"
#include "OnWayland.h"
#include "Program.h"
#include "StringConversion.h"
#include "TitleBars.h"
#include "WaylandShell.h"
#include "WindowManager.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLayout>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QWindow>
#include <qdrawutil.h>

QMargins TMessageBox::s_learnedFrame;

TMessageBox::TMessageBox(const QString &text, Kind kind, QWidget *parent)
    : QMessageBox(parent)
{
    // A fixed dialog frame: a title and a close button, nothing to minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // Where Qt would draw the title bar, its own offers both anyway: the box draws its own there.
    if (TitleBars::drawnByQt())
        drawOwnFrame();
    setWindowTitle(Program::title());
    setIcon(kind == Error ? QMessageBox::Critical : QMessageBox::NoIcon);
    setTextFormat(Qt::PlainText);
    setText(text);
    QPushButton *ok = addButton(QMessageBox::Ok);
    setDefaultButton(ok);
    setEscapeButton(ok);
    // The keys that close the box close it also while the keyboard is on a window that the box
    // blocks, where a compositor may leave it after a click: such a window takes no key itself.
    for (const QKeySequence &key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter),
                                   QKeySequence(Qt::Key_Escape), QKeySequence(Qt::Key_Space)}) {
        auto *shortcut = new QShortcut(key, this);
        shortcut->setContext(Qt::ApplicationShortcut);
        connect(shortcut, &QShortcut::activated, ok, &QPushButton::click);
    }
    m_frameWatch.setInterval(10);
    connect(&m_frameWatch, &QTimer::timeout, this, &TMessageBox::watchFrame);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &TMessageBox::keepKeyboard);
}

// A raised window frame of three pixels around the box, and the caption bar inside it at the
// top; the layout keeps to what is left.
void TMessageBox::drawOwnFrame()
{
    // Without the close button's flag, which would bring the window system's frame back.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::MSWindowsFixedSizeDialogHint);
    m_captionBar = new CaptionBar(this);
    setContentsMargins(ownBorder, ownBorder + m_captionBar->barHeight() + 1, ownBorder, ownBorder);
}

void TMessageBox::resizeEvent(QResizeEvent *event)
{
    QMessageBox::resizeEvent(event);
    if (m_captionBar)
        m_captionBar->setGeometry(ownBorder, ownBorder, width() - 2 * ownBorder,
                                  m_captionBar->barHeight());
}

void TMessageBox::paintEvent(QPaintEvent *event)
{
    QMessageBox::paintEvent(event);
    if (!m_captionBar)
        return;
    // A window's edge: light grey and white at the top and left, a button's the other way round.
    QPalette edges = palette();
    edges.setColor(QPalette::Light, QColor(ClassicLook::cl3DLight));
    edges.setColor(QPalette::Midlight, QColor(ClassicLook::clBtnHighlight));
    QPainter painter(this);
    qDrawWinPanel(&painter, rect(), edges, false);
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
    if (event->spontaneous())
        return;
    WindowManager::allowOnlyMoveAndClose(this);
    WindowManager::leaveOffTaskbar(this);
    if (windowTitle().isEmpty())
        WindowManager::clearTitle(this);
    if (WindowManager::answersFrameRequest(this)) {
        centreOnScreen(WindowManager::expectedFrame(this));
        return;
    }
    centreOnScreen(s_learnedFrame);
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        m_frameLooks = 0;
        m_frameWatch.start();
    }
}

// A Wayland window gets its role and its title as it is shown, before its first picture: the
// compositor learns then that the box is modal, in time to place it as a modal dialog.
void TMessageBox::setVisible(bool visible)
{
    QMessageBox::setVisible(visible);
    if (!visible || m_markedModal || !windowHandle() || !windowHandle()->transientParent())
        return;
    m_markedModal = true;
    describeToCompositor();
}

void TMessageBox::describeToCompositor()
{
    WaylandShell::markModal(windowHandle());
    if (windowTitle().isEmpty())
        WaylandShell::clearTitle(windowHandle());
}

void TMessageBox::watchFrame()
{
    const QMargins frame = WindowManager::currentFrame(this);
    if (frame.isNull() && ++m_frameLooks < 200)
        return;
    m_frameWatch.stop();
    if (frame.isNull() || frame == m_frame)
        return;
    s_learnedFrame = frame;
    centreOnScreen(frame);
}

void TMessageBox::changeEvent(QEvent *event)
{
    QMessageBox::changeEvent(event);
    // Nor does it grow: a window manager may offer maximising or full screen anyway.
    if (event->type() == QEvent::WindowStateChange && isVisible()
        && (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
        QTimer::singleShot(0, this, [this] {
            showNormal();
            activateWindow();
        });
}

void TMessageBox::keepKeyboard(QWindow *focus)
{
    if (!focus || !isVisible() || focus == windowHandle()
        || QGuiApplication::modalWindow() != windowHandle())
        return;
    QTimer::singleShot(0, this, [this] {
        if (!isVisible() || QGuiApplication::focusWindow() == windowHandle())
            return;
        // A Wayland compositor that gives a window blocked by the box the keyboard has raised
        // it over the box (sway does, and takes no request to raise or activate the box): the
        // box comes back as a new window, on top.
        if (onWayland()) {
            WaylandShell::remap(windowHandle());
            describeToCompositor();
            return;
        }
        raise();
        activateWindow();
    });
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

// The whole frame, the window manager's included, is centred, not only the box inside it.
void TMessageBox::centreOnScreen(const QMargins &frame)
{
    const QScreen *s = screen();
    if (!s)
        return;
    m_frame = frame;
    const QRect area = s->geometry();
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
    // The box belongs to the main window: the window manager keeps it over that window and
    // gives the program one taskbar entry, the main window's (left alone, Qt would make the box
    // transient for its hidden leader window, which a taskbar takes for a window of its own). A
    // Wayland compositor, which knows nothing of the box's modality, can keep the box over that
    // window, where a click would otherwise raise the window over a box lost behind it.
    const QWidget *main = Program::mainWindow();
    if (main && main->windowHandle()) {
        BlockedClicks::install();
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
