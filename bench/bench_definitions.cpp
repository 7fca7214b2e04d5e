// Definition parsing runs on the main thread for popovers: its cost must grow
// with the text, not with its square.
#include "benchsetup.h"
#include "defformat.h"

namespace {

// Prose with a number every fifteen words or so, `bytes` long: most of the
// numbers are no sense numbers and are looked at all the same.
QString numberedProse(qsizetype bytes)
{
    QString text = QStringLiteral("word noun ");
    for (int n = 1; text.size() < bytes; ++n)
        text += QStringLiteral("a gloss of some length that runs on for a while with ") + QString::number(n % 99 + 1)
            + QStringLiteral(" things in it ");
    return text;
}

void BM_Parse(benchmark::State &state)
{
    benchPlatform();
    const QString text = numberedProse(state.range(0) * 1024);
    for (auto _ : state)
        benchmark::DoNotOptimize(DefFormat::parse(text, QStringLiteral("word")));
}
BENCHMARK(BM_Parse)->Arg(16)->Arg(64)->Arg(256)->Unit(benchmark::kMillisecond);

void BM_HeadlineOfALongWord(benchmark::State &state)
{
    benchPlatform();
    const QString word(38000, QChar(u'a'));
    const QString text = word + QStringLiteral(" noun a long thing");
    for (auto _ : state)
        benchmark::DoNotOptimize(DefFormat::headline(text, word + u'b'));
}
BENCHMARK(BM_HeadlineOfALongWord)->Unit(benchmark::kMillisecond);

void BM_HeadlineOfALongWordWithSecondForm(benchmark::State &state)
{
    benchPlatform();
    const QString word(38000, QChar(u'a'));
    const QString text = word + QStringLiteral(", e adj. a long thing");
    for (auto _ : state)
        benchmark::DoNotOptimize(DefFormat::headline(text, word));
}
BENCHMARK(BM_HeadlineOfALongWordWithSecondForm)->Unit(benchmark::kMillisecond);

void BM_HeadlineOfAnotherLongToken(benchmark::State &state)
{
    benchPlatform();
    const QString token = QStringLiteral("ab").repeated(19000);
    const QString text = token + QStringLiteral(" noun a long thing");
    const QString word = QStringLiteral("abx").repeated(12000);
    for (auto _ : state)
        benchmark::DoNotOptimize(DefFormat::headline(text, word));
}
BENCHMARK(BM_HeadlineOfAnotherLongToken)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
