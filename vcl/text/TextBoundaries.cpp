#include "TextBoundaries.h"

#include <QChar>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace TextBoundaries {

namespace {

// The first window the boundary finder sees, and how far a scan for a safe window edge goes
// before the stretch counts as one long run.
constexpr qsizetype kWindow = 64;
constexpr qsizetype kScanLimit = 4096;

bool isRegionalIndicator(char32_t c)
{
    return c >= 0x1f1e6 && c <= 0x1f1ff;
}

// Controls end a cluster: nothing joins them, before or after.
bool isControl(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    case QChar::Other_Format:
        // Joiners and tags belong to the cluster; the prepended signs join the next letter.
        if (c == 0x200c || c == 0x200d || (c >= 0xe0020 && c <= 0xe007f))
            return false;
        if ((c >= 0x0600 && c <= 0x0605) || c == 0x06dd || c == 0x070f || c == 0x0890
            || c == 0x0891 || c == 0x08e2 || c == 0x110bd || c == 0x110cd)
            return false;
        return true;
    default:
        return false;
    }
}

qsizetype nextCodePoint(QStringView text, qsizetype pos)
{
    if (pos + 1 < text.size() && text[pos].isHighSurrogate() && text[pos + 1].isLowSurrogate())
        return pos + 2;
    return pos + 1;
}

qsizetype previousCodePoint(QStringView text, qsizetype pos)
{
    if (pos >= 2 && text[pos - 1].isLowSurrogate() && text[pos - 2].isHighSurrogate())
        return pos - 2;
    return pos - 1;
}

// Whether a boundary finder may start at `pos`: no rule that decides a boundary after it looks
// back past it. Within a run of regional indicators that holds between pairs only.
bool isSafeStart(QStringView text, qsizetype pos)
{
    if (pos <= 0 || pos >= text.size())
        return true;
    if (text[pos].isLowSurrogate() && text[pos - 1].isHighSurrogate())
        return false;
    const char32_t c = codePointAt(text, pos);
    const char32_t before = codePointBefore(text, pos);
    if (isControl(before))
        return true;
    if (continuesCluster(c))
        return false;
    if (isRegionalIndicator(c) && isRegionalIndicator(before)) {
        // Pairs count from the start of the run, looked for as far as a scan goes.
        qsizetype count = 0;
        for (qsizetype i = pos; i > 0 && count < kScanLimit
             && isRegionalIndicator(codePointBefore(text, i));
             i = previousCodePoint(text, i))
            ++count;
        return count % 2 == 0;
    }
    return true;
}

// The nearest safe start at or before `pos`, or -1 when there is none within the scan limit.
qsizetype safeStartAtOrBefore(QStringView text, qsizetype pos)
{
    const qsizetype floor = pos - kScanLimit;
    while (pos > 0 && !isSafeStart(text, pos)) {
        pos = previousCodePoint(text, pos);
        if (pos < floor)
            return -1;
    }
    return std::max<qsizetype>(pos, 0);
}

qsizetype safeStartAtOrAfter(QStringView text, qsizetype pos)
{
    const qsizetype ceiling = pos + kScanLimit;
    while (pos < text.size() && !isSafeStart(text, pos)) {
        pos = nextCodePoint(text, pos);
        if (pos > ceiling)
            return -1;
    }
    return std::min(pos, text.size());
}

qsizetype scanForward(QStringView text, qsizetype pos)
{
    const QChar *data = text.data();
    const qsizetype n = text.size();
    while (pos < n) {
        // A run of one mark repeated needs no look-up at each step.
        const char16_t u = data[pos].unicode();
        if (!QChar::isSurrogate(u) && continuesCluster(u)) {
            ++pos;
            while (pos < n && data[pos].unicode() == u)
                ++pos;
            continue;
        }
        if (!continuesCluster(codePointAt(text, pos)))
            break;
        pos = nextCodePoint(text, pos);
    }
    return pos;
}

qsizetype scanBackward(QStringView text, qsizetype pos)
{
    const QChar *data = text.data();
    while (pos > 0) {
        const char16_t u = data[pos - 1].unicode();
        if (!QChar::isSurrogate(u) && continuesCluster(u)) {
            --pos;
            while (pos > 0 && data[pos - 1].unicode() == u)
                --pos;
            continue;
        }
        if (!continuesCluster(codePointBefore(text, pos)))
            break;
        pos = previousCodePoint(text, pos);
    }
    return pos;
}

void remember(LongRun *run, qsizetype start, qsizetype end)
{
    if (run && end - start > kScanLimit) {
        run->start = start;
        run->end = end;
    }
}

// The start of the run of cluster continuations that ends at `pos`.
qsizetype startOfContinuations(QStringView text, qsizetype pos, LongRun *run)
{
    if (run && run->start >= 0 && pos > run->start && pos <= run->end)
        return run->start;
    const qsizetype start = scanBackward(text, pos);
    if (run && pos - start > kScanLimit)
        remember(run, start, scanForward(text, pos));
    return start;
}

// QTextBoundaryFinder over text[start, end): the boundary after or before `pos`, as a text index.
qsizetype findIn(QStringView text, qsizetype start, qsizetype end, qsizetype pos, bool forward)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data() + start,
                               int(end - start));
    finder.setPosition(int(pos - start));
    const qsizetype found = forward ? finder.toNextBoundary() : finder.toPreviousBoundary();
    return found < 0 ? (forward ? end : start) : start + found;
}

bool isBlank(QChar c)
{
    // Controls show as blanks in the box, so they part words as blanks do.
    return c.isSpace() || c.unicode() < 0x20 || c.unicode() == 0x2028 || c.unicode() == 0x2029;
}

bool isWordSeparator(QChar c)
{
    switch (c.unicode()) {
    case '.': case ',': case '?': case '!': case '@': case '#': case '$': case ':': case ';':
    case '-': case '<': case '>': case '[': case ']': case '(': case ')': case '{': case '}':
    case '=': case '/': case '+': case '%': case '&': case '^': case '*': case '\'': case '"':
    case '`': case '~': case '|': case '\\':
        return true;
    default:
        return false;
    }
}

bool isWordLetter(QChar c)
{
    return !isBlank(c) && !isWordSeparator(c);
}

// Skips the characters that `test` accepts; a character repeated is tested once.
template<typename Test>
qsizetype skipForward(QStringView text, qsizetype pos, Test test)
{
    const qsizetype n = text.size();
    while (pos < n && test(text[pos])) {
        const QChar c = text[pos++];
        while (pos < n && text[pos] == c)
            ++pos;
    }
    return pos;
}

template<typename Test>
qsizetype skipBackward(QStringView text, qsizetype pos, Test test)
{
    while (pos > 0 && test(text[pos - 1])) {
        const QChar c = text[--pos];
        while (pos > 0 && text[pos - 1] == c)
            --pos;
    }
    return pos;
}

} // namespace

bool continuesCluster(char32_t c)
{
    if (c < 0x300)
        return false;
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        // Joiners, emoji skin tones and tag characters.
        return c == 0x200c || c == 0x200d || (c >= 0x1f3fb && c <= 0x1f3ff)
            || (c >= 0xe0020 && c <= 0xe007f);
    }
}

char32_t codePointAt(QStringView text, qsizetype pos)
{
    const QChar c = text[pos];
    if (c.isHighSurrogate() && pos + 1 < text.size() && text[pos + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(c, text[pos + 1]);
    return c.unicode();
}

char32_t codePointBefore(QStringView text, qsizetype pos)
{
    const QChar c = text[pos - 1];
    if (c.isLowSurrogate() && pos >= 2 && text[pos - 2].isHighSurrogate())
        return QChar::surrogateToUcs4(text[pos - 2], c);
    return c.unicode();
}

qsizetype endOfContinuations(QStringView text, qsizetype pos, LongRun *run)
{
    if (run && run->contains(pos))
        return run->end;
    const qsizetype end = scanForward(text, pos);
    if (run && end - pos > kScanLimit)
        remember(run, scanBackward(text, pos), end);
    return end;
}

void LongRun::textChanged(QStringView text, qsizetype position, qsizetype removed,
                          qsizetype inserted)
{
    if (start < 0)
        return;
    if (position + removed < start) {
        // Wholly before the run, and not touching the letter it hangs on: it moves along.
        start += inserted - removed;
        end += inserted - removed;
    } else if (position >= end && (end >= text.size() || !continuesCluster(codePointAt(text, end)))) {
        // After it, and what follows the run still ends it: nothing to do.
    } else {
        start = end = -1;
    }
}

qsizetype nextGrapheme(QStringView text, qsizetype pos, LongRun *run)
{
    const qsizetype n = text.size();
    pos = std::max<qsizetype>(pos, 0);
    if (pos >= n)
        return n;
    const qsizetype start = safeStartAtOrBefore(text, pos);
    if (start < 0) // deep inside a long run of marks: the cluster ends where the run does
        return endOfContinuations(text, pos, run);
    for (qsizetype width = kWindow;; width *= 4) {
        if (pos + width >= n)
            return findIn(text, start, n, pos, true);
        qsizetype probe = pos + width;
        if (text[probe].isLowSurrogate() && text[probe - 1].isHighSurrogate())
            ++probe;
        const qsizetype end = safeStartAtOrAfter(text, probe);
        if (end < 0) {
            // A long run of marks begins within reach: a boundary before it, or its end.
            const qsizetype runStart = startOfContinuations(text, probe, run);
            if (runStart > pos) {
                const qsizetype found = findIn(text, start, runStart, pos, true);
                if (found < runStart)
                    return found;
            }
            return endOfContinuations(text, std::max(runStart, pos + 1), run);
        }
        const qsizetype found = findIn(text, start, end, pos, true);
        if (found < end || width >= kScanLimit)
            return found;
    }
}

qsizetype previousGrapheme(QStringView text, qsizetype pos, LongRun *run)
{
    pos = std::min(pos, text.size());
    if (pos <= 0)
        return 0;
    // A long run of marks before `pos` belongs to the letter before the run.
    const qsizetype runStart = startOfContinuations(text, pos, run);
    if (pos - runStart > kScanLimit)
        return runStart > 0 ? previousCodePoint(text, runStart) : 0;
    for (qsizetype width = kWindow;; width *= 4) {
        qsizetype start = std::max<qsizetype>(pos - width, 0);
        const qsizetype safe = safeStartAtOrBefore(text, start);
        if (safe >= 0)
            start = safe;
        const qsizetype found = findIn(text, start, pos, pos, false);
        // The window's own start only counts when it is the text's start.
        if (found > start || start == 0 || width >= kScanLimit)
            return found;
    }
}

qsizetype graphemeStartAtOrBefore(QStringView text, qsizetype pos, LongRun *run)
{
    pos = std::clamp<qsizetype>(pos, 0, text.size());
    if (pos > 0 && pos < text.size() && text[pos].isLowSurrogate() && text[pos - 1].isHighSurrogate())
        --pos;
    if (pos == 0 || pos == text.size())
        return pos;
    // Inside a long run of marks: the letter it hangs on.
    if (run && run->start >= 0 && pos > run->start && pos < run->end)
        return run->start > 0 ? previousCodePoint(text, run->start) : 0;
    const qsizetype before = previousGrapheme(text, pos, run);
    return nextGrapheme(text, before, run) == pos ? pos : before;
}

qsizetype nextWord(QStringView text, qsizetype pos)
{
    const qsizetype n = text.size();
    pos = std::max<qsizetype>(pos, 0);
    if (pos >= n)
        return n;
    if (isWordSeparator(text[pos]))
        pos = skipForward(text, pos, isWordSeparator);
    else
        pos = skipForward(text, pos, isWordLetter);
    pos = skipForward(text, pos, isBlank);
    // A mark after a separator still belongs to it.
    if (pos < n && !isSafeStart(text, pos))
        pos = nextGrapheme(text, pos);
    return pos;
}

qsizetype previousWord(QStringView text, qsizetype pos)
{
    pos = std::min(pos, text.size());
    if (pos <= 0)
        return 0;
    pos = skipBackward(text, pos, isBlank);
    if (pos > 0 && isWordSeparator(text[pos - 1]))
        pos = skipBackward(text, pos, isWordSeparator);
    else
        pos = skipBackward(text, pos, isWordLetter);
    if (pos > 0 && !isSafeStart(text, pos))
        pos = graphemeStartAtOrBefore(text, pos);
    return pos;
}

std::pair<qsizetype, qsizetype> wordAt(QStringView text, qsizetype pos)
{
    pos = std::clamp<qsizetype>(pos, 0, text.size());
    const qsizetype start = previousWord(text, std::min(pos + 1, text.size()));
    qsizetype end = nextWord(text, start);
    while (end > pos && end > start && isBlank(text[end - 1]))
        --end;
    return {start, end};
}

} // namespace TextBoundaries
