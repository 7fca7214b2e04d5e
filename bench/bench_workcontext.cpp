#include "benchsetup.h"
#include "cedict.h"
#include "sourcecontext.h"
#include "termindex.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>

// The work context's targets: the term under the pointer among 2,000 terms in
// a 300-character text (1 ms, on the hover path), a rebuild of 2,000 terms
// (5 ms), a glossary of 5,000 terms saved (50 ms). Each reports the first
// run and the median and 95th percentile of the runs after it.
namespace {

QString hanText(QRandomGenerator &random, int length)
{
    QString s;
    for (int i = 0; i < length; ++i)
        s += QChar(0x4E00 + int(random.bounded(0x5000)));
    return s;
}

TermIndex::Glossary glossaryOf(int terms)
{
    QRandomGenerator random(7);
    TermIndex::Glossary g;
    for (int i = 0; i < terms; ++i)
        g[QStringLiteral("Œuvre %1").arg(i % 5)][hanText(random, 2 + int(random.bounded(3)))] =
            QStringLiteral("Official name %1").arg(i);
    return g;
}

// Runs `work` once per iteration and reports the first and the spread of the rest in microseconds.
template <typename Work>
void timed(benchmark::State &state, Work &&work)
{
    std::vector<double> us;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        work();
        us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    const double first = us.front();
    std::vector<double> rest(us.begin() + (us.size() > 1 ? 1 : 0), us.end());
    std::sort(rest.begin(), rest.end());
    state.counters["first_us"] = first;
    state.counters["median_us"] = rest[rest.size() / 2];
    state.counters["p95_us"] = rest[std::min(rest.size() - 1, rest.size() * 95 / 100)];
}

void BM_FindInText2000Terms(benchmark::State &state)
{
    benchPlatform();
    const TermIndex::Glossary g = glossaryOf(2000);
    TermIndex::rebuild(g, QStringLiteral("Œuvre 1"));
    QRandomGenerator random(11);
    // A text holding none of the terms but at its middle: every term is searched.
    const QString text = hanText(random, 300);
    const CEDict dict; // empty: no term yields to it
    timed(state, [&] { benchmark::DoNotOptimize(TermIndex::findInText(text, 150, &dict)); });
}
BENCHMARK(BM_FindInText2000Terms)->Iterations(500)->Unit(benchmark::kMicrosecond);

void BM_Rebuild2000Terms(benchmark::State &state)
{
    benchPlatform();
    const TermIndex::Glossary g = glossaryOf(2000);
    timed(state, [&] { TermIndex::rebuild(g, QStringLiteral("Œuvre 1")); });
}
BENCHMARK(BM_Rebuild2000Terms)->Iterations(100)->Unit(benchmark::kMicrosecond);

void BM_SaveGlossary5000Terms(benchmark::State &state)
{
    TestPlatform &p = benchPlatform();
    QTemporaryDir dir;
    SourceContextServices s;
    s.defaults = p.defaults;
    s.glossaryPath = dir.filePath(QStringLiteral("glossaire.json"));
    s.versionsPath = dir.filePath(QStringLiteral("glossaire-versions.json"));
    // The glossary and every term's two versions, as a long use leaves them.
    const TermIndex::Glossary g = glossaryOf(5000);
    {
        QFile f(s.glossaryPath);
        if (!f.open(QIODevice::WriteOnly) || f.write(GlossaryFiles::encode(g)) <= 0) {
            state.SkipWithError("cannot write the glossary");
            return;
        }
    }
    SourceContext ctx(s);
    for (auto w = g.cbegin(); w != g.cend(); ++w)
        for (auto t = w.value().cbegin(); t != w.value().cend(); ++t) {
            ctx.addVariant(t.key(), t.value(), w.key());
            ctx.addVariant(t.key(), t.value() + QStringLiteral(" (bis)"), w.key());
        }
    timed(state, [&] { ctx.saveGlossary(); });
}
BENCHMARK(BM_SaveGlossary5000Terms)->Iterations(30)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
