// Amounts and lengths as a bubble shows them after a rest on the word in its
// sentence, on the data scripts/build-data.sh builds (data/generated): the
// read the program makes at the point, then the extras' port the bubble
// calls (tests/bubblepath.h). The rates are the central bank's daily file
// (the sample under tests/data), fetched as the program fetches it.

#include "ai/fakeaiserver.h"
#include "bubblepath.h"
#include "extrasports.h"
#include "extrastestenv.h"
#include "sentenceneighbours.h"
#include "money.h"
#include "qthttpclient.h"

#include <QFile>
#include <QtTest>

namespace {

const QString kData = QStringLiteral(ORLYN_BUILT_DATA);

// Turns the no-break space U+00A0 and the narrow one U+202F, which the formatted amounts hold,
// into plain spaces, so that the expected lines can be typed as «8 000–12 000 JPY». The string
// comes by value, so the caller's text stays as it was.
QString spaced(QString s)
{
    s.replace(QChar(0x00A0), u' ');
    s.replace(QChar(0x202F), u' ');
    return s;
}

} // namespace

// Holds one environment and one local rates server for the whole run. initTestCase() loads the
// word data and the rates once; the tests then change settings between rows and compare the text
// shown, through BubblePath::rest() for a word and ExtrasPorts::sentence() for a whole sentence.
// The expected sums follow from the sample's rates per euro, such as 1.25 USD, 8 CNY, 160 JPY and
// 0.8 GBP.
class ExtrasPortsTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<ExtrasTestEnv> env;
    // A member and not a local of initTestCase(), so the address installed in the services keeps a
    // server behind it while the tests run.
    FakeAIServer bank;

private slots:
    // The order matters: the server has its reply and the services have its address before the
    // fetch starts. A failure here makes Qt Test skip the test functions, so none of them runs
    // without data or rates.
    void initTestCase()
    {
        // A real HTTP client, since the rates have to travel from the local server by the
        // program's own fetch.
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
        // The fetch answers later, through the event loop, so the test waits up to 20 seconds for
        // the rates to be stored. The rows below rely on these stored rates staying in place when
        // reset() changes the settings.
        QTRY_VERIFY_WITH_TIMEOUT(env->platform.defaults->object(Money::kRatesKey).isValid(), 20000);
    }

    // An amount read whole, as the bubble of a rest on its unit or currency
    // word shows it: a range converts both ends, a half said with the unit
    // and a smaller part after it add to it, and a word that names both a
    // currency and a weight follows what its sentence speaks of.
    void amountsReadWhole_data()
    {
        QTest::addColumn<QString>("currency");
        QTest::addColumn<int>("units"); // 0: the interface's, 2: imperial
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("first");
        // Takes plain literals and decodes them from UTF-8, as the rows mix French, Chinese,
        // Japanese, Russian and Polish text. The name goes through "%s" because addRow() reads its
        // first argument as a printf format.
        const auto add = [](const char *name, const char *currency, int units, const char *sentence, const char *word,
                            const char *first) {
            QTest::addRow("%s", name) << QString::fromUtf8(currency) << units << QString::fromUtf8(sentence)
                                      << QString::fromUtf8(word) << QString::fromUtf8(first);
        };
        // Ranges.
        add("entre 80 et 120 dollars", "EUR", 0, "Une chambre coûte entre 80 et 120 dollars.", "dollars",
            "💱 80–120 USD ≈ 64 € – 96 €");
        // 40 × 1.25 = 50 and 60 × 1.25 = 75: from euros the home rate multiplies, while the dollar
        // rows divide, as 80 / 1.25 = 64.
        add("de 40 à 60 euros", "USD", 0, "Les places vont de 40 à 60 euros.", "euros",
            "💱 40–60 EUR ≈ 50 $US – 75 $US");
        add("20 to 30 dollars", "EUR", 0, "Tickets cost 20 to 30 dollars.", "dollars",
            "💱 20–30 USD ≈ 16 € – 24 €");
        add("15-25 dollars", "EUR", 0, "A taxi is 15-25 dollars.", "dollars", "💱 15–25 USD ≈ 12 € – 20 €");
        add("五十到八十元", "EUR", 0, "门票要五十到八十元。", "元", "💱 50–80 CNY ≈ 6,25 € – 10 €");
        // Two digits side by side are an approximate range and share what stands around them: 三四百
        // is 300 to 400, and in the next row 十五六 is 15 to 16.
        add("三四百块", "EUR", 0, "这双鞋三四百块。", "块", "💱 300–400 CNY ≈ 37,5 € – 50 €");
        add("十五六块", "EUR", 0, "一顿饭十五六块。", "块", "💱 15–16 CNY ≈ 1,88 € – 2 €");
        add("8000〜12000円", "EUR", 0, "ホテルは一泊8000〜12000円です。", "円", "💱 8 000–12 000 JPY ≈ 50 € – 75 €");
        add("3 to 5 miles", "EUR", 0, "We run 3 to 5 miles a day.", "miles", "📏 3–5 mile ≈ 4,83 km – 8,05 km");
        // A half said with the unit.
        add("three and a half miles", "EUR", 0, "We walked three and a half miles.", "miles", "📏 3,5 mile ≈ 5,63 km");
        add("a foot and a half", "EUR", 0, "The shelf is a foot and a half wide.", "foot", "📏 1,5 ft ≈ 45,7 cm");
        // Units 2 makes the home system imperial, so kilos have something to turn into: 2.5 kg is
        // 5.51 lb.
        add("two and a half kilos", "EUR", 2, "She bought two and a half kilos of rice.", "kilos",
            "📏 2,5 kg ≈ 5,51 lb");
        add("four and a half gallons", "EUR", 0, "The tank holds four and a half gallons.", "gallons",
            "📏 4,5 gal ≈ 17 L");
        // Two parts.
        add("3 euros 20", "USD", 0, "Le café coûte 3 euros 20.", "euros", "💱 3,2 EUR ≈ 4 $US");
        add("6 dollars and 40 cents", "EUR", 0, "I paid 6 dollars and 40 cents.", "dollars", "💱 6,4 USD ≈ 5,12 €");
        add("12 dollars 50", "EUR", 0, "Lunch was 12 dollars 50.", "dollars", "💱 12,5 USD ≈ 10 €");
        // A digit after 块 is tenths, so 两块五 is 2.5 and not 2.05; 角 in the next row says the same
        // outright, 18 + 0.5.
        add("两块五", "EUR", 0, "一瓶水两块五。", "块", "💱 2,5 CNY ≈ 0,31 €");
        add("十八元五角", "EUR", 0, "这本书十八元五角。", "元", "💱 18,5 CNY ≈ 2,31 €");
        // The number after the unit counts grams here, thousandths of the kilo: 3 kg 400 is 3.4
        // kg, about 7.5 lb.
        add("3 kg 400", "EUR", 2, "Le colis pèse 3 kg 400.", "kg", "📏 3,4 kg ≈ 7,5 lb");
        // The 五 belongs to the price and the 一 to 一斤, the weight it buys, so the amount stops at
        // 3.5.
        add("三块五一斤", "EUR", 0, "苹果三块五一斤。", "块", "💱 3,5 CNY ≈ 0,44 €");
        // Numbers in words.
        add("three hundred dollars", "EUR", 0, "The bike cost three hundred dollars.", "dollars",
            "💱 300 USD ≈ 240 €");
        add("two thousand five hundred dollars", "EUR", 0, "The car cost two thousand five hundred dollars.",
            "dollars", "💱 2 500 USD ≈ 2 000 €");
        add("twenty-five dollars", "EUR", 0, "Dinner was twenty-five dollars.", "dollars", "💱 25 USD ≈ 20 €");
        // What follows is another count, not the smaller part.
        add("5 dollars 20 people", "EUR", 0, "It costs 5 dollars 20 people said.", "dollars", "💱 5 USD ≈ 4 €");
        // 三 opens 三明治, sandwich, so it must not be added to 两块 as tenths: the amount is 2, not
        // 2.3.
        add("两块三明治", "EUR", 0, "我买了两块三明治。", "块", "💱 2 CNY ≈ 0,25 €");
        // Money or weight, as the sentence speaks.
        add("pounds spent", "EUR", 0, "He spent forty pounds on shoes.", "pounds", "💱 40 GBP ≈ 50 €");
        add("pounds weighed", "EUR", 0, "The baby weighs eight pounds.", "pounds", "📏 8 lb ≈ 3,63 kg");
        add("livres payées", "EUR", 0, "J'ai payé 30 livres pour ce billet.", "livres", "💱 30 GBP ≈ 37,5 €");
        add("livres pesées", "EUR", 0, "Ce sac pèse 5 livres.", "livres", "📏 5 lb ≈ 2,27 kg");
        add("ポンド使った", "EUR", 0, "ロンドンで50ポンド使った。", "ポンド", "💱 50 GBP ≈ 62,5 €");
        add("ポンドの体重", "EUR", 0, "赤ちゃんの体重は7ポンドです。", "ポンド", "📏 7 lb ≈ 3,18 kg");
        add("英镑花了", "EUR", 0, "我在伦敦花了二十英镑。", "英镑", "💱 20 GBP ≈ 25 €");
        // The sentence's structure tells: goods counted by the pound, a body
        // weight set apart, a price paid; in each language that has a pound.
        add("pounds of cherries", "EUR", 0, "I bought two pounds of cherries at the market.", "pounds",
            "📏 2 lb ≈ 907 g");
        // There is no verb of weighing here: the baby, and the amount set apart after the comma,
        // have to decide for weight.
        add("a newborn's pounds", "EUR", 0, "The baby was fine, seven pounds.", "pounds", "📏 7 lb ≈ 3,18 kg");
        add("pounds charged", "EUR", 0, "They charged me twelve pounds for parking.", "pounds", "💱 12 GBP ≈ 15 €");
        add("livres de pommes", "EUR", 0, "J'ai acheté 3 livres de pommes.", "livres", "📏 3 lb ≈ 1,36 kg");
        add("livres dépensées", "EUR", 0, "On a dépensé 60 livres au pub.", "livres", "💱 60 GBP ≈ 75 €");
        // Фунт and funt name the currency and the weight too, so the Russian and Polish rows come
        // in pairs, goods weighed against a price paid.
        add("фунта муки", "EUR", 0, "Я купил 3 фунта муки.", "фунта", "📏 3 lb ≈ 1,36 kg");
        add("фунтов за ужин", "EUR", 0, "Мы заплатили 50 фунтов за ужин.", "фунтов", "💱 50 GBP ≈ 62,5 €");
        add("funty mąki", "EUR", 0, "Kupiłam 2 funty mąki.", "funty", "📏 2 lb ≈ 907 g");
        add("funty za bilet", "EUR", 0, "Bilet kosztował 3 funty.", "funty", "💱 3 GBP ≈ 3,75 €");
    }
    void amountsReadWhole()
    {
        QFETCH(QString, currency);
        QFETCH(int, units);
        QFETCH(QString, sentence);
        QFETCH(QString, word);
        QFETCH(QString, first);
        // Sets currency, language and units afresh for the row; the French interface is what gives
        // the decimal comma in the expected lines.
        env->reset({{"currency", currency}, {"uiLang", "fr"}, {"unitSystem", units}});
        const BubbleShown shown = BubblePath::rest(sentence, word);
        QVERIFY2(shown.result, qPrintable(sentence));
        QCOMPARE(spaced(shown.conversions.value(0)), first);
    }

    // The sentence panel reads the same amounts whole in its lines.
    void sentenceAmountsReadWhole_data()
    {
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("line");
        const auto add = [](const char *name, const char *currency, const char *lang, const char *sentence,
                            const char *line) {
            QTest::addRow("%s", name) << QString::fromUtf8(currency) << QString::fromUtf8(lang)
                                      << QString::fromUtf8(sentence) << QString::fromUtf8(line);
        };
        add("€12–15", "USD", "en", "Lunch is €12–15 here.", "💱 12–15 EUR ≈ 15 $US – 18,75 $US");
        add("$30 to $45", "EUR", "en", "Shoes cost $30 to $45.", "💱 30–45 USD ≈ 24 € – 36 €");
        add("de 200 à 300 dollars", "EUR", "fr", "Un vélo coûte de 200 à 300 dollars.",
            "💱 200–300 USD ≈ 160 € – 240 €");
        add("9 euros 90", "USD", "fr", "La place coûte 9 euros 90.", "💱 9,9 EUR ≈ 12,38 $US");
        add("三块五毛", "EUR", "zh", "一个包子三块五毛。", "💱 3,5 CNY ≈ 0,44 €");
        add("两三千块", "EUR", "zh", "房租两三千块。", "💱 2 000–3 000 CNY ≈ 250 € – 375 €");
        add("1万〜2万円", "EUR", "ja", "バイトで月1万〜2万円稼ぐ。", "💱 10 000–20 000 JPY ≈ 62,5 € – 125 €");
        // 12.5 / 0.8 = 15.625 is shown as 15,62: the tie goes to the even digit, as 9.9 × 1.25 =
        // 12.375 goes to 12,38 above.
        add("pounds paid", "EUR", "en", "We paid 12 pounds 50 for the tickets.", "💱 12,5 GBP ≈ 15,62 €");
        add("ポンド払った", "EUR", "ja", "タクシーに30ポンド払った。", "💱 30 GBP ≈ 37,5 €");
    }
    void sentenceAmountsReadWhole()
    {
        QFETCH(QString, currency);
        QFETCH(QString, lang);
        QFETCH(QString, sentence);
        QFETCH(QString, line);
        env->reset({{"currency", currency}, {"uiLang", "fr"}});
        // One panel is made at the first row and kept for the rest, so it has to follow the
        // currency that each later reset() sets.
        static const std::shared_ptr<SentenceExtras> panel = ExtrasPorts::sentence();
        // Measures come first, then money, joined in one list so that a pound read both ways would
        // show as two lines and fail the size check.
        const QStringList lines = panel->units(sentence, lang) + panel->money(sentence);
        QVERIFY2(!lines.isEmpty(), qPrintable(sentence));
        QCOMPARE(spaced(lines.first()), line);
        // The amount read whole is its only line: no end of it converted alone.
        QVERIFY2(lines.size() == 1, qPrintable(lines.join(u'|')));
    }

    // A word that names a currency and a weight is read one way by its
    // badge, its senses and its conversion: la livre, pound, where the
    // sentence counts it in money or weight; le livre, book, elsewhere.
    void poundWordsAgree_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("sense");
        QTest::addColumn<QString>("first"); // the conversion; empty: none
        const auto add = [](const char *sentence, const char *word, const char *detail, const char *sense,
                            const char *first) {
            QTest::addRow("%s in «%s»", word, sentence) << QString::fromUtf8(sentence) << QString::fromUtf8(word)
                                                        << QString::fromUtf8(detail) << QString::fromUtf8(sense)
                                                        << QString::fromUtf8(first);
        };
        add("Ce sac pèse 5 livres.", "livres", "féminin pluriel", "nom — pound", "📏 5 lb ≈ 2,27 kg");
        add("Le chiot pesait trois livres.", "livres", "féminin pluriel", "nom — pound", "");
        add("Il faut une livre de farine, pas plus lourd.", "livre", "féminin", "nom — pound", "");
        add("Elle a payé 40 livres pour la robe.", "livres", "féminin pluriel", "nom — pound", "💱 40 GBP ≈ 50 €");
        add("J'ai acheté 3 livres de pommes.", "livres", "féminin pluriel", "nom — pound", "📏 3 lb ≈ 1,36 kg");
        add("Prends une livre d'oignons au marché.", "livre", "féminin", "nom — pound", "");
        add("Le bébé allait bien, sept livres.", "livres", "féminin pluriel", "nom — pound", "");
        add("On a dépensé 60 livres au pub.", "livres", "féminin pluriel", "nom — pound", "💱 60 GBP ≈ 75 €");
        add("Elle lit deux livres par mois.", "livres", "masculin pluriel", "nom — book", "");
        // 20 euros is the book's price, not a count of livre, so the sense stays book; the next
        // row tries the same with a verb of weight.
        add("Ce livre coûte 20 euros.", "livre", "masculin", "nom — book", "");
        add("Le livre pèse lourd dans mon sac.", "livre", "masculin", "nom — book", "");
    }
    void poundWordsAgree()
    {
        QFETCH(QString, sentence);
        QFETCH(QString, word);
        QFETCH(QString, detail);
        QFETCH(QString, sense);
        QFETCH(QString, first);
        env->reset({{"currency", "EUR"}, {"uiLang", "fr"}});
        const BubbleShown shown = BubblePath::rest(sentence, word);
        // Checked first, since badge and sense mean nothing if the word was read in another
        // language; describe() then says what was read.
        QVERIFY2(shown.lang() == u"fr", qPrintable(shown.describe()));
        QCOMPARE(shown.detail.value_or(QString()), detail);
        QCOMPARE(shown.senses.value(0), sense);
        // Rows with no conversion written down are compared on badge and sense alone.
        if (!first.isEmpty())
            QCOMPARE(spaced(shown.conversions.value(0)), first);
    }

    // The first line of the bubble's box; empty: no box.
    void firstLine_data()
    {
        // Currency and interface language vary apart from each other, so the wording of a missing
        // rate is checked in French, English and Russian.
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QString>("ui");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("first");
        // 55 × 2.54 cm = 1.397 m, shown as 1,4 m; the hyphen in this row must not hide the number
        // from the unit.
        QTest::addRow("a 55-inch screen") << "EUR" << "fr" << "I bought a 55-inch screen." << "inch"
                                          << "📏 55 in ≈ 1,4 m";
        QTest::addRow("a 55 inch screen") << "EUR" << "fr" << "I bought a 55 inch screen." << "inch"
                                          << "📏 55 in ≈ 1,4 m";
        QTest::addRow("dollars into euros") << "EUR" << "fr" << "It costs 30 dollars." << "dollars"
                                            << "💱 30 USD ≈ 24 €";
        // The bank's sample has no TWD, so the line keeps the amount as read and names the missing
        // currency in place of a result.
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
        // 半 after the unit adds half of that unit, here half a foot: 3.5 × 0.3048 = 1.0668 m,
        // shown as 1,07.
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
