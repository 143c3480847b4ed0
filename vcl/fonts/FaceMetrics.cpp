#include "FaceMetrics.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QRawFont>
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

// A Russian letter that the page buttons draw anyway, and a space: the space takes the letter's
// script, so that the whole line is set in the Cyrillic face. Sets *face to that face.
Line layOut(const QFont &font, QRawFont *face)
{
    QTextOption option;
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    QTextLayout layout(QStringLiteral(u"\u0435 "), font);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setNumColumns(2);
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (face && runs.size() == 1)
        *face = runs.first().rawFont();
    return {line.ascent(), line.descent(), line.cursorToX(2) - line.cursorToX(1)};
}

Line measureFace(const QRawFont &face)
{
    Line line{face.ascent(), face.descent(), 0};
    const QList<QPointF> advances = face.advancesForGlyphIndexes(face.glyphIndexesForString(u" "_qs));
    if (!advances.isEmpty())
        line.space = advances.first().x();
    return line;
}

struct Measured
{
    QHash<QString, Line> lines;  // by font
    QHash<QString, QRawFont> faces;  // by font without its size
};

Measured &measured()
{
    static Measured cache;
    return cache;
}

// A font given in pixels is measured once; its face, once found at one size, is taken to another
// size directly, without Qt and fontconfig matching the font again for that size.
Line measure(const QFont &font)
{
    const int pixels = font.pixelSize();
    if (pixels <= 0)
        return layOut(font, nullptr);
    Measured &cache = measured();
    const QString key = font.key();
    if (const auto it = cache.lines.constFind(key); it != cache.lines.cend())
        return *it;
    QFont sizeless = font;
    sizeless.setPixelSize(1);
    const QString faceKey = sizeless.key();
    Line line;
    if (const auto it = cache.faces.constFind(faceKey); it != cache.faces.cend()) {
        QRawFont face = *it;
        face.setPixelSize(pixels);
        line = measureFace(face);
    } else {
        QRawFont face;
        line = layOut(font, &face);
        // Only an outline face keeps its shapes at every size; a bitmap face may be another
        // face at another size.
        if (face.isValid() && QFontDatabase::isSmoothlyScalable(face.familyName(), face.styleName()))
            cache.faces.insert(faceKey, face);
    }
    cache.lines.insert(key, line);
    return line;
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
