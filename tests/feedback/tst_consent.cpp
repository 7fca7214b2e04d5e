/*
 * Checks how two stored keys are read: consent.stats as an answer with three states, anonStats as
 * a switch. They part ways when the value is missing or not a boolean: the answer then counts as
 * not asked, but the switch as on. Consent::set() writes both keys together. A new in-memory store
 * for each row keeps the rows apart.
 */
#include "consent.h"
#include "memoryuserdefaults.h"

#include <QTest>

// The three-state answer and the statistics switch read from the same keys.
class ConsentTest : public QObject
{
    Q_OBJECT

private slots:
    void states_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("state");
        QTest::addRow("absent") << QVariant() << int(Consent::State::NotAsked);
        QTest::addRow("refused") << QVariant(false) << int(Consent::State::Refused);
        QTest::addRow("accepted") << QVariant(true) << int(Consent::State::Accepted);
        // The stored type counts, not just the value: QVariant would turn this text, or the number
        // 1 below, into true, and a plain toBool() would report consent nobody gave.
        QTest::addRow("text reads as not asked") << QVariant(QStringLiteral("true")) << int(Consent::State::NotAsked);
        QTest::addRow("number reads as not asked") << QVariant(qint64(1)) << int(Consent::State::NotAsked);
    }
    void states()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, state);
        MemoryUserDefaults d;
        // An invalid variant stands for a key that was not written at all.
        if (stored.isValid())
            d.setObject(QStringLiteral("consent.stats"), stored);
        QCOMPARE(int(Consent::state(d)), state);
    }

    void setWritesBothKeys_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addRow("yes") << true;
        QTest::addRow("no") << false;
    }
    void setWritesBothKeys()
    {
        QFETCH(bool, yes);
        MemoryUserDefaults d;
        Consent::set(d, yes);
        QCOMPARE(d.object(QStringLiteral("consent.stats")), QVariant(yes));
        QCOMPARE(d.object(QStringLiteral("anonStats")), QVariant(yes));
        QCOMPARE(Consent::statsSwitchOn(d), yes);
    }

    void switchReading_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("on");
        QTest::addRow("absent") << QVariant() << true;
        QTest::addRow("false") << QVariant(false) << false;
        QTest::addRow("true") << QVariant(true) << true;
        QTest::addRow("not a boolean") << QVariant(QStringLiteral("non")) << true;
    }
    void switchReading()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, on);
        MemoryUserDefaults d;
        if (stored.isValid())
            d.setObject(QStringLiteral("anonStats"), stored);
        QCOMPARE(Consent::statsSwitchOn(d), on);
    }
};

// Nothing here needs a widget, so the test runs without a display.
QTEST_GUILESS_MAIN(ConsentTest)
#include "tst_consent.moc"
