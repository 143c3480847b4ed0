#include "FaceMetrics.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QRect>
#include <QTextLayout>

namespace FaceMetrics {

namespace {

struct Line
{
    qreal ascent = 0;
    qreal descent = 0;
    qreal space = 0;
};

// One Russian letter and a space: the space takes the letter's script, so that the whole line is
// set in the Cyrillic face.
Line measure(const QFont &font)
{
    QTextOption option;
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    QTextLayout layout(QStringLiteral(u"\u0416 "), font);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setNumColumns(2);
    layout.endLayout();
    return {line.ascent(), line.descent(), line.cursorToX(2) - line.cursorToX(1)};
}

} // namespace

int lineHeight(const QFont &font)
{
    const Line line = measure(font);
    // Rounded as QFontMetrics rounds them, each on its own.
    return qRound(line.ascent) + qRound(line.descent);
}

qreal ascent(const QFont &font)
{
    return measure(font).ascent;
}

int spaceWidth(const QFont &font)
{
    return qRound(measure(font).space);
}

void drawCentred(QPainter &painter, const QRect &rect, const QString &text)
{
    const QFont &font = painter.font();
    const Line line = measure(QFont(font, painter.device()));
    const qreal width = QFontMetricsF(font, painter.device()).horizontalAdvance(text);
    const qreal x = rect.x() + (rect.width() - width) / 2;
    const qreal top = rect.y() + (rect.height() - (line.ascent + line.descent)) / 2;
    const qreal height = line.ascent + line.descent;
    // Text larger than its rectangle is cut at the rectangle's edges.
    const bool clip = !QRectF(rect).contains(QRectF(x, top, width, height));
    if (clip) {
        painter.save();
        painter.setClipRect(rect, Qt::IntersectClip);
    }
    painter.drawText(QPointF(x, top + line.ascent), text);
    if (clip)
        painter.restore();
}

} // namespace FaceMetrics
