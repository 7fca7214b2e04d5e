// Contextual extras: the per-lookup work on the main thread (units, money,
// place and candidate tests), a 500-character passage scanned for units and
// money, the gazetteer's load and lookup, a cached summary.
#include "foundation/settingsfixture.h"
#include "money.h"
#include "placedetect.h"
#include "places.h"
#include "testplatform.h"
#include "units.h"
#include "wikilookup.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <fstream>
#include <string>

namespace {

// Installed on the first call and shared by the benchmarks below, each of which calls this before
// its loop, so any one of them can run alone. The object is never deleted, so it stays valid until
// the process ends.
TestPlatform &platform()
{
    static TestPlatform *p = [] {
        auto *t = new TestPlatform;
        t->install();
        applySettings(*t, {{"currency", "EUR"}});
        t->defaults->setObject(QStringLiteral("fx.rates"),
                               QVariantMap{{"USD", 1.1}, {"CNY", 7.8}, {"GBP", 0.85}, {"JPY", 160.0},
                                           {"TWD", 34.0}, {"CAD", 1.5}});
        // The rates are dated with the installed clock's own present, so their age does not depend
        // on when the benchmark is run.
        t->defaults->setObject(QStringLiteral("fx.date"), t->clock->now());
        return t;
    }();
    return *p;
}

Places &gazetteer()
{
    // One instance for the whole process: the library calls a benchmark function again for each
    // repetition, and a local object would have to load anew each time.
    static Places places(QStringLiteral(ORLYN_BUILT_DATA "/places.tsv"), QStringLiteral(ORLYN_BUILT_DATA "/countries.tsv"));
    return places;
}

long residentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    // The six characters of "VmRSS:" are skipped, then stol passes over the blanks and stops at
    // the unit: "VmRSS:   20480 kB" gives 20480. If the file or the line is absent, the result is
    // 0.
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

void perLookup(benchmark::State &state)
{
    platform();
    // Loaded before the loop, so that reading the tables is not counted in the time of a lookup.
    Places::shared().ensureLoaded();
    const QString word = QStringLiteral("公里");
    const QString sentence = QStringLiteral("我们走了十多公里，花了300元。");
    const EntryList entries{Entry{word, word, QStringLiteral("gong1 li3"), {QStringLiteral("kilometer")}}};
    for (auto _ : state) {
        QStringList lines = Units::conversions(word, QStringLiteral("zh"), sentence);
        lines += Money::conversions(word, QStringLiteral("zh"), sentence);
        benchmark::DoNotOptimize(lines);
        benchmark::DoNotOptimize(PlaceDetect::isPlace(word, QStringLiteral("zh"), QString(), entries));
        benchmark::DoNotOptimize(WikiLookup::isCandidate(word, QStringLiteral("zh"), entries, QString()));
    }
}
BENCHMARK(perLookup)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

QString passage()
{
    QString s;
    const QString piece = QStringLiteral("The hotel is 5 miles away and costs $120 a night; the room is 30 square "
                                         "feet bigger, 80 °F inside, with 2 pounds of cheese for 12 € and 300元. ");
    // One piece is 142 characters long, so four are joined (568) and the cut to 500 falls inside
    // the fourth, after "30 square fe".
    while (s.size() < 500)
        s += piece;
    return s.left(500);
}

void scanPassage(benchmark::State &state)
{
    platform();
    const QString text = passage();
    for (auto _ : state) {
        QStringList lines = Units::scan(text, QStringLiteral("en"));
        lines += Money::detect(text);
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(scanPassage)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

// Each iteration loads a new object, since one already loaded would have nothing left to measure.
// With one iteration in each of five repetitions, the report lists every load by itself.
void loadGazetteer(benchmark::State &state)
{
    platform();
    for (auto _ : state) {
        Places places(QStringLiteral(ORLYN_BUILT_DATA "/places.tsv"), QStringLiteral(ORLYN_BUILT_DATA "/countries.tsv"));
        // Read after construction and before the load, so the difference is the load's own growth.
        // Memory freed by an earlier repetition may be used again, which can make a later figure
        // smaller.
        const long before = residentKiB();
        places.ensureLoaded();
        state.PauseTiming();
        state.counters["keys"] = double(places.count());
        // KiB to MiB: a growth of 20480 gives 20.
        state.counters["residentMiB"] = double(residentKiB() - before) / 1024.0;
        state.ResumeTiming();
    }
}
BENCHMARK(loadGazetteer)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(false);

void lookupPlace(benchmark::State &state)
{
    platform();
    Places &places = gazetteer();
    places.ensureLoaded();
    const QString names[] = {QStringLiteral("Paris"), QStringLiteral("京都"), QStringLiteral("nowhere"),
                             QStringLiteral("台北")};
    size_t i = 0;
    // The names are taken in turn, so the time is an average over the four; the 4 here must follow
    // the size of the array, or the index would run past its end or miss names.
    for (auto _ : state)
        benchmark::DoNotOptimize(places.lookup(names[i++ % 4]));
}
BENCHMARK(lookupPlace)->Unit(benchmark::kNanosecond)->Repetitions(10)->ReportAggregatesOnly(true);

void cachedSummary(benchmark::State &state)
{
    platform();
    // A fetch whose title cannot form an address is answered at once; the
    // cache is filled through a miss that the client answers with a status.
    const QString title = QStringLiteral("Cached Title");
    // Static, because the library enters this function several times, for its trial runs and its
    // repetitions; the fetch is made only on the first entry.
    static bool filled = false;
    if (!filled) {
        // The answer is registered before the fetch that asks for it. Its address must match the
        // one formed from the title, with the space written as an underscore.
        platform().fakeHttp->respond(QStringLiteral("https://en.wikipedia.org/api/rest_v1/page/summary/Cached_Title"),
                                     HttpResponse{404, "{}", {}});
        WikiLookup::fetch(title, QStringLiteral("en"), [](std::optional<WikiInfo>) {});
        filled = true;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(WikiLookup::cached(title, QStringLiteral("en")));
}
BENCHMARK(cachedSummary)->Unit(benchmark::kNanosecond)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    // No widgets are made here, so a QCoreApplication is enough.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
