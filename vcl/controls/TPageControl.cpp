#include "TPageControl.h"

#include "FocusWalk.h"

#include "Announcements.h"
#include "FaceMetrics.h"
#include "FontFitting.h"
#include "MemoryShortage.h"
#include "TEdit.h"

#include <QAbstractButton>
#include <QChildEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <qdrawutil.h>


namespace {
// Room round a caption inside its page button, and the gap that separates two buttons.
constexpr int captionPadX = 9;
constexpr int captionPadY = 3;
constexpr int buttonGap = 3;
// The page area starts this far below the row of buttons.
constexpr int rowSpacing = 3;
} // namespace

TPageControl::TPageControl(QWidget *parent)
    : TControl(parent)
{
    // The row takes the focus by Tab; a click takes it only on a page button (see below), so
    // that a click on an empty part of a page does not pull the focus away from its controls.
    setFocusPolicy(Qt::TabFocus);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
}

TTabSheet *TPageControl::Pages(int index) const
{
    return index >= 0 && index < m_pages.size() ? m_pages.at(index) : nullptr;
}

int TPageControl::indexOf(const TTabSheet *page) const
{
    return int(m_pages.indexOf(const_cast<TTabSheet *>(page)));
}

void TPageControl::SetActivePage(TTabSheet *page)
{
    const int index = indexOf(page);
    if (index >= 0)
        SetActivePageIndex(index);
}

void TPageControl::SetActivePageIndex(int index)
{
    if (index >= m_pages.size()) {
        m_wanted = index;
        return;
    }
    m_wanted = -1;
    if (index < 0 || index == m_active)
        return;
    TTabSheet *old = ActivePage();
    TTabSheet *next = m_pages.at(index);
    const bool focusOnOld = focusOnPage(old);

    m_active = index;
    next->setGeometry(pageArea());
    next->setVisible(true);
    // A focus inside the page being left goes to the new page's first control, with the same
    // effect as tabbing into it, before the old page is hidden. Its whole text is selected even
    // while the window is inactive, when the focus arrives only with the window's activation.
    const QList<QWidget *> stops = focusOnOld ? next->tabControls() : QList<QWidget *>();
    switch (core::focusAfterPageSwitch(focusOnOld ? core::FocusBefore::LeavingPage : core::FocusBefore::Elsewhere,
                                       !stops.isEmpty())) {
    case core::FocusAfter::NewPageFirst:
        stops.first()->setFocus(Qt::TabFocusReason);
        if (auto *edit = qobject_cast<TEdit *>(window()->focusWidget()))
            edit->selectAll();
        break;
    case core::FocusAfter::PageButtons:
        setFocus(Qt::TabFocusReason);
        break;
    case core::FocusAfter::Stays:
        break;
    }
    if (old)
        old->setVisible(false);
    update();
    Announcements::activePageChanged(this, indexOf(old), index);
}

// The window's focus, which it keeps while another window is active: what the user left there is
// where the focus returns when the window is activated, by the very click that switches pages.
bool TPageControl::focusOnPage(const TTabSheet *page) const
{
    const QWidget *focus = window()->focusWidget();
    return page && focus && page->isAncestorOf(focus);
}

void TPageControl::SelectNextPage(bool forward)
{
    const int n = PageCount();
    if (n == 0)
        return;
    const int from = m_active < 0 ? 0 : m_active;
    SetActivePageIndex((from + (forward ? 1 : n - 1)) % n);
}

void TPageControl::SetFont(const TFont &font)
{
    ControlFont::setFaceAndHeight(*this, font);
    if (font.Color)
        setFontColor(ControlFont::toQColor(*font.Color));
}

void TPageControl::setFontColor(const QColor &color)
{
    m_fontColor = color;
    update();
}

QRect TPageControl::pageArea() const
{
    ensureLayout();
    const int top = m_rowHeight + rowSpacing;
    return QRect(0, top, width(), qMax(0, height() - top));
}

QRect TPageControl::buttonRect(int index) const
{
    ensureLayout();
    return index >= 0 && index < m_buttons.size() ? m_buttons.at(index) : QRect();
}

int TPageControl::pageAt(const QPoint &pos) const
{
    ensureLayout();
    for (int i = 0; i < m_buttons.size(); ++i) {
        if (m_buttons.at(i).contains(pos))
            return i;
    }
    return -1;
}

void TPageControl::insertPage(TTabSheet *page)
{
    if (m_pages.contains(page))
        return;
    m_pages.append(page);
    if (m_active < 0)
        m_active = int(m_pages.size()) - 1;
    else
        page->setVisible(false);
    invalidateLayout();
    if (m_wanted == m_pages.size() - 1)
        SetActivePageIndex(m_wanted);
}

void TPageControl::pageCaptionChanged()
{
    invalidateLayout();
}

void TPageControl::invalidateLayout()
{
    m_layoutValid = false;
    update();
    // Pages get their place from the posted request, before anything is painted.
    QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
}

void TPageControl::ensureLayout() const
{
    if (m_layoutValid)
        return;
    m_layoutValid = true;
    const QFontMetrics fm(font());
    const int rowHeight = FaceMetrics::lineHeight(font()) + 2 * captionPadY;
    m_buttons.clear();
    int x = 0;
    for (const TTabSheet *page : std::as_const(m_pages)) {
        const int w = fm.horizontalAdvance(page->caption()) + 2 * captionPadX;
        m_buttons.append(QRect(x, 0, w, rowHeight));
        x += w + buttonGap;
    }
    // A new row height moves the page area: the pages follow at once, whoever asked.
    if (rowHeight != m_rowHeight) {
        m_rowHeight = rowHeight;
        const_cast<TPageControl *>(this)->layoutPages();
    }
}

void TPageControl::layoutPages()
{
    if (FontFitting::postpone(this, [this] { layoutPages(); }))
        return;
    const QRect area = pageArea();
    for (TTabSheet *page : std::as_const(m_pages))
        page->setGeometry(area);
}

bool TPageControl::event(QEvent *event)
{
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Polish)
        layoutPages();
    return QWidget::event(event);
}

void TPageControl::paintEvent(QPaintEvent *)
{
    ensureLayout();
    QPainter p(this);
    MemoryShortage::requireActive(p);
    const QPalette &pal = palette();
    const QColor text = m_fontColor.isValid() ? m_fontColor : pal.color(QPalette::ButtonText);

    for (int i = 0; i < m_buttons.size(); ++i) {
        const QRect r = m_buttons.at(i);
        const bool active = i == m_active;
        if (active)
            qDrawWinButton(&p, r, pal, true, nullptr);

        // Flat buttons are divided by an etched line in the middle of the gap.
        if (i + 1 < m_buttons.size()) {
            const int x = r.right() + 1 + buttonGap / 2 - 1;
            p.setPen(pal.color(QPalette::Dark));
            p.drawLine(x, r.top() + 2, x, r.bottom() - 2);
            p.setPen(pal.color(QPalette::Light));
            p.drawLine(x + 1, r.top() + 2, x + 1, r.bottom() - 2);
        }

        const QRect face = active ? r.translated(1, 1) : r;
        p.setPen(text);
        FaceMetrics::drawCentred(p, face, m_pages.at(i)->caption());

        if (active && hasFocus()) {
            QStyleOptionFocusRect option;
            option.initFrom(this);
            option.rect = r.adjusted(3, 3, -3, -3);
            option.backgroundColor = pal.color(QPalette::Button);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, this);
        }
    }
}

void TPageControl::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    clickPageButton(pageAt(event->position().toPoint()));
}

void TPageControl::clickPageButton(int index)
{
    if (index < 0 || index >= PageCount())
        return;
    // A click that leaves a page moves a focus on its controls as the keyboard does. Otherwise the
    // button takes the focus to the row, from a control of the page it shows, from the row itself
    // or from nowhere in the window.
    if (index == m_active || !focusOnPage(ActivePage()))
        setFocus(Qt::MouseFocusReason);
    SetActivePageIndex(index);
}

void TPageControl::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool ctrl = mods & Qt::ControlModifier;
    const int key = event->key();

    // Ctrl+Tab reaches here from any control of the active page, since they leave it alone.
    if (ctrl && (key == Qt::Key_Tab || key == Qt::Key_Backtab)) {
        SelectNextPage(key == Qt::Key_Tab && !(mods & Qt::ShiftModifier));
        event->accept();
        return;
    }
    // On the row itself the arrow keys step through the pages, without wrapping round.
    if (hasFocus() && !(mods & (Qt::ControlModifier | Qt::AltModifier))) {
        if (key == Qt::Key_Left || key == Qt::Key_Up) {
            SetActivePageIndex(m_active - 1);
            return;
        }
        if (key == Qt::Key_Right || key == Qt::Key_Down) {
            if (m_active + 1 < PageCount())
                SetActivePageIndex(m_active + 1);
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void TPageControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutPages();
}

void TPageControl::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        invalidateLayout();
    QWidget::changeEvent(event);
}

void TPageControl::childEvent(QChildEvent *event)
{
    // Pages made with this control as their parent register themselves; this catches pages
    // moved here later, and pages that leave or are destroyed.
    if (event->type() == QEvent::ChildPolished || event->type() == QEvent::ChildAdded) {
        if (auto *page = qobject_cast<TTabSheet *>(event->child())) {
            // Form descriptions may carry a geometry for a page; the page area wins. The
            // buttons stay as they were measured.
            if (!m_pages.contains(page))
                insertPage(page);
            else
                QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
        }
    } else if (event->type() == QEvent::ChildRemoved) {
        const QObject *child = event->child();
        qsizetype index = -1;
        for (qsizetype i = 0; i < m_pages.size() && index < 0; ++i) {
            if (static_cast<QObject *>(m_pages.at(i)) == child)
                index = i;
        }
        if (index >= 0) {
            m_pages.removeAt(index);
            if (m_active >= m_pages.size() || index < m_active)
                --m_active;
            if (m_active < 0 && !m_pages.isEmpty())
                m_active = 0;
            if (TTabSheet *now = ActivePage())
                now->setVisible(true);
            invalidateLayout();
        }
    }
    QWidget::childEvent(event);
}

// Only the focus rectangle inside the active button comes or goes: the rest of the control and
// the page in front of it stay as they are.
void TPageControl::focusInEvent(QFocusEvent *)
{
    update(buttonRect(m_active));
}

void TPageControl::focusOutEvent(QFocusEvent *)
{
    update(buttonRect(m_active));
}

TTabSheet::TTabSheet(QWidget *parent)
    : TControl(parent)
{
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    if (auto *control = qobject_cast<TPageControl *>(parent))
        control->insertPage(this);
}

void TTabSheet::SetCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    if (TPageControl *control = PageControl())
        control->pageCaptionChanged();
}

TPageControl *TTabSheet::PageControl() const
{
    return qobject_cast<TPageControl *>(parentWidget());
}

QList<QWidget *> TTabSheet::tabControls() const
{
    QList<QWidget *> controls;
    for (QWidget *w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled()
            && w->isVisibleTo(const_cast<TTabSheet *>(this)))
            controls.append(w);
    }
    return controls;
}

bool TTabSheet::focusFirstControl(Qt::FocusReason reason)
{
    const QList<QWidget *> controls = tabControls();
    if (controls.isEmpty())
        return false;
    controls.first()->setFocus(reason);
    return true;
}

bool TTabSheet::focusNeighbour(QWidget *from, bool forward)
{
    const QList<QWidget *> controls = tabControls();
    const qsizetype at = controls.indexOf(from);
    if (at < 0)
        return false;
    controls.at(core::stepFrom(int(controls.size()), int(at), forward ? 1 : -1))->setFocus(Qt::TabFocusReason);
    return true;
}

bool TTabSheet::moveFocusFrom(QWidget *control, bool forward)
{
    for (QWidget *w = control->parentWidget(); w; w = w->parentWidget()) {
        if (auto *sheet = qobject_cast<TTabSheet *>(w))
            return sheet->focusNeighbour(control, forward);
    }
    return false;
}

bool TTabSheet::buttonKey(QAbstractButton *button, QKeyEvent *event)
{
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    switch (plain ? event->key() : 0) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event->isAutoRepeat())
            button->click();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Up:
        return moveFocusFrom(button, false);
    case Qt::Key_Right:
    case Qt::Key_Down:
        return moveFocusFrom(button, true);
    default:
        return false;
    }
}
