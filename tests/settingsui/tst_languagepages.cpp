/*
 * Checks which language segments are offered, which page is shown for a stored choice, and how a
 * language's mode is changed. The main path goes from the modes in the shared settings through
 * table() and shown() to segments() and effective(). Because those settings outlive each test,
 * every row of segmentsAndPage sets all seven modes again, and tests that change the interface
 * language or the hold key restore it at their end.
 */
#include "languagemodes.h"
#include "languagepages.h"
#include "settings.h"
#include "testplatform.h"

#include <QSet>
#include <QTest>

namespace {

// In the order the pages are expected to appear: the "all on" row wants these seven tags followed
// by "more".
const QStringList kCodes{"zh", "fr", "en", "th", "ja", "ru", "pl"};

// Sets the seven modes: the codes listed are on (on hover), the others off.
void turnOn(const QStringList &on)
{
    // Every code is written, including those switched off, so no mode is left over from an earlier
    // row. For {"th"}, Thai gets 0 and the other six get 2.
    for (const QString &code : kCodes)
        LanguageModes::setMode(code, on.contains(code) ? 0 : 2);
}

// Reduces the segments to their tags, in order, so that a row can state them as plain strings.
QStringList tags(const QList<LanguagePages::Segment> &segments)
{
    QStringList out;
    for (const LanguagePages::Segment &s : segments)
        out << s.tag;
    return out;
}

} // namespace

// Which segments the Languages tab offers and which page it shows.
class LanguagePagesTest : public QObject
{
    Q_OBJECT

    TestPlatform m_platform;

private slots:
    // The language is stored after the platform is installed and before Settings::shared() is
    // called, so the settings find it in place.
    void initTestCase()
    {
        m_platform.install();
        m_platform.defaults->setString(QStringLiteral("uiLang"), QStringLiteral("fr"));
        Settings::shared();
    }

    void segmentsAndPage_data()
    {
        QTest::addColumn<QStringList>("on");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("segments");
        QTest::addColumn<QString>("page");
        const QStringList all{"zh", "fr", "en", "th", "ja", "ru", "pl", "more"};
        QTest::addRow("all on") << kCodes << "" << all << "zh";
        // With all languages off, shown() falls back to the full list, so the tab still offers
        // each of them to be switched on.
        QTest::addRow("none on: all seven shown") << QStringList() << "" << all << "zh";
        QTest::addRow("only Thai") << QStringList{"th"} << "" << QStringList{"th", "more"} << "th";
        // "pl" is not among the shown languages, so the first shown one, "th", is used. "more" is
        // accepted in the next row although it is no language.
        QTest::addRow("only Thai, Polish chosen") << QStringList{"th"} << "pl" << QStringList{"th", "more"} << "th";
        QTest::addRow("only Thai, more chosen") << QStringList{"th"} << "more" << QStringList{"th", "more"} << "more";
        QTest::addRow("Polish chosen, then off") << QStringList{"fr", "ja"} << "pl" << QStringList{"fr", "ja", "more"}
                                                 << "fr";
        QTest::addRow("Polish chosen and on") << QStringList{"fr", "pl"} << "pl" << QStringList{"fr", "pl", "more"}
                                              << "pl";
        QTest::addRow("unknown choice never gives more") << QStringList{"ru"} << "xx" << QStringList{"ru", "more"}
                                                         << "ru";
        QTest::addRow("hold-key mode counts as on") << QStringList{"en"} << "en" << QStringList{"en", "more"} << "en";
    }

    void segmentsAndPage()
    {
        QFETCH(QStringList, on);
        QFETCH(QString, chosen);
        QFETCH(QStringList, segments);
        QFETCH(QString, page);
        turnOn(on);
        // turnOn only knows on hover and off, so this row's mode 1 is set afterwards. The row is
        // recognised by its name: renaming it means changing the text here too. Comparing with a
        // QByteArray compares the characters, not the pointers.
        if (QTest::currentDataTag() == QByteArrayLiteral("hold-key mode counts as on"))
            LanguageModes::setMode(QStringLiteral("en"), 1);
        // segments() adds "more" after the languages; shown() holds languages only, and
        // effective() works on that list.
        const QList<LanguagePages::Language> shown = LanguagePages::shown(LanguagePages::table(Settings::shared()));
        QCOMPARE(tags(LanguagePages::segments(shown)), segments);
        QCOMPARE(LanguagePages::effective(chosen, shown), page);
    }

    void labels()
    {
        turnOn(kCodes);
        QStringList labels;
        for (const LanguagePages::Segment &s :
             LanguagePages::segments(LanguagePages::shown(LanguagePages::table(Settings::shared()))))
            labels << s.label;
        QCOMPARE(labels, (QStringList{"中文", "Français", "Anglais", "Thaï", "日本語", "Русский", "Polski",
                                      "Plus de dictionnaires"}));
        // Only the stored language changes; the labels follow because table() is called again.
        // This list comes straight from the table, so it has seven entries and no "more" at its
        // end.
        m_platform.defaults->setString(QStringLiteral("uiLang"), QStringLiteral("en"));
        labels.clear();
        for (const LanguagePages::Language &l : LanguagePages::table(Settings::shared()))
            labels << l.label;
        // The languages' own names stay; the French words follow the interface.
        QCOMPARE(labels, (QStringList{"中文", "French", "English", "Thai", "日本語", "Русский", "Polski"}));
        m_platform.defaults->setString(QStringLiteral("uiLang"), QStringLiteral("fr"));
    }

    void pageFor_data()
    {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("page");
        // Here "more" is a page like the others and maps to itself. "zh" has its own row because
        // it is also the fallback.
        for (const char *own : {"fr", "en", "th", "ja", "ru", "pl", "more"})
            QTest::addRow("%s", own) << QString::fromLatin1(own) << QString::fromLatin1(own);
        QTest::addRow("zh") << "zh" << "zh";
        QTest::addRow("anything else") << "" << "zh";
    }

    // Unlike effective(), pageFor() takes no list of shown languages, so whether a language is on
    // plays no part.
    void pageFor()
    {
        QFETCH(QString, selection);
        QFETCH(QString, page);
        QCOMPARE(LanguagePages::pageFor(selection), page);
    }

    // Switching on starts on hover, whatever mode the language had.
    void switchingOnStartsOnHover()
    {
        // Mode 1 is set first so that the final 0 proves a fresh start: the path is 1, then 2 when
        // off, then 0, not back to 1.
        LanguageModes::setMode(QStringLiteral("fr"), 1);
        LanguageModes::setOn(QStringLiteral("fr"), false);
        QCOMPARE(Settings::shared().frMode.get(), 2);
        LanguageModes::setOn(QStringLiteral("fr"), true);
        QCOMPARE(Settings::shared().frMode.get(), 0);
        // The new mode must also have reached the stored defaults, not just the settings object.
        QCOMPARE(m_platform.defaults->integer(QStringLiteral("frMode")), 0);
        LanguageModes::setMode(QStringLiteral("xx"), 1); // unknown: nothing changes
        // An unknown code reads as 2, the same value as a language that is off.
        QCOMPARE(LanguageModes::mode(QStringLiteral("xx")), 2);
    }

    void modeOptionsNameTheHoldKey()
    {
        QSet<QString> seen;
        // The options are asked for again after each change of the hold key, as the middle one
        // contains its symbol. If two keys shared a symbol, the set would end with fewer than four
        // texts.
        for (qint64 m : {0, 1, 2, 3}) {
            Settings::shared().modifier.set(m);
            const QStringList options = LanguageModes::options();
            QCOMPARE(options.size(), 3);
            QCOMPARE(options.at(0), QStringLiteral("Au simple survol"));
            QCOMPARE(options.at(1),
                     QStringLiteral("Avec la touche maintenue (") + Settings::shared().modifierSymbol() + u')');
            QCOMPARE(options.at(2), QStringLiteral("Désactivé"));
            seen << options.at(1);
        }
        QCOMPARE(seen.size(), 4); // each hold key named by its own symbol
        Settings::shared().modifier.set(0);
    }
};

QTEST_GUILESS_MAIN(LanguagePagesTest)
#include "tst_languagepages.moc"
