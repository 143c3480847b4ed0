#include "TForm.h"

#include "OnWayland.h"
#include "Program.h"
#include "Scaling.h"
#include "StandInFace.h"
#include "WaylandShell.h"
#include "WindowManager.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

TForm::TextHeightMeasure TForm::textHeightMeasure = &TForm::measureTextHeight;

TForm::TForm(QWidget *parent)
    : TControl(parent, Qt::Window)
{
    setAutoFillBackground(true);
    SetColor(m_color);
    // The system's close keystroke, also when no window manager offers it.
    auto *closeKey = new QShortcut(QKeySequence(Qt::AltModifier | Qt::Key_F4), this);
    connect(closeKey, &QShortcut::activated, this, &TForm::Close);
}

void TForm::SetLeft(int left)
{
    moveTo(left, Top());
}

void TForm::SetTop(int top)
{
    moveTo(Left(), top);
}

void TForm::moveTo(int left, int top)
{
    // A Wayland client cannot place its own window: a drag, with any button, is handed to the
    // compositor instead, which then moves the window with the pointer until every button is up.
    // The client sees nothing of that drag, not even its release, so its idea of the buttons
    // held goes stale: only the next press can start another one.
    if (isWindow() && onWayland()) {
        if (!m_moveHandedOver && QGuiApplication::mouseButtons() != Qt::NoButton && windowHandle())
            m_moveHandedOver = windowHandle()->startSystemMove();
        return;
    }
    move(left, top);
}

void TForm::setClientSize(int width, int height)
{
    if (minimumSize() == maximumSize())
        setFixedSize(width, height);
    else
        resize(width, height);
}

void TForm::SetBorderStyle(TFormBorderStyle style)
{
    m_borderStyle = style;
    setWindowFlag(Qt::FramelessWindowHint, style == bsNone);
}

void TForm::SetColor(TColor color)
{
    m_color = color;
    setBackgroundRole(color == clWindow ? QPalette::Base : QPalette::Window);
}

void TForm::SetFont(const TFont &font)
{
    if (!font.Name.empty())
        setFontName(toQString(font.Name));
    if (font.Height != 0)
        setFontHeight(font.Height);
}

QString TForm::fontName() const
{
    return font().family();
}

void TForm::setFontName(const QString &name)
{
    QFont f = font();
    f.setFamilies({name});
    setFont(f);
}

void TForm::setFontHeight(int height)
{
    m_fontHeight = height;
    QFont f = font();
    f.setPixelSize(height < 0 ? -height : height);
    setFont(f);
}

int TForm::measureTextHeight(const QFont &font)
{
    return QFontMetrics(font).height();
}

int TForm::MulDiv(int n, int m, int d)
{
    return core::MulDiv(n, m, d);
}

TObject *TForm::FindComponent(const String &name) const
{
    return findChild<QObject *>(toQString(name));
}

void TForm::Loaded()
{
    const QScreen *s = screen();
    if (s)
        scaleForDensity(qRound(s->logicalDotsPerInchY()));
}

void TForm::scaleForDensity(int ppi)
{
    if (!m_scaled || !core::scalesForDensity(ppi, m_pixelsPerInch))
        return;
    setFontHeight(core::fontHeightForDensity(m_fontHeight, ppi, m_pixelsPerInch));
    const int h = textHeightMeasure(StandInFace::resolve(font()));
    if (core::scalesLayout(h, m_textHeight))
        ScaleBy(h, m_textHeight);
}

namespace {

void scaleFont(QWidget *widget, int m, int d)
{
    if (!widget->testAttribute(Qt::WA_SetFont))
        return;
    QFont f = widget->font();
    if (f.pixelSize() > 0)
        f.setPixelSize(TForm::MulDiv(f.pixelSize(), m, d));
    else if (f.pointSizeF() > 0)
        f.setPointSize(TForm::MulDiv(qRound(f.pointSizeF()), m, d));
    widget->setFont(f);
}

// Children before their parent: a control that lays out its children itself (a page control
// and its pages) then has the last word.
void scaleChildren(QWidget *parent, int m, int d)
{
    for (QObject *object : parent->children()) {
        auto *child = qobject_cast<QWidget *>(object);
        if (!child || child->isWindow())
            continue;
        scaleChildren(child, m, d);
        const QRect r = child->geometry();
        const core::Rect scaled = core::scaled({r.x(), r.y(), r.width(), r.height()}, m, d);
        child->setGeometry(scaled.left, scaled.top, scaled.width, scaled.height);
        scaleFont(child, m, d);
    }
}

} // namespace

void TForm::ScaleBy(int m, int d)
{
    if (m == d || d == 0)
        return;
    scaleChildren(this, m, d);
    setClientSize(MulDiv(width(), m, d), MulDiv(height(), m, d));
}

void TForm::Close()
{
    close();
}

// A fixed size in the size hints, and the window manager's functions without move, resize and
// maximise. The native window exists from here on, so the hints are ours, not those that Qt
// wrote when it made the window.
void TForm::fixFrame()
{
    setFixedSize(size());
    create();
    WindowManager::allowOnlyMinimiseAndClose(this);
}

void TForm::setVisible(bool visible)
{
    const bool firstShowing = visible && isWindow() && m_position == poDefaultPosOnly;
    if (firstShowing) {
        // The system's place for a new frameless window is the primary screen's origin; a
        // framed one is left to the window manager.
        const QScreen *primary = QGuiApplication::primaryScreen();
        if (m_borderStyle == bsNone && primary)
            move(primary->geometry().topLeft());
        m_position = poDesigned;
    }
    if (visible && isWindow() && !isVisible() && m_borderStyle == bsNone)
        fixFrame();
    if (visible && isWindow() && !isVisible() && windowTitle().isEmpty()) {
        create();
        WindowManager::clearTitle(this);
    }
    QWidget::setVisible(visible);
    // A Wayland window gets its title as it is shown.
    if (visible && isWindow() && windowTitle().isEmpty())
        WaylandShell::clearTitle(windowHandle());
    if (firstShowing && onWayland() && windowHandle())
        windowHandle()->installEventFilter(this);
    // Shown for the first time, the form becomes the active window, also where no window
    // manager would make it so.
    if (firstShowing)
        activateWindow();
}

bool TForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == windowHandle()
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick))
        m_moveHandedOver = false;
    return QWidget::eventFilter(watched, event);
}

void TForm::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    const Qt::WindowStates refused = Qt::WindowFullScreen | Qt::WindowMaximized;
    if (event->type() != QEvent::WindowStateChange || !isWindow() || m_borderStyle != bsNone
        || !(windowState() & refused))
        return;
    // After the state change has been handled: Qt would otherwise take it back in.
    QTimer::singleShot(0, this, [this, refused] {
        if (windowState() & refused)
            setWindowState(windowState() & ~refused);
    });
}

void TForm::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (Program::mainWindow() == this)
        QCoreApplication::quit();
}
