#include "natureinfo.h"
#include "pinyinipa.h"
#include "pronlexicon.h"
#include "testplatform.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <fstream>
#include <string>

namespace {

TestPlatform &platform()
{
    static TestPlatform p = [] {
        TestPlatform t;
        t.install();
        t.defaults->setString(QStringLiteral("uiLang"), QStringLiteral("fr"));
        return t;
    }();
    return p;
}

long residentKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

// A French word through the tables and a tagger that answers at once.
NatureSources frenchSources()
{
    NatureSources s;
    s.wikiNote = [](const QString &, const QString &, const QString &, const QString &) -> std::optional<QString> {
        return QStringLiteral("verbe");
    };
    s.wordClass = [](const QString &, const QString &, const QString &) -> std::optional<WordTagger::LexicalClass> {
        return WordTagger::LexicalClass::Verb;
    };
    s.frenchInfinitive = [](const QString &, const QString &) -> std::optional<QString> { return QStringLiteral("aller"); };
    s.frenchForms = [](const QString &, const QString &) { return QStringList{QStringLiteral("imparfait, il")}; };
    return s;
}

void BM_NatureChineseFiveGlosses(benchmark::State &state)
{
    platform();
    const QStringList glosses{"book", "letter", "document", "CL:本[ben3],冊|册[ce4],部[bu4]", "to write"};
    const NatureSources none;
    for (auto _ : state)
        benchmark::DoNotOptimize(NatureInfo::detect(QStringLiteral("书"), QStringLiteral("我买了一本书。"),
                                                    QStringLiteral("zh"), none, {}, glosses));
}
BENCHMARK(BM_NatureChineseFiveGlosses)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(false);

void BM_NatureFrenchWord(benchmark::State &state)
{
    platform();
    const NatureSources s = frenchSources();
    for (auto _ : state)
        benchmark::DoNotOptimize(NatureInfo::detect(QStringLiteral("allait"), QStringLiteral("Il allait bien."),
                                                    QStringLiteral("fr"), s));
}
BENCHMARK(BM_NatureFrenchWord)->Unit(benchmark::kMicrosecond)->Repetitions(9);

// The first lookup reads the whole file: its time and the memory it keeps.
void lexiconLoad(benchmark::State &state, const char *file)
{
    const QString path = QStringLiteral(ORLYN_BUILT_DATA "/") + QString::fromLatin1(file);
    if (!QFile::exists(path)) {
        state.SkipWithError("run scripts/build-data.sh first");
        return;
    }
    long grown = 0;
    for (auto _ : state) {
        const long before = residentKb();
        auto *lexicon = new PronLexicon(QStringLiteral("bench"), path);
        benchmark::DoNotOptimize(lexicon->ipa(QStringLiteral("the")));
        state.PauseTiming();
        grown = residentKb() - before;
        delete lexicon;
        state.ResumeTiming();
    }
    state.counters["resident_MB"] = double(grown) / 1024.0;
}
void BM_LexiconLoadEnglish(benchmark::State &state) { lexiconLoad(state, "en-ipa.tsv"); }
void BM_LexiconLoadFrench(benchmark::State &state) { lexiconLoad(state, "fr-ipa.tsv"); }
BENCHMARK(BM_LexiconLoadEnglish)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(BM_LexiconLoadFrench)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

void BM_LexiconLookup(benchmark::State &state)
{
    static PronLexicon lexicon(QStringLiteral("bench"), QStringLiteral(ORLYN_BUILT_DATA "/fr-ipa.tsv"));
    lexicon.ipa(QStringLiteral("le"));
    const QString word = QStringLiteral("Maison");
    for (auto _ : state)
        benchmark::DoNotOptimize(lexicon.ipa(word));
}
BENCHMARK(BM_LexiconLookup)->Unit(benchmark::kNanosecond)->Repetitions(9);

void BM_PinyinIPASyllable(benchmark::State &state)
{
    const QString syllable = QStringLiteral("zhuang4");
    for (auto _ : state)
        benchmark::DoNotOptimize(Phonetics::pinyinIPA(syllable));
}
BENCHMARK(BM_PinyinIPASyllable)->Unit(benchmark::kNanosecond)->Repetitions(9);

} // namespace

BENCHMARK_MAIN();
