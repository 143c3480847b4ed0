#pragma once

// Measures and places a font's text on the face that draws the quiz's words, which are Russian.
//
// QFontMetrics takes a line's height, and QPainter's text in a rectangle its leading, from the face
// Qt picks for text of no particular script. Where the font's family is not installed, Qt looks
// for a stand-in once for each script, and each look goes through every installed face; the
// controls' Russian text needs only the Cyrillic one.
//
// A font given in pixels is measured once, and a face found at one size serves every other size,
// for the program's life: the installed fonts are taken not to change while it runs.

#include <QtGlobal>

class QFont;
class QPainter;
class QRect;
class QString;

namespace FaceMetrics {

// The height of one line, as QFontMetrics::height() gives it.
int lineHeight(const QFont &font);
// The distance from the top of a line to its baseline.
qreal ascent(const QFont &font);
// The width of a space, which an empty caption keeps.
int spaceWidth(const QFont &font);
// Draws text on one line centred in rect, in the painter's font and pen, where
// QPainter::drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, text) would.
void drawCentred(QPainter &painter, const QRect &rect, const QString &text);

} // namespace FaceMetrics
