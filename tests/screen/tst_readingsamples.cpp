/*
 * Checks how reading samples are prepared: which languages the reads of a sample are given, and
 * that a lookup made in the middle of one is still answered. Both tests hand prepare() a read
 * function of their own, which records or blocks instead of looking words up. The first compares
 * the languages of the reads with those of its row; the second parks a read on a semaphore in
 * another thread while HoverLookup::lookup answers for a French text. initTestCase puts that text
 * into the shared services, so it has to run before the lookup.
 */
#include "hoverlookup.h"
#include "readingsamples.h"
#include "restpoint.h"
#include "screenfixture.h"

#include <QScopeGuard>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <memory>

namespace {

// The languages a snapshot reads, for messages and comparisons.
QString languagesOf(const Snapshot &s)
{
    QStringList on;
    // The order is the one written here, whatever the snapshot: zh and fr on give "zh fr", so
    // results compare as plain strings.
    for (const auto &[code, read] : {std::pair{"zh", s.zh}, {"fr", s.fr}, {"en", s.en}, {"ja", s.ja},
                                     {"ru", s.ru}, {"pl", s.pl}, {"th", s.th}})
        if (read)
            on << QString::fromLatin1(code);
    return on.join(u' ');
}

} // namespace

class ReadingSampleTest : public QObject
{
    Q_OBJECT

    ScreenFixture f;
    FakeTextElement::Script french;

private slots:
    void initTestCase()
    {
        f.install();
        HoverServices::update([](HoverServices &s) { s.firstScreenHeight = [] { return std::optional(kFakeScreenHeight); }; });
        french.text = QStringLiteral("La maison est belle.");
        // The script is copied into the factory, so its text must be set before this point. Every
        // desktop the factory makes gets the same element.
        HoverServices::update([script = french](HoverServices &services) {
            services.accessibleDesktop = std::make_shared<const HoverServices::DesktopFactory>([script] {
                auto d = std::make_unique<FakeAccessibleDesktop>();
                d->element = script;
                return d;
            });
        });
    }

    // Each sample is read as its language alone, then as a rest with every
    // language read on would read it; a sample not found is read once.
    void aSampleIsReadAloneThenAsARest_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QStringList>("reads");
        // A read as a rest shows up as this one string, in the order of languagesOf; a change of
        // order there has to be made here too.
        const QString all = QStringLiteral("zh fr en ja ru pl th");
        for (const char *lang : {"fr", "en", "ja", "ru", "pl", "th"}) {
            const QString code = QString::fromLatin1(lang);
            QTest::addRow("%s found", lang) << code << true << QStringList{code, all};
            QTest::addRow("%s not found", lang) << code << false << QStringList{code};
        }
    }
    void aSampleIsReadAloneThenAsARest()
    {
        QFETCH(QString, lang);
        QFETCH(bool, found);
        QFETCH(QStringList, reads);
        const Snapshot reading = snapshotWith({"zh", "fr", "en", "ja", "ru", "pl", "th"});
        const QList<ReadingSample> samples = ReadingSample::of(reading);
        const auto sample = std::find_if(samples.cbegin(), samples.cend(), [&](const ReadingSample &s) { return s.lang == lang; });
        QVERIFY(sample != samples.cend());
        QStringList asked;
        const HoverResult word = HoverResult::chinese(QStringLiteral("书"), {}, sample->sentence);
        const std::optional<HoverResult> result =
            sample->prepare(reading, [&](const QString &text, qsizetype index, const Snapshot &snapshot) {
                // Text and index must both be the sample's. Any other read leaves "another text"
                // in the list and fails the comparison.
                const bool sampleRead = text == sample->sentence && index == sample->index;
                asked << (sampleRead ? languagesOf(snapshot) : QStringLiteral("another text"));
                return found ? std::optional(word) : std::nullopt;
            });
        QCOMPARE(asked, reads);
        QCOMPARE(result.has_value(), found);
    }

    // A rest made while a sample is being read, however long that takes (a
    // loaded machine, a table still loading), is read at once: the
    // preparation holds up none of the reading thread.
    void aRestIsReadWhileASampleIsBeingRead_data()
    {
        QTest::addColumn<int>("slowRead");
        QTest::addRow("alone") << 0;
        QTest::addRow("as a rest") << 1;
    }
    void aRestIsReadWhileASampleIsBeingRead()
    {
        QFETCH(int, slowRead);
        const Snapshot reading = snapshotWith({"fr", "ja"});
        const ReadingSample sample = ReadingSample::of(reading).constLast();
        QCOMPARE(sample.lang, QStringLiteral("ja"));
        QSemaphore started;
        QSemaphore proceed;
        std::atomic<int> reads{0};
        const ReadingSample::Read slow = [&](const QString &, qsizetype, const Snapshot &) {
            // The count before this call is compared: 0 blocks the first read, 1 lets it through
            // and blocks the second.
            if (reads++ == slowRead) {
                started.release();
                proceed.acquire();
            }
            return std::optional(HoverResult::chinese(QStringLiteral("図書館"), {}, sample.sentence));
        };
        // The thread uses sample, reading and slow by reference, so it must have ended before
        // these locals go.
        std::unique_ptr<QThread> preparation(QThread::create([&] { sample.prepare(reading, slow); }));
        preparation->start();
        // Whatever the outcome, the sample's read ends before the test does.
        const auto ending = qScopeGuard([&] {
            // A failed check returns from the test at once, perhaps with the read still blocked.
            // The release has to come before the wait, or the wait would not end. After a full run
            // the permit is one more than the reads take.
            proceed.release();
            preparation->wait();
        });
        QVERIFY(started.tryAcquire(1, 10000));

        QObject receiver;
        // Unset until the callback runs. A lookup that finds no word sets an empty string, so the
        // wait below ends and the comparison reports it.
        std::optional<QString> answer;
        // Index 4 of "La maison est belle." is the first a of maison.
        HoverLookup::lookup(restPointOf(french, 4), f.dict, 1.0, reading, QStringLiteral("Lecteur"), 1, &receiver,
                            [&](quint64, std::optional<HoverResult> r) { answer = r ? r->key() : QString(); });
        QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), 10000);
        QCOMPARE(*answer, QStringLiteral("fr:maison"));
        // The sample was still being read all along.
        QCOMPARE(reads.load(), slowRead + 1);

        proceed.release();
        QVERIFY(preparation->wait(10000));
        QCOMPARE(reads.load(), 2);
    }
};

QTEST_GUILESS_MAIN(ReadingSampleTest)
#include "tst_readingsamples.moc"
