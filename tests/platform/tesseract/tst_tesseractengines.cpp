#include "debianmodels.h"
#include "heapinuse.h"
#include "heaptrim.h"
#include "tesseractengines.h"
#include "tesseractrecognizer.h"

#include <QElapsedTimer>
#include <QTest>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

// The recognition engines with Debian's models: how many stay loaded while
// reads come and go.
class TesseractEnginesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        REQUIRE_MODELS(QStringLiteral("eng"));
    }

    // Reads of one model at the same time each have an engine of their own;
    // once they are over, `kept` engines are still loaded.
    void overlappingReadsLeaveOneEngine_data()
    {
        QTest::addColumn<QStringList>("models");
        QTest::addColumn<int>("kept");
        QTest::addRow("one read") << QStringList{QStringLiteral("eng")} << 1;
        QTest::addRow("three reads of one model") << QStringList(3, QStringLiteral("eng")) << 1;
        QTest::addRow("two reads of each of two models")
            << QStringList{QStringLiteral("eng"), QStringLiteral("fra"), QStringLiteral("eng"), QStringLiteral("fra")}
            << 2;
    }

    void overlappingReadsLeaveOneEngine()
    {
        QFETCH(QStringList, models);
        QFETCH(int, kept);
        TesseractEngines engines(QString::fromLatin1(TesseractRecognizer::kDebianModels));
        {
            std::vector<TesseractEngines::Lease> leases;
            for (const QString &model : models) {
                leases.push_back(engines.lend(model));
                QVERIFY(leases.back());
            }
            QCOMPARE(engines.loadedCount(), int(models.size()));
        }
        QCOMPARE(engines.loadedCount(), kept);
        // The engine kept is the one lent next: nothing is loaded for it.
        {
            const TesseractEngines::Lease again = engines.lend(models.first());
            QVERIFY(again);
            QCOMPARE(engines.loadedCount(), kept);
        }
    }

    // The passes of a first read each load their model on their own thread,
    // side by side: the read waits for the slowest model, not for them all
    // one after another. Each load, as it starts, waits for the others to
    // start too: one after another, the first would wait in vain.
    void modelsLoadSideBySide()
    {
        const QStringList models{QStringLiteral("eng"), QStringLiteral("fra")};
        TesseractEngines engines(QString::fromLatin1(TesseractRecognizer::kDebianModels));
        REQUIRE_MODELS(QStringLiteral("fra"));
        std::mutex mutex;
        std::condition_variable started;
        // The fewest loads any load saw started while it waited.
        int loading = 0, together = int(models.size());
        engines.setLoadObserver([&](const QString &) {
            std::unique_lock lock(mutex);
            ++loading;
            started.notify_all();
            started.wait_for(lock, std::chrono::seconds(10), [&] { return loading == int(models.size()); });
            together = std::min(together, loading);
        });
        std::atomic<int> lent{0};
        std::vector<std::thread> reads;
        for (const QString &model : models)
            reads.emplace_back([&, model] { lent += bool(engines.lend(model)); });
        for (std::thread &t : reads)
            t.join();
        QCOMPARE(lent.load(), int(models.size()));
        QCOMPARE(together, int(models.size()));
    }

    // After a pause with no read, no engine is left loaded; a read after it
    // loads its model again.
    // While a hold on some models lives, a load of another model waits for
    // its end; the held models load at once, and so is an engine of another
    // model lent when one is loaded already.
    void heldModelsLoadBeforeTheOthers()
    {
        TesseractEngines engines(QString::fromLatin1(TesseractRecognizer::kDebianModels));
        REQUIRE_MODELS(QStringLiteral("fra"));
        engines.lend(QStringLiteral("eng")); // loaded, then idle
        FirstLoads::Hold hold = engines.loadFirst({QStringLiteral("fra")});
        QVERIFY(engines.lend(QStringLiteral("eng")));
        QCOMPARE(engines.waitingCount(), 0);
        engines.endIdle();
        std::atomic<bool> lent{false};
        std::thread other([&] { lent = bool(engines.lend(QStringLiteral("eng"))); });
        QTRY_COMPARE_WITH_TIMEOUT(engines.waitingCount(), 1, 10000);
        QCOMPARE(engines.loadingCount(), 0);
        QVERIFY(engines.lend(QStringLiteral("fra")));
        QCOMPARE(engines.loadedCount(), 1);
        QCOMPARE(engines.waitingCount(), 1);
        hold.reset();
        other.join();
        QVERIFY(lent);
        QCOMPARE(engines.waitingCount(), 0);
        QCOMPARE(engines.loadedCount(), 2);
    }

    // Models prepared ahead of a read load on threads of their own, and the
    // call returns before they are loaded; a read of one of them meanwhile
    // waits for that load and is lent its engine, never loading the model a
    // second time. A model with an engine idle or lent is not prepared again.
    void aPreparedModelIsLoadedOnce_data()
    {
        QTest::addColumn<QString>("before"); // what is done with the model before prepare
        QTest::addRow("nothing") << QString();
        QTest::addRow("an engine idle") << QStringLiteral("idle");
        QTest::addRow("an engine lent") << QStringLiteral("lent");
    }

    void aPreparedModelIsLoadedOnce()
    {
        QFETCH(QString, before);
        const QStringList models{QStringLiteral("eng"), QStringLiteral("fra")};
        TesseractEngines engines(QString::fromLatin1(TesseractRecognizer::kDebianModels));
        REQUIRE_MODELS(QStringLiteral("fra"));
        std::optional<TesseractEngines::Lease> held;
        if (!before.isEmpty()) {
            held.emplace(engines.lend(QStringLiteral("eng")));
            QVERIFY(*held);
            if (before == u"idle")
                held.reset();
        }
        QVERIFY(!engines.prepared(models));
        engines.prepare(models);
        QVERIFY(engines.prepared(models));
        if (before.isEmpty()) {
            // Asked for at once: each read waits for its model's load.
            QVERIFY2(engines.preparingCount() > 0, "prepare waited for the loads");
            const TesseractEngines::Lease english = engines.lend(QStringLiteral("eng"));
            const TesseractEngines::Lease french = engines.lend(QStringLiteral("fra"));
            QVERIFY(english && french);
            QTRY_COMPARE_WITH_TIMEOUT(engines.preparingCount(), 0, 20000);
            QCOMPARE(engines.loadedCount(), 2);
        }
        QTRY_COMPARE_WITH_TIMEOUT(engines.preparingCount(), 0, 20000);
        // One engine of each model, the one there was before included.
        QCOMPARE(engines.loadedCount(), 2);
        QVERIFY(engines.lend(QStringLiteral("fra")));
        QCOMPARE(engines.loadedCount(), 2);
        held.reset();
        QVERIFY(engines.prepared(models));
    }

    // A reader that lets its models go while one it prepared still loads
    // (the band put away just after its read) keeps none of them: the load
    // ends with nobody keeping it, not a minute later; unless another reader
    // keeps that model. The load waits for another model's turn meanwhile.
    void aModelLetGoWhileItLoadsIsNotKept_data()
    {
        QTest::addColumn<bool>("letGo");
        QTest::addColumn<bool>("keptByAnother");
        QTest::addColumn<int>("loaded"); // engines once the load is over
        QTest::addRow("let go while it loads") << true << false << 0;
        QTest::addRow("not let go") << false << false << 1;
        QTest::addRow("let go, another reader keeps it") << true << true << 1;
    }
    void aModelLetGoWhileItLoadsIsNotKept()
    {
        QFETCH(bool, letGo);
        QFETCH(bool, keptByAnother);
        QFETCH(int, loaded);
        // Room for one engine at a time where another reader keeps the model.
        const int budget = keptByAnother ? std::max(TesseractEngines::costMiB(QStringLiteral("fra")),
                                                    TesseractEngines::costMiB(QStringLiteral("eng")))
                                         : TesseractEngines::kBudgetMiB;
        TesseractEngines engines(QString::fromLatin1(TesseractRecognizer::kDebianModels), TesseractEngines::kKeptIdle,
                                 TesseractEngines::kKeptAfterNothing, budget);
        REQUIRE_MODELS(QStringLiteral("fra"));
        const TesseractEngines::Owner band = engines.newOwner();
        const TesseractEngines::Owner pointer = engines.newOwner(TesseractEngines::Keep::byOutcome);
        if (keptByAnother) {
            // The pointer read with it, then with another model, which took
            // its engine's room: the pointer still keeps the model, of which
            // nothing is loaded.
            QVERIFY(engines.lend(QStringLiteral("fra"), pointer));
            QVERIFY(engines.lend(QStringLiteral("eng"), pointer));
            QCOMPARE(engines.loadedCount(), 1);
        }
        std::optional<FirstLoads::Hold> hold(engines.loadFirst({QStringLiteral("eng")}));
        engines.prepare({QStringLiteral("fra")}, band);
        QTRY_COMPARE_WITH_TIMEOUT(engines.waitingCount(), 1, 10000);
        QCOMPARE(engines.preparingCount(), 1);
        if (letGo)
            engines.endIdle(band);
        hold.reset();
        QTRY_COMPARE_WITH_TIMEOUT(engines.preparingCount(), 0, 20000);
        // An engine let go ends just after its load is over.
        QTRY_COMPARE_WITH_TIMEOUT(engines.loadedCount(), loaded, 5000);
    }

    // Once the program ends, nothing is lent, even while a model is being
    // prepared; the engines end with the preparation still loading.
    void aReadWaitingForAPreparedLoadEndsWhenStopped()
    {
        TesseractEngines engines(QString::fromLatin1(TesseractRecognizer::kDebianModels));
        engines.prepare({QStringLiteral("eng")});
        engines.stop();
        QVERIFY(!engines.lend(QStringLiteral("eng")));
        QVERIFY(!engines.lend(QStringLiteral("fra")));
    }

    // A load waiting for its turn gives up as the program ends.
    void aWaitingLoadEndsWhenStopped()
    {
        TesseractEngines engines(QString::fromLatin1(TesseractRecognizer::kDebianModels));
        const FirstLoads::Hold hold = engines.loadFirst({QStringLiteral("fra")});
        std::atomic<bool> lent{true};
        std::thread other([&] { lent = bool(engines.lend(QStringLiteral("eng"))); });
        QTRY_COMPARE_WITH_TIMEOUT(engines.waitingCount(), 1, 10000);
        engines.stop();
        other.join();
        QVERIFY(!lent);
        QCOMPARE(engines.loadedCount(), 0);
    }

    void aPauseEndsTheEngines()
    {
        using namespace std::chrono_literals;
        TesseractEngines engines(QString::fromLatin1(TesseractRecognizer::kDebianModels), 300ms);
        {
            const TesseractEngines::Lease english = engines.lend(QStringLiteral("eng"));
            const TesseractEngines::Lease french = engines.lend(QStringLiteral("fra"));
            QVERIFY(english && french);
            QTRY_COMPARE_WITH_TIMEOUT(engines.preparingCount(), 0, 20000);
            QCOMPARE(engines.loadedCount(), 2);
        }
        QCOMPARE(engines.loadedCount(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(engines.loadedCount(), 0, 10000);
        {
            const TesseractEngines::Lease again = engines.lend(QStringLiteral("eng"));
            QVERIFY(again);
            QCOMPARE(engines.loadedCount(), 1);
        }
        QTRY_COMPARE_WITH_TIMEOUT(engines.loadedCount(), 0, 10000);
    }

    // An engine given back after a read, and what its owner told of the
    // reads since (in order): engines that read a word lately are kept for
    // the pause, as are those of an owner that tells nothing (a region
    // capture, the band); those of reads that found nothing since are ended
    // soon after. A model loaded ahead of any read is kept briefly by a
    // reader that keeps by outcome (the pointer), the pause by one that
    // keeps by the pause (the band, opened and clicked a while later).
    void whatTheReadsFoundDecidesTheKeep_data()
    {
        QTest::addColumn<bool>("byPause"); // the reader keeps by the pause, else by outcome
        QTest::addColumn<bool>("ahead");   // the model loaded ahead of any read, not lent
        QTest::addColumn<bool>("readAfter"); // then lent to a read
        QTest::addColumn<QList<bool>>("found");
        QTest::addColumn<bool>("kept");
        for (const bool byPause : {false, true}) {
            const char *reader = byPause ? "by the pause" : "by outcome";
            QTest::addRow("%s: nothing told", reader) << byPause << false << false << QList<bool>{} << true;
            QTest::addRow("%s: a word found", reader) << byPause << false << false << QList<bool>{true} << true;
            QTest::addRow("%s: nothing found", reader) << byPause << false << false << QList<bool>{false} << false;
            QTest::addRow("%s: a word, then nothing", reader)
                << byPause << false << false << QList<bool>{true, false} << true;
            QTest::addRow("%s: nothing, then a word", reader)
                << byPause << false << false << QList<bool>{false, true} << true;
            QTest::addRow("%s: nothing, again and again", reader)
                << byPause << false << false << QList<bool>{false, false, false} << false;
            // The pointer may only have crossed a window of pixels; the band
            // is read once the user clicks it.
            QTest::addRow("%s: loaded ahead, nothing read", reader) << byPause << true << false << QList<bool>{}
                                                                    << byPause;
            QTest::addRow("%s: loaded ahead, read, nothing told", reader)
                << byPause << true << true << QList<bool>{} << byPause;
            QTest::addRow("%s: loaded ahead, then a word", reader)
                << byPause << true << false << QList<bool>{true} << true;
        }
    }
    void whatTheReadsFoundDecidesTheKeep()
    {
        using namespace std::chrono_literals;
        QFETCH(bool, byPause);
        QFETCH(bool, ahead);
        QFETCH(bool, readAfter);
        QFETCH(QList<bool>, found);
        QFETCH(bool, kept);
        constexpr auto kSoon = 200ms;
        TesseractEngines engines(QString::fromLatin1(TesseractRecognizer::kDebianModels), TesseractEngines::kKeptIdle,
                                 kSoon);
        const TesseractEngines::Owner owner =
            engines.newOwner(byPause ? TesseractEngines::Keep::byPause : TesseractEngines::Keep::byOutcome);
        if (ahead) {
            engines.prepare({QStringLiteral("eng")}, owner);
            QTRY_COMPARE_WITH_TIMEOUT(engines.preparingCount(), 0, 20000);
        }
        if (!ahead || readAfter)
            QVERIFY(engines.lend(QStringLiteral("eng"), owner));
        for (bool word : std::as_const(found))
            engines.noteOutcome(word, owner);
        if (!kept) {
            QTRY_COMPARE_WITH_TIMEOUT(engines.loadedCount(), 0, 10000);
            return;
        }
        // Nothing to wait on for what does not happen: several times the
        // short pause.
        QTest::qWait(int(kSoon.count()) * 8);
        QCOMPARE(engines.loadedCount(), 1);
    }

    // Ending the idle engines at once (an explicit read is over) ends those
    // given back, not a minute later, and leaves an engine still lent to its
    // read until that read gives it back (the band put away while its read
    // ends); a read after it loads its model again, and is kept.
    void idleEnginesEndAtOnce()
    {
        TesseractEngines engines(QString::fromLatin1(TesseractRecognizer::kDebianModels));
        {
            const TesseractEngines::Lease lent = engines.lend(QStringLiteral("eng"));
            {
                const TesseractEngines::Lease french = engines.lend(QStringLiteral("fra"));
                QVERIFY(lent && french);
            }
            QCOMPARE(engines.loadedCount(), 2);
            engines.endIdle();
            QCOMPARE(engines.loadedCount(), 1);
        }
        QCOMPARE(engines.loadedCount(), 0);
        {
            const TesseractEngines::Lease again = engines.lend(QStringLiteral("fra"));
            QVERIFY(again);
            QCOMPARE(engines.loadedCount(), 1);
        }
        QCOMPARE(engines.loadedCount(), 1);
    }

    // An engine ended takes the whole of its model with it: the library
    // otherwise keeps a model's word lists for its next engine (3.6 MiB for
    // English, 4.4 for Polish), however long none comes.
    void anEndedEngineLeavesNothingOfItsModel_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("English") << QStringLiteral("eng");
        QTest::newRow("Polish") << QStringLiteral("pol");
    }
    void anEndedEngineLeavesNothingOfItsModel()
    {
        QFETCH(QString, model);
        TesseractEngines engines(QString::fromLatin1(TesseractRecognizer::kDebianModels));
        REQUIRE_MODELS(model, QStringLiteral("fra"));
        // What the library sets up once, at its first engine, stays: another
        // model's engine, ended, has made it.
        QVERIFY(engines.lend(QStringLiteral("fra")));
        engines.endIdle();
        const size_t before = heapInUse();
        {
            const TesseractEngines::Lease lease = engines.lend(model);
            QVERIFY(lease);
            QVERIFY(heapInUse() > before + (8u << 20));
        }
        engines.endIdle();
        QCOMPARE(engines.loadedCount(), 0);
        const size_t after = heapInUse();
        QVERIFY2(after < before + (1u << 20),
                 qPrintable(QStringLiteral("%1 KiB more in use").arg(qint64(after - before) / 1024)));
    }

    // Once the program ends, an engine given back is kept: nothing is ended
    // while the library goes.
    void nothingEndsOnceStopped()
    {
        TesseractEngines engines(QString::fromLatin1(TesseractRecognizer::kDebianModels));
        {
            std::optional<TesseractEngines::Lease> first(engines.lend(QStringLiteral("eng")));
            std::optional<TesseractEngines::Lease> second(engines.lend(QStringLiteral("eng")));
            QVERIFY(*first && *second);
            engines.stop();
        }
        QCOMPARE(engines.loadedCount(), 2);
        engines.endIdle();
        QCOMPARE(engines.loadedCount(), 2);
        QVERIFY(!engines.lend(QStringLiteral("eng")));
    }

    // The short keep after reads that found nothing counts from the later
    // of the last engine given back and the last read that found nothing:
    // a read after the outcome, or an outcome after the read, each
    // restarts it.
    void theShortKeepCountsFromTheLaterEvent_data()
    {
        QTest::addColumn<bool>("outcomeLast"); // nothing told after the engine came back, else before
        QTest::addRow("an engine given back, then nothing found") << true;
        QTest::addRow("nothing found, then an engine given back") << false;
    }
    void theShortKeepCountsFromTheLaterEvent()
    {
        using namespace std::chrono_literals;
        QFETCH(bool, outcomeLast);
        constexpr auto kSoon = 1500ms;
        TesseractEngines engines(QString::fromLatin1(TesseractRecognizer::kDebianModels), TesseractEngines::kKeptIdle,
                                 kSoon);
        QVERIFY(engines.lend(QStringLiteral("eng")));
        engines.noteOutcome(false);
        // Far enough apart that a keep counted from the first event ends
        // long before one counted from the second.
        QTest::qWait(1000);
        QElapsedTimer sinceLater;
        sinceLater.start();
        if (outcomeLast)
            engines.noteOutcome(false);
        else
            QVERIFY(engines.lend(QStringLiteral("eng")));
        QTRY_COMPARE_WITH_TIMEOUT(engines.loadedCount(), 0, 10000);
        QVERIFY2(sinceLater.elapsed() >= kSoon.count(), qPrintable(QString::number(sinceLater.elapsed())));
    }

    // Readers share the engines: a model read by several is loaded once. A
    // reader's short keep ends only what no other keeps; its release ends
    // what it read with (grown to its reads), and what no other keeps, but
    // not what only the other read with, nor the engine of a model the other
    // keeps (the pointer's next rest would load it again).
    void eachReaderKeepsWhatItReadWith_data()
    {
        QTest::addColumn<QStringList>("regionModels"); // what the second reader reads with
        QTest::addColumn<QString>("byRegion");         // what it does once it has read
        QTest::addColumn<int>("kept");                 // engines loaded after it
        const QStringList both{QStringLiteral("eng"), QStringLiteral("fra")};
        QTest::addRow("releases, having read another model") << QStringList{QStringLiteral("fra")}
                                                             << QStringLiteral("release") << 1;
        QTest::addRow("releases, having read the same model too") << both << QStringLiteral("release") << 1;
        QTest::addRow("found nothing") << both << QStringLiteral("nothing") << 1;
        QTest::addRow("keeps") << both << QString() << 2;
    }
    void eachReaderKeepsWhatItReadWith()
    {
        using namespace std::chrono_literals;
        QFETCH(QStringList, regionModels);
        QFETCH(QString, byRegion);
        QFETCH(int, kept);
        TesseractEngines engines(QString::fromLatin1(TesseractRecognizer::kDebianModels), TesseractEngines::kKeptIdle,
                                 200ms);
        REQUIRE_MODELS(QStringLiteral("fra"));
        const TesseractEngines::Owner pointer = engines.newOwner(TesseractEngines::Keep::byOutcome),
                                      region = engines.newOwner();
        QVERIFY(engines.lend(QStringLiteral("eng"), pointer));
        engines.noteOutcome(true, pointer);
        for (const QString &model : std::as_const(regionModels))
            QVERIFY(engines.lend(model, region));
        QCOMPARE(engines.loadedCount(), 2);
        if (byRegion == u"release") {
            engines.endIdle(region);
            QCOMPARE(engines.loadedCount(), kept);
        } else if (byRegion == u"nothing") {
            engines.noteOutcome(false, region);
            QTRY_COMPARE_WITH_TIMEOUT(engines.loadedCount(), kept, 10000);
        }
        // Nothing to wait on for what does not happen: several times the
        // short keep.
        QTest::qWait(1600);
        QCOMPARE(engines.loadedCount(), kept);
        if (kept > 0) {
            // The engine kept is the English one the pointer read with.
            QVERIFY(engines.lend(QStringLiteral("eng"), pointer));
            QCOMPARE(engines.loadedCount(), kept);
        }
    }

    // A second engine of a model loads only within the budget; past it, the
    // second read waits for the first's engine. A first engine of another
    // model ends the idle engines it needs the room of.
    void aSecondEngineLoadsWithinTheBudget_data()
    {
        QTest::addColumn<int>("budgetMiB");
        QTest::addColumn<int>("together"); // English engines loaded while both read
        QTest::addRow("room for two") << 2 * TesseractEngines::costMiB(QStringLiteral("eng")) << 2;
        QTest::addRow("room for one") << TesseractEngines::costMiB(QStringLiteral("eng")) << 1;
    }
    void aSecondEngineLoadsWithinTheBudget()
    {
        QFETCH(int, budgetMiB);
        QFETCH(int, together);
        TesseractEngines engines(QString::fromLatin1(TesseractRecognizer::kDebianModels), TesseractEngines::kKeptIdle,
                                 TesseractEngines::kKeptAfterNothing, budgetMiB);
        REQUIRE_MODELS(QStringLiteral("fra"));
        std::optional<TesseractEngines::Lease> first(engines.lend(QStringLiteral("eng")));
        QVERIFY(*first);
        std::atomic<bool> lent{false};
        std::thread second([&] { lent = bool(engines.lend(QStringLiteral("eng"))); });
        if (together == 2) {
            second.join();
            QVERIFY(lent);
            QCOMPARE(engines.loadedCount(), 2);
        } else {
            // Nothing to wait on for what does not happen.
            QTest::qWait(500);
            QVERIFY(!lent);
            QCOMPARE(engines.loadedCount(), 1);
            first.reset();
            second.join();
            QVERIFY(lent);
            QCOMPARE(engines.loadedCount(), 1);
        }
        first.reset();
        QCOMPARE(engines.loadedCount(), 1);
        QCOMPARE(engines.loadedMiB(), TesseractEngines::costMiB(QStringLiteral("eng")));
        // The French engine needs the idle English one's room.
        QVERIFY(engines.lend(QStringLiteral("fra")));
        QCOMPARE(engines.loadedCount(), budgetMiB >= 2 * TesseractEngines::costMiB(QStringLiteral("eng")) ? 2 : 1);
    }

    // A model that does not load gives its room in the budget back: the
    // reads after it load as though it had never been asked for.
    void aFailedLoadGivesItsRoomBack()
    {
        const int english = TesseractEngines::costMiB(QStringLiteral("eng"));
        TesseractEngines engines(QString::fromLatin1(TesseractRecognizer::kDebianModels), TesseractEngines::kKeptIdle,
                                 TesseractEngines::kKeptAfterNothing, 2 * english);
        REQUIRE_MODELS(QStringLiteral("eng"));
        QVERIFY(!engines.lend(QStringLiteral("no_such_model")));
        QCOMPARE(engines.loadedMiB(), 0);
        std::optional<TesseractEngines::Lease> first(engines.lend(QStringLiteral("eng")));
        QVERIFY(*first);
        std::atomic<bool> lent{false};
        std::thread second([&] { lent = bool(engines.lend(QStringLiteral("eng"))); });
        const bool together = QTest::qWaitFor([&] { return lent.load(); }, 10000);
        first.reset();
        second.join();
        QVERIFY2(together, "the second read waited for the first's engine, within the budget");
        QCOMPARE(engines.loadedMiB(), english);
    }

    // A read waiting for room loads as soon as another reader's idle
    // engines end and make it, not when the engine lent comes back.
    void aReadWaitingForRoomLoadsOnceIdleEnginesEnd()
    {
        const int english = TesseractEngines::costMiB(QStringLiteral("eng"));
        const int french = TesseractEngines::costMiB(QStringLiteral("fra"));
        TesseractEngines engines(QString::fromLatin1(TesseractRecognizer::kDebianModels), TesseractEngines::kKeptIdle,
                                 TesseractEngines::kKeptAfterNothing, 2 * english + french - 1);
        REQUIRE_MODELS(QStringLiteral("eng"), QStringLiteral("fra"));
        const TesseractEngines::Owner band = engines.newOwner(), pointer = engines.newOwner();
        QVERIFY(engines.lend(QStringLiteral("fra"), band)); // then idle, kept by the band
        std::optional<TesseractEngines::Lease> first(engines.lend(QStringLiteral("eng"), pointer));
        QVERIFY(*first);
        std::atomic<bool> lent{false};
        std::thread second([&] { lent = bool(engines.lend(QStringLiteral("eng"), pointer)); });
        // Nothing to wait on for what does not happen.
        QTest::qWait(500);
        const bool waited = !lent;
        engines.endIdle(band);
        const bool loaded = QTest::qWaitFor([&] { return lent.load(); }, 10000);
        first.reset();
        second.join();
        QVERIFY2(waited, "the second English engine loaded past the budget");
        QVERIFY2(loaded, "the read waited for the engine lent, though the French one had ended");
    }

    // The engines go while a preparation waits for its turn behind a hold
    // that outlives them: the preparation gives up, and the end does not
    // wait for the hold.
    void theEndDoesNotWaitForAPreparationsTurn()
    {
        auto engines = std::make_unique<TesseractEngines>(QString::fromLatin1(TesseractRecognizer::kDebianModels));
        FirstLoads::Hold hold = engines->loadFirst({QStringLiteral("fra")});
        engines->prepare({QStringLiteral("eng")});
        QTRY_COMPARE_WITH_TIMEOUT(engines->waitingCount(), 1, 10000);
        std::atomic<bool> ended{false};
        std::thread end([&] {
            engines.reset();
            ended = true;
        });
        const bool endedFirst = QTest::qWaitFor([&] { return ended.load(); }, 10000);
        // Else the preparation waits for the hold: let it go, so that the
        // test ends.
        hold.reset();
        end.join();
        QVERIFY(endedFirst);
    }

    // Once the last read gives its engine back, what the reads worked in
    // goes back to the system, though the engine is kept for the next read.
    void theReadsOverTheHeapIsTrimmed()
    {
        TesseractEngines engines(QString::fromLatin1(TesseractRecognizer::kDebianModels));
        std::optional<TesseractEngines::Lease> lease(engines.lend(QStringLiteral("eng")));
        QVERIFY(*lease);
        // What earlier tests asked for is served first.
        QTRY_VERIFY_WITH_TIMEOUT(!HeapTrim::shared().waiting(), 10000);
        const int before = HeapTrim::shared().trims();
        lease.reset();
        QCOMPARE(engines.loadedCount(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(HeapTrim::shared().trims() > before, 10000);
    }
};

QTEST_GUILESS_MAIN(TesseractEnginesTest)
#include "tst_tesseractengines.moc"
