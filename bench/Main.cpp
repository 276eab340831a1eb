#include <benchmark/benchmark.h>

#include <cstdio>
#include <iostream>

#include "support/TestFiles.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    // The game's own diagnostics would bury the table, which goes to standard error.
    if (!std::freopen("/dev/null", "w", stdout)) return 1;
    benchmark::ConsoleReporter table(benchmark::ConsoleReporter::OO_Tabular);
    table.SetOutputStream(&std::cerr);

    torvixer::createTestFolders();
    benchmark::RunSpecifiedBenchmarks(&table);
    torvixer::removeTestFolders();
}
