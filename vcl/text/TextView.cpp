#include "TextView.h"

#include "TextBoundaries.h"

#include <QPainter>
#include <QPalette>
#include <QTextLine>

#include <algorithm>

namespace {

// How many combining marks one letter draws at most.
constexpr int kMaxMarks = 32;
// Characters laid out at first, and at most.
constexpr qsizetype kFirstBudget = 256;
constexpr qsizetype kMaxBudget = 16384;

QChar shown(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x20 || u == 0x2028 || u == 0x2029 || u == 0xfffc)
        return QLatin1Char(' ');
    return c;
}

} // namespace

TextView::TextView(const QString &text, TextBoundaries::LongRun *run)
    : m_text(text), m_run(run)
{
}

void TextView::setFont(const QFont &font)
{
    m_font = font;
}

void TextView::setWidth(int width)
{
    m_width = std::max(width, 1);
}

void TextView::setRightToLeft(bool rightToLeft)
{
    m_rightToLeft = rightToLeft;
}

void TextView::textChanged(qsizetype position, qsizetype removed, qsizetype inserted)
{
    // Text put in at the slice's start shows; text cut from before it moves it back.
    if (position < m_start) {
        if (position + removed <= m_start)
            m_start += inserted - removed;
        else
            m_start = position;
    }
    m_start = TextBoundaries::graphemeStartAtOrBefore(m_text, std::min(m_start, m_text.size()), m_run);
}

void TextView::setPreedit(const QString &preedit, qsizetype at, int preeditCursor)
{
    m_preedit = preedit;
    m_preeditAt = preedit.isEmpty() ? -1 : at;
    m_preeditCursor = preeditCursor;
}

void TextView::follow(qsizetype cursor)
{
    const qsizetype n = m_text.size();
    m_cursor = std::clamp<qsizetype>(cursor, 0, n);
    m_start = std::min(m_start, n);
    // The caret gone back past the slice's start went out of sight at the leading edge: the
    // slice starts at the caret, and the caret stands at that edge, as a line edit scrolls. (A
    // caret at the start of a run of the other direction stands at the run's far side.)
    bool toLeadingEdge = false;
    if (m_cursor < m_start) {
        m_start = TextBoundaries::graphemeStartAtOrBefore(m_text, m_cursor, m_run);
        m_scroll = 0;
        toLeadingEdge = true;
    }
    // More rounds when the slice's start has moved up or the slice must reach further: within
    // right-to-left text a longer or later slice may order its letters otherwise.
    bool rebased = true;
    for (int round = 0; round < 4; ++round) {
        if (rebased || !covers(m_scroll + m_width))
            build(m_scroll + m_width);
        if (m_cursor > m_end) {
            anchorRight(m_cursor);
            return;
        }
        if (toLeadingEdge) {
            m_scroll = qRound(caretAlong());
            toLeadingEdge = false;
            if (!covers(m_scroll + m_width))
                build(m_scroll + m_width);
        }

        // As a line edit scrolls: the caret stays in sight, and no blank shows on the right
        // while there is text hidden on the left.
        const qreal cix = qRound(caretAlong());
        const qreal used = qRound(naturalWidth()) + 1;
        const bool fits = m_start == 0 && m_end == n && used <= m_width;
        if (fits) {
            m_scroll = leastScroll();
        } else if (cix - m_scroll >= m_width) {
            m_scroll = cix - m_width + 1;
        } else if (cix - m_scroll < 0) {
            m_scroll = cix;
        } else if (m_end == n && used - m_scroll < m_width) {
            m_scroll = used - m_width;
        }
        if (!fits)
            m_scroll = std::max<qreal>(m_scroll, leastScroll());
        // The text's end shows with room after it, yet text is hidden on the left (a long
        // text just became short): lay it out back from its end.
        if (m_end == n && m_start > 0 && used - m_scroll < m_width) {
            anchorRight(n);
            return;
        }
        rebased = rebase();
        if (!rebased && covers(m_scroll + m_width))
            return;
    }
    if (rebased)
        build(m_scroll + m_width);
}

bool TextView::covers(qreal pixels) const
{
    return m_end >= m_text.size() || naturalWidth() + 1 >= pixels;
}

void TextView::scrollTo(qsizetype position)
{
    // Scrolled as the caret would be, but the caret stays where it is.
    const qsizetype caret = m_cursor;
    follow(position);
    m_cursor = caret;
}

void TextView::anchorRight(qsizetype position)
{
    for (qsizetype back = kFirstBudget;; back *= 4) {
        const qsizetype from = position - back;
        m_start = from <= 0 ? 0 : TextBoundaries::graphemeStartAtOrBefore(m_text, from, m_run);
        buildOnce(back + kMaxMarks + 8 + m_preedit.size());
        m_scroll = 0;
        qreal x = 0;
        if (!alongOf(position, &x))
            x = naturalWidth();
        // Enough text to fill the box (within right-to-left text the position need not be at
        // the slice's right end), or all there is.
        if (x >= m_width - 1 || naturalWidth() >= 2 * m_width || m_start == 0
            || back >= kMaxBudget) {
            m_scroll = std::max<qreal>(qRound(x) - m_width + 1, leastScroll());
            break;
        }
    }
    if (!covers(m_scroll + m_width))
        build(m_scroll + m_width);
}

bool TextView::rebase()
{
    // Keep one box width of laid-out text to the left of what shows, and no more.
    if (m_scroll <= 4 * m_width || m_layout.lineCount() == 0)
        return false;
    const QTextLine line = m_layout.lineAt(0);
    const int at = line.xToCursor(along(m_scroll - m_width), QTextLine::CursorBetweenCharacters);
    const qsizetype position = TextBoundaries::graphemeStartAtOrBefore(
        m_text, m_positions[std::clamp<qsizetype>(at, 0, m_display.size())], m_run);
    if (position <= m_start || position > m_cursor)
        return false;
    const qreal x = along(line.cursorToX(int(displayIndex(position))));
    m_start = position;
    m_scroll = std::max<qreal>(m_scroll - qRound(x), 0);
    return true;
}

void TextView::build(qreal pixels)
{
    // As far as the caret, and a little more than what shows, so that a drag just past the
    // edge finds its place.
    pixels += m_width / 2.0;
    for (qsizetype budget = kFirstBudget;; budget *= 4) {
        buildOnce(budget + m_preedit.size());
        if (budget >= kMaxBudget || m_end >= m_text.size())
            return;
        // A caret far beyond the slice is found from its own side (anchorRight).
        const bool caretDone = m_end >= m_cursor || m_cursor - m_start > kMaxBudget;
        if (naturalWidth() >= pixels && caretDone)
            return;
    }
}

void TextView::buildOnce(qsizetype budget)
{
    const QStringView text(m_text);
    const qsizetype n = text.size();
    m_display.clear();
    m_positions.clear();
    m_display.reserve(std::min(budget, n - m_start) + m_preedit.size() + 2);

    QList<QTextLayout::FormatRange> formats;
    const auto addPreedit = [&](qsizetype at) {
        QTextLayout::FormatRange range;
        range.start = int(m_display.size());
        range.length = int(m_preedit.size());
        range.format.setFontUnderline(true);
        formats.append(range);
        m_display += m_preedit;
        m_positions.insert(m_positions.end(), m_preedit.size(), at);
    };

    qsizetype i = m_start;
    int marks = 0;
    while (i < n && m_display.size() < budget) {
        if (i == m_preeditAt)
            addPreedit(i);
        const char32_t c = TextBoundaries::codePointAt(text, i);
        const qsizetype length = c > 0xffff ? 2 : 1;
        if (TextBoundaries::continuesCluster(c)) {
            if (++marks > kMaxMarks) {
                i = TextBoundaries::endOfContinuations(text, i, m_run);
                continue;
            }
        } else {
            marks = 0;
        }
        for (qsizetype k = 0; k < length; ++k) {
            m_display += shown(text[i + k]);
            m_positions.push_back(i + k);
        }
        i += length;
    }
    if (i == m_preeditAt)
        addPreedit(i);
    m_end = i;
    m_positions.push_back(i);

    m_layout.clearLayout();
    m_layout.setText(m_display);
    m_layout.setFont(m_font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    // The whole text's direction, whatever the slice's first letter; the line starts at 0 either
    // way, where the scroll puts it.
    option.setTextDirection(m_rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    m_layout.setTextOption(option);
    m_layout.setFormats(formats);
    m_layout.beginLayout();
    QTextLine line = m_layout.createLine();
    if (line.isValid()) {
        line.setLineWidth(1e9);
        line.setPosition(QPointF(0, 0));
    }
    m_layout.endLayout();
}

qsizetype TextView::displayIndex(qsizetype position) const
{
    return std::lower_bound(m_positions.begin(), m_positions.end(), position)
        - m_positions.begin();
}

qsizetype TextView::caretIndex(qsizetype position) const
{
    // At the composed text's place the caret stands where the input method puts it.
    const qsizetype index = displayIndex(position);
    return position == m_preeditAt ? index + m_preeditCursor : index;
}

qreal TextView::naturalWidth() const
{
    return m_layout.lineCount() ? m_layout.lineAt(0).naturalTextWidth() : 0;
}

qreal TextView::along(qreal x) const
{
    return m_rightToLeft ? qRound(naturalWidth()) - x : x;
}

qreal TextView::layoutLeft() const
{
    // Right to left, the slice's start stands at the box's last column, scrolled to the right.
    return m_rightToLeft ? m_width - 1 - qRound(naturalWidth()) + m_scroll : -m_scroll;
}

qreal TextView::leastScroll() const
{
    // As in a line edit, a right-to-left text's start stops one column short of the right edge.
    return m_rightToLeft ? -1 : 0;
}

bool TextView::layoutXOf(qsizetype position, qreal *x) const
{
    if (position < m_start || position > m_end || m_layout.lineCount() == 0)
        return false;
    *x = m_layout.lineAt(0).cursorToX(int(caretIndex(position)));
    return true;
}

bool TextView::alongOf(qsizetype position, qreal *x) const
{
    if (!layoutXOf(position, x))
        return false;
    *x = along(*x);
    return true;
}

qreal TextView::caretAlong() const
{
    qreal x = 0;
    return alongOf(m_cursor, &x) ? x : m_scroll;
}

bool TextView::xOf(qsizetype position, qreal *x) const
{
    if (!layoutXOf(position, x))
        return false;
    *x += layoutLeft();
    return true;
}

qreal TextView::caretX() const
{
    qreal x = 0;
    xOf(m_cursor, &x);
    return x;
}

qsizetype TextView::positionAt(qreal x) const
{
    if (m_layout.lineCount() == 0)
        return m_start;
    const int index = m_layout.lineAt(0).xToCursor(x - layoutLeft(), QTextLine::CursorBetweenCharacters);
    return m_positions[std::clamp<qsizetype>(index, 0, qsizetype(m_positions.size()) - 1)];
}

void TextView::draw(QPainter &painter, const QPointF &origin, const QRectF &clip,
                    qsizetype selStart, qsizetype selEnd, const QPalette &palette) const
{
    QList<QTextLayout::FormatRange> selections;
    if (selStart < selEnd && selEnd > m_start && selStart <= m_end) {
        QTextLayout::FormatRange range;
        range.start = int(displayIndex(std::max(selStart, m_start)));
        range.length = int(displayIndex(std::min(selEnd, m_end))) - range.start;
        if (selEnd > m_end)
            range.length = int(m_display.size()) - range.start;
        range.format.setBackground(palette.brush(QPalette::Highlight));
        range.format.setForeground(palette.brush(QPalette::HighlightedText));
        selections.append(range);
    }
    painter.setPen(palette.color(QPalette::Text));
    m_layout.draw(&painter, QPointF(origin.x() + layoutLeft(), origin.y()), selections, clip);
}

void TextView::drawCaret(QPainter &painter, const QPointF &origin) const
{
    if (m_layout.lineCount() == 0 || m_cursor < m_start || m_cursor > m_end)
        return;
    m_layout.drawCursor(&painter, QPointF(origin.x() + layoutLeft(), origin.y()),
                        int(caretIndex(m_cursor)), 1);
}
