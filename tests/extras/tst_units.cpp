/*
 * Follows measures from text to the lines shown: numbers are parsed, tied to a unit name in a
 * sentence, converted to the reader's units, formatted for the interface language and compared
 * with familiar objects. Units::conversions() starts from one chosen word and its sentence,
 * Units::scan() from a whole text. Both depend on the settings held by env, which init() puts back
 * before each data row. The settings are French unless a test changes them, hence the decimal
 * commas and French names in the expected lines. Quantities are in metres, square metres, litres
 * and kilograms.
 */
#include "extrastestenv.h"
#include "units.h"
#include "usage.h"

#include <QTest>
#include <cmath>

// The spaces of French numbers as ICU writes them.
static QString fr(QString s)
{
    return s.replace(u'_', QChar(0x202F));
}

class UnitsTest : public QObject
{
    Q_OBJECT
    ExtrasTestEnv env;

private slots:
    // QtTest calls this before every data row, so a language or unit system set by one row does
    // not reach the next.
    void init() { env.reset(); }

    void parseNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected"); // NaN: none
        const double none = std::nan("");
        // The number is read from the end of the text backwards; the word before it only ends it.
        QTest::addRow("stops at a blank after a word") << "prix 300" << 300.0;
        QTest::addRow("blanks") << "1 234 567" << 1234567.0;
        QTest::addRow("no-break spaces") << QString::fromUtf8("1\u00A0234\u00A0567") << 1234567.0;
        QTest::addRow("narrow no-break spaces") << QString::fromUtf8("1\u202F234\u202F567") << 1234567.0;
        // A blank joins groups of three digits only. "34" has two, so it stands alone and the 12
        // is left out.
        QTest::addRow("a group of two is not grouped") << "12 34" << 34.0;
        QTest::addRow("decimal comma") << "3,5" << 3.5;
        // One mark followed by three digits separates thousands; with one digit after it, as in
        // "3,5", it is the decimal mark.
        QTest::addRow("thousands comma") << "1,234" << 1234.0;
        QTest::addRow("1,5") << "1,5" << 1.5;
        // With both marks present, the last one is the decimal mark, whichever it is, and the
        // other separates thousands.
        QTest::addRow("both marks, comma last") << "1.234,56" << 1234.56;
        QTest::addRow("both marks, point last") << "1,234.56" << 1234.56;
        // Three digits follow the mark, which would make it a thousands mark, but no grouped
        // number starts with a lone 0, so it is read as a decimal.
        QTest::addRow("leading zero group") << "0.500" << 0.5;
        QTest::addRow("dotted thousands") << "12.345.678" << 12345678.0;
        QTest::addRow("3万") << QString::fromUtf8("3万") << 30000.0;
        QTest::addRow("1.5亿") << QString::fromUtf8("1.5亿") << 150000000.0;
        QTest::addRow("三万") << QString::fromUtf8("三万") << 30000.0;
        QTest::addRow("三亿") << QString::fromUtf8("三亿") << 300000000.0;
        // Sections add up: 1 × 100,000,000 for 亿, then 5 × 1,000 × 10,000 for 千 and 万, which gives
        // 150,000,000.
        QTest::addRow("一亿五千万") << QString::fromUtf8("一亿五千万") << 150000000.0;
        QTest::addRow("两千五百") << QString::fromUtf8("两千五百") << 2500.0;
        QTest::addRow("一万二千") << QString::fromUtf8("一万二千") << 12000.0;
        // A 十 with no digit before it counts as one ten: 10 + 5.
        QTest::addRow("十五") << QString::fromUtf8("十五") << 15.0;
        QTest::addRow("半") << QString::fromUtf8("半") << 0.5;
        // A lone Chinese zero is no number, while the digit 0 in the next row is one: a parsed 0
        // must not be taken for a failure.
        QTest::addRow("〇") << QString::fromUtf8("〇") << none;
        QTest::addRow("a zero from digits") << "0" << 0.0;
        // The number has to stand at the very end of the text, so a unit after it means none.
        QTest::addRow("trailing text") << "3 km de" << none;
        QTest::addRow("nothing") << "" << none;
    }
    void parseNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, expected);
        const std::optional<double> v = Units::parseNumber(text);
        // NaN is not equal to itself, so "none" needs its own branch. The message shows what was
        // parsed by mistake.
        if (std::isnan(expected)) {
            QVERIFY2(!v, qPrintable(QString::number(v.value_or(-1))));
        } else {
            QVERIFY(v);
            QCOMPARE(*v, expected);
        }
    }

    void numberBefore_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("approximate");
        // The 多 between the number and the unit means "and more": the value stays 10 and is marked
        // approximate.
        QTest::addRow("十多公里") << QString::fromUtf8("公里") << QString::fromUtf8("我们走了十多公里。") << 10.0 << true;
        QTest::addRow("3 km") << "km" << "3 km" << 3.0 << false;
        // The first "kg" has nothing before it, and the search does not go on to the second. A
        // value of -1 stands for none in this table.
        QTest::addRow("first occurrence only") << "kg" << "kg puis 5 kg" << -1.0 << false;
        // The scale word multiplies, 3.5 × 1,000,000, and it also allows the link "d'" before the
        // unit. In "3 d'euros" below there is no scale word, so the link breaks the tie to the
        // number.
        QTest::addRow("millions d'") << "euros" << "Il a gagné 3,5 millions d'euros." << 3500000.0 << false;
        QTest::addRow("million of") << "dollars" << "2 million of dollars" << 2000000.0 << false;
        QTest::addRow("milliards de") << "km" << "2 milliards de km" << 2000000000.0 << false;
        QTest::addRow("no scale, no link") << "euros" << "3 d'euros" << -1.0 << false;
        QTest::addRow("a hyphen between number and unit") << "inch" << "a 55-inch screen" << 55.0 << false;
        // A hyphen joins a unit to digits, as in "55-inch", but not to a word.
        QTest::addRow("a hyphen after a word") << "inch" << "a half-inch gap" << -1.0 << false;
    }
    void numberBefore()
    {
        QFETCH(QString, word);
        QFETCH(QString, sentence);
        QFETCH(double, value);
        QFETCH(bool, approximate);
        const auto n = Units::numberBefore(word, sentence);
        if (value < 0) {
            QVERIFY(!n);
            return;
        }
        QVERIFY(n);
        QCOMPARE(n->value, value);
        QCOMPARE(n->approximate, approximate);
    }

    void isPerUnit_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<bool>("expected");
        // In a price such as this the 5 counts euros, not kilograms. A slash or an article just
        // before the unit tells the two apart.
        QTest::addRow("slash") << QString::fromUtf8("5 € / kg") << true;
        QTest::addRow("le") << QString::fromUtf8("5 € le kg") << true;
        QTest::addRow("a number") << "5 kg" << false;
    }
    void isPerUnit()
    {
        QFETCH(QString, sentence);
        QFETCH(bool, expected);
        QCOMPARE(Units::isPerUnit(QStringLiteral("kg"), sentence), expected);
    }

    void formatNumber_data()
    {
        QTest::addColumn<QString>("ui");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        // No decimals from 100 up, one from 10 and two below 10: 1234.567 gives 1235, 12.34 gives
        // 12.3 and 0.456 gives 0.46.
        QTest::addRow("fr 1234.567") << "fr" << 1234.567 << fr("1_235");
        QTest::addRow("fr 12.34") << "fr" << 12.34 << "12,3";
        QTest::addRow("en 12.34") << "en" << 12.34 << "12.3";
        QTest::addRow("en 1234.567") << "en" << 1234.567 << "1,235";
        QTest::addRow("fr 0.456") << "fr" << 0.456 << "0,46";
        QTest::addRow("fr 3") << "fr" << 3.0 << "3";
        // 99.99 still takes one decimal, which rounds it to 100.0; zeros at the end are dropped,
        // so it reads 100. In the same way 9.999 becomes 10 and not 10.00.
        QTest::addRow("99.99") << "en" << 99.99 << "100";
        QTest::addRow("100.4") << "en" << 100.4 << "100";
        QTest::addRow("9.999") << "en" << 9.999 << "10";
        QTest::addRow("9.5") << "en" << 9.5 << "9.5";
    }
    void formatNumber()
    {
        QFETCH(QString, ui);
        QFETCH(double, value);
        QFETCH(QString, expected);
        env.reset({{"uiLang", ui}});
        QCOMPARE(Units::formatNumber(value), expected);
    }

    void symbol_data()
    {
        QTest::addColumn<int>("system");
        QTest::addColumn<int>("dim");
        QTest::addColumn<bool>("metric");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<QString>("expected");
        // The system numbers are those of the settings: 1 metric, 2 imperial, 3 both, 4 Taiwan and
        // 5 China. One 坪 is 3.30579 m², or about 35.6 square feet.
        QTest::addRow("1 坪, metric") << 1 << int(UnitDim::Area) << false << 3.30579 << QString::fromUtf8("3,31 m²");
        QTest::addRow("1 坪, metric and imperial")
            << 3 << int(UnitDim::Area) << false << 3.30579 << QString::fromUtf8("3,31 m²  ·  35,6 ft²");
        QTest::addRow("1 甲, imperial") << 2 << int(UnitDim::Area) << false << 9699.0 << "2,4 acres";
        // The metric flag says that the word's own unit is metric already, so a metric reader has
        // nothing to be told.
        QTest::addRow("公里, metric only") << 1 << int(UnitDim::Length) << true << 1000.0 << "";
        // A 台尺 is about 0.303 m, so 5 m make 16.5 of them. At 12 m the local figure is left out.
        QTest::addRow("5 m, Taiwan") << 4 << int(UnitDim::Length) << false << 5.0 << QString::fromUtf8("5 m  ·  16,5 台尺");
        QTest::addRow("12 m, Taiwan") << 4 << int(UnitDim::Length) << false << 12.0 << "12 m";
        // A 里 is 500 m, so 600 m make 1.2. The next row would give 0.8, and gets no local figure.
        QTest::addRow("600 m, China") << 5 << int(UnitDim::Length) << false << 600.0 << QString::fromUtf8("600 m  ·  1,2 里");
        QTest::addRow("400 m, China") << 5 << int(UnitDim::Length) << false << 400.0 << "400 m";
        // 0.3 kg is 0.66 pound and is given in ounces; 0.5 kg is 1.1 pounds and is given in
        // pounds. Below one kilogram the metric side is in grams.
        QTest::addRow("0.3 kg") << 3 << int(UnitDim::Mass) << false << 0.3 << QString::fromUtf8("300 g  ·  10,6 oz");
        QTest::addRow("0.5 kg") << 3 << int(UnitDim::Mass) << false << 0.5 << QString::fromUtf8("500 g  ·  1,1 lb");
    }
    void symbol()
    {
        QFETCH(int, system);
        QFETCH(int, dim);
        QFETCH(bool, metric);
        QFETCH(double, quantity);
        QFETCH(QString, expected);
        env.reset({{"unitSystem", system}});
        QCOMPARE(Units::symbol(UnitDim(dim), metric, quantity), expected);
    }

    void comparison_data()
    {
        QTest::addColumn<int>("dim");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<QString>("expected"); // empty: none
        QTest::addRow("30 m²") << int(UnitDim::Area) << 30.0 << "un studio";
        QTest::addRow("20 m²") << int(UnitDim::Area) << 20.0 << "un studio";
        // The count is a whole number and is written even when it is 1. The studio in the rows
        // above is named without a count.
        QTest::addRow("14 m²") << int(UnitDim::Area) << 14.0 << QString::fromUtf8("1 × une chambre");
        QTest::addRow("2.5 L") << int(UnitDim::Volume) << 2.5 << QString::fromUtf8("2 × une grande bouteille");
        QTest::addRow("0.4 kg") << int(UnitDim::Mass) << 0.4 << QString::fromUtf8("2 × une pomme");
        // Less than one object is given as a simple fraction, here a third of a glass.
        QTest::addRow("0.1 L") << int(UnitDim::Volume) << 0.1 << "1/3 de un verre";
        QTest::addRow("1 坪") << int(UnitDim::Area) << 3.30579 << "1/3 de une chambre";
        // No object is near this size, so nothing is said rather than a huge count. Temperature
        // and zero have no comparison either.
        QTest::addRow("100 000 km") << int(UnitDim::Length) << 1e8 << "";
        QTest::addRow("temperature") << int(UnitDim::Temp) << 20.0 << "";
        QTest::addRow("zero") << int(UnitDim::Mass) << 0.0 << "";
    }
    void comparison()
    {
        QFETCH(int, dim);
        QFETCH(double, quantity);
        QFETCH(QString, expected);
        const std::optional<QString> c = Units::comparison(UnitDim(dim), quantity);
        QCOMPARE(c.value_or(QString()), expected);
    }

    void conversions_data()
    {
        QTest::addColumn<QString>("ui");
        QTest::addColumn<int>("system");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QStringList>("expected"); // the first lines
        // System 0 leaves the choice to the interface language: 10 km become 20 里 for a Chinese
        // reader, and the same sentence gives nothing to a French one below, who knows kilometres.
        QTest::addRow("十多公里, zh-Hans")
            << "zh" << 0 << QString::fromUtf8("公里") << "zh" << QString::fromUtf8("我们走了十多公里。")
            << QStringList{QString::fromUtf8("📏 10+ km ≈ 20 里")};
        QTest::addRow("十多公里, French") << "fr" << 0 << QString::fromUtf8("公里") << "zh"
                                       << QString::fromUtf8("我们走了十多公里。") << QStringList{};
        QTest::addRow("十多公里, French metric") << "fr" << 1 << QString::fromUtf8("公里") << "zh"
                                              << QString::fromUtf8("我们走了十多公里。") << QStringList{};
        // With no number in the sentence, the unit counts as one. The second line is the
        // comparison, a third of a room.
        QTest::addRow("坪 alone") << "fr" << 0 << QString::fromUtf8("坪") << "zh" << QString::fromUtf8("坪")
                                 << QStringList{QString::fromUtf8("📏 1 坪 = 3,31 m²"), "≈ 1/3 de une chambre"};
        // "ping" is also an everyday English word, so alone it gives nothing. After "per" in the
        // next row it can only be the unit, and the amount is taken as 1: the 100 is the price.
        QTest::addRow("ping alone") << "fr" << 0 << "ping" << "en" << "ping" << QStringList{};
        QTest::addRow("per ping") << "fr" << 0 << "ping" << "en" << "100 per ping"
                                  << QStringList{QString::fromUtf8("📏 1 坪 = 3,31 m²")};
        QTest::addRow("80 °F") << "fr" << 0 << QString::fromUtf8("°F") << "en" << QString::fromUtf8("It was 80 °F")
                               << QStringList{QString::fromUtf8("📏 80 °F = 26,7 °C")};
        // "livres" can be pounds of weight or of money. The amount is the same kind of number for
        // both, so the sentence has to settle it, and here it speaks of rent.
        QTest::addRow("livres of money") << "fr" << 0 << "livres" << "fr" << "Le loyer est de 900 livres"
                                         << QStringList{};
        QTest::addRow("too long") << "fr" << 0 << "fahrenheitfahrenheit" << "en" << "3 fahrenheitfahrenheit"
                                  << QStringList{};
        // The chosen word is only "ft", but the inches after it belong to the same length: 5 × 12
        // + 11 is 71 inches, or 1.80 m.
        QTest::addRow("ft of 5 ft 11 in") << "fr" << 0 << "ft" << "en" << "He is 5 ft 11 in tall."
                                          << QStringList{QString::fromUtf8("📏 5 ft 11 in = 1,8 m")};
        QTest::addRow("55-inch") << "fr" << 0 << "inch" << "en" << "a 55-inch screen"
                                 << QStringList{QString::fromUtf8("📏 55 in ≈ 1,4 m")};
        // A half after the unit adds to the amount before it.
        QTest::addRow("两斤半") << "fr" << 0 << QString::fromUtf8("斤") << "zh"
                             << QString::fromUtf8("我买了两斤半苹果。")
                             << QStringList{QString::fromUtf8("📏 2,5 斤 ≈ 1,25 kg")};
        QTest::addRow("两斤") << "fr" << 0 << QString::fromUtf8("斤") << "zh" << QString::fromUtf8("我买了两斤苹果。")
                            << QStringList{QString::fromUtf8("📏 2 斤 ≈ 1 kg")};
        // Here the half comes before the unit and is the whole amount: 0.5 斤 at 500 g each is 250
        // g.
        QTest::addRow("半斤") << "fr" << 0 << QString::fromUtf8("斤") << "zh" << QString::fromUtf8("我买了半斤苹果。")
                            << QStringList{QString::fromUtf8("📏 0,5 斤 ≈ 250 g")};
        QTest::addRow("三英尺半") << "fr" << 0 << QString::fromUtf8("英尺") << "zh" << QString::fromUtf8("他跳了三英尺半。")
                              << QStringList{QString::fromUtf8("📏 3,5 ft ≈ 1,07 m")};
    }
    void conversions()
    {
        QFETCH(QString, ui);
        QFETCH(int, system);
        QFETCH(QString, word);
        QFETCH(QString, lang);
        QFETCH(QString, sentence);
        QFETCH(QStringList, expected);
        env.reset({{"uiLang", ui}, {"unitSystem", system}});
        const QStringList lines = Units::conversions(word, lang, sentence);
        // An empty expectation means no line at all. It needs its own check, as the comparison
        // below would take zero lines and pass on any result.
        if (expected.isEmpty()) {
            QVERIFY2(lines.isEmpty(), qPrintable(lines.join(u'|')));
            return;
        }
        // Only the lines listed are compared, so a row need not name a comparison that may follow.
        // When there are fewer lines than expected, mid() returns a shorter list and the check
        // fails.
        QCOMPARE(lines.mid(0, expected.size()), expected);
    }

    void scan_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("expected");
        // Both measures give the same text, and it is shown once.
        QTest::addRow("same line once") << "5 feet and 5 feet" << "en"
                                        << QStringList{QString::fromUtf8("📏 5 ft = 1,52 m")};
        // The longer name takes its characters, so the shorter ones inside it find nothing left.
        // Square kilometres themselves need no conversion here.
        QTest::addRow("平方公里 claims 公里 and 里") << QString::fromUtf8("3平方公里") << "zh" << QStringList{};
        // Names are looked up in the language of the text: a Chinese unit in a French text is not
        // read.
        QTest::addRow("Chinese rows not in French") << QString::fromUtf8("3 公里") << "fr" << QStringList{};
        QTest::addRow("symbols are no names") << "5 km" << "en" << QStringList{};
        QTest::addRow("feet and inches are one length") << "He is 5 ft 11 in tall." << "en"
                                                        << QStringList{QString::fromUtf8("📏 5 ft 11 in = 1,8 m")};
        // The foot and inch marks are read like the words, and the line is written in the same
        // form as for "5 ft 11 in".
        QTest::addRow("5'11\"") << "5'11\" tall" << "en" << QStringList{QString::fromUtf8("📏 5 ft 11 in = 1,8 m")};
        // "ft" inside "aft" must not match, although a number stands before the word.
        QTest::addRow("a whole word") << "5 aft" << "en" << QStringList{};
        QTest::addRow("a hyphen between number and unit") << "a 55-inch screen" << "en"
                                                          << QStringList{QString::fromUtf8("📏 55 in = 1,4 m")};
        QTest::addRow("a half after the unit") << QString::fromUtf8("他跳了三英尺半。") << "zh"
                                               << QStringList{QString::fromUtf8("📏 3,5 ft = 1,07 m")};
        QTest::addRow("two and a half 斤") << QString::fromUtf8("两斤半") << "zh"
                                          << QStringList{QString::fromUtf8("📏 2,5 斤 = 1,25 kg")};
        QTest::addRow("a half before the unit") << QString::fromUtf8("半斤") << "zh"
                                                << QStringList{QString::fromUtf8("📏 0,5 斤 = 250 g")};
        // The approximate amount keeps its plus sign, and the equals sign becomes ≈: 10 ft are
        // 3.048 m.
        QTest::addRow("approximate") << QString::fromUtf8("十多英尺") << "zh"
                                     << QStringList{QString::fromUtf8("📏 10+ ft ≈ 3,05 m")};
        // Five measures are found and four lines kept. They do not come in the order of the text
        // but with the longer names first, gallons, inches, yards, then mile; the feet are the
        // ones left out.
        QTest::addRow("four lines at most")
            << "1 mile, 2 feet, 3 inches, 4 yards, 5 gallons" << "en"
            << QStringList{QString::fromUtf8("📏 5 gal = 18,9 L"), QString::fromUtf8("📏 3 in = 7,62 cm"),
                           QString::fromUtf8("📏 4 yd = 3,66 m"), QString::fromUtf8("📏 1 mile = 1,61 km")};
    }
    void scan()
    {
        QFETCH(QString, text);
        QFETCH(QString, lang);
        QFETCH(QStringList, expected);
        // The whole list is compared, with its order and its length, unlike in conversions().
        QCOMPARE(Units::scan(text, lang), expected);
    }

    // A row added to the table or lost from it fails here, so the number has to be changed along
    // with the table.
    void tableHolds47Rows() { QCOMPARE(Units::table().size(), 47); }
};

QTEST_GUILESS_MAIN(UnitsTest)
#include "tst_units.moc"
