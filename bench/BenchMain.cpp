#include <benchmark/benchmark.h>

void TessaryRegisterAllClasses();

int main(int argc, char** argv)
{
    TessaryRegisterAllClasses();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
