// Grapheme and word steps through a text of any length, looking only at a bounded stretch of it
// around the position asked about.
//
// Grapheme boundaries come from QTextBoundaryFinder, run on a short window that starts where no
// rule can reach back across (not inside a run of combining marks, a surrogate pair or a pair of
// regional indicators). A long run of combining marks after one base letter is a single
// cluster: it is stepped over whole, by a plain scan that only looks at each mark's category.
//
// Word steps follow the usual line-edit rule: Ctrl+Right skips the rest of the word (or a run of
// punctuation) and the blanks after it, Ctrl+Left the blanks and then the word before.
#pragma once

#include <QStringView>

#include <utility>

namespace TextBoundaries {

// The last long run of combining marks found in a text, remembered so that stepping around it
// again needs no scan. Its owner tells it of each change of the text.
struct LongRun {
    qsizetype start = -1;
    qsizetype end = -1;

    bool contains(qsizetype pos) const { return start >= 0 && pos >= start && pos < end; }
    // The text (now `text`) changed at `position`: `removed` characters gave way to `inserted`.
    void textChanged(QStringView text, qsizetype position, qsizetype removed, qsizetype inserted);
};

// The first grapheme boundary after `pos` (the text's size when there is none).
qsizetype nextGrapheme(QStringView text, qsizetype pos, LongRun *run = nullptr);
// The last grapheme boundary before `pos` (0 when there is none).
qsizetype previousGrapheme(QStringView text, qsizetype pos, LongRun *run = nullptr);
// `pos` if it is a grapheme boundary, else the boundary before it.
qsizetype graphemeStartAtOrBefore(QStringView text, qsizetype pos, LongRun *run = nullptr);

qsizetype nextWord(QStringView text, qsizetype pos);
qsizetype previousWord(QStringView text, qsizetype pos);
// The word under `pos`, as a double click selects it: start and end.
std::pair<qsizetype, qsizetype> wordAt(QStringView text, qsizetype pos);

// A mark, joiner or modifier that belongs to the cluster before it.
bool continuesCluster(char32_t c);
// The code point that starts at `pos`, or the one that ends there.
char32_t codePointAt(QStringView text, qsizetype pos);
char32_t codePointBefore(QStringView text, qsizetype pos);
// The end of the run of cluster continuations that starts at `pos`.
qsizetype endOfContinuations(QStringView text, qsizetype pos, LongRun *run = nullptr);

} // namespace TextBoundaries
