/*
 * Calls TessaryRegisterAllClasses before any benchmark runs, ends with 1 on unknown arguments, and
 * otherwise runs the teardown last.
 */
#include <benchmark/benchmark.h>

#include "BenchTeardown.h"

void TessaryRegisterAllClasses();

int main(int argc, char** argv)
{
    TessaryRegisterAllClasses();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (BenchTeardown())
        BenchTeardown()();
    return 0;
}
