#include "Engine/Platform/HeapPages.h"

#include <benchmark/benchmark.h>

// The benchmarks run the game as its own `main` starts it: with the heap in large pages.
int main(int argc, char** argv) {
    Saltwake::Engine::HeapPages::StartWithLargePages(argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
