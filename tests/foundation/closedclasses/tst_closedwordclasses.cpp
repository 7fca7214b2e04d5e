// The closed classes of the grammar, each written once: every member in
// the simplified and the traditional forms a reader meets, the French and
// English classes with their members (elided forms with either
// apostrophe), and the words of other classes that look like them kept out.

#include "closedwordclasses.h"

#include <QHash>
#include <QtTest>

namespace {

// Lets a data row carry the Chinese class it asks about as a value. A new enumerator also needs
// its case in isIn, or its rows would get false for every word.
enum class ClosedClass {
    Numeral,
    Demonstrative,
    Direction,
    Towards,
    DegreeAdverb,
    PersonalPronoun,
    FinalParticle,
    AspectParticle
};

// Sends the word to the one predicate of its class, so that a single test function can serve all
// the Chinese rows.
bool isIn(ClosedClass c, const QString &word)
{
    switch (c) {
    case ClosedClass::Numeral:
        return ClosedWordClasses::isChineseNumeral(word);
    case ClosedClass::Demonstrative:
        return ClosedWordClasses::isChineseDemonstrative(word);
    case ClosedClass::Direction:
        return ClosedWordClasses::isChineseDirection(word);
    case ClosedClass::Towards:
        return ClosedWordClasses::isChineseTowards(word);
    case ClosedClass::DegreeAdverb:
        return ClosedWordClasses::isChineseDegreeAdverb(word);
    case ClosedClass::PersonalPronoun:
        return ClosedWordClasses::isChinesePersonalPronoun(word);
    case ClosedClass::FinalParticle:
        return ClosedWordClasses::isChineseFinalParticle(word);
    case ClosedClass::AspectParticle:
        return ClosedWordClasses::isChineseAspectParticle(word);
    }
    // Every enumerator returns inside the switch; this line gives a result for a value outside the
    // enum.
    return false;
}

// A French or English class by its name in the tables below.
bool isInLatin(const QString &name, const QString &word)
{
    using namespace ClosedWordClasses;
    // Built on the first call and kept for the later ones. The keys must match the class names in
    // latin_data letter for letter, accents included.
    static const QHash<QString, bool (*)(QStringView)> classes{
        {"fr article", isFrenchArticle},
        {"fr determiner", isFrenchDeterminer},
        {"fr subject", isFrenchSubjectPronoun},
        {"fr object", isFrenchObjectPronoun},
        {"fr negation", isFrenchNegation},
        {"fr être", isFrenchEtreForm},
        {"fr avoir", isFrenchAvoirForm},
        {"fr preposition", isFrenchPreposition},
        {"fr prenominal", isFrenchPrenominalAdjective},
        {"fr cardinal", isFrenchCardinal},
        {"fr only", isFrenchOnlyFunctionWord},
        {"en determiner", isEnglishDeterminer},
        {"en subject", isEnglishSubjectPronoun},
        {"en preposition", isEnglishPreposition},
        {"en auxiliary", isEnglishAuxiliary},
        {"en cardinal", isEnglishCardinal},
        {"en only", isEnglishOnlyFunctionWord},
        {"en subordinating", isEnglishSubordinatingConjunction},
        {"en determiner or pronoun", isEnglishDeterminerAlsoPronoun},
        {"en pronoun", isEnglishPronoun},
        {"en auxiliary verb", isEnglishAuxiliaryVerb},
        {"en adverb", isEnglishClosedAdverb},
    };
    // The name has to be one of the keys above, since value() gives a null function pointer for
    // any other.
    return classes.value(name)(word);
}

} // namespace

// Lets QVariant hold the enum, which addColumn and QFETCH need. It has to stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(ClosedClass)

class ClosedWordClassesTest : public QObject
{
    Q_OBJECT

private slots:
    void chinese_data()
    {
        QTest::addColumn<ClosedClass>("closedClass");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("member");
        // Builds the row's name from the class and the word, so a failure shows which word went
        // wrong. The literals are UTF-8 bytes, hence fromUtf8.
        const auto row = [](const char *name, ClosedClass c, const char *word, bool member) {
            QTest::addRow("%s %s", name, word) << c << QString::fromUtf8(word) << member;
        };
        // Both forms of a character that traditional writing changes.
        row("numeral", ClosedClass::Numeral, "两", true);
        row("numeral", ClosedClass::Numeral, "兩", true);
        row("numeral", ClosedClass::Numeral, "万", true);
        row("numeral", ClosedClass::Numeral, "萬", true);
        row("numeral", ClosedClass::Numeral, "几", true);
        row("numeral", ClosedClass::Numeral, "幾", true);
        row("numeral", ClosedClass::Numeral, "半", true);
        // 个 is a measure word, and 一个 a numeral with one attached. The whole word has to be a
        // member; starting with a numeral is not enough.
        row("numeral", ClosedClass::Numeral, "个", false);
        row("numeral", ClosedClass::Numeral, "一个", false);
        row("demonstrative", ClosedClass::Demonstrative, "这", true);
        row("demonstrative", ClosedClass::Demonstrative, "這", true);
        row("demonstrative", ClosedClass::Demonstrative, "该", true);
        row("demonstrative", ClosedClass::Demonstrative, "該", true);
        row("demonstrative", ClosedClass::Demonstrative, "每", true);
        // Begins with the demonstrative 这 but is a longer word, so it is refused like 一个 above.
        row("demonstrative", ClosedClass::Demonstrative, "这个", false);
        row("demonstrative", ClosedClass::Demonstrative, "他", false);
        row("direction", ClosedClass::Direction, "东", true);
        row("direction", ClosedClass::Direction, "東", true);
        row("direction", ClosedClass::Direction, "后", true);
        row("direction", ClosedClass::Direction, "後", true);
        row("direction", ClosedClass::Direction, "里", true);
        row("direction", ClosedClass::Direction, "裡", true);
        // 前面 is a compound built on a direction; 中 is a single character, yet not counted among
        // the directions either.
        row("direction", ClosedClass::Direction, "前面", false);
        row("direction", ClosedClass::Direction, "中", false);
        row("towards", ClosedClass::Towards, "往", true);
        row("towards", ClosedClass::Towards, "朝", true);
        // 到 marks the point reached, not the way one is heading.
        row("towards", ClosedClass::Towards, "到", false);
        row("degree adverb", ClosedClass::DegreeAdverb, "很", true);
        row("degree adverb", ClosedClass::DegreeAdverb, "非常", true);
        row("degree adverb", ClosedClass::DegreeAdverb, "特别", true);
        row("degree adverb", ClosedClass::DegreeAdverb, "特別", true);
        row("degree adverb", ClosedClass::DegreeAdverb, "比較", true);
        // 不 negates and gives no degree. 很好 holds a degree adverb together with the adjective it
        // modifies, so it is not the adverb alone.
        row("degree adverb", ClosedClass::DegreeAdverb, "不", false);
        row("degree adverb", ClosedClass::DegreeAdverb, "很好", false);
        row("personal pronoun", ClosedClass::PersonalPronoun, "我", true);
        row("personal pronoun", ClosedClass::PersonalPronoun, "他们", true);
        row("personal pronoun", ClosedClass::PersonalPronoun, "她們", true);
        row("personal pronoun", ClosedClass::PersonalPronoun, "咱们", true);
        // A demonstrative is not a person, and 我的 in the next row is a possessive made from a
        // pronoun.
        row("personal pronoun", ClosedClass::PersonalPronoun, "这", false);
        row("personal pronoun", ClosedClass::PersonalPronoun, "我的", false);
        row("final particle", ClosedClass::FinalParticle, "吗", true);
        row("final particle", ClosedClass::FinalParticle, "嗎", true);
        row("final particle", ClosedClass::FinalParticle, "吧", true);
        // 的 often ends a sentence too, but it is kept out of this class.
        row("final particle", ClosedClass::FinalParticle, "的", false);
        // An empty word must be answered with false, not matched by accident.
        row("final particle", ClosedClass::FinalParticle, "", false);
        // 着 and its traditional form 著, 过 and 過.
        row("aspect particle", ClosedClass::AspectParticle, "着", true);
        row("aspect particle", ClosedClass::AspectParticle, "著", true);
        row("aspect particle", ClosedClass::AspectParticle, "过", true);
        row("aspect particle", ClosedClass::AspectParticle, "過", true);
        // 了 is not a member here, although grammars often list it beside 着 and 过.
        row("aspect particle", ClosedClass::AspectParticle, "了", false);
        // A verb with its particle attached: the particle has to come as a word of its own.
        row("aspect particle", ClosedClass::AspectParticle, "看着", false);
    }
    void chinese()
    {
        QFETCH(ClosedClass, closedClass);
        QFETCH(QString, word);
        QFETCH(bool, member);
        QCOMPARE(isIn(closedClass, word), member);
    }

    void latin_data()
    {
        QTest::addColumn<QString>("closedClass");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("member");
        // The first argument serves twice, as part of the row's name and as the key that isInLatin
        // looks up.
        const auto row = [](const char *c, const char *word, bool member) {
            QTest::addRow("%s %s", c, word) << QString::fromUtf8(c) << QString::fromUtf8(word) << member;
        };
        // Every kind of French determiner a noun follows, the indefinites
        // and « leur » among them; the pronouns and nouns that look alike
        // kept out.
        for (const char *w : {"le", "l'", "l’", "du", "aux", "cette", "mon", "leur", "leurs", "nos", "chaque",
                              "quelques", "plusieurs", "certaines", "aucun"})
            row("fr determiner", w, true);
        // « quel » and « tout » can stand before a noun as well, but this class leaves them out.
        for (const char *w : {"lui", "je", "quel", "tout", "moi", "porte"})
            row("fr determiner", w, false);
        row("fr article", "la", true);
        row("fr article", "des", true);
        // The articles are a narrower class than the determiners: « chaque » is true in the
        // determiner rows and false here.
        row("fr article", "ce", false);
        row("fr article", "chaque", false);
        for (const char *w : {"je", "j'", "j’", "tu", "on", "nous", "elles"})
            row("fr subject", w, true);
        for (const char *w : {"le", "lui", "moi", "ne"})
            row("fr subject", w, false);
        // The classes overlap: « leur » is also a determiner and « la » also an article. The word
        // alone cannot settle which it is; frenchSlots below does so from the word before.
        for (const char *w : {"la", "leur", "m'", "s’", "y", "en"})
            row("fr object", w, true);
        row("fr object", "je", false);
        row("fr object", "une", false);
        // Every tense a compound tense or a subject's description is made
        // with; the infinitive and the participles are not conjugated.
        for (const char *w : {"suis", "êtes", "étions", "seront", "fut"})
            row("fr être", w, true);
        // Besides the forms that are not conjugated, « a » belongs to avoir and « sort » to
        // another verb, however close it looks to « sont ».
        for (const char *w : {"être", "été", "étant", "a", "sort"})
            row("fr être", w, false);
        for (const char *w : {"ai", "avons", "avaient", "aurez", "eut"})
            row("fr avoir", w, true);
        // « à » is the preposition, so the accent has to count: dropping it would turn the word
        // into the verb form « a ».
        for (const char *w : {"avoir", "eu", "ayant", "est", "à"})
            row("fr avoir", w, false);
        row("fr negation", "ne", true);
        row("fr negation", "n’", true);
        // Only the part of the negation that stands before the verb belongs here, since a verb is
        // expected right after a member.
        row("fr negation", "pas", false);
        row("fr preposition", "à", true);
        row("fr preposition", "chez", true);
        row("fr preposition", "et", false);
        row("fr prenominal", "grande", true);
        row("fr prenominal", "vieil", true);
        row("fr prenominal", "nouvelles", true);
        // A colour follows its noun in French, so it says nothing about a noun still to come.
        row("fr prenominal", "rouge", false);
        row("fr prenominal", "table", false);
        // Numbers as a sentence writes them; « neuf » is also "new", « un »
        // an article first.
        for (const char *w : {"deux", "vingt", "mille", "3", "12", "1,5", "2.75"})
            row("fr cardinal", w, true);
        // A decimal needs a digit before its sign: "1,5" passes and ",5" does not. "3e" is an
        // ordinal, and the empty word is no number.
        for (const char *w : {"un", "neuf", "3e", "", ",5"})
            row("fr cardinal", w, false);
        // A French line's sign: no word English spells the same.
        for (const char *w : {"je", "le", "une", "chaque", "plusieurs", "est", "dans", "donc", "c'est", "qu’il"})
            row("fr only", w, true);
        // « on », « son », « pour », « car », « or » and « me » are English words too, so they
        // cannot tell the two languages apart. « table » is shared as well, and a noun besides.
        for (const char *w : {"on", "son", "pour", "car", "or", "me", "table"})
            row("fr only", w, false);
        for (const char *w : {"a", "the", "those", "their", "every"})
            row("en determiner", w, true);
        row("en determiner", "them", false);
        // "some" can also stand alone, so it is found in the class of the next rows and not in
        // this one.
        row("en determiner", "some", false);
        // The quantifiers and "whose" open a noun phrase or stand alone.
        for (const char *w : {"some", "any", "no", "all", "both", "many", "much", "several", "another", "whose"})
            row("en determiner or pronoun", w, true);
        // "the" and "every" cannot stand alone and "them" cannot open a noun phrase. "one" is
        // refused here and as a cardinal, and accepted as a pronoun.
        for (const char *w : {"the", "every", "them", "very", "what", "one"})
            row("en determiner or pronoun", w, false);
        // The words are passed in lower case, the pronoun "i" included.
        row("en subject", "i", true);
        row("en subject", "they", true);
        row("en subject", "them", false);
        row("en preposition", "into", true);
        row("en preposition", "during", true);
        // "since" is true here and again among the subordinating conjunctions: a word may belong
        // to several classes, so a match in one does not rule out another.
        for (const char *w : {"above", "below", "despite", "except", "via", "per", "since", "till", "unlike"})
            row("en preposition", w, true);
        // "than" counts as a subordinating conjunction only. "once" is refused as a preposition,
        // as a conjunction and as a closed adverb.
        for (const char *w : {"and", "than", "once", "the"})
            row("en preposition", w, false);
        for (const char *w : {"when", "since", "whereas", "than", "lest", "unless"})
            row("en subordinating", w, true);
        // "once" is first of all an adverb ("once a week").
        for (const char *w : {"once", "and", "about"})
            row("en subordinating", w, false);
        for (const char *w : {"myself", "someone", "nothing", "one", "them", "which"})
            row("en pronoun", w, true);
        // Determiners that need a noun after them are not pronouns, and "here" is one of the
        // closed adverbs.
        for (const char *w : {"the", "every", "here"})
            row("en pronoun", w, false);
        // Contractions count with the straight and the curly apostrophe. "having" is a member,
        // whereas the French class leaves its counterpart « ayant » out.
        for (const char *w : {"is", "isn't", "can’t", "having", "ought"})
            row("en auxiliary verb", w, true);
        // "not" goes with an auxiliary without being one, and "going" is left out even though
        // "going to" marks the future.
        for (const char *w : {"make", "going", "not"})
            row("en auxiliary verb", w, false);
        for (const char *w : {"very", "never", "however", "here"})
            row("en adverb", w, true);
        // "quickly" is formed from an adjective, and such adverbs are an open set that no list
        // could hold.
        for (const char *w : {"quickly", "the", "once"})
            row("en adverb", w, false);
        // This key leads to another predicate than "en auxiliary verb" above; both refuse "make".
        row("en auxiliary", "does", true);
        row("en auxiliary", "would", true);
        row("en auxiliary", "make", false);
        row("en cardinal", "twelve", true);
        row("en cardinal", "hundred", true);
        row("en cardinal", "one", false);
        // Digits are refused here, while the French cardinals accept "12": a caller that wants
        // figures in English has to test for them itself.
        row("en cardinal", "12", false);
        // An English line's sign: no word French spells the same.
        for (const char *w : {"i", "the", "of", "is", "were", "with", "their", "when", "it's", "don’t"})
            row("en only", w, true);
        // French spells most of these too: « a », « on », « but », « or », « if », « me » and «
        // via ». "piano" is shared as well and is a noun.
        for (const char *w : {"a", "on", "but", "or", "if", "me", "via", "piano"})
            row("en only", w, false);
    }
    void latin()
    {
        QFETCH(QString, closedClass);
        QFETCH(QString, word);
        QFETCH(bool, member);
        QCOMPARE(isInLatin(closedClass, word), member);
    }

    // The one rule of the French classes for the word after two others: a
    // verb after a subject or a negation, or an object pronoun after one; a
    // noun after any determiner or a number otherwise.
    void frenchSlots_data()
    {
        // The columns follow the order of reading: the word two places back, then the one just
        // before the slot. An empty earlier word means that nothing precedes.
        QTest::addColumn<QString>("earlier");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("slot"); // "verb", "noun" or ""
        const auto row = [](const char *earlier, const char *before, const char *slot) {
            QTest::addRow("%s %s _", earlier, before) << QString::fromUtf8(earlier) << QString::fromUtf8(before)
                                                      << QString::fromUtf8(slot);
        };
        row("", "je", "verb");
        row("", "ne", "verb");
        // With « je » before it, « la » is an object pronoun, so a verb follows. Without a
        // subject, in the row for « la » alone, it is the article and a noun follows.
        row("je", "la", "verb");
        row("il", "leur", "verb");
        row("ne", "les", "verb");
        row("", "la", "noun");
        row("", "leur", "noun");
        row("", "chaque", "noun");
        row("", "quelques", "noun");
        row("", "plusieurs", "noun");
        // « leurs » is only a determiner, unlike « leur », and the preposition before it changes
        // nothing.
        row("avec", "leurs", "noun");
        // A number opens a noun phrase whether it is spelt out or written in digits.
        row("", "trois", "noun");
        row("", "3", "noun");
        // An adverb or an ordinary noun decides nothing, so both predicates must say no.
        row("", "très", "");
        row("", "porte", "");
    }
    void frenchSlots()
    {
        QFETCH(QString, earlier);
        QFETCH(QString, before);
        QFETCH(QString, slot);
        // The predicates take the nearer word first, the reverse of the columns. One column checks
        // both: "verb" wants true then false, "noun" false then true, and an empty slot false
        // twice.
        QCOMPARE(ClosedWordClasses::isFrenchVerbSlot(before, earlier), slot == u"verb");
        QCOMPARE(ClosedWordClasses::isFrenchNounSlot(before, earlier), slot == u"noun");
    }

    // A noun's place past the adjectives that stand before it: the words
    // before a word, the nearest first.
    void frenchNounPhraseSlot_data()
    {
        // The list starts with the word nearest the slot, so each row reads backwards; the notes
        // beside the rows give the French order.
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<bool>("noun");
        const auto row = [](const char *words, bool noun) {
            // Skipping empty parts turns "" into an empty list; without it the list would hold one
            // empty word, which is a different case.
            QTest::addRow("%s _", words) << QString::fromUtf8(words).split(u' ', Qt::SkipEmptyParts) << noun;
        };
        row("une mange", true);           // mange une _
        row("bonne une prépare", true);   // prépare une bonne _
        // A number opens the noun phrase as well as a determiner does, with the adjective passed
        // over in the same way.
        row("petites trois", true);       // trois petites _
        // Two adjectives may stand between the determiner and the slot; the next row shows that
        // three are too many.
        row("grande belle une", true);    // une belle grande _
        row("jolie vieille petite la", false); // three adjectives: no longer a noun phrase's start
        row("bonne", false);              // Bonne _: no determiner
        row("la je", false);              // je la _: the pronoun
        row("petite la ne", false);       // ne la petite _: not a determiner's noun phrase
        // Nothing stands before the word, so the predicate has to cope with a list that has no
        // first element.
        row("", false);
        row("très", false);
    }
    void frenchNounPhraseSlot()
    {
        QFETCH(QStringList, before);
        // QTEST fetches the expected value from the named column itself, so the string must match
        // the name given to addColumn.
        QTEST(ClosedWordClasses::isFrenchNounPhraseSlot(before), "noun");
    }

    // A Polish past form spelt as an adjective is the adjective after a form
    // of być (with a degree word between or not), a determiner or a
    // preposition; a verb after anything else.
    void polishAdjectiveSlot_data()
    {
        // Same order as in the French table: the word two places back, then the nearest.
        QTest::addColumn<QString>("earlier");
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("adjective");
        const auto row = [](const char *earlier, const char *before, bool adjective) {
            QTest::addRow("%s %s _", earlier, before) << QString::fromUtf8(earlier) << QString::fromUtf8(before)
                                                      << adjective;
        };
        row("ona", "jest", true);
        row("", "były", true);
        // « już » leaves the matter to the word before it: after « jest » the form is an
        // adjective, while « już » alone, further down, gives a verb.
        row("jest", "już", true);
        row("była", "bardzo", true);
        // Three kinds of determiner: a possessive that agrees with its noun, a demonstrative, and
        // « jego », which keeps one form.
        row("", "moja", true);
        row("", "ta", true);
        row("", "jego", true);
        row("", "w", true);
        row("", "przez", true);
        // At the start of a text nothing speaks for an adjective, so the form is read as a verb.
        row("", "", false);
        row("", "już", false);
        // « nie » stands before verbs and adjectives alike, so it is not taken as a sign of an
        // adjective.
        row("", "nie", false);
        row("", "wiosna", false);
        // « to » is refused although « ta » is accepted; it often stands alone as a pronoun.
        row("", "to", false);
        // An adverb of manner after a noun: neither word is a form of być, a determiner or a
        // preposition.
        row("gruszka", "szybko", false);
    }
    void polishAdjectiveSlot()
    {
        QFETCH(QString, earlier);
        QFETCH(QString, before);
        QFETCH(bool, adjective);
        // The nearer word goes first in the call, the other way round from the columns.
        QCOMPARE(ClosedWordClasses::isPolishAdjectiveSlot(before, earlier), adjective);
    }

    void japaneseFinalParticle_data()
    {
        // The predicate takes one character, so each row holds a string of exactly one; the test
        // reads it with front(), which must not be called on an empty string.
        QTest::addColumn<QString>("character");
        QTest::addColumn<bool>("member");
        QTest::addRow("ね") << QStringLiteral("ね") << true;
        QTest::addRow("よ") << QStringLiteral("よ") << true;
        QTest::addRow("か") << QStringLiteral("か") << true;
        QTest::addRow("な") << QStringLiteral("な") << true;
        QTest::addRow("わ") << QStringLiteral("わ") << true;
        QTest::addRow("ぞ") << QStringLiteral("ぞ") << true;
        QTest::addRow("さ") << QStringLiteral("さ") << true;
        // は marks the topic inside a sentence and does not close it.
        QTest::addRow("は") << QStringLiteral("は") << false;
        // 吗 ends questions in Chinese and is a member of that class above; the two languages keep
        // separate lists.
        QTest::addRow("吗") << QStringLiteral("吗") << false;
    }
    void japaneseFinalParticle()
    {
        QFETCH(QString, character);
        QFETCH(bool, member);
        QCOMPARE(ClosedWordClasses::isJapaneseFinalParticle(character.front()), member);
    }
};

// The word classes need no window system, so the tests run with a QCoreApplication alone.
QTEST_GUILESS_MAIN(ClosedWordClassesTest)
#include "tst_closedwordclasses.moc"
