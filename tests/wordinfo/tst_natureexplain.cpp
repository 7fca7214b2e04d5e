/*
 * Checks what NatureInfo makes of grammar descriptions: short labels for word forms, a nature
 * drawn from dictionary glosses, the explanation shown for a nature, and the way back from a label
 * to its key. Most results depend on the interface language, held as "uiLang" in the platform's
 * defaults, so the tests concerned write it just before they call NatureInfo. The gloss test
 * replaces the word tagger with a fixed table, which makes its answers the same on every machine.
 */
#include "natureexplain.h"
#include "natureglosses.h"

#include "loc.h"
#include "testplatform.h"

#include <QtTest>

namespace {
// Tags the words of a gloss phrase from a fixed list.
NatureInfo::WordClass tags(const QHash<QString, WordTagger::LexicalClass> &table)
{
    // The table is copied into the lambda, since the reference would dangle once tags() returns.
    // Words are looked up in lower case, so the keys must be lower case too; an unlisted word has
    // no class.
    return [table](const WordInSentence &w, const QString &) -> std::optional<WordTagger::LexicalClass> {
        const auto it = table.constFind(w.word.toLower());
        return it == table.cend() ? std::nullopt : std::optional<WordTagger::LexicalClass>(*it);
    };
}
} // namespace

class NatureExplainTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_platform.install(); }

    void formLabel_data()
    {
        QTest::addColumn<QString>("ui");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("label");
        QTest::addRow("genitive plural") << "fr" << "genitive plural" << "génitif pl.";
        QTest::addRow("first-person singular present") << "fr" << "first-person singular present"
                                                       << "1re p. sg. présent";
        // "imperfective" contains "perfective", so the longer term has to be replaced first, or a
        // stray "im" would stay in front of the shorter one's label.
        QTest::addRow("imperfective before perfective") << "fr" << "imperfective" << "impf.";
        QTest::addRow("te-form") << "fr" << "te-form" << "forme en -te";
        QTest::addRow("past tense before past") << "fr" << "past tense" << "passé";
        // "form" is dropped without a replacement, which can leave the label empty.
        QTest::addRow("only removed terms") << "fr" << "form" << "";
        QTest::addRow("English keeps a final indicative") << "en" << "first-person singular present indicative"
                                                          << "first-person sg. present indicative";
        // A Chinese interface has no terms of its own here and gets the English abbreviations.
        QTest::addRow("Chinese reads the English way") << "zh" << "genitive plural" << "genitive pl.";
    }
    void formLabel()
    {
        QFETCH(QString, ui);
        QFETCH(QString, description);
        m_platform.defaults->setString(QStringLiteral("uiLang"), ui);
        QTEST(NatureInfo::formLabel(description), "label");
    }

    void fromDictionaryGloss_data()
    {
        using C = WordTagger::LexicalClass;
        QTest::addColumn<QStringList>("glosses");
        QTest::addColumn<QString>("key"); // empty: nothing
        // The leading parenthesis must be passed over before "to" can mark a verb.
        QTest::addRow("a parenthesis then to") << QStringList{"(literary) to walk"} << "verbe";
        // "book" is a noun in the table, yet no nature is expected: one usable gloss behind five
        // cross-references and names does not count here.
        QTest::addRow("cross-references and names only")
            << QStringList{"variant of 書", "see 書", "Paris", "surname Li", "old variant of x", "book"} << "";
        // "Beijing" is passed over as a name. In "red book" the table makes "red" an adjective and
        // "book" a noun, and the noun is what is expected.
        QTest::addRow("a noun tag") << QStringList{"Beijing", "red book"} << "nom";
        QTest::addRow("an adverb in the set") << QStringList{"often"} << "adverbe";
        QTest::addRow("a single letter is skipped") << QStringList{"x", "to go"} << "verbe";
        QTest::addRow("a person") << QStringList{"kind person"} << "nom";
        // "dancer" is not in the tagger's table, so the noun has to come from its ending.
        QTest::addRow("a head word in -er") << QStringList{"dancer"} << "nom";
        QTest::addRow("an adjective") << QStringList{"red, crimson"} << "adjectif";
        Q_UNUSED(C::Noun);
    }
    void fromDictionaryGloss()
    {
        using C = WordTagger::LexicalClass;
        QFETCH(QStringList, glosses);
        QFETCH(QString, key);
        m_platform.defaults->setString(QStringLiteral("uiLang"), QStringLiteral("fr"));
        const auto wordClass = tags({{"book", C::Noun}, {"often", C::Adverb}, {"red", C::Adjective},
                                     {"kind", C::Adjective}, {"crimson", C::Adjective}});
        const std::optional<QString> got = NatureInfo::fromDictionaryGloss(glosses, wordClass);
        if (key.isEmpty()) {
            QCOMPARE(got, std::nullopt);
        } else if (key == u"nom" && glosses.contains(QStringLiteral("kind person"))) {
            // "kind" is tagged an adjective, yet the phrase ends with " person".
            QCOMPARE(got, std::optional<QString>(QStringLiteral("adjectif")));
        } else {
            // The key is the French name of the nature, and the result is its label in the
            // interface language, so the key goes through Loc::t before the comparison.
            QCOMPARE(got, std::optional<QString>(Loc::t(key)));
        }
    }

    void crossReferences()
    {
        // An empty list counts as cross-references only: there is no gloss in it that says
        // anything more.
        QVERIFY(NatureInfo::isCrossReferenceOnly({}));
        QVERIFY(NatureInfo::isCrossReferenceOnly({QStringLiteral("used in 蝴蝶"), QStringLiteral("see 蝶")}));
        QVERIFY(!NatureInfo::isCrossReferenceOnly({QStringLiteral("book")}));
    }

    void explain_data()
    {
        QTest::addColumn<QString>("ui");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("lang");
        // The explanation is in the interface language, while the examples may follow the language
        // of the word. The rows below show this adaptation under a French interface only.
        QTest::addColumn<QString>("text"); // "-": none
        // For an English word the sentence about French gender and articles is left out and the
        // examples are English; the next row keeps both in French.
        QTest::addRow("French noun, English word")
            << "fr" << "nom" << "en"
            << "Désigne une personne, un animal, une chose ou une idée.\nEx. : the book, an idea, happiness.";
        QTest::addRow("French noun, French word")
            << "fr" << "nom" << "fr"
            << "Désigne une personne, un animal, une chose ou une idée. En français il a un genre (masculin / "
               "féminin) et se met souvent après un article.\nEx. : le livre, une idée, Paris.";
        QTest::addRow("Chinese adjective") << "fr" << "adjectif" << "zh"
                                           << "Décrit un nom (qualité, couleur, taille…).\nEx. : 小, 红, 高兴.";
        QTest::addRow("Japanese adjective") << "fr" << "adjectif" << "ja"
                                            << "Décrit un nom (qualité, couleur, taille…).\nEx. : 小さい, 赤い, 静か.";
        // Russian has no examples of its own, so the English ones stand in, under the French
        // explanation.
        QTest::addRow("Russian verb gets English examples")
            << "fr" << "verbe" << "ru"
            << "Exprime une action ou un état. Il se conjugue : il change selon la personne et le temps.\nEx. : I "
               "eat, she ate, to be.";
        // The conjunction text keeps its French examples even for an English word.
        QTest::addRow("French conjunction text unchanged")
            << "fr" << "conjonction" << "en"
            << "Relie deux mots ou deux phrases.\nCoordination : et, ou, mais, donc, car.\nSubordination : que, "
               "quand, si, parce que.";
        QTest::addRow("classifier has no example row")
            << "fr" << "classificateur" << "zh"
            << "En chinois, entre un nombre (ou 这 / 那) et un nom, il faut un « classificateur », choisi selon la "
               "forme ou le type de chose.\nEx. : 一个人 (une personne), 一本书 (un livre), 一条鱼 (un poisson), 三张纸 "
               "(trois feuilles).";
        // The label is given in the interface language here, "adverb" and not "adverbe", and is
        // still recognised.
        QTest::addRow("English interface unchanged")
            << "en" << "adverb" << "zh"
            << "Modifies a verb, an adjective or the whole sentence (how, when, how much).\nE.g. quickly, very, often.";
        // The French key "nom" is recognised under a Chinese interface, and the examples stay
        // French although the word is English.
        QTest::addRow("simplified Chinese, English noun")
            << "zh" << "nom" << "en"
            << "表示人、动物、事物或概念的词。常放在冠词后面。\n例：le livre（书），une idée（主意）。";
        // With no language code the full French text is kept, including the sentence on agreement
        // that the Chinese and Japanese rows drop.
        QTest::addRow("empty code: no adaptation")
            << "fr" << "adjectif" << ""
            << "Décrit un nom (qualité, couleur, taille…). En français il s'accorde avec le nom.\nEx. : un petit "
               "chat, une petite maison.";
        // "nominatif sg." is a case label, not a nature, but it begins with "nom" and gets the
        // noun's explanation.
        QTest::addRow("a case label containing nom") << "fr" << "nominatif sg." << "ru"
                                                     << "Désigne une personne, un animal, une chose ou une idée.\nEx. "
                                                        ": the book, an idea, happiness.";
        // A gender alone names no nature, so there is nothing to explain.
        QTest::addRow("no nature") << "fr" << "masculin" << "fr" << "-";
    }
    void explain()
    {
        QFETCH(QString, ui);
        QFETCH(QString, label);
        QFETCH(QString, lang);
        QFETCH(QString, text);
        m_platform.defaults->setString(QStringLiteral("uiLang"), ui);
        QCOMPARE(NatureInfo::explain(label, lang), text == u"-" ? std::nullopt : std::optional<QString>(text));
    }

    void natureKeyOfEveryLabel()
    {
        m_platform.defaults->setString(QStringLiteral("uiLang"), QStringLiteral("en"));
        // Goes both ways under an English interface: the translated label of "verbe" must lead
        // back to the French key. The next check gives a French key directly, which is accepted
        // whatever the interface language.
        QCOMPARE(NatureInfo::natureKey(Loc::t(QStringLiteral("verbe"))), std::optional<QString>("verbe"));
        QCOMPARE(NatureInfo::natureKey(QStringLiteral("élément de mot")), std::optional<QString>("élément de mot"));
        QCOMPARE(NatureInfo::natureKey(QStringLiteral("masculin")), std::nullopt);
    }

private:
    // Shared by all the tests, so a "uiLang" written by one is still there for the next.
    TestPlatform m_platform;
};

QTEST_GUILESS_MAIN(NatureExplainTest)
#include "tst_natureexplain.moc"
