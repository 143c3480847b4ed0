#include "Puzzles.h"

#include <stdexcept>
#include <string>

namespace quiz {

namespace {

constexpr bool numberedInOrder()
{
    for (int i = 0; i < puzzleCount; ++i) {
        if (puzzles[std::size_t(i)].number != i + 1)
            return false;
    }
    return true;
}
static_assert(numberedInOrder(), "the rows of PuzzleTable.h are numbered 1, 2, ... in order");

} // namespace

const Puzzle &puzzle(int number)
{
    if (number < 1 || number > puzzleCount)
        throw std::out_of_range("no puzzle number " + std::to_string(number));
    return puzzles[static_cast<std::size_t>(number - 1)];
}

} // namespace quiz
