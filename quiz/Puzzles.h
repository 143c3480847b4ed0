// The fixed set of rebus puzzles, in page order, as PuzzleTable.h lists them.
#pragma once

#include <array>
#include <string_view>

namespace quiz {

// What a rejected answer does to the score.
enum class WrongAnswer {
    ResetScore, // the score goes back to 0
    KeepScore,  // the score stays as it is
};

struct Puzzle {
    int number;                  // 1, 2, ..., also the page number
    std::u16string_view caption; // the page button's caption
    std::u16string_view answer;  // the one accepted answer, compared exactly
    WrongAnswer onWrong;
};

// The rows of PuzzleTable.h.
inline constexpr auto puzzles = std::to_array<Puzzle>({
#define REBUS_PUZZLE(number, caption, answer, wrong, picture, width, height, ppmX, ppmY) \
    {number, caption, answer, WrongAnswer::wrong},
#include "PuzzleTable.h"
#undef REBUS_PUZZLE
});

inline constexpr int puzzleCount = int(puzzles.size());

// The puzzle with the given number; throws std::out_of_range outside 1 to puzzleCount.
const Puzzle &puzzle(int number);

} // namespace quiz
