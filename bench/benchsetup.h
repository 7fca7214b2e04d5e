#pragma once

// What every benchmark program needs before it measures: fake platform
// services, so nothing touches the real home folder, the network or the
// desktop, and a Qt application object for code that wants one.

#include "testplatform.h"

#include <QCoreApplication>
#include <algorithm>
#include <string>
#include <benchmark/benchmark.h>
#include <vector>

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

// The same with an application object of type `App` (QGuiApplication for
// code that draws or reads images).
template <class App>
int runBenchmarksWith(int argc, char **argv)
{
    App app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

// The first run of the process apart from the later ones, and the median and
// p95 of those, as the counters "first_<unit>", "median_<unit>" and
// "p95_<unit>" (milliseconds unless said).
inline void reportFirstMedianP95(benchmark::State &state, std::vector<double> values, const std::string &unit = "ms")
{
    if (values.empty())
        return;
    state.counters["first_" + unit] = values.front();
    values.erase(values.begin());
    if (values.empty())
        return;
    std::sort(values.begin(), values.end());
    state.counters["median_" + unit] = values[values.size() / 2];
    state.counters["p95_" + unit] = values[std::min(values.size() - 1, values.size() * 95 / 100)];
}
