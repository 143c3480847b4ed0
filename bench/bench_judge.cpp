// Micro-benchmarks of judging an answer.
#include "Judge.h"
#include "Puzzles.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void JudgeCorrect(benchmark::State &state)
{
    quiz::Score score = 0;
    const std::u16string answer(quiz::puzzle(2).answer);
    for (auto _ : state)
        benchmark::DoNotOptimize(quiz::judge(score, 2, answer));
}
BENCHMARK(JudgeCorrect);

// A wrong answer of the given length, all of it one letter.
void JudgeWrongOfLength(benchmark::State &state)
{
    quiz::Score score = 0;
    const std::u16string answer(static_cast<std::size_t>(state.range(0)), u'к');
    for (auto _ : state)
        benchmark::DoNotOptimize(quiz::judge(score, 2, answer));
}
BENCHMARK(JudgeWrongOfLength)->Arg(0)->Arg(11)->Arg(1'000'000);

void ResultText(benchmark::State &state)
{
    quiz::Score score = -2147483647;
    for (auto _ : state)
        benchmark::DoNotOptimize(quiz::resultText(score));
}
BENCHMARK(ResultText);

} // namespace

BENCHMARK_MAIN();
