// Kept words: loading 10,000 of them, one keep with its durable save, and
// the word log of 200,000 lines (load, one period's figures).
#include "benchsetup.h"
#include "refdate.h"
#include "savedword.h"
#include "wordlog.h"
#include "wordstore.h"

#include <QDir>
#include <QFile>

namespace {

// Writes the file of 10,000 words at the first call and returns the same path afterwards.
// Benchmarks share it, so one that changes words must work on a copy.
QString storePath()
{
    static const QString path = [] {
        benchPlatform();
        const QString p = Platform::get().dataDir + QStringLiteral("/bench-mots.json");
        QList<SavedWord> words;
        for (int i = 0; i < 10000; ++i) {
            // Even numbers are Chinese, odd ones French. The sentence is one letter repeated 100
            // times, chosen by i % 26: word 27 gets "b".
            SavedWord w = SavedWord::make(QStringLiteral("mot%1").arg(i), i % 2 ? QStringLiteral("fr") : QStringLiteral("zh"),
                                          QStringLiteral("une définition du mot"), QString(100, QChar(u'a' + i % 26)));
            w.reviewStep = i % 7;
            // Reckoned before the date is moved back below, so due dates run from now to 29 days
            // ahead. Word 31 is due in one day though it was kept 31 minutes ago; swapping the
            // lines would shift the due date as well.
            w.reviewDue = w.date + 86400.0 * (i % 30);
            w.translations.insert(QStringLiteral("en"), QStringLiteral("a word"));
            w.date -= 60.0 * i;
            words << w;
        }
        // QFile does not create missing folders, so this comes before the open.
        QDir().mkpath(Platform::get().dataDir);
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(SavedWordFile::encode(words));
        return p;
    }();
    return path;
}

QString journalPath()
{
    static const QString path = [] {
        benchPlatform();
        const QString p = Platform::get().dataDir + QStringLiteral("/bench-journal.tsv");
        QDir().mkpath(Platform::get().dataDir);
        QByteArray text;
        // The days count back from the platform's clock, so the newest lines fall on its current
        // day.
        const QDate today = Platform::get().clock->now().date();
        for (int i = 0; i < 200000; ++i) {
            const QDate d = today.addDays(-(199999 - i) / 200);
            text += d.toString(Qt::ISODate).toUtf8() + (i % 3 ? "\tfr\tmot" : "\tzh\t词") + QByteArray::number(i % 50000)
                    + (i < 50000 ? "\t1\n" : "\t0\n");
        }
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(text);
        return p;
    }();
    return path;
}

void BM_LoadStore10k(benchmark::State &state)
{
    const QString path = storePath();
    for (auto _ : state) {
        // Built and destroyed in each iteration, so the time covers reading, decoding and freeing.
        WordStore store(path);
        benchmark::DoNotOptimize(store.words().size());
    }
}
BENCHMARK(BM_LoadStore10k)->Unit(benchmark::kMillisecond);

// A change and the durable rewrite of the whole file.
void BM_KeepOneWord10k(benchmark::State &state)
{
    const QString copy = Platform::get().dataDir + QStringLiteral("/bench-keep.json");
    // QFile::copy does not overwrite, so a copy left by an earlier call must go first.
    QFile::remove(copy);
    QFile::copy(storePath(), copy);
    WordStore store(copy);
    int i = 0;
    for (auto _ : state) {
        // The rising number makes each word new to the store, so the file grows by a word per
        // iteration from its 10,000.
        const bool kept = store.add(SavedWord::make(QStringLiteral("neuf%1").arg(i++), QStringLiteral("fr"),
                                                    QStringLiteral("sens"), QString(100, u'x')));
        benchmark::DoNotOptimize(kept);
    }
}
BENCHMARK(BM_KeepOneWord10k)->Unit(benchmark::kMillisecond);

void BM_LoadJournal200k(benchmark::State &state)
{
    const QString path = journalPath();
    for (auto _ : state) {
        WordLog log(path, nullptr);
        benchmark::DoNotOptimize(log.rows().size());
    }
}
BENCHMARK(BM_LoadJournal200k)->Unit(benchmark::kMillisecond);

// One period's figures over 200,000 lines and 10,000 kept words.
void BM_JournalStats(benchmark::State &state)
{
    // Declared before the log, which is given its address and so has to be destroyed first.
    WordStore store(storePath());
    WordLog log(journalPath(), &store);
    for (auto _ : state)
        benchmark::DoNotOptimize(log.counts(WordLog::Span::Month).consulted);
}
BENCHMARK(BM_JournalStats)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
