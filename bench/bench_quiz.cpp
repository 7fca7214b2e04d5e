// The quiz over the full dictionary: the tables built once per dictionary
// snapshot (target: 300 ms on one core), then a series of 10 meaning
// questions over 2,000 kept words (20 ms), of 10 sound questions (50 ms),
// and one grade with its store write (50 ms).
#include "benchsetup.h"
#include "cedict.h"
#include "quizengine.h"
#include "quiztables.h"
#include "refdate.h"
#include "wordstore.h"

#include <QDir>
#include <algorithm>

namespace {

const QString kCedict = QStringLiteral(ORLYN_BUILT_DATA "/cedict.txt");

const CEDict &dict()
{
    static CEDict *d = [] {
        benchPlatform();
        // As the program loads it: with the character table and word counts.
        auto *c = new CEDict;
        c->load(kCedict, QStringLiteral(ORLYN_BUILT_DATA "/unihan.tsv"), QStringLiteral(ORLYN_BUILT_DATA "/wordfreq.tsv"));
        return c;
    }();
    return *d;
}

// 2,000 kept words of two characters taken from the dictionary, each with its
// first English definition as meaning and a sentence.
const QList<SavedWord> &keptWords()
{
    static const QList<SavedWord> words = [] {
        QList<SavedWord> out;
        int n = 0;
        dict().map().forEach([&](const QString &word, const EntryList &entries) {
            if (word.size() != 2 || entries.isEmpty() || entries.first().simp != word || entries.first().defs.isEmpty()
                || !entries.first().pinyin.front().isLower() || (n++ % 17))
                return true;
            SavedWord w = SavedWord::make(word, QStringLiteral("zh"), entries.first().defs.first(),
                                          QStringLiteral("我们今天说") + word + QStringLiteral("了。"),
                                          entries.first().pinyin);
            w.meaningOK = 1;
            out << w;
            return out.size() < 2000;
        });
        return out;
    }();
    return words;
}

double p95(const std::vector<double> &v)
{
    std::vector<double> s = v;
    std::sort(s.begin(), s.end());
    return s.empty() ? 0 : s[std::min(s.size() - 1, size_t(s.size() * 0.95))];
}

void BM_QuizTablesBuild(benchmark::State &state)
{
    const std::shared_ptr<const CEDict::Tables> snapshot = dict().tables();
    for (auto _ : state)
        benchmark::DoNotOptimize(QuizTables::build(*snapshot));
}
BENCHMARK(BM_QuizTablesBuild)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(10)
    ->ComputeStatistics("p95", p95);

void series(benchmark::State &state, int mode)
{
    QuizTables::of(dict()); // built once, before the timing
    QuizRandom random(1);
    QuizSources src;
    src.words = keptWords();
    src.dict = &dict();
    src.random = &random;
    src.now = RefDate::now();
    src.isLearned = [](const QString &c) { return c == u"zh"; };
    qint64 asked = 0;
    for (auto _ : state)
        asked += QuizEngine::questions(mode, std::nullopt, 0, 10, src).size();
    state.counters["questions"] = double(asked) / double(state.iterations());
}

void BM_MeaningSeries2000(benchmark::State &state) { series(state, 2); }
BENCHMARK(BM_MeaningSeries2000)->Unit(benchmark::kMillisecond)->Repetitions(10)->ComputeStatistics("p95", p95);

void BM_SoundSeries2000(benchmark::State &state) { series(state, 1); }
BENCHMARK(BM_SoundSeries2000)->Unit(benchmark::kMillisecond)->Repetitions(10)->ComputeStatistics("p95", p95);

void BM_GradeWithSave2000(benchmark::State &state)
{
    benchPlatform();
    const QString path = Platform::get().dataDir + QStringLiteral("/bench-quiz-mots.json");
    QDir().mkpath(Platform::get().dataDir);
    QFile::remove(path);
    WordStore store(path);
    for (const SavedWord &w : keptWords())
        store.add(w);
    int i = 0;
    for (auto _ : state)
        store.grade(store.words().at(i++ % store.words().size()).id, 4);
}
BENCHMARK(BM_GradeWithSave2000)->Unit(benchmark::kMillisecond)->Repetitions(10)->ComputeStatistics("p95", p95);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
