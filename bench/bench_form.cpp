// Micro-benchmarks of the main form: building it from its form description, and one answer
// check going through its controls.
#include "TApplication.h"
#include "Unit1.h"

#include <benchmark/benchmark.h>

namespace {

void BuildMainForm(benchmark::State &state)
{
    for (auto _ : state) {
        TForm1 form;
        benchmark::DoNotOptimize(&form);
    }
}
BENCHMARK(BuildMainForm)->Unit(benchmark::kMillisecond);

void AnswerCheckThroughTheForm(benchmark::State &state)
{
    TForm1 form;
    form.Edit4->setText(QStringLiteral("монитор"));
    for (auto _ : state)
        form.BitBtn4Click(form.BitBtn4);
}
BENCHMARK(AnswerCheckThroughTheForm)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
