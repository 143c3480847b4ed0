#include "TWinControl.h"

#include "Accessible.h"
#include "TControl.h"

#include "FontMerge.h"
#include "Scaling.h"

#include <windowsx.h>

#include <algorithm>

namespace {

TShiftState shiftOf(WPARAM keys)
{
    TShiftState shift = 0;
    if (keys & MK_SHIFT)
        shift |= ssShift;
    if (keys & MK_CONTROL)
        shift |= ssCtrl;
    if (GetKeyState(VK_MENU) < 0)
        shift |= ssAlt;
    if (keys & MK_LBUTTON)
        shift |= ssLeft;
    if (keys & MK_RBUTTON)
        shift |= ssRight;
    if (keys & MK_MBUTTON)
        shift |= ssMiddle;
    return shift;
}

} // namespace

TWinControl::TWinControl(TWinControl *parent) : m_parent(parent)
{
    if (parent)
        parent->m_owned.push_back(this);
}

TWinControl::~TWinControl()
{
    while (!m_owned.empty()) {
        TControl *last = m_owned.back();
        m_owned.pop_back();
        delete last;
    }
    if (m_fontHandle)
        DeleteObject(m_fontHandle);
}

HWND TWinControl::handle() const
{
    if (!hasWindow())
        const_cast<TWinControl *>(this)->makeWindow();
    return m_window.handle();
}

HWND TWinControl::parentWindow() const { return m_parent ? m_parent->handle() : nullptr; }

void TWinControl::create(const wchar_t *className, DWORD style, DWORD exStyle)
{
    m_className = className;
    m_style = style;
    m_exStyle = exStyle;
    if (m_parent && m_parent->hasWindow() && madeWithParent())
        makeWindow();
}

void TWinControl::makeWindow()
{
    if (hasWindow() || !m_className)
        return;
    // Making the parent's window makes this one's too, when it is made with the parent.
    const HWND parent = parentWindow();
    if (hasWindow())
        return;
    m_window.make(m_className, m_style, m_exStyle, parent, m_text, m_bounds);
    // A system control takes its font before it first draws; our own windows draw their own.
    if (m_className != win32::ownClass)
        SendMessageW(handle(), WM_SETFONT, reinterpret_cast<WPARAM>(fontHandle()), FALSE);
    windowMade();
    for (TControl *control : m_owned) {
        if (auto *child = dynamic_cast<TWinControl *>(control); child && child->madeWithParent())
            child->makeWindow();
    }
}

void TWinControl::setWindowText(std::wstring_view text)
{
    m_text = text;
    if (hasWindow())
        SetWindowTextW(handle(), m_text.c_str());
}

void TWinControl::setWindowStyle(DWORD style)
{
    m_style = style;
    if (hasWindow())
        SetWindowLongPtrW(handle(), GWL_STYLE, style);
}

void TWinControl::SetBounds(int left, int top, int width, int height)
{
    const win32::Bounds bounds{left, top, width, height};
    if (bounds == m_bounds)
        return;
    m_bounds = bounds;
    if (hasWindow())
        m_window.SetBounds(left, top, width, height);
}

void TWinControl::SetFont(const TFont &font)
{
    m_font = std::make_unique<TFont>(m_parent ? core::mergedFont(font, m_parent->font()) : font);
    if (m_fontHandle)
        DeleteObject(m_fontHandle);
    m_fontHandle = win32::makeFont(*m_font);
    fontChanged();
}

const TFont &TWinControl::font() const
{
    static const TFont none;
    if (m_font)
        return *m_font;
    return m_parent ? m_parent->font() : none;
}

HFONT TWinControl::fontHandle() const
{
    if (m_fontHandle)
        return m_fontHandle;
    return m_parent ? m_parent->fontHandle() : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

void TWinControl::fontChanged()
{
    if (hasWindow())
        SendMessageW(handle(), WM_SETFONT, reinterpret_cast<WPARAM>(fontHandle()),
                     IsWindowVisible(handle()));
}

namespace {

// As the edges of a RECT: left, top, width, height.
RECT scaled(int left, int top, int width, int height, int m, int d)
{
    const core::Rect r = core::scaled({left, top, width, height}, m, d);
    return {r.left, r.top, r.width, r.height};
}

} // namespace

void TWinControl::scaleChildren(int m, int d)
{
    for (TControl *control : m_owned)
        control->scaleBy(m, d);
}

void TWinControl::scaleBy(int m, int d)
{
    scaleChildren(m, d);
    const RECT r = scaled(Left(), Top(), Width(), Height(), m, d);
    SetBounds(r.left, r.top, r.right, r.bottom);
    if (m_font) {
        TFont font = *m_font;
        font.Height = core::MulDiv(font.Height, m, d);
        SetFont(font);
    }
}

TControl *TWinControl::findOwned(const String &name) const
{
    for (TControl *control : m_owned) {
        if (control->Name() == name)
            return control;
        if (const auto *window = dynamic_cast<const TWinControl *>(control)) {
            if (TControl *found = window->findOwned(name))
                return found;
        }
    }
    return nullptr;
}

void TWinControl::addGraphic(TGraphicControl *control) { m_graphics.push_back(control); }

void TWinControl::removeGraphic(TGraphicControl *control)
{
    std::erase(m_graphics, control);
    if (m_captured == control)
        m_captured = nullptr;
}

TWinControl *TWinControl::fromHandle(HWND window)
{
    const auto *host = dynamic_cast<const Host *>(win32::Window::fromHandle(window));
    return host ? &host->owner() : nullptr;
}

LRESULT TWinControl::onMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_GETOBJECT) {
        if (const LRESULT object = win32::accessibleObject(*this, wParam, lParam))
            return object;
    }
    if (routeMouse(message, wParam, lParam))
        return 0;
    if (message == WM_CAPTURECHANGED && m_captured) {
        // Taken away (a box opened, the system's own): what the press started ends.
        TGraphicControl *lost = m_captured;
        m_captured = nullptr;
        lost->captureLost();
    }
    if (message == WM_PAINT && !m_graphics.empty()) {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(handle(), &paint);
        paintGraphics(dc, paint.rcPaint);
        EndPaint(handle(), &paint);
        return 0;
    }
    return defaultHandling(message, wParam, lParam);
}

LRESULT TWinControl::notified(UINT, WPARAM, LPARAM, bool &handled)
{
    handled = false;
    return 0;
}

void TWinControl::paintGraphics(HDC dc, const RECT &area) const
{
    for (TGraphicControl *control : m_graphics) {
        RECT common;
        if (!IntersectRect(&common, &area, &control->bounds()))
            continue;
        const int saved = SaveDC(dc);
        IntersectClipRect(dc, control->Left(), control->Top(), control->bounds().right,
                          control->bounds().bottom);
        SetViewportOrgEx(dc, control->Left(), control->Top(), nullptr);
        control->paint(dc);
        RestoreDC(dc, saved);
    }
}

TGraphicControl *TWinControl::graphicAt(int x, int y) const
{
    const POINT point{x, y};
    for (auto control = m_graphics.rbegin(); control != m_graphics.rend(); ++control) {
        if ((*control)->takesMouse() && PtInRect(&(*control)->bounds(), point))
            return *control;
    }
    return nullptr;
}

bool TWinControl::routeMouse(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message < WM_MOUSEFIRST || message > WM_MBUTTONDBLCLK || m_graphics.empty())
        return false;
    const int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
    TGraphicControl *target = m_captured ? m_captured : graphicAt(x, y);
    if (!target)
        return false;
    const int localX = x - target->Left(), localY = y - target->Top();
    TShiftState shift = shiftOf(wParam);
    switch (message) {
    case WM_MOUSEMOVE:
        target->mouseMove(shift, localX, localY);
        break;
    case WM_LBUTTONDBLCLK:
        shift |= ssDouble;
        [[fallthrough]];
    case WM_LBUTTONDOWN:
        m_captured = target;
        SetCapture(handle());
        target->mouseDown(mbLeft, shift, localX, localY);
        break;
    case WM_LBUTTONUP:
        if (m_captured) {
            m_captured = nullptr;
            ReleaseCapture();
        }
        target->mouseUp(mbLeft, shift, localX, localY);
        break;
    case WM_RBUTTONDBLCLK:
        shift |= ssDouble;
        [[fallthrough]];
    case WM_RBUTTONDOWN:
        target->mouseDown(mbRight, shift, localX, localY);
        break;
    case WM_RBUTTONUP:
        target->mouseUp(mbRight, shift, localX, localY);
        break;
    case WM_MBUTTONDBLCLK:
        shift |= ssDouble;
        [[fallthrough]];
    case WM_MBUTTONDOWN:
        target->mouseDown(mbMiddle, shift, localX, localY);
        break;
    case WM_MBUTTONUP:
        target->mouseUp(mbMiddle, shift, localX, localY);
        break;
    default:
        return false;
    }
    return true;
}

// --- TGraphicControl ------------------------------------------------------------------------------

TGraphicControl::TGraphicControl(TWinControl *parent) : m_parent(parent)
{
    parent->addGraphic(this);
    parent->m_owned.push_back(this);
}

TGraphicControl::~TGraphicControl()
{
    m_parent->removeGraphic(this);
}

void TGraphicControl::SetBounds(int left, int top, int width, int height)
{
    invalidate();
    m_bounds = {left, top, left + width, top + height};
    invalidate();
}

void TGraphicControl::scaleBy(int m, int d)
{
    const RECT r = scaled(Left(), Top(), Width(), Height(), m, d);
    SetBounds(r.left, r.top, r.right, r.bottom);
}

void TGraphicControl::invalidate() const
{
    // A hidden window is drawn whole when it is shown.
    if (m_parent->hasWindow() && IsWindowVisible(m_parent->handle()))
        InvalidateRect(m_parent->handle(), &m_bounds, TRUE);
}
