/*
 * Times the steps that turn a word into its part of speech, lemma or sound: the class detection on
 * stub sources and on the program's own, the pronunciation lexicons, the Russian and Chinese
 * tables, and pinyin to IPA. Load benchmarks build a fresh object per iteration and report wall
 * time with the growth in resident memory; warm ones do their loading before the timed loop. The
 * installed sources and the test platform are function statics built at first use, so the order in
 * which benchmarks are registered decides which one pays for them. Benchmarks that find their
 * built data missing end with an error instead of a figure.
 */
#include "cedict.h"
#include "chineseclasstable.h"
#include "englishclasstagger.h"
#include "englishconjugator.h"
#include "frenchconjugator.h"
#include "hoverservices.h"
#include "hunspelltagger.h"
#include "languagewordtagger.h"
#include "natureinfo.h"
#include "naturesources.h"
#include "pinyinipa.h"
#include "pronlexicon.h"
#include "russianmorphtagger.h"
#include "testplatform.h"

#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <vector>
#include <benchmark/benchmark.h>
#include <fstream>
#include <thread>
#include <time.h>
#include <string>

namespace {

TestPlatform &platform()
{
    static TestPlatform p = [] {
        TestPlatform t;
        t.install();
        // The interface language is fixed to French before any detection runs, so the results do
        // not depend on the machine's own locale.
        t.defaults->setString(QStringLiteral("uiLang"), QStringLiteral("fr"));
        return t;
    }();
    return p;
}

// Resident memory of this process in kB, taken from the kernel's status text. A line such as
// "VmRSS:   51200 kB" loses its first six characters, and stol skips the blanks and stops at the
// unit, giving 51200. Where the file or the line is absent the result is 0, so the counters built
// on it then show no growth.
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
    // The stubs return constants whatever the word, so the benchmark times the detection's own
    // work and not a dictionary behind it. Sources not set here stay as NatureSources makes them.
    NatureSources s;
    s.wikiNote = [](const WordInSentence &, const QString &, const QString &) -> std::optional<QString> {
        return QStringLiteral("verbe");
    };
    s.wordClass = [](const WordInSentence &, const QString &) -> std::optional<WordTagger::LexicalClass> {
        return WordTagger::LexicalClass::Verb;
    };
    s.frenchInfinitive = [](const WordInSentence &) -> std::optional<QString> { return QStringLiteral("aller"); };
    s.frenchForms = [](const QString &, const QString &) { return QStringList{QStringLiteral("imparfait, il")}; };
    return s;
}

void BM_NatureChineseFiveGlosses(benchmark::State &state)
{
    platform();
    // Four plain meanings and one classifier entry (CL:) with three classifiers, one of them in
    // both traditional and simplified form, so the gloss parsing meets both kinds.
    const QStringList glosses{"book", "letter", "document", "CL:本[ben3],冊|册[ce4],部[bu4]", "to write"};
    const NatureSources none;
    for (auto _ : state)
        benchmark::DoNotOptimize(NatureInfo::detect(QStringLiteral("书"), QStringLiteral("我买了一本书。"),
                                                    QStringLiteral("zh"), none, {}, glosses));
}
// With aggregates-only off, the nine repetitions are printed one by one beside their mean, median
// and deviation.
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
    // ORLYN_BUILT_DATA must be a string literal: it is joined to "/" at compile time, so a
    // variable cannot take its place.
    const QString path = QStringLiteral(ORLYN_BUILT_DATA "/") + QString::fromLatin1(file);
    if (!QFile::exists(path)) {
        state.SkipWithError("run scripts/build-data.sh first");
        return;
    }
    long grown = 0;
    for (auto _ : state) {
        const long before = residentKb();
        // A new lexicon in each iteration, because the file is read at an object's first lookup; a
        // kept one would answer from memory. The timing covers construction and that first lookup.
        auto *lexicon = new PronLexicon(QStringLiteral("bench"), path);
        benchmark::DoNotOptimize(lexicon->ipa(QStringLiteral("the")));
        state.PauseTiming();
        // Read while the lexicon is still alive and the timer is stopped: after the delete the
        // growth would no longer show what the lexicon holds, and neither the status read nor the
        // delete belongs to the load time.
        grown = residentKb() - before;
        delete lexicon;
        state.ResumeTiming();
    }
    state.counters["resident_MB"] = double(grown) / 1024.0;
}
void BM_LexiconLoadEnglish(benchmark::State &state) { lexiconLoad(state, "en-ipa.tsv"); }
void BM_LexiconLoadFrench(benchmark::State &state) { lexiconLoad(state, "fr-ipa.tsv"); }
// One iteration is one complete load; the five repetitions show how far loads differ.
BENCHMARK(BM_LexiconLoadEnglish)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(BM_LexiconLoadFrench)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

// The Russian tables' load and first word, on a worker thread as the
// lookup runs them. Target: 100 ms.
void BM_RussianTablesLoad(benchmark::State &state)
{
    const QString folder = QStringLiteral(ORLYN_BUILT_DATA);
    if (!QFile::exists(folder + QStringLiteral("/ru-morph.tsv"))) {
        state.SkipWithError("run scripts/build-data.sh first");
        return;
    }
    long grown = 0;
    for (auto _ : state) {
        const long before = residentKb();
        auto *tagger = new RussianMorphTagger(nullptr, folder);
        double cpuMs = 0;
        std::thread worker([tagger, &cpuMs] {
            // The worker's own processor time too: on a busy machine the wall
            // time is mostly waiting for a core.
            timespec a{}, b{};
            // This clock counts the calling thread alone, so both readings have to stay inside the
            // worker.
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &a);
            benchmark::DoNotOptimize(tagger->lemma(QStringLiteral("книги"), QString(), QStringLiteral("ru")));
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &b);
            // Seconds and nanoseconds are subtracted apart, and the second part may be negative:
            // from 1 s 900,000,000 ns to 2 s 100,000,000 ns gives 1000 - 800 = 200 ms.
            cpuMs = (b.tv_sec - a.tv_sec) * 1e3 + (b.tv_nsec - a.tv_nsec) / 1e6;
        });
        // The join must come before cpuMs is read and the tagger deleted: the worker writes the
        // one by reference and uses the other.
        worker.join();
        state.PauseTiming();
        state.counters["worker_cpu_ms"] = cpuMs;
        grown = residentKb() - before;
        delete tagger;
        state.ResumeTiming();
    }
    state.counters["resident_MB"] = double(grown) / 1024.0;
}
// The benchmark's own thread only waits in join, so its processor time says little about the load;
// wall time is reported as the main figure.
BENCHMARK(BM_RussianTablesLoad)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(9)->UseRealTime();

// A Russian word once the tables are read: one not in the corpus's list,
// found by its stem and ending.
void BM_RussianWordWarm(benchmark::State &state)
{
    // Static because the library calls this function again for each repetition and while it looks
    // for an iteration count; the calls share one tagger and its tables.
    static RussianMorphTagger tagger(nullptr, QStringLiteral(ORLYN_BUILT_DATA));
    if (!tagger.load()) {
        state.SkipWithError("run scripts/build-data.sh first");
        return;
    }
    const QString word = QStringLiteral("переписывающимися");
    for (auto _ : state)
        benchmark::DoNotOptimize(tagger.reading(word));
}
BENCHMARK(BM_RussianWordWarm)->Unit(benchmark::kMicrosecond)->Repetitions(9);

void BM_LexiconLookup(benchmark::State &state)
{
    static PronLexicon lexicon(QStringLiteral("bench"), QStringLiteral(ORLYN_BUILT_DATA "/fr-ipa.tsv"));
    // Pays for reading the file before the loop, so that only lookups in a loaded lexicon are
    // timed.
    lexicon.ipa(QStringLiteral("le"));
    // Written with a capital, as at the start of a sentence, so whatever the lexicon does about
    // case is part of the time.
    const QString word = QStringLiteral("Maison");
    for (auto _ : state)
        benchmark::DoNotOptimize(lexicon.ipa(word));
}
BENCHMARK(BM_LexiconLookup)->Unit(benchmark::kNanosecond)->Repetitions(9);

void BM_PinyinIPASyllable(benchmark::State &state)
{
    // One syllable with its tone digit, converted again in each iteration.
    const QString syllable = QStringLiteral("zhuang4");
    for (auto _ : state)
        benchmark::DoNotOptimize(Phonetics::pinyinIPA(syllable));
}
BENCHMARK(BM_PinyinIPASyllable)->Unit(benchmark::kNanosecond)->Repetitions(9);

// The part of speech on the program's own sources over the built data: the
// desktop's Hunspell dictionaries, WordNet's classes, both conjugators.
// Target: 1 ms a word once warm.
const NatureSources &installedSources()
{
    static const NatureSources sources = [] {
        platform();
        auto hunspell = std::make_shared<HunspellTagger>();
        auto tagger = std::make_shared<LanguageWordTagger>();
        tagger->set({QStringLiteral("fr"), QStringLiteral("en")}, hunspell);
        // English is named a second time, with a class tagger built over the same Hunspell object;
        // French keeps plain Hunspell. The call comes after the general one, and both languages
        // share one HunspellTagger.
        tagger->set({QStringLiteral("en")},
                    std::make_shared<EnglishClassTagger>(hunspell, QStringLiteral(ORLYN_BUILT_DATA "/en-class.tsv")));
        FrenchConjugator::shared().load(QStringLiteral(ORLYN_BUILT_DATA "/conj-fr.json"));
        HoverServices s;
        s.tagger = tagger;
        // The lambda holds its own shared_ptr, which keeps the tagger alive after this function's
        // locals are gone; the conjugator gets only the raw pointer for the length of the call.
        s.frenchInfinitive = [tagger](const WordInSentence &w) {
            return FrenchConjugator::shared().infinitive(w, tagger.get());
        };
        s.frenchConjugate = [](const QString &inf) { return FrenchConjugator::shared().conjugate(inf); };
        s.englishInfinitive = [tagger](const WordInSentence &w) {
            return EnglishConjugator::infinitive(w, tagger.get());
        };
        s.englishForms = [](const QString &base) -> std::optional<Conjugation> { return EnglishConjugator::forms(base); };
        HoverServices::install(std::move(s));
        // make() takes no argument, so the services above can reach it only through what is
        // already installed. Keep it last.
        return NatureSourcesInstalled::make();
    }();
    return sources;
}

// Text is UTF-8 in static storage. The word must occur in its sentence in the same form.
struct Sample
{
    const char *word;
    const char *sentence;
    const char *lang;
};
// Positions matter: BM_NatureInstalledFirst takes index 0 as an English word and index 4 as a
// French one. Several words have more than one class, such as "left", "porte" and "avions", so the
// sentence counts.
const Sample kSamples[] = {
    {"left", "He left early.", "en"},         {"walking", "I am walking home.", "en"},
    {"books", "The books are on the table.", "en"}, {"is", "She is happy.", "en"},
    {"porte", "La porte est ouverte.", "fr"}, {"avions", "Nous avions faim.", "fr"},
    {"belle", "Une belle maison.", "fr"},     {"mange", "Je mange une pomme.", "fr"},
};

NatureInfo::Nature detectSample(const Sample &s)
{
    return NatureInfo::detect(QString::fromUtf8(s.word), QString::fromUtf8(s.sentence), QString::fromLatin1(s.lang),
                              installedSources());
}

// The first word: the dictionaries, the class table and the verb tables load.
void BM_NatureInstalledFirst(benchmark::State &state)
{
    if (!QFile::exists(QStringLiteral(ORLYN_BUILT_DATA "/en-class.tsv"))) {
        state.SkipWithError("run scripts/build-data.sh first");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(detectSample(kSamples[0]));
        // A French word as well, since the English one alone would leave the French verb tables
        // out of the first-use time.
        benchmark::DoNotOptimize(detectSample(kSamples[4]));
    }
}
// Only one run can be cold, as the sources stay loaded for the rest of the process. Keep this
// registered ahead of the other benchmarks that call installedSources(), or they will pay for the
// loading.
BENCHMARK(BM_NatureInstalledFirst)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

// Takes a copy because it sorts. The index is cut down to a whole number, without interpolation:
// for 8 values, 0.95 * 7 = 6.65 picks index 6 and 0.5 * 7 = 3.5 picks index 3. An empty list gives
// 0.
double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[size_t(p * double(v.size() - 1))];
}

// Warm: each iteration one word of the samples in turn; the median and the
// 95th percentile of single words in microseconds beside the mean.
void BM_NatureInstalledWarm(benchmark::State &state)
{
    if (!QFile::exists(QStringLiteral(ORLYN_BUILT_DATA "/en-class.tsv"))) {
        state.SkipWithError("run scripts/build-data.sh first");
        return;
    }
    // One untimed pass over the samples, so that first-use costs of either language stay out of
    // the percentiles.
    for (const Sample &s : kSamples)
        detectSample(s);
    std::vector<double> times;
    size_t i = 0;
    QElapsedTimer clock;
    for (auto _ : state) {
        clock.start();
        // The counter wraps over the eight samples, so English and French words weigh almost
        // equally in the figures.
        benchmark::DoNotOptimize(detectSample(kSamples[i++ % std::size(kSamples)]));
        times.push_back(double(clock.nsecsElapsed()) / 1000.0);
    }
    state.counters["median_us"] = percentile(times, 0.5);
    state.counters["p95_us"] = percentile(times, 0.95);
}
BENCHMARK(BM_NatureInstalledWarm)->Unit(benchmark::kMicrosecond)->Repetitions(3);

// The Chinese class table read on a worker thread, as the program reads it
// at start, then its first word. Target: 100 ms, the first run included.
void BM_ChineseClassTableLoad(benchmark::State &state)
{
    const QString path = QStringLiteral(ORLYN_BUILT_DATA "/zh-class.tsv");
    if (!QFile::exists(path)) {
        state.SkipWithError("run scripts/build-data.sh first");
        return;
    }
    long grown = 0;
    for (auto _ : state) {
        const long before = residentKb();
        // Its own table, not the shared one, so each repetition reads the file afresh.
        auto *table = new ChineseClassTable(path);
        std::thread worker([table] {
            table->ensureLoaded();
            benchmark::DoNotOptimize(table->classesOf(QStringLiteral("水")));
        });
        // After the join the load is complete, so the memory reading below sees the whole table
        // and the delete cannot meet a running worker.
        worker.join();
        state.PauseTiming();
        grown = residentKb() - before;
        delete table;
        state.ResumeTiming();
    }
    state.counters["resident_MB"] = double(grown) / 1024.0;
}
BENCHMARK(BM_ChineseClassTableLoad)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(9)->UseRealTime();

struct ChineseSample
{
    const char *word;
    const char *sentence;
};
// One and two character words, among them a classifier, a particle, a preposition and a
// conjunction, each present in its sentence.
const ChineseSample kChineseSamples[] = {
    {"个", "他是一个好人。"}, {"水", "我想喝水。"},   {"只", "我有一只猫。"},  {"从", "我从北京来。"},
    {"工作", "我的工作很忙。"}, {"吗", "你好吗？"},  {"所以", "所以我不去。"}, {"家", "我回家。"},
};

// A Chinese word's class as the bubble asks it (its dictionary entries, its
// sentence, the installed sources), the dictionary and the class table
// loaded. Target: 1 ms a word; the median and 95th percentile of single
// words in microseconds beside the mean.
void BM_ChineseNatureWarm(benchmark::State &state)
{
    const QString data = QStringLiteral(ORLYN_BUILT_DATA);
    if (!QFile::exists(data + QStringLiteral("/zh-class.tsv"))) {
        state.SkipWithError("run scripts/build-data.sh first");
        return;
    }
    // The function runs several times in one process; the shared dictionary is loaded by the first
    // run only.
    if (!CEDict::shared().loaded())
        CEDict::shared().load(data + QStringLiteral("/cedict.txt"), data + QStringLiteral("/unihan.tsv"));
    // Set before ensureLoaded() below, which is given no path of its own.
    qputenv("ORLYN_DATA_DIR", data.toUtf8());
    ChineseClassTable::shared().ensureLoaded();
    const NatureSources &sources = installedSources();
    struct Word
    {
        QString word, sentence;
        EntryList entries;
    };
    std::vector<Word> words;
    for (const ChineseSample &s : kChineseSamples) {
        const QString w = QString::fromUtf8(s.word);
        // Conversion from UTF-8 and the dictionary lookup happen here, so the timed part is
        // detectChinese() alone, on entries already found.
        words.push_back({w, QString::fromUtf8(s.sentence), CEDict::shared().lookup(w)});
    }
    // The same call as in the loop, untimed, so that anything loaded at first use is ready.
    for (const Word &w : words)
        NatureInfo::detectChinese(w.word, w.sentence, w.entries, sources);
    std::vector<double> times;
    size_t i = 0;
    QElapsedTimer clock;
    for (auto _ : state) {
        const Word &w = words[i++ % words.size()];
        clock.start();
        benchmark::DoNotOptimize(NatureInfo::detectChinese(w.word, w.sentence, w.entries, sources));
        times.push_back(double(clock.nsecsElapsed()) / 1000.0);
    }
    state.counters["median_us"] = percentile(times, 0.5);
    state.counters["p95_us"] = percentile(times, 0.95);
}
BENCHMARK(BM_ChineseNatureWarm)->Unit(benchmark::kMicrosecond)->Repetitions(3);

} // namespace

// The main supplied here creates no QCoreApplication, so the code measured in these benchmarks
// must work without an event loop.
BENCHMARK_MAIN();
