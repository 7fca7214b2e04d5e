#pragma once

// What every benchmark program needs before it measures: fake platform
// services, so nothing touches the real home folder, the network or the
// desktop, and a Qt application object for code that wants one.

#include "testplatform.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

// Installed on first use and kept for the whole program.
inline TestPlatform &benchPlatform()
{
    static TestPlatform p = [] {
        TestPlatform t;
        t.install();
        return t;
    }();
    return p;
}

// The body of main() for benchmarks of code that needs a QCoreApplication.
inline int runBenchmarks(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
