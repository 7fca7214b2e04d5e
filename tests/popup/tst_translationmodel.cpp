/*
 * Checks the model behind a translation bubble: its starting values, its replaceable actions, its
 * change signals and the answers that arrive late from other threads. A setter signals only when
 * the value really changes, and an action can be called before anyone has set it. Late answers go
 * through publishLater, which holds the model weakly and runs the change from the event loop. The
 * tests own the models through shared pointers, which the last test relies on.
 */
#include "translationmodel.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

class TranslationModelTest : public QObject
{
    Q_OBJECT

private slots:
    void freshModelHasTheDefaults()
    {
        const auto m = TranslationModel::create();
        QVERIFY(m->items().isEmpty());
        QCOMPARE(m->exShown(), 3);
        QCOMPARE(m->tab(), 0);
        // No value means not loaded yet, which is different from a loaded but empty list.
        QVERIFY(!m->examples().has_value());
        QVERIFY(!m->aiText().has_value());
        QVERIFY(!m->aiLoading());
        QVERIFY(!m->saved());
        QCOMPARE(m->seenCount(), 0);
        QVERIFY(!m->wiki().has_value());
        QVERIFY(!m->defFrom().has_value());
        QVERIFY(m->headword.isEmpty());
        QVERIFY(!m->canGoBack);
        QVERIFY(!m->place.has_value());
    }

    void everyActionIsHarmlessUntilSet()
    {
        const auto m = TranslationModel::create();
        QVERIFY(!m->saveStructure(QStringLiteral("ne … que")));
        // An empty std::function throws when called, so each of these must start out as a closure
        // that does nothing.
        for (const auto &action : {m->translateExamples, m->onResize, m->loadExamples, m->askAI, m->askOrigin,
                                   m->askConcept, m->save, m->bump, m->unbump, m->goBack, m->makeSticky,
                                   m->switchLang})
            action();
        m->askWith(QStringLiteral("?"));
        m->retryAI(QStringLiteral("faux"));
        m->open(QStringLiteral("mot"));
        QVERIFY(m->savedStructures().isEmpty()); // nothing was kept by the default closures
    }

    void examplesTellNotLoadedFromNoneFound()
    {
        const auto m = TranslationModel::create();
        QSignalSpy spy(m.get(), &TranslationModel::examplesChanged);
        // From no value to an empty list is a change, though neither has a row to show, so the
        // signal must be sent.
        m->setExamples(QList<ExampleRow>{});
        QVERIFY(m->examples().has_value());
        QVERIFY(m->examples()->isEmpty());
        QCOMPARE(spy.count(), 1);
        m->setExamples(std::nullopt);
        QVERIFY(!m->examples().has_value());
        QCOMPARE(spy.count(), 2);
    }

    void publishingNotifiesOnChangeOnly_data()
    {
        QTest::addColumn<int>("field");
        QTest::addRow("saved") << 0;
        QTest::addRow("aiText") << 1;
        QTest::addRow("items") << 2;
        QTest::addRow("defTrans") << 3;
    }

    void publishingNotifiesOnChangeOnly()
    {
        QFETCH(int, field);
        const auto m = TranslationModel::create();
        // Each case names a signal and a matching write, so one body serves four properties. The
        // spy takes the signal by its SIGNAL string for the same reason.
        std::function<void()> write;
        const char *signal = nullptr;
        switch (field) {
        case 0:
            signal = SIGNAL(savedChanged());
            write = [&] { m->setSaved(true); };
            break;
        case 1:
            signal = SIGNAL(aiTextChanged());
            write = [&] { m->setAiText(QStringLiteral("réponse")); };
            break;
        case 2:
            signal = SIGNAL(itemsChanged());
            // Each call builds a new list, so the second write stays silent only if items are
            // compared by content.
            write = [&] { m->setItems({{"en", "EN", "house", {"house", "home"}, {}, std::nullopt}}); };
            break;
        case 3:
            signal = SIGNAL(defTransChanged());
            write = [&] { m->setDefTrans({QStringLiteral("maison")}); };
            break;
        }
        QSignalSpy spy(m.get(), signal);
        write();
        QCOMPARE(spy.count(), 1);
        write(); // the same value again
        QCOMPARE(spy.count(), 1);
    }

    // A follow-up that finishes on another thread after its bubble was
    // replaced publishes nothing and touches no freed memory.
    void lateAnswerForAReleasedModelPublishesNothing_data()
    {
        QTest::addColumn<bool>("releaseFirst");
        QTest::addRow("model released before the answer") << true;
        QTest::addRow("model still alive") << false;
    }

    // Runs the same late answer twice, once with the model gone and once with it alive, so the
    // silence of the first is known to come from the release and not from an answer that never
    // arrives.
    void lateAnswerForAReleasedModelPublishesNothing()
    {
        QFETCH(bool, releaseFirst);
        auto model = TranslationModel::create();
        // The worker gets only this weak pointer. A shared one would keep the released model
        // alive, and the final check on expired would fail.
        const std::weak_ptr<TranslationModel> weak = model;
        int published = 0;
        QSemaphore answered;
        QThreadPool::globalInstance()->start([weak, &published, &answered] {
            TranslationModel::publishLater(weak, [&published](TranslationModel &m) {
                m.setAiText(QStringLiteral("explication"));
                m.setAiLoading(false);
                ++published;
            });
            // Released only after the answer has been handed over, so the test goes on with the
            // change already waiting.
            answered.release();
        });
        // The main thread blocks here without running its event loop, so the waiting change cannot
        // be applied before the model is released below. A worker that never answers fails the
        // test after 30 seconds.
        QVERIFY(answered.tryAcquire(1, 30000));
        if (releaseFirst)
            model.reset();
        // Only now can the waiting change run; it finds the model gone and is dropped, or applies
        // both setters and counts 1.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(published, releaseFirst ? 0 : 1);
        if (!releaseFirst)
            QCOMPARE(model->aiText().value_or(QString()), QStringLiteral("explication"));
        QCOMPARE(weak.expired(), releaseFirst);
    }
};

QTEST_GUILESS_MAIN(TranslationModelTest)
#include "tst_translationmodel.moc"
