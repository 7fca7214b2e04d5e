#include "loansourcemend.h"
#include "savedword.h"
#include "testplatform.h"

#include <QTest>

// Japanese loanwords kept while the word lists ran a sense's loan source into
// its translation are read back with the translation alone; every other kept
// text is read back as written.
class LoanSourceMendTest : public QObject
{
    Q_OBJECT

    TestPlatform m_platform;

    static QStringList list(const char *joined)
    {
        return QString::fromUtf8(joined).split(u'|', Qt::SkipEmptyParts);
    }

private slots:
    void initTestCase() { m_platform.install(); }

    void keptTexts_data()
    {
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QStringList>("glosses");
        QTest::addColumn<QString>("read");
        const char *rows[][4] = {
            // Two sources, then the English gloss.
            {"coffeekoffiecoffee", "coffee|café|кофе", "coffee"},
            {"coffeekoffiecafé", "coffee|café|кофе", "café"},
            // The script changes where the source ends: no gloss needed.
            {"coffeekoffieкофе", "", "кофе"},
            {"bierпиво (en: beer), пиво", "", "пиво (en: beer), пиво"},
            {"pãobread ; pastries", "bread|pastries", "bread ; pastries"},
            {"Kaiserkaiser, emperor", "kaiser|emperor", "kaiser, emperor"},
            {"Arbeitpart-time job", "part-time job|side job", "part-time job"},
            {"garçon(male) waiter", "(male) waiter", "(male) waiter"},
            // Each sense of a labelled definition.
            {"nom — bierbeer / nom — tafeltable", "beer|table", "nom — beer / nom — table"},
            // A phrase as source.
            {"eye mateseeing-eye dog", "seeing-eye dog|guide dog", "seeing-eye dog"},
            {"career upcareer enhancement ; improving one's career prospects",
             "career enhancement|improving one's career prospects", "career enhancement ; improving one's career prospects"},
            {"white shirtchemise", "dress shirt|chemise|сорочка", "chemise"},
            {"no clutchавтомат", "", "автомат"},
            // A word that spells the loanword whole, which the lists once cut
            // (Trini + tron), is read back whole now that it is the gloss.
            {"Trinitron", "Trinitron", "Trinitron"},
            // Texts a user kept as written: a gloss of today, words with a
            // space, a gloss's end that is a word of its own, Latin beside
            // Cyrillic with a space.
            {"sweetfish", "sweetfish|fish", "sweetfish"},
            {"coffee", "coffee|café", "coffee"},
            {"iced coffee", "coffee", "iced coffee"},
            {"coffeehouse", "coffee", "coffeehouse"},
            {"my own note", "beer", "my own note"},
            {"Wi-Fi роутер", "", "Wi-Fi роутер"},
            {"", "coffee", ""},
        };
        for (const auto &r : rows)
            QTest::addRow("%s", r[0]) << QString::fromUtf8(r[0]) << list(r[1]) << QString::fromUtf8(r[2]);
    }
    void keptTexts()
    {
        QFETCH(QString, kept);
        QFETCH(QStringList, glosses);
        QTEST(LoanSourceMend::cut(kept, LoanSourceMend::sourcesIn(kept, glosses), glosses), "read");
    }

    // A source found in one text of the record is cut from the others where
    // a translation follows it: the French kept text has a sense the
    // dictionary gives no more.
    void aSourceFoundOnceMendsEveryText()
    {
        SavedWord w = SavedWord::make(QStringLiteral("ビール"), QStringLiteral("ja"), QStringLiteral("bierbeer"),
                                      QStringLiteral("ビールを飲む。"));
        w.translations.insert(QStringLiteral("ru"), QStringLiteral("bierпиво"));
        w.translations.insert(QStringLiteral("fr"), QStringLiteral("bierbière blonde"));
        w.senses = QList<Sense>{Sense{QStringLiteral("bierbeer"), QStringLiteral("ビール"), {}, 0, {}, {}}};
        w.taggedSenses = QList<TaggedSense>{TaggedSense{std::nullopt, QStringLiteral("bierbeer")}};
        QVERIFY(LoanSourceMend::mend(w, {QStringLiteral("beer"), QStringLiteral("bière blonde")}));
        QCOMPARE(w.definition, QStringLiteral("beer"));
        QCOMPARE(w.translations.value(QStringLiteral("ru")), QStringLiteral("пиво"));
        QCOMPARE(w.translations.value(QStringLiteral("fr")), QStringLiteral("bière blonde"));
        QCOMPARE(w.senses->first().meaning, QStringLiteral("beer"));
        QCOMPARE(w.taggedSenses->first().text, QStringLiteral("beer"));
        // Read again: nothing more to mend.
        QVERIFY(!LoanSourceMend::mend(w, {QStringLiteral("beer")}));
    }

    // Only Japanese records: a French record's text is the user's.
    void otherLanguagesAreLeftAlone()
    {
        SavedWord w = SavedWord::make(QStringLiteral("bière"), QStringLiteral("fr"), QStringLiteral("bierbeer"),
                                      QStringLiteral("Une bière."));
        QVERIFY(!LoanSourceMend::mend(w, {QStringLiteral("beer")}));
        QCOMPARE(w.definition, QStringLiteral("bierbeer"));
    }
};

QTEST_GUILESS_MAIN(LoanSourceMendTest)
#include "tst_loansourcemend.moc"
