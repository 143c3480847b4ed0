// The form's pages against the puzzle table: the form's one TPageControl holds one TTabSheet
// for each row of the table, in its order, with the row's caption and, on the page, a TImage
// showing the row's picture, the answer box EditN and the verdict label LabelN (N = 1, 2...).
#pragma once

#include "FormFile.h"

#include <string>
#include <vector>

namespace formgen {

struct PuzzleRow {
    int line;
    std::string caption; // UTF-8
    std::string picture;
};

// The rows of the table: its lines REBUS_PUZZLE(number, u"caption", u"answer", wrong, picture,
// ...); throws FormError for a row that does not read so.
std::vector<PuzzleRow> readPuzzleTable(const std::string &text, const std::string &file);

// Throws FormError, at the page control or the page, where the form and the table differ.
void checkPages(const Form &form, const std::vector<PuzzleRow> &rows, const std::string &table);

} // namespace formgen
