/*
 * Checks ReferenceRates::parse() against one stored daily file. Apart from the empty and the
 * non-XML input, each bad input is made by cutting or replacing a piece of that fixture, so a
 * refused row differs from an accepted file in one respect. QByteArray::replace leaves the data as
 * it was when its pattern is absent, so the patterns must match the fixture to the letter. After a
 * change there, a stale row would hand over the good file and fail.
 */
#include "referencerates.h"

#include <QFile>
#include <QTest>

namespace {

QByteArray fixture()
{
    QFile f(QStringLiteral(ORLYN_TEST_DATA "/extras/eurofxref-daily.xml"));
    // A fixture that cannot be opened comes back empty, which parse() refuses, so theDailyFile()
    // fails at its first check.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The fixture with its USD line replaced by `usd` (empty: removed).
QByteArray withUsd(const QByteArray &usd)
{
    QByteArray xml = fixture();
    xml.replace("<Cube currency='USD' rate='1.25'/>", usd);
    return xml;
}

} // namespace

// The central bank's daily file: its day and its rates, and a file that is
// broken or absurd refused whole.
class ReferenceRatesTest : public QObject
{
    Q_OBJECT

private slots:
    void theDailyFile()
    {
        const std::optional<ReferenceRates::Published> got = ReferenceRates::parse(fixture());
        QVERIFY(got);
        QCOMPARE(got->day, QDate(2026, 12, 11));
        QCOMPARE(got->rates.size(), 8);
        QCOMPARE(got->rates.value("USD").toDouble(), 1.25);
        QCOMPARE(got->rates.value("KRW").toDouble(), 1500.0);
        QCOMPARE(got->rates.value("USD").typeId(), QMetaType::Double);
        QVERIFY(!got->rates.contains("EUR"));
    }

    void refused_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addRow("empty") << QByteArray();
        QTest::addRow("not XML") << QByteArray("{\"rates\": {\"USD\": 1.1}}");
        QTest::addRow("cut short") << fixture().left(fixture().indexOf("<Cube currency='CNY'"));
        QTest::addRow("a rate of zero") << withUsd("<Cube currency='USD' rate='0'/>");
        QTest::addRow("a negative rate") << withUsd("<Cube currency='USD' rate='-1.25'/>");
        QTest::addRow("an absurd rate") << withUsd("<Cube currency='USD' rate='1e12'/>");
        QTest::addRow("a tiny rate") << withUsd("<Cube currency='USD' rate='0.0000001'/>");
        // Qt's number parsing accepts the text "nan", and every ordering comparison with NaN is
        // false, so a range check has to be written to fail on it.
        QTest::addRow("not a number") << withUsd("<Cube currency='USD' rate='nan'/>");
        QTest::addRow("no rate") << withUsd("<Cube currency='USD'/>");
        QTest::addRow("a currency twice") << withUsd("<Cube currency='JPY' rate='1.25'/>");
        QTest::addRow("not a currency code") << withUsd("<Cube currency='usd$' rate='1.25'/>");
        QTest::addRow("the euro against itself") << withUsd("<Cube currency='EUR' rate='2'/>");
        // Eight currencies less USD, THB and KRW leave five, one under the least that
        // sixCurrenciesAreEnough() accepts.
        QTest::addRow("five currencies") << QByteArray(withUsd("")).replace("<Cube currency='THB' rate='38.000'/>", "")
                                                 .replace("<Cube currency='KRW' rate='1500.00'/>", "");
        QTest::addRow("no day") << QByteArray(fixture()).replace("time='2026-12-11'", "");
        QTest::addRow("not a day") << QByteArray(fixture()).replace("2026-12-11", "2026-13-41");
        // The first day is an empty, closed element, so the XML stays well formed and only the
        // second date is at fault.
        QTest::addRow("two days") << QByteArray(fixture()).replace("<Cube time='2026-12-11'>",
                                                                    "<Cube time='2026-12-10'></Cube><Cube time='2026-12-11'>");
        // No rate uses the entity: the declaration alone is enough for a refusal.
        QTest::addRow("a document type") << QByteArray(fixture()).replace(
            "<gesmes:Envelope", "<!DOCTYPE x [<!ENTITY a \"1.25\">]><gesmes:Envelope");
        // Blanks between elements are legal XML, so these 300 KiB leave the size as the only
        // reason to refuse.
        QTest::addRow("too large") << QByteArray(fixture()).replace("<gesmes:subject>",
                                                                    QByteArray(300 * 1024, ' ') + "<gesmes:subject>");
    }
    void refused()
    {
        QFETCH(QByteArray, xml);
        QVERIFY(!ReferenceRates::parse(xml));
    }

    void sixCurrenciesAreEnough()
    {
        QByteArray xml = fixture();
        xml.replace("<Cube currency='THB' rate='38.000'/>", "").replace("<Cube currency='KRW' rate='1500.00'/>", "");
        const std::optional<ReferenceRates::Published> got = ReferenceRates::parse(xml);
        QVERIFY(got);
        QCOMPARE(got->rates.size(), 6);
    }
};

QTEST_GUILESS_MAIN(ReferenceRatesTest)
#include "tst_referencerates.moc"
