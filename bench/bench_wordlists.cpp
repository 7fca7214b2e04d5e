// Word lists from data/generated (scripts/build-data.sh): the first lookup of
// a list pays for opening it and finding its line starts; later lookups are a
// halving search over the bytes. The Japanese reading index is built once,
// at the first reading lookup.

#include "wikidict.h"

#include <QFileInfo>
#include <benchmark/benchmark.h>

namespace {

// "ja-dict" becomes ja-dict.tsv in the built data folder.
QString builtList(const char *name)
{
    return QStringLiteral(ORLYN_BUILT_DATA "/") + QString::fromUtf8(name) + QStringLiteral(".tsv");
}

// On false the state is already marked as failed, and the caller must return before its timing
// loop.
bool haveList(benchmark::State &state, const QString &path)
{
    if (QFileInfo::exists(path))
        return true;
    state.SkipWithError("data/generated was not built");
    return false;
}

// The Russian list's first lookup (its load, done by the lookup's own thread)
// has a 100 ms budget.
const char *const kLists[] = {"ja-dict", "fr-dict", "pl-dict", "en-zh", "ru-dict"};

// The rows follow the order of kLists, and `list` is not checked, so it must be 0 to 4. The first
// word of a row is the one BM_FirstLookup asks; the sixth is a made-up word, so that steady
// lookups also include a miss.
const QStringList &wordsOf(int list)
{
    static const QList<QStringList> words = {
        {u"食べる"_qs, u"水"_qs, u"学校"_qs, u"ちょっと"_qs, u"日本"_qs, u"ない語"_qs, u"新聞"_qs, u"猫"_qs},
        {u"maison"_qs, u"eau"_qs, u"manger"_qs, u"grand"_qs, u"être"_qs, u"absentmot"_qs, u"chat"_qs, u"voir"_qs},
        {u"dom"_qs, u"woda"_qs, u"kot"_qs, u"jeść"_qs, u"iść"_qs, u"brakslowa"_qs, u"pies"_qs, u"miasto"_qs},
        {u"water"_qs, u"eat"_qs, u"house"_qs, u"big"_qs, u"run"_qs, u"nosuchword"_qs, u"cat"_qs, u"good"_qs},
        {u"вода"_qs, u"дом"_qs, u"книга"_qs, u"идти"_qs, u"человек"_qs, u"нетслова"_qs, u"большой"_qs, u"ребёнок"_qs},
    };
    return words[list];
}

void BM_FirstLookup(benchmark::State &state)
{
    const int list = int(state.range(0));
    const QString path = builtList(kLists[list]);
    if (!haveList(state, path))
        return;
    for (auto _ : state) {
        // Built inside the loop, because a WikiDict that has answered once no longer has its
        // opening cost. Its destruction at the end of the iteration is timed too.
        WikiDict dict(QString::fromUtf8(kLists[list]), path);
        benchmark::DoNotOptimize(dict.lookup(wordsOf(list).first()));
    }
    state.SetLabel(kLists[list]);
    // The file's size, to set the load time of one list against another's.
    state.counters["bytes"] = double(QFileInfo(path).size());
}
// One run for each entry of kLists. A new list needs a row in wordsOf() and a higher upper bound
// here.
BENCHMARK(BM_FirstLookup)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_SteadyLookup(benchmark::State &state)
{
    const int list = int(state.range(0));
    const QString path = builtList(kLists[list]);
    if (!haveList(state, path))
        return;
    WikiDict dict(QString::fromUtf8(kLists[list]), path);
    // Makes the list load before the loop, so the first timed word costs no more than the others.
    dict.lookup(QString());
    const QStringList &words = wordsOf(list);
    qsizetype i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(dict.lookup(words[i++ % words.size()]));
    // Lets the library print lookups per second beside the time of one.
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(kLists[list]);
}
BENCHMARK(BM_SteadyLookup)->DenseRange(0, 4);

void BM_JapaneseReadingIndexBuild(benchmark::State &state)
{
    const QString path = builtList("ja-dict");
    if (!haveList(state, path))
        return;
    for (auto _ : state) {
        state.PauseTiming();
        auto dict = std::make_unique<WikiDict>(u"ja-dict"_qs, path);
        dict->lookup(QString()); // the list itself is loaded outside the timing
        state.ResumeTiming();
        // The first reading lookup of this new object, which builds the index; the one small query
        // it also answers is included.
        benchmark::DoNotOptimize(dict->prepare(u"a"_qs));
        state.PauseTiming();
        // Released while the timer is stopped, so freeing the index does not count as building it.
        dict.reset();
        state.ResumeTiming();
    }
}
// A fixed count, since each iteration also reloads the list outside the timing, which would make a
// run long if the library chose the number itself.
BENCHMARK(BM_JapaneseReadingIndexBuild)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_JapaneseReadingLookup(benchmark::State &state)
{
    const QString path = builtList("ja-dict");
    if (!haveList(state, path))
        return;
    WikiDict dict(u"ja-dict"_qs, path);
    // Builds the reading index ahead of the loop; what remains is the lookup.
    dict.prepare(u"a"_qs);
    // Plain romanised readings and one in capitals with long-vowel marks, so the time includes the
    // handling of both spellings.
    const QStringList readings{u"taberu"_qs, u"ocha"_qs, u"gakkou"_qs, u"TŌKYŌ"_qs, u"shinbun"_qs, u"kami"_qs};
    qsizetype i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(dict.prepare(readings[i++ % readings.size()]));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_JapaneseReadingLookup);

void BM_JapaneseLongestMatch(benchmark::State &state)
{
    const QString path = builtList("ja-dict");
    if (!haveList(state, path))
        return;
    WikiDict dict(u"ja-dict"_qs, path);
    dict.lookup(QString());
    // A sentence of 13 characters without spaces, so the matcher itself has to find where a word
    // ends.
    const QString text = u"食べ物を買いに行きました。"_qs;
    for (auto _ : state)
        benchmark::DoNotOptimize(dict.longestMatch(text));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_JapaneseLongestMatch);

} // namespace

BENCHMARK_MAIN();
