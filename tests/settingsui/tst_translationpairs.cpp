/*
 * Checks two lists worked out from the settings: the translation directions to check, and the
 * languages a definition can be shown in. Both depend on the interface language and on which
 * languages are learned; the directions also depend on their own toggles and on the Chinese
 * script. init() restores the toggles, script and voice, and each table row then writes what it
 * varies.
 */
#include "deflangoptions.h"
#include "languagemodes.h"
#include "settings.h"
#include "testplatform.h"
#include "translationpairs.h"

#include <QTest>

namespace {

const QStringList kCodes{"zh", "fr", "en", "th", "ja", "ru", "pl"};

// Writes a mode for all seven codes, 0 for learned and 2 for the rest. init() does not reset the
// modes, so a table row has to call this to be free of the one before.
void learn(const QStringList &on)
{
    for (const QString &code : kCodes)
        LanguageModes::setMode(code, on.contains(code) ? 0 : 2);
}

// toCheck() takes no argument and reads the settings, so these must be in place before the call.
// The order of the labels is part of the result.
QStringList labels()
{
    QStringList out;
    for (const TranslationPairs::Pair &p : TranslationPairs::toCheck())
        out << TranslationPairs::label(p);
    return out;
}

QStringList tags(const QString &stored)
{
    QStringList out;
    for (const DefLangOptions::Option &o : DefLangOptions::options(stored))
        out << o.tag;
    return out;
}

} // namespace

// The directions the Languages tab checks, and the definition-language choices.
class TranslationPairsTest : public QObject
{
    Q_OBJECT

    TestPlatform m_platform;

private slots:
    void initTestCase()
    {
        m_platform.install();
        Settings::shared();
    }

    // QTest runs this before each test function and again before each table row, so a toggle
    // changed by one row is back for the next.
    void init()
    {
        Settings &s = Settings::shared();
        s.uiLang.set(QStringLiteral("fr"));
        for (Setting<bool> *f : {&s.frToEN, &s.enToFR, &s.zhToFR, &s.frToZH, &s.enToZH, &s.thToEN, &s.thToFR,
                                 &s.thToZH})
            f->set(true);
        // The directions into Thai start off, the others on; the table then switches zhToTH alone.
        for (Setting<bool> *f : {&s.zhToTH, &s.frToTH, &s.enToTH})
            f->set(false);
        s.zhScript.set(0);
        s.zhVoice.set(QStringLiteral("zh-TW"));
    }

    void toCheck_data()
    {
        QTest::addColumn<QString>("ui");
        QTest::addColumn<QStringList>("learned");
        QTest::addColumn<qint64>("zhScript");
        QTest::addColumn<bool>("zhToTH");
        QTest::addColumn<QStringList>("labels");
        // Japanese, Russian and Polish add no direction to check, so learning only these leaves
        // the list empty.
        QTest::addRow("French, English, Thai and Chinese off")
            << "fr" << QStringList{"ja", "ru", "pl"} << qint64(0) << false << QStringList();
        // French counts as a target because it is the interface language, though it is not
        // learned. enToZH is on as well but gives nothing, as Chinese is off.
        QTest::addRow("French off, English learned: EN → FR first")
            << "fr" << QStringList{"en"} << qint64(0) << false << QStringList{"EN → FR"};
        QTest::addRow("French on: its rows first")
            << "fr" << QStringList{"fr", "en"} << qint64(0) << false << QStringList{"FR → EN", "EN → FR"};
        // The script setting picks the label of the source: 2 gives 繁, while 1 and 0 give 简.
        QTest::addRow("Chinese, traditional only") << "fr" << QStringList{"zh"} << qint64(2) << false
                                                   << QStringList{"繁 → FR"};
        QTest::addRow("Chinese, simplified only") << "fr" << QStringList{"zh"} << qint64(1) << false
                                                  << QStringList{"简 → FR"};
        // The toggle alone is not enough: zhToTH is on, but Thai is neither learned nor the
        // interface language.
        QTest::addRow("Chinese into Thai, Thai neither mine nor learned")
            << "fr" << QStringList{"zh"} << qint64(0) << true << QStringList{"简 → FR"};
        // Thai rows come before Chinese ones. ไทย → EN is missing because English is not learned,
        // and Chinese is labelled 繁 as a target but 简 as a source under the same script setting 0.
        QTest::addRow("Chinese into Thai, Thai learned")
            << "fr" << QStringList{"zh", "th"} << qint64(0) << true
            << QStringList{"ไทย → FR", "ไทย → 繁", "简 → FR", "简 → ไทย"};
    }

    void toCheck()
    {
        QFETCH(QString, ui);
        QFETCH(QStringList, learned);
        QFETCH(qint64, zhScript);
        QFETCH(bool, zhToTH);
        QFETCH(QStringList, labels);
        Settings::shared().uiLang.set(ui);
        learn(learned);
        Settings::shared().zhScript.set(zhScript);
        Settings::shared().zhToTH.set(zhToTH);
        // The fetched variable hides the function of the same name, so the call needs the leading
        // "::".
        QCOMPARE(::labels(), labels);
    }

    void statusTexts()
    {
        // The texts are French because init() has set that language.
        QCOMPARE(TranslationPairs::status(true), QStringLiteral("✅ prête"));
        QCOMPARE(TranslationPairs::status(false), QStringLiteral("✖︎ non disponible"));
    }

    // Each Chinese script is offered to a Chinese reader; a stored choice
    // always keeps its option.
    void definitionLanguages_data()
    {
        QTest::addColumn<QString>("ui");
        QTest::addColumn<QStringList>("learned");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("tags");
        // The learned Japanese is not offered as a definition language, and French is left out as
        // neither learned nor the interface language.
        QTest::addRow("English interface, French not learned")
            << "en" << QStringList{"ja"} << "auto" << QStringList{"auto", "orig", "en"};
        // The stored choice comes back in its usual place, before "en", not at the end.
        QTest::addRow("French kept as the stored choice")
            << "en" << QStringList{"ja"} << "fr" << QStringList{"auto", "orig", "fr", "en"};
        QTest::addRow("Chinese learned: both scripts")
            << "fr" << QStringList{"zh"} << "auto" << QStringList{"auto", "orig", "fr", "zh-Hans", "zh-Hant"};
        // Only the stored script is kept; "zh-Hans" stays out because nothing else calls for
        // Chinese.
        QTest::addRow("traditional stored, Chinese not learned")
            << "en" << QStringList{"ja"} << "zh-Hant" << QStringList{"auto", "orig", "en", "zh-Hant"};
        // A Chinese interface brings both scripts even though Chinese is not learned.
        QTest::addRow("traditional Chinese interface")
            << "zh-Hant" << QStringList{"ja"} << "auto" << QStringList{"auto", "orig", "zh-Hans", "zh-Hant"};
    }

    void definitionLanguages()
    {
        QFETCH(QString, ui);
        QFETCH(QStringList, learned);
        QFETCH(QString, stored);
        QFETCH(QStringList, tags);
        Settings::shared().uiLang.set(ui);
        learn(learned);
        // As with labels above, "::" reaches the function behind the fetched variable.
        QCOMPARE(::tags(stored), tags);
    }

    void storedDefinitionLanguage()
    {
        // Removing the key first makes this test the fallback: with nothing stored the answer is
        // "auto".
        m_platform.defaults->remove(QStringLiteral("defLang.ja"));
        QCOMPARE(DefLangOptions::stored(QStringLiteral("ja")), QStringLiteral("auto"));
        DefLangOptions::store(QStringLiteral("zh"), QStringLiteral("zh-Hant"));
        QCOMPARE(m_platform.defaults->string(QStringLiteral("defLang.zh")), QStringLiteral("zh-Hant"));
    }
};

QTEST_GUILESS_MAIN(TranslationPairsTest)
#include "tst_translationpairs.moc"
