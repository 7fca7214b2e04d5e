#include "warmingscreenreader.h"

#include <QTest>

// The session's warm-up waits for the first read that finds a word, runs
// once, after that word's answer, and never holds a read back.
class WarmingScreenReaderTest : public QObject
{
    Q_OBJECT

    // Answers each read with a word when its generation is in `words`.
    struct RecordingReader : ScreenReader
    {
        QStringList *events;
        QList<quint64> words;
        void read(const ReadRequest &request, std::function<void(ReadAnswer)> done) override
        {
            *events << QStringLiteral("read %1").arg(request.generation);
            ReadAnswer answer;
            if (words.contains(request.generation))
                answer.result = HoverResult();
            done(answer);
        }
    };

private slots:
    void warmsAfterTheFirstWordOnly()
    {
        QStringList events;
        auto inner = std::make_shared<RecordingReader>();
        inner->events = &events;
        inner->words = {3, 4};
        WarmingScreenReader reader(inner, [&events] { events << QStringLiteral("warm"); });
        QVERIFY(events.isEmpty()); // nothing loads before a read

        for (quint64 generation : {1, 2, 3, 4, 5}) {
            ReadRequest request;
            request.generation = generation;
            reader.read(request, [&events, generation](ReadAnswer a) {
                events << QStringLiteral("answer %1%2").arg(generation).arg(a.result ? " word" : "");
            });
        }
        // Reads over no word (the start's first rest, a blank place) warm nothing.
        QCOMPARE(events, (QStringList{"read 1", "answer 1", "read 2", "answer 2", "read 3", "answer 3 word", "warm",
                                      "read 4", "answer 4 word", "read 5", "answer 5"}));
    }

    void noWarmUpStillReads()
    {
        QStringList events;
        auto inner = std::make_shared<RecordingReader>();
        inner->events = &events;
        inner->words = {7};
        WarmingScreenReader reader(inner, {});
        ReadRequest request;
        request.generation = 7;
        bool answered = false;
        reader.read(request, [&answered](ReadAnswer a) { answered = a.result.has_value(); });
        QCOMPARE(events, QStringList{"read 7"});
        QVERIFY(answered);
    }
};

QTEST_GUILESS_MAIN(WarmingScreenReaderTest)
#include "tst_warmingscreenreader.moc"
