/*
 * Ties a page to its page control and moves the keyboard focus among the page's own controls. A
 * new page or caption goes to the parent control, which then measures its buttons again. Each
 * focus move collects the tab stops afresh from the window's focus chain, so controls added,
 * hidden or disabled since the last move are accounted for.
 */
#include "TTabSheet.h"

#include <QAbstractButton>
#include <QKeyEvent>

#include "TPageControl.h"

TTabSheet::TTabSheet(QWidget *parent)
    : QWidget(parent)
{
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    // While the QWidget base is being constructed the child is not yet a TTabSheet to
    // qobject_cast, so the page registers itself here.
    if (auto *control = qobject_cast<TPageControl *>(parent))
        control->insertPage(this);
}

void TTabSheet::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    if (TPageControl *control = pageControl())
        control->pageCaptionChanged();
}

TPageControl *TTabSheet::pageControl() const
{
    return qobject_cast<TPageControl *>(parentWidget());
}

QList<QWidget *> TTabSheet::tabControls() const
{
    QList<QWidget *> controls;
    // The focus chain is a ring through the whole window, so the walk ends on returning to this
    // page and has to skip widgets outside it. Visibility is judged relative to the page, so a
    // hidden page still lists its controls.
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
    const qsizetype n = controls.size();
    // Adding n - 1 steps back without a negative index: from 0 of 3 controls, (0 + 2) % 3 gives 2,
    // the last.
    controls.at((at + (forward ? 1 : n - 1)) % n)->setFocus(Qt::TabFocusReason);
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
    // With Ctrl or Alt held the switch gets 0, which matches no case, so the key is left to the
    // caller.
    switch (plain ? event->key() : 0) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A held Enter clicks once; its repeats still count as used.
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
