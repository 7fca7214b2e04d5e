#include "warmingscreenreader.h"

#include <QTest>

// The session's warm-up waits for the first rest that is read, runs once,
// and never holds a read back.
class WarmingScreenReaderTest : public QObject
{
    Q_OBJECT

    struct RecordingReader : ScreenReader
    {
        QStringList *events;
        void read(const ReadRequest &request, std::function<void(ReadAnswer)> done) override
        {
            *events << QStringLiteral("read %1").arg(request.generation);
            done(ReadAnswer());
        }
    };

private slots:
    void warmsAtTheFirstReadOnly()
    {
        QStringList events;
        auto inner = std::make_shared<RecordingReader>();
        inner->events = &events;
        WarmingScreenReader reader(inner, [&events] { events << QStringLiteral("warm"); });
        QVERIFY(events.isEmpty()); // nothing loads before a read

        int answered = 0;
        for (quint64 generation : {1, 2, 3}) {
            ReadRequest request;
            request.generation = generation;
            reader.read(request, [&answered](ReadAnswer) { ++answered; });
        }
        QCOMPARE(events, (QStringList{"read 1", "warm", "read 2", "read 3"}));
        QCOMPARE(answered, 3);
    }

    void noWarmUpStillReads()
    {
        QStringList events;
        auto inner = std::make_shared<RecordingReader>();
        inner->events = &events;
        WarmingScreenReader reader(inner, {});
        ReadRequest request;
        request.generation = 7;
        reader.read(request, [](ReadAnswer) {});
        QCOMPARE(events, QStringList{"read 7"});
    }
};

QTEST_GUILESS_MAIN(WarmingScreenReaderTest)
#include "tst_warmingscreenreader.moc"
