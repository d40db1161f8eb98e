// The one main of the benchmarks that drive the windows: the offscreen
// platform and the environment the window tests run in (a temporary working
// directory made current, the program's fonts and Qt's Polish texts,
// message boxes answered, End caught), then Google Benchmark with its own
// command-line options. The windows still open at the end are closed.
#include "srodowisko.h"

#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Srodowisko srodowisko;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
