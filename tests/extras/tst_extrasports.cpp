// Amounts and lengths as a bubble shows them after a rest on the word in its
// sentence, on the data scripts/build-data.sh builds (data/generated): the
// read the program makes at the point, then the extras' port the bubble
// calls (tests/bubblepath.h). The rates are the central bank's daily file
// (the sample under tests/data), fetched as the program fetches it.

#include "ai/fakeaiserver.h"
#include "bubblepath.h"
#include "extrastestenv.h"
#include "money.h"
#include "qthttpclient.h"

#include <QFile>
#include <QtTest>

namespace {

const QString kData = QStringLiteral(ORLYN_BUILT_DATA);

QString spaced(QString s)
{
    s.replace(QChar(0x00A0), u' ');
    s.replace(QChar(0x202F), u' ');
    return s;
}

} // namespace

class ExtrasPortsTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<ExtrasTestEnv> env;
    FakeAIServer bank;

private slots:
    void initTestCase()
    {
        env = std::make_unique<ExtrasTestEnv>(std::make_shared<QtHttpClient>());
        const QString missing = BubblePath::install(kData);
        if (!missing.isEmpty())
            QFAIL(qPrintable(missing));
        QFile reference(QStringLiteral(ORLYN_TEST_DATA "/extras/eurofxref-daily.xml"));
        QVERIFY(reference.open(QIODevice::ReadOnly));
        bank.reply("/eurofxref-daily.xml", 200, reference.readAll());
        ExtrasServices services;
        services.ratesAddress = bank.base() + QStringLiteral("/eurofxref-daily.xml");
        ExtrasServices::install(services);
        Money::fetchRates();
        QTRY_VERIFY_WITH_TIMEOUT(env->platform.defaults->object(Money::kRatesKey).isValid(), 20000);
    }

    // The first line of the bubble's box; empty: no box.
    void firstLine_data()
    {
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QString>("ui");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("first");
        QTest::addRow("a 55-inch screen") << "EUR" << "fr" << "I bought a 55-inch screen." << "inch"
                                          << "📏 55 in ≈ 1,4 m";
        QTest::addRow("a 55 inch screen") << "EUR" << "fr" << "I bought a 55 inch screen." << "inch"
                                          << "📏 55 in ≈ 1,4 m";
        QTest::addRow("dollars into euros") << "EUR" << "fr" << "It costs 30 dollars." << "dollars"
                                            << "💱 30 USD ≈ 24 €";
        QTest::addRow("dollars, home TWD") << "TWD" << "fr" << "It costs 30 dollars." << "dollars"
                                           << "💱 30 USD · Pas de taux pour TWD";
        QTest::addRow("dollars, home TWD, English interface")
            << "TWD" << "en" << "It costs 30 dollars." << "dollars" << "💱 30 USD · No rate for TWD";
        // The dictionary form (рубль) is not the word beside the number.
        QTest::addRow("roubles") << "EUR" << "fr" << "Билет стоит 500 рублей." << "рублей"
                                 << "💱 500 RUB · Pas de taux pour RUB";
        QTest::addRow("5 feet") << "EUR" << "fr" << "He is 5 feet tall." << "feet" << "📏 5 ft ≈ 1,52 m";
        // A half after the unit adds to the amount.
        QTest::addRow("两斤半") << "EUR" << "fr" << "我买了两斤半苹果。" << "斤" << "📏 2,5 斤 ≈ 1,25 kg";
        QTest::addRow("三英尺半") << "EUR" << "fr" << "他跳了三英尺半。" << "英尺" << "📏 3,5 ft ≈ 1,07 m";
        QTest::addRow("euros, home RUB") << "RUB" << "ru" << "It costs 30 euros." << "euros"
                                         << "💱 30 EUR · Нет курса для RUB";
    }
    void firstLine()
    {
        QFETCH(QString, currency);
        QFETCH(QString, ui);
        QFETCH(QString, sentence);
        QFETCH(QString, word);
        QFETCH(QString, first);
        env->reset({{"currency", currency}, {"uiLang", ui}});
        const BubbleShown shown = BubblePath::rest(sentence, word);
        QVERIFY2(shown.result, qPrintable(sentence));
        QCOMPARE(spaced(shown.conversions.value(0)), first);
    }
};

QTEST_MAIN(ExtrasPortsTest)
#include "tst_extrasports.moc"
