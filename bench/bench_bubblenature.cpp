// The bubble's part of speech as the lookup asks it: the result the read
// builds for a French, English, Japanese or Chinese word in its sentence
// (HoverLookup::result on the built data and the desktop's dictionaries), through the lookup's
// WordNature port. Target: 1 ms a word once warm; the first word, which
// loads the class table and the verb tables, is reported apart.

#include "benchsetup.h"
#include "bubblepath.h"

#include <QElapsedTimer>
#include <QFile>
#include <vector>

namespace {

struct Sample
{
    const char *word;
    const char *sentence;
};

const Sample kSamples[] = {
    {"suis", "Je suis content."},          {"maison", "La maison est grande."},
    {"livres", "Les livres sont sur la table."}, {"plu", "Il a plu hier soir."},
    {"son", "Le son est trop fort."},      {"allions", "Nous allions à la plage."},
    {"book", "I want to book a table."},   {"light", "Turn on the light."},
    {"women", "Three women came in."},     {"early", "He left early."},
    {"left", "He left early."},            {"books", "The books are on the table."},
    {"rose", "He gave her a red rose."},   {"voiture", "Je vais à l'école en voiture."},
    {"は", "私は会社員です。"},              {"得", "我得走了。"},
    {"离", "我家离学校很近。"},
    {"行", "他在这一行工作了十年。"},        {"块", "我吃了一块蛋糕。"},
    {"言わせる", "子供に本当のことを言わせる。"}, {"année", "Bonne année !"},
};

// The read's results of the samples, made once.
const std::vector<HoverResult> &results()
{
    static const std::vector<HoverResult> made = [] {
        std::vector<HoverResult> out;
        benchPlatform();
        if (!BubblePath::install(QStringLiteral(ORLYN_BUILT_DATA)).isEmpty())
            return out;

        for (const Sample &s : kSamples) {
            const QString sentence = QString::fromUtf8(s.sentence);
            const qsizetype at = BubblePath::wordIndex(sentence, QString::fromUtf8(s.word));
            if (auto r = HoverLookup::result(sentence, at, CEDict::shared(), BubblePath::reading()))
                out.push_back(*r);
        }
        return out;
    }();
    return made;
}

const LookupWordNature &nature()
{
    static const LookupWordNature n(NatureSourcesInstalled::make());
    return n;
}

// The program builds an unseen Chinese bubble once its dictionary is in
// (ReadingSample), before any rest: the Chinese side's tables are warm when
// the first word of the process, a French one here, is timed.
void warmChinese(const std::vector<HoverResult> &all)
{
    for (const HoverResult &r : all)
        if (r.isChinese()) {
            benchmark::DoNotOptimize(nature().detect(r));
            return;
        }
}

// Each iteration one sample in turn; the first call of the process (tables
// loading) apart, then the median and 95th percentile of single words.
void BM_BubbleNature(benchmark::State &state)
{
    const std::vector<HoverResult> &all = results();
    if (all.size() != std::size(kSamples)) {
        state.SkipWithError("run ./scripts/build-data.sh and scripts/install-deps.sh first");
        return;
    }
    warmChinese(all);
    std::vector<double> ms;
    size_t i = 0;
    QElapsedTimer clock;
    for (auto _ : state) {
        clock.start();
        benchmark::DoNotOptimize(nature().detect(all[i++ % all.size()]));
        ms.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    reportFirstMedianP95(state, ms);
}
BENCHMARK(BM_BubbleNature)->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
