#include "x11eventtime.h"

#include <QTest>

// X events' server times mapped to the steady clock.
class X11EventTimeTest : public QObject
{
    Q_OBJECT

    static constexpr qint64 kMs = 1000000;

private slots:
    // Each row: the server's clock stands `offset` ms from ours; events
    // happen at 1000, 1010 and 1020 ms of ours and are read together at
    // 1030 ms; the first event ever was read as it happened.
    void eventsReadTogetherKeepTheirOwnTimes_data()
    {
        QTest::addColumn<qint64>("offset");
        QTest::addRow("same clock") << qint64(0);
        QTest::addRow("server behind") << qint64(-123456);
        QTest::addRow("server ahead") << qint64(98765);
        QTest::addRow("server about to wrap") << qint64(0xFFFFFFFFLL - 1015);
        QTest::addRow("ours about to wrap") << qint64(-(0xFFFFFFFFLL - 1015));
    }
    void eventsReadTogetherKeepTheirOwnTimes()
    {
        QFETCH(qint64, offset);
        X11EventTime time;
        const auto server = [offset](qint64 ourMs) { return quint32(quint64(ourMs + offset)); };
        const qint64 base = 0x7FFFFFFF00LL; // ours, in ms: its low 32 bits wrap below
        QCOMPARE(time.happenedNs(server(base + 500), (base + 500) * kMs), (base + 500) * kMs);
        for (const qint64 at : {1000, 1010, 1020})
            QCOMPARE(time.happenedNs(server(base + at), (base + 1030) * kMs), (base + at) * kMs);
    }

    void neverAfterItsReadingNorLaterThanTheLimit()
    {
        X11EventTime time;
        QCOMPARE(time.happenedNs(5000, 7000 * kMs), 7000 * kMs);
        // Read sooner after it happened than the first: the clocks' gap is
        // smaller than thought, and the event is not put after its reading.
        QCOMPARE(time.happenedNs(6000, 7500 * kMs), 7500 * kMs);
        QCOMPARE(time.happenedNs(6100, 7700 * kMs), 7600 * kMs);
        // Far later than the others: a drift, counted late by the limit at
        // most and setting the gap anew.
        QCOMPARE(time.happenedNs(7000, 9000 * kMs), 9000 * kMs);
        QCOMPARE(time.happenedNs(7100, 9150 * kMs), 9100 * kMs);
    }
};

QTEST_GUILESS_MAIN(X11EventTimeTest)
#include "tst_x11eventtime.moc"
