#include "Puzzles.h"

#include <stdexcept>
#include <string>

namespace quiz {

const Puzzle &puzzle(int number)
{
    if (number < 1 || number > puzzleCount)
        throw std::out_of_range("no puzzle number " + std::to_string(number));
    return puzzles[static_cast<std::size_t>(number - 1)];
}

} // namespace quiz
