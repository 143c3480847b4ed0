// The fixed set of six rebus puzzles, in page order.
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
    int number;                 // 1 to 6, also the page number
    std::u16string_view caption; // the page button's caption
    std::u16string_view answer;  // the one accepted answer, compared exactly
    WrongAnswer onWrong;
};

inline constexpr int puzzleCount = 6;

inline constexpr std::array<Puzzle, puzzleCount> puzzles{{
    {1, u"Ребус1", u"таблица", WrongAnswer::ResetScore},
    {2, u"Ребус2", u"копирование", WrongAnswer::KeepScore},
    {3, u"Ребус3", u"исполнитель", WrongAnswer::KeepScore},
    {4, u"Ребус4", u"монитор", WrongAnswer::KeepScore},
    {5, u"Ребус5", u"информация", WrongAnswer::KeepScore},
    {6, u"Ребус6", u"дисковод", WrongAnswer::KeepScore},
}};

// The puzzle with the given number; throws std::out_of_range outside 1 to 6.
const Puzzle &puzzle(int number);

} // namespace quiz
