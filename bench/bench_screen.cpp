// Reading the word at the pointer runs at every rest of the pointer, off the
// main thread: the whole text half should stay well under a millisecond.
#include "benchsetup.h"
#include "cedict.h"
#include "hoverlookup.h"
#include "snapshot.h"

#include <QFileInfo>

namespace {

QString dataFile(const char *name)
{
    // The real data when it has been built, else the test fixtures.
    const QString built = QStringLiteral(ORLYN_BUILT_DATA "/") + QLatin1String(name);
    return QFileInfo::exists(built) ? built : QStringLiteral(ORLYN_TEST_DATA "/screen/") + QLatin1String(name);
}

CEDict &dict()
{
    benchPlatform();
    static CEDict d;
    static bool loaded = [] {
        d.load(dataFile("cedict.txt"), dataFile("unihan.tsv"));
        return d.loaded();
    }();
    (void)loaded;
    return d;
}

void BM_ChineseResult(benchmark::State &state)
{
    CEDict &d = dict();
    Snapshot s;
    s.zh = true;
    const QString text = QStringLiteral("我喜欢阿斯特朗的书，他说中国大学生都在学习。明天我们去看电影吧？");
    qsizetype i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(HoverLookup::result(text, i, d, s));
        i = (i + 1) % text.size();
    }
}
BENCHMARK(BM_ChineseResult);

void BM_JapaneseWordAt(benchmark::State &state)
{
    static WikiDict ja(QStringLiteral("ja-dict"), dataFile("ja-dict.tsv"));
    // The reading index is built once at start-up, before any read.
    ja.prepare(QStringLiteral("a"));
    const QString text = QStringLiteral("昨日は友達と一緒に食べましたが、とても高くないお茶を読んでいる人々でした。");
    qsizetype i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(HoverLookup::japaneseWordAt(text, i, &ja));
        i = (i + 1) % text.size();
    }
}
BENCHMARK(BM_JapaneseWordAt);

void BM_ContextOfLongSentence(benchmark::State &state)
{
    QString text;
    for (int k = 0; k < 60; ++k)
        text += QStringLiteral("une phrase très longue sans point 😀 ");
    text += QStringLiteral("le mot cherché ") + text + QStringLiteral(". Fin.");
    for (auto _ : state)
        benchmark::DoNotOptimize(HoverLookup::context(QStringLiteral("cherché"), text));
}
BENCHMARK(BM_ContextOfLongSentence);

void BM_WordToken(benchmark::State &state)
{
    const QString text = QStringLiteral("Il était une fois, dans un pays lointain, une reine qui aimait l'hiver.");
    qsizetype i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(HoverLookup::wordToken(text, i, QStringLiteral("en")));
        i = (i + 1) % text.size();
    }
}
BENCHMARK(BM_WordToken);

// Screen text that is mostly combining marks on one letter: the language
// tests look at the word only, and never at a cost that grows faster.
void BM_ResultOverCombiningMarks(benchmark::State &state)
{
    CEDict &d = dict();
    Snapshot s;
    s.en = true;
    s.fr = true;
    s.pl = state.range(1) != 0;
    // Marks of two combining classes, in the order composition must reverse.
    const QString text = QStringLiteral("word a") + QStringLiteral("\u0301\u0323").repeated(state.range(0) / 2)
        + QStringLiteral(" end");
    for (auto _ : state)
        benchmark::DoNotOptimize(HoverLookup::result(text, 5, d, s));
}
BENCHMARK(BM_ResultOverCombiningMarks)->Args({8000, 0})->Args({8000, 1})->Args({64000, 0})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
