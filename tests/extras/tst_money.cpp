/*
 * Checks how amounts of money are found, converted and written, and how the exchange rates behind
 * them are fetched and kept. Rates are stored per euro in the fake platform's preferences, beside
 * the time of the last fetch and the day they are for. The conversion tests put a table there with
 * setRates(); the fetching tests install local servers' addresses with useServers(), start a fetch
 * and wait for the preferences to change. Staleness goes by the fake clock, so a test advances it
 * to let hours pass. The environment is shared, so init() clears the stored rates before each test
 * row.
 */
#include "ai/fakeaiserver.h"
#include "extrastestenv.h"
#include "heldport.h"
#include "money.h"
#include "onlineservices.h"
#include "qthttpclient.h"

#include <QFile>
#include <QJsonObject>
#include <QTest>

namespace {
// Units of each currency per one euro, so the euro itself has no entry: 250 USD / 1.25 = 200 EUR,
// and 10 EUR × 160 = 1600 JPY.
const QVariantMap kRates{{"USD", 1.25}, {"CNY", 8.0}, {"TWD", 35.0}, {"JPY", 160.0}, {"GBP", 0.8},
                         {"CAD", 1.5},  {"CHF", 0.95}};

// Builds a product server's answer from the first `members` codes, so `members` may be at most 7.
// USD takes `first`, the rest 1.0 plus their place: ratesBody(5) gives USD 1.1, CNY 2, GBP 3, JPY
// 4 and CAD 5.
QByteArray ratesBody(int members, double first = 1.1)
{
    QJsonObject rates;
    const char *codes[] = {"USD", "CNY", "GBP", "JPY", "CAD", "CHF", "TWD"};
    for (int i = 0; i < members; ++i)
        rates.insert(QString::fromLatin1(codes[i]), i == 0 ? first : 1.0 + i);
    return QJsonDocument(QJsonObject{{"rates", rates}, {"date", "2026-12-13"}}).toJson();
}
QByteArray referenceFile()
{
    QFile f(QStringLiteral(ORLYN_TEST_DATA "/extras/eurofxref-daily.xml"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class MoneyTest : public QObject
{
    Q_OBJECT
    ExtrasTestEnv env{std::make_shared<QtHttpClient>()};

    // `reference`: the reference rates file's address, none when empty.
    void useServers(const QStringList &bases, const QString &reference = {})
    {
        // Starts from default services, so addresses set by an earlier test don't linger. The 3
        // second limit for the rates stays well under the 20 seconds the tests wait.
        ExtrasServices s;
        s.productBaseList = bases;
        s.ratesAddress = reference;
        s.ratesTimeoutMs = 3000;
        ExtrasServices::install(std::move(s));
    }

private slots:
    // Qt Test calls this before each data row as well as each plain test. Without it a fetch time
    // left by one row would keep the next from fetching, and a switch left off would silence the
    // reference file.
    void init()
    {
        env.reset();
        env.platform.defaults->remove(Money::kRatesKey);
        env.platform.defaults->remove(Money::kRatesDateKey);
        env.platform.defaults->remove(Money::kRatesDayKey);
        env.platform.defaults->remove(OnlineServices::switchKey(OnlineService::ExchangeRates));
    }

    // The setting wins when it names a known currency; auto and an unknown code such as XYZ fall
    // back to the locale's currency. A locale with none, or with one that isn't supported, as for
    // Hungary, gives EUR.
    void homeCurrency_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QString>("expected");
        QTest::addRow("chosen") << "JPY" << QByteArray("fr_FR.UTF-8") << "JPY";
        QTest::addRow("auto, France") << "auto" << QByteArray("fr_FR.UTF-8") << "EUR";
        QTest::addRow("auto, United States") << "auto" << QByteArray("en_US.UTF-8") << "USD";
        QTest::addRow("auto, Taiwan") << "auto" << QByteArray("zh_TW.UTF-8") << "TWD";
        QTest::addRow("unknown setting") << "XYZ" << QByteArray("ja_JP.UTF-8") << "JPY";
        QTest::addRow("unsupported locale currency") << "auto" << QByteArray("de_CH.UTF-8") << "CHF";
        QTest::addRow("no currency") << "auto" << QByteArray("C.UTF-8") << "EUR";
        QTest::addRow("not supported") << "auto" << QByteArray("hu_HU.UTF-8") << "EUR";
    }
    void homeCurrency()
    {
        QFETCH(QString, setting);
        QFETCH(QByteArray, locale);
        QFETCH(QString, expected);
        const QByteArray saved = qgetenv("LC_ALL");
        // LC_ALL overrides the other locale variables, so it alone decides the country. It is set
        // before the currency is asked for, and put back once the comparison has passed because
        // the following tests run in the same process.
        qputenv("LC_ALL", locale);
        env.reset({{"currency", setting}});
        QCOMPARE(Money::homeCurrency(), expected);
        qputenv("LC_ALL", saved);
    }

    void pickerLabel() { QCOMPARE(Money::pickerLabel("GBP"), QString::fromUtf8("GBP · £ livre sterling")); }

    // The sum goes through the euro: amount / source rate × home rate, with 1 for EUR. 99 USD at
    // 1.25 gives 79.2 EUR, and 10 EUR give 12.5 USD.
    void convert_data()
    {
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("code");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QVariantMap>("rates");
        QTest::addColumn<QString>("expected"); // empty: none
        const QString nbsp = QString(QChar(0x00A0));
        QTest::addRow("250 USD, no fraction") << "EUR" << "USD" << 250.0 << kRates << "200" + nbsp + "€";
        QTest::addRow("99 USD") << "EUR" << "USD" << 99.0 << kRates << "79,2" + nbsp + "€";
        QTest::addRow("from EUR") << "USD" << "EUR" << 10.0 << QVariantMap{{"USD", 1.25}} << "12,5" + nbsp + "$US";
        QTest::addRow("into EUR") << "EUR" << "CNY" << 80.0 << QVariantMap{{"CNY", 8.0}} << "10" + nbsp + "€";
        QTest::addRow("home currency") << "EUR" << "EUR" << 10.0 << kRates << "";
        QTest::addRow("rate missing") << "EUR" << "KRW" << 10.0 << kRates << "";
        // A zero must not reach the division or give a price of nothing, so a zero rate on either
        // side counts as no conversion.
        QTest::addRow("zero home rate") << "USD" << "CNY" << 10.0 << QVariantMap{{"USD", 0.0}, {"CNY", 8.0}} << "";
        QTest::addRow("zero source rate") << "EUR" << "CNY" << 10.0 << QVariantMap{{"CNY", 0.0}} << "";
        // Rates already stored are judged again on use: 10 / 1e-300 would come to 1e301, so the
        // answer is none.
        QTest::addRow("a stored source rate far too small")
            << "EUR" << "USD" << 10.0 << QVariantMap{{"USD", 1e-300}} << "";
        QTest::addRow("a stored home rate far too large")
            << "USD" << "EUR" << 10.0 << QVariantMap{{"USD", 1e300}} << "";
        // The result, not the amount, decides about cents, and the edge is 100: 125 / 1.25 = 100
        // and 125.5 / 1.25 = 100.4 both read 100, while 124.9875 / 1.25 = 99.99 keeps its two
        // decimals.
        QTest::addRow("landing on exactly 100") << "EUR" << "USD" << 125.0 << kRates << "100" + nbsp + "€";
        QTest::addRow("just over 100, no fraction") << "EUR" << "USD" << 125.5 << kRates << "100" + nbsp + "€";
        QTest::addRow("just under 100, cents") << "EUR" << "USD" << 124.9875 << kRates << "99,99" + nbsp + "€";
        QTest::addRow("yen without fraction") << "JPY" << "EUR" << 10.05 << kRates << "1" + QString(QChar(0x202F)) + "608" + nbsp + "JPY";
    }
    void convert()
    {
        QFETCH(QString, home);
        QFETCH(QString, code);
        QFETCH(double, amount);
        QFETCH(QVariantMap, rates);
        QFETCH(QString, expected);
        env.reset({{"currency", home}});
        // setRates() also stamps the fetch time with the clock's now, so the rates count as fresh
        // and convert() has no cause to ask a server.
        env.setRates(rates);
        QCOMPARE(Money::convert(code, amount).value_or(QString()), expected);
    }

    // What a server may send as rates per euro, and whether they are stored.
    void acceptRates_data()
    {
        QTest::addColumn<QVariant>("first");
        QTest::addColumn<bool>("accepted");
        QTest::addRow("an everyday rate") << QVariant(1.1) << true;
        QTest::addRow("a whole number") << QVariant(150) << true;
        QTest::addRow("smallest sane") << QVariant(1e-4) << true;
        // Both limits belong to the accepted range, 1e-4 to 1e6 per euro; 2e6 and 1e-300 fall
        // outside it.
        QTest::addRow("largest sane") << QVariant(1e6) << true;
        QTest::addRow("above the largest") << QVariant(2e6) << false;
        QTest::addRow("zero") << QVariant(0.0) << false;
        QTest::addRow("negative") << QVariant(-1.1) << false;
        QTest::addRow("far too small") << QVariant(1e-300) << false;
        QTest::addRow("far too large") << QVariant(1e300) << false;
        QTest::addRow("a string") << QVariant(QStringLiteral("1.1")) << false;
    }
    void acceptRates()
    {
        QFETCH(QVariant, first);
        QFETCH(bool, accepted);
        // Starts from a table that is good apart from the one value, so the verdict hangs on USD
        // alone, and one bad rate refuses the whole table. The variant keeps the row's type, which
        // lets an integer and a string arrive as such.
        QVariantMap rates = kRates;
        rates.insert(QStringLiteral("USD"), first);
        QCOMPARE(Money::acceptRates(rates), accepted);
    }

    void format_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("expected");
        // The expected text is built in two steps: the spaces become the narrow U+202F, then the
        // one before JPY is changed to U+00A0. These are the separators for thousands and before
        // the code.
        QTest::addRow("1500 JPY") << "JPY" << 1500.0 << QString::fromUtf8("1 500 JPY").replace(u' ', QChar(0x202F)).replace(QChar(0x202F) + QStringLiteral("JPY"), QString(QChar(0x00A0)) + "JPY");
        QTest::addRow("12.5 CHF") << "CHF" << 12.5 << QString::fromUtf8("12,5\u00A0CHF");
    }
    void format()
    {
        QFETCH(QString, code);
        QFETCH(double, amount);
        QFETCH(QString, expected);
        QCOMPARE(Money::format(code, amount), expected);
    }

    void conversions_data()
    {
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("ui");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("expected"); // the line's start; empty: no line
        QTest::addRow("30 euros, home USD") << "USD" << "fr" << "euros" << QString::fromUtf8("Ça coûte 30 euros.")
                                            << QString::fromUtf8("💱 30 EUR ≈ 37,5");
        QTest::addRow("30 euros, home EUR") << "EUR" << "fr" << "euros" << QString::fromUtf8("Ça coûte 30 euros.") << "";
        // livres is money or weight: with pèse there is no line, with loyer it is 900 GBP, and
        // where the sentence doesn't tell, as in the next row, the line opens by saying it holds
        // if money is meant.
        QTest::addRow("livres of weight") << "EUR" << "fr" << "livres" << QString::fromUtf8("Il pèse 3 livres") << "";
        QTest::addRow("livres, perhaps money")
            << "EUR" << "fr" << "livres" << "3 livres, pas cher"
            << QString::fromUtf8("💱 Si c'est de l'argent (£) : 3 GBP ≈ ");
        QTest::addRow("livres of rent") << "EUR" << "fr" << "livres" << "Le loyer est de 900 livres"
                                        << QString::fromUtf8("💱 900 GBP ≈ ");
        QTest::addRow("元 in simplified") << "EUR" << "fr" << QString::fromUtf8("元") << QString::fromUtf8("300元")
                                         << QString::fromUtf8("💱 300 CNY ≈ ");
        // The interface language settles 元 when the sentence can't: 300元 is TWD under traditional
        // Chinese and CNY in the row before, under French.
        QTest::addRow("元, traditional interface")
            << "EUR" << "zh-Hant" << QString::fromUtf8("元") << QString::fromUtf8("300元") << QString::fromUtf8("💱 300 TWD ≈ ");
        QTest::addRow("21 characters") << "USD" << "fr" << "euroseuroseuroseuroseu" << "3 euroseuroseuroseuroseu" << "";
    }
    void conversions()
    {
        QFETCH(QString, home);
        QFETCH(QString, ui);
        QFETCH(QString, word);
        QFETCH(QString, sentence);
        QFETCH(QString, expected);
        env.reset({{"currency", home}, {"uiLang", ui}});
        env.setRates(kRates);
        const QStringList lines = Money::conversions(word, QStringLiteral("fr"), sentence);
        if (expected.isEmpty()) {
            QVERIFY2(lines.isEmpty(), qPrintable(lines.join(u'|')));
            return;
        }
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().startsWith(expected), qPrintable(lines.first()));
    }

    void detect_data()
    {
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("starts"); // one start per line, in order
        // The two spellings name the same amount and give one line, not two.
        QTest::addRow("€39 and 39 €") << "USD" << QString::fromUtf8("€39 et 39 €")
                                      << QStringList{QString::fromUtf8("💱 39 EUR ≈ ")};
        QTest::addRow("$12") << "EUR" << "$12" << QStringList{QString::fromUtf8("💱 12 USD ≈ ")};
        // A bare $ after the number is not taken, while US$ in that place is.
        QTest::addRow("12 $") << "EUR" << "12 $" << QStringList{};
        QTest::addRow("12 US$") << "EUR" << "12 US$" << QStringList{QString::fromUtf8("💱 12 USD ≈ ")};
        // ¥ serves two currencies: it reads as CNY, unless kana in the text, as in the next row,
        // make it JPY.
        QTest::addRow("¥1000") << "EUR" << QString::fromUtf8("¥1000")
                               << QStringList{QString::fromUtf8("💱 1\u202F000 CNY ≈ ")};
        QTest::addRow("¥1000 with kana") << "EUR" << QString::fromUtf8("ラーメン¥1000")
                                         << QStringList{QString::fromUtf8("💱 1\u202F000 JPY ≈ ")};
        // The longer name must win over the dollars inside it: one line for CAD and none for USD.
        QTest::addRow("Canadian dollars only") << "EUR" << "100 dollars canadiens"
                                               << QStringList{QString::fromUtf8("💱 100 CAD ≈ ")};
        // The space groups thousands and the comma starts the cents, so the amount is 1234.5;
        // shown without cents from 100 up, the tie goes to the even 1234.
        QTest::addRow("1 234,50 €") << "USD" << QString::fromUtf8("1 234,50 €")
                                    << QStringList{QString::fromUtf8("💱 1\u202F234 EUR ≈ ")};
        QTest::addRow("€ and a no-break space") << "USD" << QString::fromUtf8("€\u00A039")
                                                << QStringList{QString::fromUtf8("💱 39 EUR ≈ ")};
        QTest::addRow("£ and a narrow no-break space") << "EUR" << QString::fromUtf8("£\u202F12")
                                                       << QStringList{QString::fromUtf8("💱 12 GBP ≈ ")};
        QTest::addRow("$3.5 million") << "EUR" << "$3.5 million"
                                      << QStringList{QString::fromUtf8("💱 3\u202F500\u202F000 USD ≈ ")};
        QTest::addRow("$2 billion") << "EUR" << "$2 billion"
                                    << QStringList{QString::fromUtf8("💱 2\u202F000\u202F000\u202F000 USD ≈ ")};
        QTest::addRow("3,5 millions d'euros") << "USD" << "3,5 millions d'euros"
                                              << QStringList{QString::fromUtf8("💱 3\u202F500\u202F000 EUR ≈ ")};
        QTest::addRow("2 milliards de dollars") << "EUR" << "2 milliards de dollars"
                                                << QStringList{QString::fromUtf8("💱 2\u202F000\u202F000\u202F000 USD ≈ ")};
        // 万 is ten thousand and 亿 a hundred million, so 5万 is 50 000 and 3亿 in the next row is 300
        // 000 000, with 三 read just as 3 is.
        QTest::addRow("5万美元") << "EUR" << QString::fromUtf8("5万美元")
                                << QStringList{QString::fromUtf8("💱 50\u202F000 USD ≈ ")};
        QTest::addRow("3亿元") << "EUR" << QString::fromUtf8("3亿元")
                               << QStringList{QString::fromUtf8("💱 300\u202F000\u202F000 CNY ≈ ")};
        QTest::addRow("三亿元") << "EUR" << QString::fromUtf8("三亿元")
                                << QStringList{QString::fromUtf8("💱 300\u202F000\u202F000 CNY ≈ ")};
        // million must end as a word to count as a scale; in millionaire it doesn't, so the amount
        // stays 3.
        QTest::addRow("a million is no scale inside a word") << "EUR" << "$3 millionaire"
                                                             << QStringList{QString::fromUtf8("💱 3 USD ≈ ")};
        QTest::addRow("3dollars") << "EUR" << "3dollars" << QStringList{QString::fromUtf8("💱 3 USD ≈ ")};
        // A currency name inside a longer word is no amount, although 3dollars above needs no
        // space after its digit.
        QTest::addRow("pétrodollars") << "EUR" << QString::fromUtf8("des pétrodollars") << QStringList{};
        QTest::addRow("300元") << "EUR" << QString::fromUtf8("这个300元") << QStringList{QString::fromUtf8("💱 300 CNY ≈ ")};
        QTest::addRow("pounds of rent") << "EUR" << "The rent is 900 pounds"
                                        << QStringList{QString::fromUtf8("💱 900 GBP ≈ ")};
        // A text gives at most four lines, for the first amounts in reading order.
        QTest::addRow("six signs, four lines")
            << "EUR" << QString::fromUtf8("$1 $2 $3 $4 $5 $6")
            << QStringList{QString::fromUtf8("💱 1 USD"), QString::fromUtf8("💱 2 USD"), QString::fromUtf8("💱 3 USD"),
                           QString::fromUtf8("💱 4 USD")};
    }
    void detect()
    {
        QFETCH(QString, home);
        QFETCH(QString, text);
        QFETCH(QStringList, starts);
        env.reset({{"currency", home}});
        env.setRates(kRates);
        const QStringList lines = Money::detect(text);
        QCOMPARE(lines.size(), starts.size());
        for (qsizetype i = 0; i < starts.size(); ++i)
            QVERIFY2(lines.at(i).startsWith(starts.at(i)), qPrintable(lines.at(i)));
    }

    void yenWithKana()
    {
        env.reset({{"currency", "EUR"}});
        env.setRates(kRates);
        QVERIFY(Money::detect(QString::fromUtf8("¥1000")).value(0).contains(u"CNY"));
        QVERIFY(Money::detect(QString::fromUtf8("ラーメン¥1000")).value(0).contains(u"JPY"));
    }

    // Sorts by the length of the first string, longest first, and keeps equal lengths in the order
    // they came, ab before de. The test slot has the function's name, hence the :: on the call.
    void sortLongestFirst()
    {
        QList<std::pair<QString, QString>> pairs{{"ab", "1"}, {"c", "2"}, {"de", "3"}};
        ::sortLongestFirst(pairs);
        QCOMPARE(pairs, (QList<std::pair<QString, QString>>{{"ab", "1"}, {"de", "3"}, {"c", "2"}}));
    }

    // Rates against a local server.
    void ratesTakeTheFirstValidBase()
    {
        // Five rates are too few and six are enough: the first server's answer is refused although
        // its status is 200, and the second is asked.
        FakeAIServer one, two;
        one.reply("/v1/rates", 200, ratesBody(5));
        two.reply("/v1/rates", 200, ratesBody(6));
        useServers({one.base(), two.base()});
        Money::refreshRatesIfStale();
        QTRY_VERIFY_WITH_TIMEOUT(env.platform.defaults->object(Money::kRatesKey).isValid(), 20000);
        QCOMPARE(one.requestsTo("/v1/rates").size(), 1);
        QCOMPARE(two.requestsTo("/v1/rates").size(), 1);
        QCOMPARE(Money::cachedRates().size(), 6);
        QCOMPARE(env.platform.defaults->object(Money::kRatesDateKey).toDateTime(), env.platform.clock->now());
    }

    void absurdRatesAreRefused_data()
    {
        QTest::addColumn<double>("first");
        QTest::addRow("a zero") << 0.0;
        QTest::addRow("a billion per euro") << 1e9;
        QTest::addRow("a millionth") << 1e-6;
    }
    void absurdRatesAreRefused()
    {
        QFETCH(double, first);
        FakeAIServer one;
        // Six rates satisfy the count, so the odd value is the one reason for refusal: 0, 1e9 and
        // 1e-6 lie outside 1e-4 to 1e6.
        one.reply("/v1/rates", 200, ratesBody(6, first));
        useServers({one.base()});
        Money::refreshRatesIfStale();
        QTRY_COMPARE_WITH_TIMEOUT(one.requestsTo("/v1/rates").size(), 1, 20000);
        // A refusal leaves nothing to wait for, so the answer gets 200 ms to be handled before the
        // test looks for stored rates.
        QTest::qWait(200);
        QVERIFY(!env.platform.defaults->object(Money::kRatesKey).isValid());
    }

    void failedFetchWaitsAnHour()
    {
        FakeAIServer one, two;
        one.reply("/v1/rates", 500, "down");
        two.reply("/v1/rates", 503, "down");
        useServers({one.base(), two.base()});
        const QDateTime start = env.platform.clock->now();
        Money::refreshRatesIfStale();
        // Written before the servers answer: the fetch time is put 23 hours back, so that after a
        // failure the rates turn stale an hour later, and until then calls start no second fetch.
        QCOMPARE(env.platform.defaults->object(Money::kRatesDateKey).toDateTime(), start.addSecs(-23 * 3600));
        QTRY_COMPARE_WITH_TIMEOUT(two.requestsTo("/v1/rates").size(), 1, 20000);
        QVERIFY(!env.platform.defaults->object(Money::kRatesKey).isValid());
        // One minute on, the stored time is 23 h 1 min old, under a day, so nothing is sent; the
        // further hour below makes it 24 h 1 min and the first server is asked again.
        env.platform.clock->advance(60 * 1000);
        Money::refreshRatesIfStale();
        QTest::qWait(200);
        QCOMPARE(one.requestsTo("/v1/rates").size(), 1);
        env.platform.clock->advance(60 * 60 * 1000);
        Money::refreshRatesIfStale();
        QTRY_COMPARE_WITH_TIMEOUT(one.requestsTo("/v1/rates").size(), 2, 20000);
    }

    // Rates that lack a currency, as the central bank's file lacks TWD and
    // RUB: the amount says so, in the interface language, rather than
    // showing nothing; while no rates are stored at all, nothing is said,
    // unless the user switched every source of rates off.
    void aMissingRateIsSaid_data()
    {
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("ui");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("word"); // empty: the whole text's amounts
        QTest::addColumn<bool>("ratesStored");
        QTest::addColumn<bool>("switchedOn"); // the reference file's switch; no product server
        QTest::addColumn<QStringList>("expected");
        QTest::addRow("home TWD, a word") << "TWD" << "fr" << "It costs 30 dollars." << "dollars" << true << true
                                          << QStringList{"💱 30 USD · Pas de taux pour TWD"};
        QTest::addRow("home TWD, English interface") << "TWD" << "en" << "It costs 30 dollars." << "dollars" << true << true
                                                     << QStringList{"💱 30 USD · No rate for TWD"};
        QTest::addRow("roubles") << "EUR" << "fr" << "Билет стоит 500 рублей." << "рублей" << true << true
                                 << QStringList{"💱 500 RUB · Pas de taux pour RUB"};
        QTest::addRow("NT$ in a text") << "EUR" << "fr" << "NT$300" << "" << true << true
                                       << QStringList{"💱 300 TWD · Pas de taux pour TWD"};
        QTest::addRow("home TWD, a text") << "TWD" << "zh-Hant" << "Prix : €39 ou 40 dollars" << "" << true << true
                                          << QStringList{"💱 39 EUR · 沒有TWD的匯率", "💱 40 USD · 沒有TWD的匯率"};
        // Rates may still arrive here, so no line is shown, where the next row, with the switch
        // off, says why there are none.
        QTest::addRow("no rates stored yet") << "TWD" << "fr" << "It costs 30 dollars." << "dollars" << false << true
                                             << QStringList{};
        QTest::addRow("no rates stored, rates switched off")
            << "EUR" << "fr" << "It costs 30 dollars." << "dollars" << false << false
            << QStringList{"💱 30 USD · Taux de change désactivés dans « Services en ligne »"};
        QTest::addRow("rates switched off, English interface, a text")
            << "EUR" << "en" << "It costs 30 dollars." << "" << false << false
            << QStringList{"💱 30 USD · Exchange rates switched off in “Online services”"};
        QTest::addRow("rates switched off, the home currency") << "EUR" << "fr" << "It costs 30 euros." << "euros"
                                                               << false << false << QStringList{};
        QTest::addRow("both rates there") << "EUR" << "fr" << "It costs 30 dollars." << "dollars" << true << true
                                          << QStringList{"💱 30 USD ≈ 24" + QString(QChar(0x00A0)) + "€"};
    }
    void aMissingRateIsSaid()
    {
        QFETCH(QString, home);
        QFETCH(QString, ui);
        QFETCH(QString, text);
        QFETCH(QString, word);
        QFETCH(bool, ratesStored);
        QFETCH(bool, switchedOn);
        QFETCH(QStringList, expected);
        env.reset({{"currency", home}, {"uiLang", ui}});
        // There is no product server, and the reference address gives no rates, so what the line
        // says rests on the stored table and the switch alone.
        useServers({}, HeldPort::refusing().base() + QStringLiteral("/rates.xml"));
        OnlineServices::setOn(OnlineService::ExchangeRates, switchedOn);
        // The currencies the central bank publishes, TWD and RUB not among them.
        if (ratesStored)
            env.setRates({{"USD", 1.25}, {"JPY", 160.0}, {"GBP", 0.8}, {"CHF", 0.95}, {"CAD", 1.5}, {"CNY", 8.0}});
        const QStringList lines = word.isEmpty() ? Money::detect(text) : Money::conversions(word, "en", text);
        QCOMPARE(lines, expected);
    }

    // With no product server the central bank's daily file gives the rates,
    // and its day is shown with the money lines.
    void referenceRatesWithoutAProductServer()
    {
        FakeAIServer bank;
        bank.reply("/eurofxref-daily.xml", 200, referenceFile());
        useServers({}, bank.base() + QStringLiteral("/eurofxref-daily.xml"));
        env.reset({{"currency", "EUR"}});
        // The first conversion finds no rates and returns none, but it is also what starts the
        // fetch: the test calls no refresh itself.
        QCOMPARE(Money::convert("USD", 250), std::nullopt);
        QTRY_VERIFY_WITH_TIMEOUT(env.platform.defaults->object(Money::kRatesKey).isValid(), 20000);
        QCOMPARE(bank.requestsTo("/eurofxref-daily.xml").size(), 1);
        QCOMPARE(Money::cachedRates().value("KRW"), 1500.0);
        // Two times are kept apart: the day the bank gives in its file, and the moment of the
        // fetch by the fake clock, which decides when to ask again.
        QCOMPARE(Money::ratesDay(), QDate(2026, 12, 11));
        QCOMPARE(env.platform.defaults->object(Money::kRatesDateKey).toDateTime(), env.platform.clock->now());
        QCOMPARE(Money::convert("USD", 250), Money::format("EUR", 200));
        QVERIFY(Money::ratesDayLine().startsWith(QStringLiteral("Taux du ")));
        QVERIFY(Money::ratesDayLine().contains(QStringLiteral("11")));
        // Within the day nothing more is asked.
        env.platform.clock->advance(20 * 3600 * 1000);
        // Removes the rates but leaves the fetch time, so convert() has nothing to use and still
        // may not ask: 20 hours is under a day. The request count stays at 1.
        env.platform.defaults->remove(Money::kRatesKey);
        QCOMPARE(Money::convert("USD", 250), std::nullopt);
        QTest::qWait(200);
        QCOMPARE(bank.requestsTo("/eurofxref-daily.xml").size(), 1);
    }

    // A product server set is asked first; the reference file only when it fails.
    void productServerBeforeTheReference_data()
    {
        QTest::addColumn<int>("status");
        // The bank gets no request when the product server answers and one when it fails; the day
        // stored then tells whose rates were kept.
        QTest::addColumn<int>("bankAsked");
        QTest::addColumn<QString>("day");
        QTest::addRow("the product server answers") << 200 << 0 << "2026-12-13";
        QTest::addRow("the product server is down") << 503 << 1 << "2026-12-11";
    }
    void productServerBeforeTheReference()
    {
        QFETCH(int, status);
        QFETCH(int, bankAsked);
        QFETCH(QString, day);
        FakeAIServer product, bank;
        product.reply("/v1/rates", status, ratesBody(6));
        bank.reply("/eurofxref-daily.xml", 200, referenceFile());
        useServers({product.base()}, bank.base() + QStringLiteral("/eurofxref-daily.xml"));
        env.platform.clock->setNow(QDateTime(QDate(2026, 12, 13), QTime(9, 0)));
        Money::refreshRatesIfStale();
        QTRY_VERIFY_WITH_TIMEOUT(env.platform.defaults->object(Money::kRatesKey).isValid(), 20000);
        // Rates can be stored before a stray request to the bank arrives, so a short wait comes
        // before the counting.
        QTest::qWait(200);
        QCOMPARE(product.requestsTo("/v1/rates").size(), 1);
        QCOMPARE(bank.requestsTo("/eurofxref-daily.xml").size(), bankAsked);
        QCOMPARE(Money::ratesDay().toString(Qt::ISODate), day);
    }

    // The central bank's file has its own switch among the online
    // services: off, it is sent nothing, even once the product server failed.
    void theReferenceFileFollowsItsSwitch_data()
    {
        QTest::addColumn<bool>("on");
        QTest::addRow("switched on") << true;
        QTest::addRow("switched off") << false;
    }
    void theReferenceFileFollowsItsSwitch()
    {
        QFETCH(bool, on);
        FakeAIServer product, bank;
        // The product server fails in both rows, which makes the reference file the next source
        // and leaves the switch to decide.
        product.reply("/v1/rates", 503, "down");
        bank.reply("/eurofxref-daily.xml", 200, referenceFile());
        useServers({product.base()}, bank.base() + QStringLiteral("/eurofxref-daily.xml"));
        OnlineServices::setOn(OnlineService::ExchangeRates, on);
        Money::refreshRatesIfStale();
        QTRY_COMPARE_WITH_TIMEOUT(product.requestsTo("/v1/rates").size(), 1, 20000);
        if (on) {
            QTRY_VERIFY_WITH_TIMEOUT(env.platform.defaults->object(Money::kRatesKey).isValid(), 20000);
            QCOMPARE(bank.requestsTo("/eurofxref-daily.xml").size(), 1);
        } else {
            // A request that should not come can't be waited for, so 300 ms pass before checking
            // that the bank got none, on whatever path.
            QTest::qWait(300);
            QVERIFY(bank.requests().isEmpty());
            QVERIFY(!env.platform.defaults->object(Money::kRatesKey).isValid());
        }
    }

    void ratesServerPreference_data()
    {
        QTest::addColumn<QString>("preference");
        QTest::addColumn<QString>("address");
        QTest::addRow("unset") << QString() << ExtrasServices::kDefaultRates;
        // Plain http is taken for this machine's own address; elsewhere https is required, and an
        // address refused for that, or for lacking a scheme, gives way to the default.
        QTest::addRow("a local server") << "http://127.0.0.1:8080/rates.xml" << "http://127.0.0.1:8080/rates.xml";
        QTest::addRow("another https file") << "https://mirror.example.org/rates.xml"
                                            << "https://mirror.example.org/rates.xml";
        QTest::addRow("plain http elsewhere") << "http://mirror.example.org/rates.xml" << ExtrasServices::kDefaultRates;
        QTest::addRow("not an address") << "rates.xml" << ExtrasServices::kDefaultRates;
    }
    void ratesServerPreference()
    {
        QFETCH(QString, preference);
        QFETCH(QString, address);
        env.platform.defaults->setObject(ExtrasServices::kRatesServerKey, preference);
        QCOMPARE(ExtrasServices::fromPreferences(*env.platform.defaults).ratesAddress, address);
        // init() doesn't clear this key, so the test takes it away itself.
        env.platform.defaults->remove(ExtrasServices::kRatesServerKey);
    }

    void staleness_data()
    {
        QTest::addColumn<qint64>("age");
        QTest::addColumn<bool>("fetches");
        QTest::addRow("12 hours") << qint64(43200) << false;
        // The limit is strict: at 86400 seconds the rates still count as fresh, one second later
        // they don't.
        QTest::addRow("exactly a day") << qint64(86400) << false;
        QTest::addRow("one second more") << qint64(86401) << true;
    }
    void staleness()
    {
        QFETCH(qint64, age);
        QFETCH(bool, fetches);
        FakeAIServer one;
        one.reply("/v1/rates", 500, "down");
        useServers({one.base()});
        // init() has removed the rates, so the age of this fetch time is what decides.
        env.platform.defaults->setObject(Money::kRatesDateKey, env.platform.clock->now().addSecs(-age));
        Money::refreshRatesIfStale();
        if (fetches)
            QTRY_COMPARE_WITH_TIMEOUT(one.requestsTo("/v1/rates").size(), 1, 20000);
        else {
            QTest::qWait(200);
            QCOMPARE(one.requestsTo("/v1/rates").size(), 0);
        }
    }
};

QTEST_GUILESS_MAIN(MoneyTest)
#include "tst_money.moc"
