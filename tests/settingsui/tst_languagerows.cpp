/*
 * Checks which rows the page of each language shows, under which section titles and with which
 * choices. A table row names an interface language, the languages being read and a page code; the
 * test writes the first two into the shared settings, then asks LanguageRows for the page and
 * compares it flattened to a list of keys. Settings live on from one test function to the next, so
 * a function sets the interface language, and where it matters the modes, before it looks.
 */
#include "languagemodes.h"
#include "languagerows.h"
#include "settings.h"
#include "testplatform.h"

#include <QTest>

namespace {

// turnOn() writes a mode for each of these codes. A code left out of the list would keep the mode
// an earlier table row gave it, and results would depend on the order of the rows.
const QStringList kCodes{"zh", "fr", "en", "th", "ja", "ru", "pl"};

// Mode 0 goes to the codes in the list and mode 2 to the others, so {"zh"} gives Chinese 0 and the
// remaining six 2. Callers name just what is on and need no clean-up.
void turnOn(const QStringList &on)
{
    for (const QString &code : kCodes)
        LanguageModes::setMode(code, on.contains(code) ? 0 : 2);
}

// "Kind:key" of every row of every section; a caption shows as "caption".
QStringList rowKeys(const QString &code)
{
    // Sections are run together in order, so a row that moved across a section border would go
    // unnoticed here. Captions have no key to compare: only their place and number are checked.
    QStringList out;
    for (const LanguageRows::Section &s : LanguageRows::sections(code))
        for (const LanguageRows::Row &r : s.rows)
            out << (r.kind == LanguageRows::Kind::Caption ? QStringLiteral("caption") : r.key);
    return out;
}

// A section without a title adds an empty string, so the length of the list also tells how many
// sections there are.
QStringList titles(const QString &code)
{
    QStringList out;
    for (const LanguageRows::Section &s : LanguageRows::sections(code))
        out << s.title;
    return out;
}

} // namespace

// The rows of each language's page and which translation toggles it shows.
class LanguageRowsTest : public QObject
{
    Q_OBJECT

    TestPlatform m_platform;

private slots:
    void initTestCase()
    {
        // The platform goes in before the first call of Settings::shared(); keep this order, so
        // that the shared settings first come up with the test platform in place.
        m_platform.install();
        Settings::shared();
    }

    void rows_data()
    {
        QTest::addColumn<QString>("ui");
        QTest::addColumn<QStringList>("on");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("keys");
        const QStringList all = kCodes;
        QTest::addRow("Chinese, everything read")
            << "fr" << all << "zh"
            << QStringList{"defLang.zh", "zhMode", "zhScript", "zhVoice", "caption", "showParts", "zhToFR", "zhToTH"};
        // French is the interface language: its toggle stays; Thai is off.
        QTest::addRow("Chinese, French interface, Thai off")
            << "fr" << QStringList{"zh"} << "zh"
            << QStringList{"defLang.zh", "zhMode", "zhScript", "zhVoice", "caption", "showParts", "zhToFR"};
        // French is neither read nor the interface language here, so zhToFR goes as zhToTH does,
        // and the list ends at showParts.
        QTest::addRow("Chinese, English interface, French and Thai off")
            << "en" << QStringList{"zh"} << "zh"
            << QStringList{"defLang.zh", "zhMode", "zhScript", "zhVoice", "caption", "showParts"};
        QTest::addRow("French, everything read")
            << "fr" << all << "fr"
            << QStringList{"frMode", "dictFR", "defLang.fr", "frToEN", "frToZH", "frToTH", "showConj"};
        // With only French and Chinese read, frToEN and frToTH drop out and frToZH is the one
        // direction left.
        QTest::addRow("French, English not read, Thai off")
            << "fr" << QStringList{"fr", "zh"} << "fr"
            << QStringList{"frMode", "dictFR", "defLang.fr", "frToZH", "showConj"};
        // enToFR stays although French has mode 2, because French is the interface language.
        QTest::addRow("English, French interface with French off")
            << "fr" << QStringList{"en"} << "en" << QStringList{"enMode", "dictEN", "defLang.en", "enToFR", "showConj"};
        // The Thai page opens with the directions into Thai. Only frToTH is there, through the
        // interface language; enToTH and zhToTH need English and Chinese to be read.
        QTest::addRow("Thai, all off but Thai, French interface")
            << "fr" << QStringList{"th"} << "th"
            << QStringList{"frToTH", "caption", "thMode", "dictTH", "defLang.th", "thToFR", "caption"};
        QTest::addRow("Thai, everything read")
            << "fr" << all << "th"
            << QStringList{"frToTH", "enToTH", "zhToTH", "caption", "thMode", "dictTH", "defLang.th", "thToEN",
                           "thToFR", "thToZH", "caption"};
        QTest::addRow("Japanese, English interface, French not read")
            << "en" << QStringList{"ja"} << "ja"
            << QStringList{"jaMode", "dictJA", "defLang.ja", "jaToEN", "prefHan", "caption", "caption"};
        QTest::addRow("Russian, French interface")
            << "fr" << QStringList{"ru"} << "ru" << QStringList{"ruMode", "dictRU", "defLang.ru", "ruToFR", "caption"};
        // Polish has no dictionary key between plMode and defLang.pl, where the other pages with a
        // mode and a dictionary have one.
        QTest::addRow("Polish, no dictionary picker")
            << "fr" << all << "pl" << QStringList{"plMode", "defLang.pl", "plToFR", "plToEN", "caption"};
        // A code without a page gives an empty list of rows, not an error.
        QTest::addRow("an unknown code") << "fr" << all << "xx" << QStringList{};
    }
    void rows()
    {
        QFETCH(QString, ui);
        QFETCH(QStringList, on);
        QFETCH(QString, code);
        QFETCH(QStringList, keys);
        // Both the interface language and the modes must be written before rowKeys() runs, as the
        // rows are worked out from the settings of that moment.
        Settings::shared().uiLang.set(ui);
        turnOn(on);
        QCOMPARE(rowKeys(code), keys);
    }

    // An absent toggle keeps its stored value.
    void absentToggleKeepsItsValue()
    {
        Settings::shared().uiLang.set(QStringLiteral("en"));
        Settings::shared().zhToFR.set(false);
        // French is off and the interface is English, so the row disappears. The false written
        // above must survive that, and must still be there when French is read again and the row
        // returns.
        turnOn({"zh"});
        QVERIFY(!rowKeys(QStringLiteral("zh")).contains(QStringLiteral("zhToFR")));
        QCOMPARE(Settings::shared().zhToFR.get(), false);
        turnOn({"zh", "fr"});
        QVERIFY(rowKeys(QStringLiteral("zh")).contains(QStringLiteral("zhToFR")));
        QCOMPARE(Settings::shared().zhToFR.get(), false);
    }

    void headers()
    {
        Settings::shared().uiLang.set(QStringLiteral("fr"));
        // The second section has rows but no title, hence the empty string.
        QCOMPARE(titles(QStringLiteral("ja")), (QStringList{QStringLiteral("Japonais 日本語"), QString()}));
        QCOMPARE(titles(QStringLiteral("pl")), QStringList{QStringLiteral("Polonais Polski")});
        QCOMPARE(titles(QStringLiteral("th")),
                 (QStringList{QStringLiteral("Traduire vers le thaï"), QStringLiteral("Mots thaïs"), QString()}));
        // The own name stays, the French name follows the interface.
        Settings::shared().uiLang.set(QStringLiteral("en"));
        QCOMPARE(titles(QStringLiteral("ru")).constFirst(), QStringLiteral("Russian Русский"));
    }

    void choices_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariantList>("values");
        QTest::addRow("script") << "zhScript" << QVariantList{qint64(0), qint64(1), qint64(2)};
        QTest::addRow("voice") << "zhVoice" << QVariantList{QStringLiteral("zh-TW"), QStringLiteral("zh-CN")};
        QTest::addRow("reading") << "prefHan" << QVariantList{QStringLiteral("zh"), QStringLiteral("ja")};
        QTest::addRow("no choice") << "showParts" << QVariantList{};
    }
    void choices()
    {
        QFETCH(QString, key);
        QFETCH(QVariantList, values);
        Settings::shared().uiLang.set(QStringLiteral("fr"));
        QVariantList got;
        // The label is checked only for being there, since its wording follows the interface
        // language; the values are what gets stored, so they are compared exactly and in order.
        for (const auto &[label, value] : LanguageRows::options(key)) {
            QVERIFY(!label.isEmpty());
            got << value;
        }
        QCOMPARE(got, values);
    }
};

// The guiless main starts a QCoreApplication, so the test needs no display. The moc file is
// included below because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(LanguageRowsTest)
#include "tst_languagerows.moc"
