// The reverse dictionary lookup behind every Chinese translation row walks the
// whole dictionary; the translation rows of three targets share one local
// translation server that answers one job at a time.
#include "benchsetup.h"
#include "cedict.h"
#include "glosscandidates.h"
#include "glosstranslation.h"
#include "qthttpclient.h"
#include "translation/fakelibretranslate.h"
#include "translationrows.h"
#include "translator.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

namespace {

const QString kCedict = QStringLiteral(ORLYN_BUILT_DATA "/cedict.txt");
const QString kUnihan = QStringLiteral(ORLYN_BUILT_DATA "/unihan.tsv");

const CEDict *loadedDict()
{
    static CEDict dict;
    static bool ok = [] {
        benchPlatform();
        if (!QFile::exists(kCedict))
            return false;
        dict.load(kCedict, kUnihan);
        return dict.loaded();
    }();
    return ok ? &dict : nullptr;
}

// One call per English query, as the Chinese rows make them.
void BM_GlossCandidates(benchmark::State &state)
{
    const CEDict *dict = loadedDict();
    if (!dict) {
        state.SkipWithError("data/generated not built: run scripts/build-data.sh");
        return;
    }
    const QStringList queries{"to eat", "house", "beautiful", "to run", "computer", "water"};
    const GlossCandidates::Snapshot map = dict->tables();
    GlossCandidates::glossCandidates(map, QStringLiteral("tea"), 3, true); // the index, built once per snapshot
    qsizetype i = 0;
    for (auto _ : state) {
        const QStringList heads = GlossCandidates::glossCandidates(map, queries[i++ % queries.size()], 3, true);
        benchmark::DoNotOptimize(heads.size());
    }
}
BENCHMARK(BM_GlossCandidates)->Unit(benchmark::kMillisecond);

// The first call on a dictionary: the index of every sense is built.
void BM_GlossIndexBuild(benchmark::State &state)
{
    const CEDict *dict = loadedDict();
    if (!dict) {
        state.SkipWithError("data/generated not built: run scripts/build-data.sh");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        CEDict fresh;
        fresh.load(kCedict, kUnihan);
        state.ResumeTiming();
        benchmark::DoNotOptimize(GlossCandidates::glossCandidates(fresh.tables(), QStringLiteral("tea"), 3, true));
    }
}
BENCHMARK(BM_GlossIndexBuild)->Iterations(2)->Unit(benchmark::kMillisecond);

class Rows : public TranslationRows
{
public:
    QList<Line> lines;
    std::optional<Line> line(const QString &id) const override
    {
        for (const Line &l : lines)
            if (l.id == id)
                return l;
        return std::nullopt;
    }
    void setLine(const Line &line) override
    {
        for (Line &l : lines)
            if (l.id == line.id)
                l = line;
    }
    void onResize() override {}
    void setRows(const QList<Row> &rows) override
    {
        lines.clear();
        for (const Row &r : rows)
            lines.append({r.id, r.text, {}, {}});
    }
    void setPhrase(const QString &, const QString &) override {}
};

// Three target rows of a French word, the server taking 300 ms per job: the
// time until every row shows the server's translation (no AI), and the rows
// left without it (a job expired).
void BM_ThreeTargetsSlowServer(benchmark::State &state)
{
    const CEDict *dict = loadedDict();
    static CEDict empty;
    TestPlatform &platform = benchPlatform();
    platform.install(std::make_shared<QtHttpClient>());
    FakeLibreTranslate server;
    server.delayMs = [](const QString &) { return 300; };
    server.translation = [](const FakeLibreTranslate::Request &r) { return QStringLiteral("tx-") + r.target; };
    platform.defaults->setString(Translator::kServerKey, server.base());
    const QStringList targets{"en", "ja", "zh-Hans"};
    int expired = 0;
    int n = 0;
    for (auto _ : state) {
        Rows rows;
        const QString sentence = QStringLiteral("Il veut manger une pomme numéro %1.").arg(n++);
        translateWithSystem("manger", "fr", sentence, [&rows] { return &rows; }, targets, dict ? *dict : empty);
        auto filled = [&] {
            for (const QString &t : targets)
                if (!rows.line(t) || !rows.line(t)->text.contains(QStringLiteral("tx-")))
                    return false;
            return true;
        };
        QElapsedTimer clock;
        clock.start();
        // Every row waits for its last server answer: base form, sentence,
        // masked sentence and, for Chinese, the English pivot.
        while (!filled() && clock.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        for (const QString &t : targets)
            if (!rows.line(t) || !rows.line(t)->text.contains(QStringLiteral("tx-")))
                ++expired;
        // Let the last chains end before the next round.
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        state.SetIterationTime(double(clock.elapsed()) / 1000.0);
    }
    state.counters["rows_without_translation"] = expired;
    state.counters["server_jobs"] = server.translations().size();
}
BENCHMARK(BM_ThreeTargetsSlowServer)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

// Quick hovers: three bubbles the pointer left, each with three rows queued
// on a server taking 300 ms per job, then the bubble under the pointer. The
// time from the new bubble to its first request reaching the server, median
// and p95 over the iterations.
void BM_NewBubbleAfterBacklog(benchmark::State &state)
{
    const CEDict *dict = loadedDict();
    static CEDict empty;
    TestPlatform &platform = benchPlatform();
    platform.install(std::make_shared<QtHttpClient>());
    FakeLibreTranslate server;
    server.delayMs = [](const QString &t) { return t.startsWith(QLatin1String("Ancien")) ? 300 : 0; };
    platform.defaults->setString(Translator::kServerKey, server.base());
    const QStringList targets{"en", "ja", "zh-Hans"};
    QList<double> waits;
    int n = 0;
    for (auto _ : state) {
        bool oldOpen = true;
        Rows oldRows;
        for (int i = 0; i < 3; ++i)
            translateWithSystem("Ancien", "fr", QStringLiteral("Ancien mot %1 dans sa phrase.").arg(n++),
                                [&] { return oldOpen ? &oldRows : nullptr; }, targets, dict ? *dict : empty);
        QElapsedTimer clock;
        clock.start();
        while (server.translations().isEmpty() || clock.elapsed() < 100)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        oldOpen = false;
        const QString word = QStringLiteral("nouveau%1").arg(n++);
        Rows rows;
        const qint64 shownAt = server.elapsedMs();
        translateWithSystem(word, "fr", word, [&rows] { return &rows; }, targets, dict ? *dict : empty);
        auto firstRequest = [&]() -> std::optional<qint64> {
            for (const auto &r : server.translations())
                if (r.text == word)
                    return r.atMs;
            return std::nullopt;
        };
        clock.restart();
        while (!firstRequest() && clock.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        const double wait = double(firstRequest().value_or(server.elapsedMs()) - shownAt);
        waits << wait;
        state.SetIterationTime(wait / 1000.0);
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 500)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    std::sort(waits.begin(), waits.end());
    state.counters["median_ms"] = waits.value(waits.size() / 2);
    state.counters["p95_ms"] = waits.value(std::min<qsizetype>(waits.size() - 1, qsizetype(waits.size() * 0.95)));
}
BENCHMARK(BM_NewBubbleAfterBacklog)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
