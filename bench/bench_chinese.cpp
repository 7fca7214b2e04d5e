// The Chinese dictionary gates every hover lookup: it must load fast and stay
// small, and finding the word under the pointer must be cheap.
#include "benchsetup.h"
#include "cedict.h"

#include <QFile>
#include <malloc.h>

namespace {

const QString kCedict = QStringLiteral(ORLYN_BUILT_DATA "/cedict.txt");
const QString kUnihan = QStringLiteral(ORLYN_BUILT_DATA "/unihan.tsv");
const QString kWordCounts = QStringLiteral(ORLYN_BUILT_DATA "/wordfreq.tsv");

bool haveData(benchmark::State &state)
{
    if (QFile::exists(kCedict) && QFile::exists(kUnihan))
        return true;
    state.SkipWithError("data/generated not built: run scripts/build-data.sh");
    return false;
}

// Ordinary modern prose, as a reader meets it on screen.
const QString kText = QStringLiteral(
    "我们学校的图书馆很大，里面有很多中文书和外国杂志。每天下午，很多学生在那里看书、写作业或者准备考试。"
    "去年夏天，我和几个朋友一起去北京旅行，参观了故宫、长城和颐和园。我们在胡同里吃了北京烤鸭，还买了一些"
    "纪念品。虽然天气非常热，但是大家都觉得这次旅行很有意思。研究生命起源是一个非常复杂的科学问题，科学家们"
    "已经讨论了很多年。随着经济的发展，中国人的生活水平不断提高，越来越多的人开始关心环境保护和健康问题。"
    "他说明天可能会下雨，所以我们决定把活动改到下个星期六。请你把这份报告翻译成英文，然后发给我们的经理。");

const CEDict &loadedDict()
{
    static CEDict dict;
    static bool once = [] {
        benchPlatform();
        dict.load(kCedict, kUnihan, kWordCounts);
        return true;
    }();
    Q_UNUSED(once);
    return dict;
}

// Loading the dictionary and character table from the built files until
// lookups can start. Reports the heap the loaded dictionary keeps.
void BM_CEDictLoad(benchmark::State &state)
{
    if (!haveData(state))
        return;
    benchPlatform();
    double keptMB = 0;
    for (auto _ : state) {
        const size_t before = mallinfo2().uordblks;
        auto dict = std::make_unique<CEDict>();
        dict->load(kCedict, kUnihan, kWordCounts);
        if (!dict->loaded()) {
            state.SkipWithError("load failed");
            return;
        }
        keptMB = double(mallinfo2().uordblks - before) / (1024.0 * 1024.0);
        benchmark::DoNotOptimize(dict->maxLen());
        state.PauseTiming();
        dict.reset();
        state.ResumeTiming();
    }
    state.counters["heap_MB"] = keptMB;
}
BENCHMARK(BM_CEDictLoad)->Unit(benchmark::kMillisecond)->Iterations(10);

// The word under the pointer at every position of a paragraph.
void BM_CEDictWordAt(benchmark::State &state)
{
    if (!haveData(state))
        return;
    const CEDict &dict = loadedDict();
    for (auto _ : state) {
        for (qsizetype i = 0; i < kText.size(); ++i)
            benchmark::DoNotOptimize(dict.wordAt(kText, i));
    }
    state.SetItemsProcessed(state.iterations() * kText.size());
}
BENCHMARK(BM_CEDictWordAt)->Unit(benchmark::kMicrosecond);

// The word under the pointer in the middle of a long page of text.
void BM_CEDictWordAtLongPage(benchmark::State &state)
{
    if (!haveData(state))
        return;
    const CEDict &dict = loadedDict();
    const QString page = kText.repeated(40);
    const qsizetype middle = page.size() / 2;
    for (auto _ : state)
        benchmark::DoNotOptimize(dict.wordAt(page, middle));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CEDictWordAtLongPage)->Unit(benchmark::kMicrosecond);

// The likeliest split of the paragraph on one core, characters per second
// (target: 1 M characters/s).
void BM_CEDictSegment(benchmark::State &state)
{
    if (!haveData(state))
        return;
    const CEDict &dict = loadedDict();
    for (auto _ : state)
        benchmark::DoNotOptimize(dict.segment(kText));
    state.SetItemsProcessed(state.iterations() * kText.size());
}
BENCHMARK(BM_CEDictSegment)->Unit(benchmark::kMicrosecond);

void BM_CEDictLongestMatch(benchmark::State &state)
{
    if (!haveData(state))
        return;
    const CEDict &dict = loadedDict();
    const QStringView text(kText);
    for (auto _ : state)
        for (qsizetype i = 0; i < text.size(); ++i)
            benchmark::DoNotOptimize(dict.longestMatch(text.sliced(i)));
    state.SetItemsProcessed(state.iterations() * kText.size());
}
BENCHMARK(BM_CEDictLongestMatch)->Unit(benchmark::kMicrosecond);

void BM_CEDictConvertScript(benchmark::State &state)
{
    if (!haveData(state))
        return;
    const CEDict &dict = loadedDict();
    for (auto _ : state)
        benchmark::DoNotOptimize(dict.convertScript(kText, CEDict::Script::Traditional));
    state.SetItemsProcessed(state.iterations() * kText.size());
}
BENCHMARK(BM_CEDictConvertScript)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
