#include "TLabel.h"

#include "Accessibility.h"
#include "FaceMetrics.h"
#include "FontFitting.h"

#include <QAccessible>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>


TLabel::TLabel(QWidget *parent)
    : TControl(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    fitToText();
}

void TLabel::SetCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    // Shrinking exposes part of the parent, which repaints it; the label repaints itself.
    fitToText();
    update();
    // The caption is the label's accessible name: a screen reader reads the new one out.
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    Accessibility::notify(changed);
}

QSize TLabel::sizeHint() const
{
    const QFont &f = font();
    const int width = m_caption.isEmpty() ? FaceMetrics::spaceWidth(f)
                                          : QFontMetrics(f).horizontalAdvance(m_caption);
    return QSize(width, FaceMetrics::lineHeight(f));
}

void TLabel::fitToText()
{
    if (FontFitting::postpone(this, [this] { fitToText(); }))
        return;
    const QSize fit = sizeHint();
    if (size() != fit)
        resize(fit);
}

void TLabel::paintEvent(QPaintEvent *)
{
    if (m_caption.isEmpty())
        return;
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(0, qRound(FaceMetrics::ascent(font())), m_caption);
}

void TLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        fitToText();
    QWidget::changeEvent(event);
}

void TLabel::resizeEvent(QResizeEvent *event)
{
    // The size always follows the text, whatever geometry someone sets from outside.
    QWidget::resizeEvent(event);
    fitToText();
}
