// The puzzle set, one row a puzzle, in page order:
//   REBUS_PUZZLE(number, caption, answer, wrong, picture, width, height, ppm_x, ppm_y)
// number       1, 2, ... in order: also the page's number
// caption      the caption of the page's button
// answer       the one accepted answer, compared exactly
// wrong        what a rejected answer does to the score: ResetScore or KeepScore
// picture      the name of the puzzle's picture, drawn from assets/puzzles/<picture>.svg
// width height the picture's size in pixels
// ppm_x ppm_y  the picture's density in pixels per metre, as its BMP file states it
//
// This is the one place that says it: the quiz reads it (Puzzles.h), the build draws the
// pictures it lists (assets/CMakeLists.txt), and the main form's pages are checked against it
// when the form is built (ui/CMakeLists.txt), one page a row with the row's caption and picture.
// Keep each row on one line.
REBUS_PUZZLE(1, u"Ребус1", u"таблица", ResetScore, puzzle1, 500, 171, 2756, 2756)
REBUS_PUZZLE(2, u"Ребус2", u"копирование", KeepScore, puzzle2, 504, 102, 2520, 2520)
REBUS_PUZZLE(3, u"Ребус3", u"исполнитель", KeepScore, puzzle3, 505, 173, 2441, 2205)
REBUS_PUZZLE(4, u"Ребус4", u"монитор", KeepScore, puzzle4, 501, 172, 2087, 2087)
REBUS_PUZZLE(5, u"Ребус5", u"информация", KeepScore, puzzle5, 506, 122, 2283, 2244)
REBUS_PUZZLE(6, u"Ребус6", u"дисковод", KeepScore, puzzle6, 286, 117, 1181, 1181)
