/*
 * Checks the related-words line of a concept answer from both ends: ConceptWords::prompt asks for
 * it, and extract takes it back out of the answer. parseList turns the list on that line into
 * word, reading and meaning, and is tested alone with a limit of four. extract also converts the
 * words to the script of a reference text through a converter passed in, which lets the test
 * supply a tiny one in place of a dictionary.
 */
#include "conceptwords.h"
#include "testplatform.h"

#include <QTest>

using Words = QList<ConceptWord>;

class ConceptWordsTest : public QObject
{
    Q_OBJECT

    TestPlatform platform;

    // Two characters of each script are enough for the cases below.
    static ConceptWords::ScriptConverter converter()
    {
        // Always returns a value; text without these characters comes back unchanged. With
        // toTraditional false, 再生紙 becomes 再生纸.
        return [](const QString &text, bool toTraditional) -> std::optional<QString> {
            QString out = text;
            if (toTraditional)
                out.replace(QStringLiteral("纸"), QStringLiteral("紙")).replace(QStringLiteral("书"), QStringLiteral("書"));
            else
                out.replace(QStringLiteral("紙"), QStringLiteral("纸")).replace(QStringLiteral("書"), QStringLiteral("书"));
            return out;
        };
    }

private slots:
    void initTestCase() { platform.install(); }

    void parseList_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<Words>("expected");
        QTest::addRow("Chinese example")
            << " 回收 (huíshōu) = recycler ; 垃圾 (lājī) = déchets ; 再生紙 (zàishēngzhǐ) = papier recyclé"
            << Words{{"回收", "huíshōu", "recycler"}, {"垃圾", "lājī", "déchets"}, {"再生紙", "zàishēngzhǐ", "papier recyclé"}};
        // The colon comes before the first equals sign, so what stands before it is a heading and
        // not part of the word.
        QTest::addRow("short heading dropped") << "Mots : chat = cat ; chien = dog"
                                               << Words{{"chat", "", "cat"}, {"chien", "", "dog"}};
        QTest::addRow("colon after an equals sign kept") << "chat = cat : animal ; chien = dog"
                                                         << Words{{"chat", "", "cat : animal"}, {"chien", "", "dog"}};
        // A head of 30 characters stays in the item, which is then too long a word.
        QTest::addRow("29-character head dropped") << QString(29, u'a') + ": x = y" << Words{{"x", "", "y"}};
        // The word would be the 30 letters plus ": x", 33 characters in all, so the item is
        // dropped and the list is empty.
        QTest::addRow("30-character head kept") << QString(30, u'a') + ": x = y" << Words{};
        // Semicolon, bar and full-width semicolon all separate items. "nope" has no equals sign
        // and does not use up a place, so d is the fourth word and e falls to the limit.
        QTest::addRow("five give four, bad items skipped")
            << "a = 1 ; nope ; b = 2 | c = 3 ；d = 4 ; e = 5"
            << Words{{"a", "", "1"}, {"b", "", "2"}, {"c", "", "3"}, {"d", "", "4"}};
        QTest::addRow("full-width forms") << "回收（huíshōu）＝recycler" << Words{{"回收", "huíshōu", "recycler"}};
        // The full stop stands outside the closing quote, so both have to be stripped to get from
        // “cat”. to cat.
        QTest::addRow("quotes and final stops") << "« chat » = “cat”. ; chien = dog。"
                                                << Words{{"chat", "", "cat"}, {"chien", "", "dog"}};
        QTest::addRow("word longer than 30") << QString(31, u'w') + " = x" << Words{};
        // A word without a meaning is no item, even though the equals sign is there.
        QTest::addRow("empty meaning") << "chat = " << Words{};
    }
    void parseList()
    {
        QFETCH(QString, line);
        QFETCH(Words, expected);
        QCOMPARE(ConceptWords::parseList(line, 4), expected);
    }

    void extract_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        // The reference 纸 is simplified, so 再生紙 comes back as 再生纸. The text loses the whole line
        // and the line break before it.
        QTest::addRow("line taken, simplified reference")
            << "C'est quoi : le recyclage.\n📚 回收 (huíshōu) = recycler ; 垃圾 (lājī) = déchets ; 再生紙 (zàishēngzhǐ) = papier recyclé"
            << "纸" << "C'est quoi : le recyclage." << QStringList{"回收", "垃圾", "再生纸"};
        // The other direction: 書 is traditional, so 书包 becomes 書包. The answer was that one line,
        // so no text is left.
        QTest::addRow("traditional reference")
            << "📚 书包 (shūbāo) = cartable" << "書" << "" << QStringList{"書包"};
        QTest::addRow("bold book sign")
            << "Texte\n**📚 a = 1 ; b = 2**" << "" << "Texte" << QStringList{"a", "b"};
        // One line is taken at most; a second one stays in the text, sign included.
        QTest::addRow("second line stays")
            << "📚 a = 1\n📚 b = 2" << "" << "📚 b = 2" << QStringList{"a"};
        // The sign alone is not enough: a line that gives no word is left where it was, so the
        // reader loses nothing.
        QTest::addRow("unparsable line stays") << "x\n📚 rien ici" << "" << "x\n📚 rien ici" << QStringList{};
        // "paper" has no Han character to tell the script from, so 再生紙 is left alone although the
        // converter could change it.
        QTest::addRow("no Han reference: as parsed") << "📚 再生紙 = papier" << "paper" << "" << QStringList{"再生紙"};
    }
    void extract()
    {
        QFETCH(QString, answer);
        QFETCH(QString, reference);
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        const ConceptWords::Split s = ConceptWords::extract(answer, reference, converter());
        QCOMPARE(s.text, text);
        // The words alone are compared here; readings and meanings are covered by the parseList
        // rows.
        QStringList got;
        for (const ConceptWord &w : s.words)
            got << w.word;
        QCOMPARE(got, words);
    }

    void prompt()
    {
        const QString zh = ConceptWords::prompt(QStringLiteral("回收"), QStringLiteral("zh"));
        QVERIFY(zh.startsWith(QStringLiteral("\nAjoute enfin une ligne qui commence par « 📚 » : 3 mots ou expressions en chinois")));
        QVERIFY(zh.contains(QStringLiteral(" avec le pinyin entre parenthèses")));
        QVERIFY(zh.endsWith(QStringLiteral(" Écris-les dans la même écriture que « 回收 » (simplifié ou traditionnel).")));
        // A code without a language name of its own gets the general wording, and an example line
        // with no reading in parentheses.
        const QString xx = ConceptWords::prompt(QStringLiteral("w"), QStringLiteral("xx"));
        QVERIFY(xx.contains(QStringLiteral("en la langue du mot,")));
        QVERIFY(xx.contains(QStringLiteral("« 📚 mot = sens ; mot = sens ; mot = sens »")));
    }
};

QTEST_GUILESS_MAIN(ConceptWordsTest)
#include "tst_conceptwords.moc"
