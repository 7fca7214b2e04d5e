/*
 * Pins the grammar guide's row counts, row texts and language choices, so a lost or half-filled
 * row shows up as a failed number or string. Qt Test pairs each slot ending in _data with the slot
 * it is named after and runs that one once per table row. The shared state is m_platform: the
 * tests of localised text write uiLang into its defaults before they call the guide, and the value
 * stays set for later slots.
 */
#include "grammarguide.h"

#include "testplatform.h"

#include <QSet>
#include <QtTest>

class GrammarGuideTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_platform.install(); }

    void rowCounts_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QList<int>>("counts");
        QTest::addRow("zh") << "zh" << QList<int>{6, 9, 8, 7};
        QTest::addRow("fr") << "fr" << QList<int>{6, 9, 7, 8};
        QTest::addRow("en") << "en" << QList<int>{6, 9, 6, 7};
        QTest::addRow("th") << "th" << QList<int>{6, 9, 8, 7};
        QTest::addRow("ja") << "ja" << QList<int>{6, 8, 10, 7};
        QTest::addRow("ru") << "ru" << QList<int>{6, 8, 8, 7};
        // Same four counts as the zh row: a code without a guide of its own gets the Chinese
        // sections, not an empty list.
        QTest::addRow("unknown code reads Chinese") << "pl" << QList<int>{6, 9, 8, 7};
    }
    void rowCounts()
    {
        QFETCH(QString, lang);
        QFETCH(QList<int>, counts);
        const QList<GrammarGuide::GSection> sections = GrammarGuide::sections(lang);
        // A failed QCOMPARE returns from the slot, so the loop below never indexes a list of
        // another length.
        QCOMPARE(sections.size(), 4);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(sections[i].id, GrammarGuide::sectionIds()[i]);
            QCOMPARE(int(sections[i].rows.size()), counts[i]);
        }
    }

    void everyRowIsWritten()
    {
        int total = 0;
        static const QSet<QString> keys{"article",     "nom",          "adjectif",    "verbe",
                                        "adverbe",     "pronom",       "déterminant", "préposition",
                                        "conjonction", "classificateur", "particule", "expression"};
        for (const auto &[code, label] : GrammarGuide::languages()) {
            for (const GrammarGuide::GSection &s : GrammarGuide::sections(code)) {
                // A fresh set for each section: a key may come back in another language's guide,
                // but not twice within one section.
                QSet<QString> seen;
                for (const GrammarGuide::GRow &r : s.rows) {
                    ++total;
                    QVERIFY2(!r.head.isEmpty() && !r.fr.isEmpty() && !r.en.isEmpty() && !r.zh.isEmpty(),
                             qPrintable(code + s.id + r.head));
                    // A key is present exactly when the section is "natures"; rows of the other
                    // sections must leave it unset.
                    QCOMPARE(r.key.has_value(), s.id == u"natures");
                    if (r.key) {
                        QVERIFY2(keys.contains(*r.key), qPrintable(*r.key));
                        QVERIFY2(!seen.contains(*r.key), qPrintable(*r.key));
                        seen.insert(*r.key);
                    }
                }
            }
        }
        // Sum of the rowCounts tables: zh 30 + fr 30 + en 28 + th 30 + ja 31 + ru 29 = 178. Adding
        // a row means changing this total and that language's counts together.
        QCOMPARE(total, 178);
        QCOMPARE(GrammarGuide::rows("ru", "natures").last().key, std::optional<QString>("article"));
        QCOMPARE(GrammarGuide::rows("ru", "natures").last().head, QStringLiteral("—"));
        QCOMPARE(GrammarGuide::rows("en", "natures").last().key, std::optional<QString>("expression"));
        QVERIFY(GrammarGuide::rows("fr", "nowhere").isEmpty());
    }

    void rowText_data()
    {
        QTest::addColumn<QString>("ui");
        QTest::addColumn<QString>("text");
        QTest::addRow("fr") << "fr" << "Nom : ni pluriel ni genre (们 seulement pour les personnes).";
        QTest::addRow("en") << "en" << "Noun: no plural, no gender (们 only for people).";
        QTest::addRow("zh") << "zh" << "名词：没有单复数和阴阳性（“们”只用于人）。";
        QTest::addRow("th reads English") << "th" << "Noun: no plural, no gender (们 only for people).";
    }
    void rowText()
    {
        QFETCH(QString, ui);
        // rowText takes no language argument, so which of the row's texts comes back hangs on this
        // setting.
        m_platform.defaults->setString(QStringLiteral("uiLang"), ui);
        QTEST(GrammarGuide::rowText(GrammarGuide::rows("zh", "natures").first()), "text");
    }

    void sectionTitle()
    {
        m_platform.defaults->setString(QStringLiteral("uiLang"), QStringLiteral("fr"));
        QCOMPARE(GrammarGuide::sectionTitle("prep"), QStringLiteral("Prépositions et particules"));
        QCOMPARE(GrammarGuide::sectionTitle("what"), QStringLiteral("Temps et aspects"));
    }

    void languages_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("guide");
        QTest::addRow("own code") << "ja" << "" << "ja";
        QTest::addRow("zh-Hant") << "zh-Hant" << "" << "zh";
        // Latin letters and an empty sentence both end at French, while sections() answers the
        // same code "pl" with Chinese.
        QTest::addRow("Polish Latin sentence") << "pl" << "Kot pije mleko." << "fr";
        QTest::addRow("Polish empty sentence") << "pl" << "" << "fr";
        // The Han character comes first, so the kana after it no longer count.
        QTest::addRow("first matching scalar decides") << "pl" << "中かな" << "zh";
        QTest::addRow("Cyrillic") << "pl" << "да" << "ru";
    }
    void languages()
    {
        QFETCH(QString, lang);
        QFETCH(QString, text);
        QTEST(GrammarGuide::guideLanguage(lang, text), "guide");
    }

    void windowLanguage()
    {
        // The first value present wins, then the second. The third decides only when both are
        // absent: "zh" then gives French and "en" gives Chinese.
        QCOMPARE(GrammarGuide::windowLanguage(std::nullopt, std::nullopt, "zh"), QStringLiteral("fr"));
        QCOMPARE(GrammarGuide::windowLanguage(std::nullopt, std::nullopt, "en"), QStringLiteral("zh"));
        QCOMPARE(GrammarGuide::windowLanguage(std::nullopt, QStringLiteral("ru"), "en"), QStringLiteral("ru"));
        QCOMPARE(GrammarGuide::windowLanguage(QStringLiteral("ja"), QStringLiteral("ru"), "en"), QStringLiteral("ja"));
    }

private:
    TestPlatform m_platform;
};

QTEST_GUILESS_MAIN(GrammarGuideTest)
#include "tst_grammarguide.moc"
