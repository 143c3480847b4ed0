// What a one-line box shows of a text of any length: a slice of it around the visible stretch,
// laid out on its own with QTextLayout (so shaping and bidi still work within it), and how far
// the box is scrolled into that slice.
//
// The slice starts at a grapheme boundary (the scroll position is kept as a text index) and goes
// on just far enough to fill the box. Controls show as blanks, and a letter carrying a long run of
// combining marks draws only the first few dozen: stacked any higher they would show nothing more.
// Scrolling follows the caret as a line edit's does: as little as needed to keep it in sight.
//
// A right-to-left text (one whose first letter of a strong direction is) is laid out as a
// right-to-left paragraph, its start at the right: the slice then grows to the left, and the
// scroll is counted from the right edge. Inside the view, distances "along" the text run from the
// slice's start either way.
#pragma once

#include <QFont>
#include <QString>
#include <QTextLayout>

#include <vector>

#include "TextBoundaries.h"

class QPainter;
class QPalette;

class TextView
{
public:
    TextView(const QString &text, TextBoundaries::LongRun *run);

    void setFont(const QFont &font);
    void setWidth(int width);
    // Whether the text reads right to left (its first letter of a strong direction does): it is
    // then laid out from the right, and a text that fits in the box stands at its right edge.
    void setRightToLeft(bool rightToLeft);

    // The text changed at `position`: `removed` characters gave way to `inserted` ones.
    void textChanged(qsizetype position, qsizetype removed, qsizetype inserted);
    // The input method's text being composed, shown at `at` with its own caret.
    void setPreedit(const QString &preedit, qsizetype at, int preeditCursor);
    // Scrolls as little as needed for the caret at `cursor` to show.
    void follow(qsizetype cursor);
    // Scrolls as little as needed for `position` to show, leaving the caret where it is.
    void scrollTo(qsizetype position);

    // The x of a text position (its caret place), relative to the left of the visible stretch;
    // false when the position lies outside the laid-out slice.
    bool xOf(qsizetype position, qreal *x) const;
    // The text position at `x` (relative to the left of the visible stretch).
    qsizetype positionAt(qreal x) const;
    // The caret's x, preedit included.
    qreal caretX() const;

    // Draws the text with its selection from `origin` (the top-left of the visible stretch).
    void draw(QPainter &painter, const QPointF &origin, const QRectF &clip, qsizetype selStart,
              qsizetype selEnd, const QPalette &palette) const;
    void drawCaret(QPainter &painter, const QPointF &origin) const;

    // The text laid out now, for tests and the benchmark: its first and last text positions.
    qsizetype sliceStart() const { return m_start; }
    qsizetype sliceEnd() const { return m_end; }
    qsizetype displayLength() const { return m_display.size(); }

private:
    // Builds the slice from m_start until it covers `pixels` or holds `budget` characters.
    void build(qreal pixels);
    void buildOnce(qsizetype budget);
    // Puts `position` at the right edge, laying out backwards from it.
    void anchorRight(qsizetype position);
    // Moves the slice's start up to the visible stretch when it has scrolled far into it;
    // true when it moved.
    bool rebase();
    // Whether the slice reaches `pixels` into the layout, or the text's end.
    bool covers(qreal pixels) const;
    qsizetype displayIndex(qsizetype position) const;
    // The layout's cursor index for a caret at `position`.
    qsizetype caretIndex(qsizetype position) const;
    qreal naturalWidth() const;
    // A layout x as a distance along the text from the slice's start, and back (the same).
    qreal along(qreal x) const;
    // Where the layout's left end stands, relative to the left of the visible stretch.
    qreal layoutLeft() const;
    // The scroll that shows the slice's start at its place.
    qreal leastScroll() const;
    bool layoutXOf(qsizetype position, qreal *x) const;
    bool alongOf(qsizetype position, qreal *x) const;
    // The caret's distance along; the scroll where the caret is outside the slice.
    qreal caretAlong() const;

    const QString &m_text;
    TextBoundaries::LongRun *m_run;
    QFont m_font;
    int m_width = 0;
    bool m_rightToLeft = false;
    qsizetype m_cursor = 0;
    QString m_preedit;
    qsizetype m_preeditAt = -1;
    int m_preeditCursor = 0;

    qsizetype m_start = 0;
    qsizetype m_end = 0;
    qreal m_scroll = 0;
    QString m_display;
    // The text position of each display character, and one more for the end.
    std::vector<qsizetype> m_positions;
    QTextLayout m_layout;
};
