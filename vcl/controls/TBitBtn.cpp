#include "TBitBtn.h"

#include "ClassicLook.h"
#include "FaceMetrics.h"
#include "Protect.h"
#include "TPageControl.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <qdrawutil.h>


TBitBtn::TBitBtn(QWidget *parent)
    : TControl(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The handler runs inside Protect, so that an exception from it never unwinds through Qt.
    connect(this, &QAbstractButton::clicked, this,
            [this] {
                if (const TNotifyEvent handler = OnClick)
                    Protect([&] { handler(this); });
            });
}

QSize TBitBtn::sizeHint() const
{
    const QFontMetrics fm(font());
    return QSize(fm.horizontalAdvance(text()) + 16, FaceMetrics::lineHeight(font()) + 10);
}

void TBitBtn::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QPalette &pal = palette();
    const bool focused = hasFocus();
    const bool down = isDown();

    QRect r = rect();
    if (focused) {
        p.setPen(QColor(ClassicLook::clWindowFrame));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    }
    if (down) {
        p.setPen(pal.color(QPalette::Dark));
        p.setBrush(pal.brush(QPalette::Button));
        p.drawRect(r.adjusted(0, 0, -1, -1));
    } else {
        qDrawWinButton(&p, r, pal, false, &pal.brush(QPalette::Button));
    }

    p.setPen(pal.color(QPalette::ButtonText));
    FaceMetrics::drawCentred(p, down ? rect().translated(1, 1) : rect(), text());

    if (focused) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(4, 4, -4, -4);
        option.backgroundColor = pal.color(QPalette::Button);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, this);
    }
}

void TBitBtn::keyPressEvent(QKeyEvent *event)
{
    if (!TTabSheet::buttonKey(this, event))
        QAbstractButton::keyPressEvent(event);
}
