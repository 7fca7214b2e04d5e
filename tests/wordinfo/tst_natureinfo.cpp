/*
 * Runs NatureInfo against table rows and compares the nature, the detail and, for Chinese, the
 * reading it returns. A row's short strings become a FakeWorld, whose sources() turns them into
 * the callbacks NatureInfo::detect asks; the Chinese tables build their callbacks in place and
 * call detectChinese with dictionary entries. The interface language is shared state, kept in the
 * test platform's defaults under "uiLang": it outlives a row, so the tests that depend on it set
 * it before calling NatureInfo or Loc::t. Expected natures are French keys, which double as the
 * French interface's words.
 */
#include "natureinfo.h"

#include "loc.h"
#include "testplatform.h"

#include <QtTest>

// One fake world per row: a note, tagged classes, conjugators and word-list
// glosses, read from short "key=value" lists.
struct FakeWorld
{
    QString note;                      // French name, given through Loc::t; empty: none
    QHash<QString, QString> classes;   // word -> "verb", "noun", "adj"
    QHash<QString, QString> infinitive; // form -> infinitive / base form
    // A word missing here has no known lemma, which differs from a word that is its own lemma, as
    // in "water=water".
    QHash<QString, QString> lemma;     // word -> lemma
    // Returned whatever verb and form are asked about, so a row sets it only when its one verb
    // should have a tense.
    QStringList frenchForms;           // labels of any French form
    QHash<QString, QStringList> pastForms; // English base -> past and past participle
    QHash<QString, QStringList> presentForms; // English base -> its present forms; none: "is"
    QString wikiGloss;                 // first sense of a word-list entry

    // The lambdas capture copies of the fields, so the returned sources stay valid after the
    // FakeWorld is gone, and a later change to the world does not reach them.
    NatureSources sources() const
    {
        NatureSources s;
        s.wikiNote = [n = note](const WordInSentence &, const QString &, const QString &) -> std::optional<QString> {
            // No note has to be nullopt: an empty string would count as a note that says nothing.
            if (n.isEmpty())
                return std::nullopt;
            // The translation happens when the note is asked for, so it follows the interface
            // language set at that moment, not the one in force when the row was built.
            return Loc::t(n);
        };
        // The class depends on the word's spelling alone; its place in the sentence is ignored.
        // With "mange=verb", "mange" is a verb wherever it stands, and a word not listed, or
        // listed under another tag, has no class.
        s.wordClass = [c = classes](const WordInSentence &word,
                                    const QString &) -> std::optional<WordTagger::LexicalClass> {
            const QString k = c.value(word.word);
            if (k == u"verb")
                return WordTagger::LexicalClass::Verb;
            if (k == u"noun")
                return WordTagger::LexicalClass::Noun;
            if (k == u"adj")
                return WordTagger::LexicalClass::Adjective;
            if (k == u"pron")
                return WordTagger::LexicalClass::Pronoun;
            return std::nullopt;
        };
        // Looks the key up with an iterator, so a missing word gives nullopt while a listed word
        // with an empty value gives an empty string. It captures nothing, so the lambdas below can
        // hold their own copy of it.
        const auto find = [](const QHash<QString, QString> &h, const QString &w) -> std::optional<QString> {
            const auto it = h.constFind(w);
            return it == h.cend() ? std::nullopt : std::optional<QString>(*it);
        };
        s.lemma = [find, l = lemma](const WordInSentence &w, const QString &) { return find(l, w.word); };
        s.frenchInfinitive = [find, i = infinitive](const WordInSentence &w) { return find(i, w.word); };
        // One map serves both languages: a row has a single language, so "allait=aller" and
        // "walking=walk" can share the field.
        s.englishInfinitive = s.frenchInfinitive;
        s.frenchForms = [f = frenchForms](const QString &, const QString &) { return f; };
        s.englishForms = [p = pastForms, n = presentForms](const QString &base) -> std::optional<Conjugation> {
            // The past forms decide whether a verb is known at all: present forms given without
            // them are not reached.
            if (!p.contains(base))
                return std::nullopt;
            Conjugation c;
            c.infinitive = base;
            // Without present forms of its own a base gets "is". The row for "was" relies on this:
            // "be" then has Present "is" and Past "was, were" and "been", where one string may
            // hold two forms.
            c.tenses = {{QStringLiteral("Present"), n.value(base, {QStringLiteral("is")})},
                        {QStringLiteral("Past"), p.value(base)}};
            return c;
        };
        // The same single sense answers for any language and word, since a row looks up one word.
        s.wikiEntry = [g = wikiGloss](const QString &, const QString &) -> std::optional<WikiDict::Entry> {
            if (g.isEmpty())
                return std::nullopt;
            WikiDict::Entry e;
            e.senses = {{QString(), g}};
            return e;
        };
        return s;
    }
};

// Lets a FakeWorld travel through a QTest column as a QVariant. It has to stand at global scope,
// after the complete type and before addColumn and QFETCH use it.
Q_DECLARE_METATYPE(FakeWorld)

namespace {
// Splits at ";" and then at the first "=", so a value may itself hold "=". "cats=cat" gives cats
// -> cat; a part with no "=" gets an empty value, and a repeated key keeps its last value.
QHash<QString, QString> pairs(const QString &list)
{
    QHash<QString, QString> h;
    // Skipping empty parts keeps an empty list an empty map; otherwise it would yield one entry
    // with an empty key.
    for (const QString &p : list.split(u';', Qt::SkipEmptyParts))
        h.insert(p.section(u'=', 0, 0), p.section(u'=', 1));
    return h;
}

// Covers the four fields that rows set most; the forms and the gloss stay empty, and rows that
// need them fill them in afterwards through a small lambda. world({}) is a world that knows
// nothing.
FakeWorld world(const QString &note, const QString &classes = {}, const QString &infinitive = {},
                const QString &lemma = {})
{
    FakeWorld w;
    w.note = note;
    w.classes = pairs(classes);
    w.infinitive = pairs(infinitive);
    w.lemma = pairs(lemma);
    return w;
}
} // namespace

// QTest pairs a slot with the one of the same name ending in _data: that one fills the table, then
// the test runs once for each row, and QFETCH finds a column by its name.
class NatureInfoTest : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs this before the other slots, so the platform is in place before a test writes
    // "uiLang" to its defaults.
    void initTestCase() { m_platform.install(); }

    // The rows differ in what the world knows, so a row shows which source wins: the glosses, the
    // note, the neighbouring word's class, the base form or the word-list gloss. The nature column
    // takes "*key" for a key to be translated and plain text for an exact match.
    void detect_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("ui");
        QTest::addColumn<FakeWorld>("world");
        QTest::addColumn<QStringList>("glosses");
        QTest::addColumn<QString>("nature"); // "-" for none
        QTest::addColumn<QString>("detail"); // "-" for none

        // The gloss is worded differently from the details expected below, so those cannot be the
        // gloss copied over.
        const QStringList le{QStringLiteral("completed action marker")};
        QTest::addRow("了, French interface") << "了" << "我买了一本书。" << "zh" << "fr" << world({}) << le
                                             << "particule" << "action accomplie / changement";
        QTest::addRow("了, English interface") << "了" << "我买了一本书。" << "zh" << "en" << world({}) << le
                                              << "*particule" << "completed action / change";
        // The Chinese interface translates the nature but is expected to show this detail in
        // English.
        QTest::addRow("了, simplified Chinese interface") << "了" << "" << "zh" << "zh" << world({}) << le
                                                          << "*particule" << "completed action / change";
        // The classifier is taken from the "CL:" gloss without its bracketed pinyin, and its
        // presence is enough for a noun: the world gives no note.
        QTest::addRow("书 counted with 本") << "书" << "" << "zh" << "fr" << world({})
                                            << QStringList{"book", "letter", "CL:本[ben3]"} << "nom" << "cl. 本";
        // The first gloss also holds a traditional|simplified pair with pinyin, but has no "CL:",
        // so 书经 must not be shown as a classifier.
        QTest::addRow("书 with a traditional|simplified pair")
            << "书" << "" << "zh" << "fr" << world({})
            << QStringList{"abbr. for 書經|书经[Shu1 jing1]", "book", "CL:本[ben3],冊|册[ce4],部[bu4]"} << "nom"
            << "cl. 本";
        // Brackets matter to how many classifiers are shown. Above, 本 is followed by its pinyin
        // and stands alone in the detail; here no bracket comes before 部, and 本 and 册 are both
        // expected, with 部 left out. Of the pair 冊|册 the right side is kept.
        QTest::addRow("two classifiers") << "书" << "" << "zh" << "fr" << world({})
                                         << QStringList{"book", "CL:本,冊|册,部[bu4]"} << "nom" << "cl. 本 / 册";
        // The first gloss is a verb's, yet a later "classifier for" settles the nature. The detail
        // is what follows those words in the first such gloss, so "votes" is not used.
        QTest::addRow("张, a classifier") << "张" << "" << "zh" << "fr" << world({})
                                          << QStringList{"to open up", "classifier for flat objects, sheet",
                                                         "classifier for votes"}
                                          << "classificateur" << "flat objects, sheet";
        // The cut falls between words: "long thin things such as" has 24 characters, and adding
        // "ribbons" would make 32, past the limit of 28.
        QTest::addRow("a long classifier gloss cut to 28")
            << "条" << "" << "zh" << "fr" << world({})
            << QStringList{"classifier for long thin things such as ribbons, rivers, roads"} << "classificateur"
            << "long thin things such as";
        // The whole text after "classifier for" has 29 characters, one too many, so "etc" goes and
        // 25 are left, with no comma hanging at the end.
        QTest::addRow("a classifier gloss cut where a gloss ends")
            << "本" << "" << "zh" << "fr" << world({})
            << QStringList{"root", "classifier for books, periodicals, files etc"} << "classificateur"
            << "books, periodicals, files";
        QTest::addRow("蝴, a bound element") << "蝴" << "" << "zh" << "fr" << world({})
                                             << QStringList{"used in 蝴蝶[hu2 die2]"} << "élément de mot" << "蝴蝶";
        // 個 stands in the left side of the pair, 自個兒, and that side is expected here, whereas the
        // classifier 冊|册 above is shown by its right side.
        QTest::addRow("a traditional|simplified bound element")
            << "個" << "" << "zh" << "fr" << world({}) << QStringList{"used in 自個兒|自个儿[zi4 ge3 r5]", "see 個"}
            << "élément de mot" << "自個兒";
        // The "used in" gloss is passed over for a word of two characters, and the nature falls
        // back on the note.
        QTest::addRow("two characters are never a bound element")
            << "蝴蝶" << "" << "zh" << "fr" << world(QStringLiteral("nom")) << QStringList{"used in 蝴蝶蘭"} << "nom"
            << "-";
        // With no character after "CL:" there is no classifier to show, and the word must not
        // become a noun either: the note's adjective stands.
        QTest::addRow("CL: with no ideograph gives the note alone")
            << "书" << "" << "zh" << "fr" << world(QStringLiteral("adjectif"))
            << QStringList{"book", "CL:[ben3]", "to write"} << "adjectif" << "-";
        // The world gives no note for "le", so the nature comes from the next word's class:
        // "mange" is a verb, hence an object pronoun.
        QTest::addRow("le before a verb") << "le" << "Je le mange." << "fr" << "fr"
                                          << world({}, QStringLiteral("mange=verb")) << QStringList() << "pronom"
                                          << "COD";
        // "Elle" ends in "le", so a plain substring search would stop at index 2, inside the
        // subject. The word has to be found whole, at index 5, for "mange" to be its neighbour.
        QTest::addRow("le in « elle le mange »") << "le" << "Elle le mange." << "fr" << "fr"
                                                 << world({}, QStringLiteral("mange=verb")) << QStringList()
                                                 << "pronom" << "COD";
        QTest::addRow("le before a noun") << "le" << "Je vois le chat." << "fr" << "fr"
                                          << world({}, QStringLiteral("chat=noun")) << QStringList() << "article"
                                          << "défini";
        // "France" has no class in this world, so this row also covers a next word that the tagger
        // does not know.
        QTest::addRow("French en before a noun: no detail")
            << "en" << "Il vit en France." << "fr" << "fr" << world({}) << QStringList() << "préposition" << "-";
        // The label "imparfait, il" loses its person: the detail joins the infinitive with the
        // part before the comma.
        QTest::addRow("French conjugated form")
            << "allait" << "Il allait bien." << "fr" << "fr" << [] {
                   FakeWorld w = world(QStringLiteral("verbe"), {}, QStringLiteral("allait=aller"));
                   w.frenchForms = {QStringLiteral("imparfait, il")};
                   return w;
               }() << QStringList() << "verbe" << "aller, imparfait";
        // A form equal to its own infinitive is not a conjugated one, so there is nothing to add
        // to the note.
        QTest::addRow("French infinitive keeps its note") << "aller" << "" << "fr" << "fr"
                                                          << world(QStringLiteral("verbe"), {},
                                                                   QStringLiteral("aller=aller"))
                                                          << QStringList() << "verbe" << "-";
        // The note is split: its first word is the nature and the gender becomes the detail. The
        // rows that follow give the same noun in other interfaces, where the note arrives already
        // translated by wikiNote, so the gender must be recognised there too.
        QTest::addRow("nom masculin, French") << "livre" << "" << "fr" << "fr" << world(QStringLiteral("nom masculin"))
                                              << QStringList() << "nom" << "masculin";
        QTest::addRow("nom masculin, English") << "livre" << "" << "fr" << "en"
                                               << world(QStringLiteral("nom masculin")) << QStringList() << "*nom"
                                               << "masculine";
        QTest::addRow("nom masculin, simplified Chinese")
            << "livre" << "" << "fr" << "zh" << world(QStringLiteral("nom masculin")) << QStringList() << "*nom"
            << "阳性";
        // The two Chinese scripts have separate labels: 陽性 here, 阳性 in the row above.
        QTest::addRow("nom masculin, traditional Chinese")
            << "livre" << "" << "fr" << "zh-Hant" << world(QStringLiteral("nom masculin")) << QStringList() << "*nom"
            << "陽性";
        QTest::addRow("nom féminin, traditional Chinese")
            << "maison" << "" << "fr" << "zh-Hant" << world(QStringLiteral("nom féminin")) << QStringList()
            << "*nom" << "陰性";
        // No forms are listed for "walk", so the ending alone gives "-ing".
        QTest::addRow("walking") << "walking" << "I was walking home." << "en" << "fr"
                                 << world({}, {}, QStringLiteral("walking=walk")) << QStringList() << "verbe"
                                 << "walk, -ing";
        // The listed forms have to be consulted before the ending: "was" ends in s and would
        // otherwise pass for a third person. It is found inside the single string "was, were".
        QTest::addRow("was, a past form ending in s") << "was" << "It was late." << "en" << "fr" << [] {
            FakeWorld w = world({}, {}, QStringLiteral("was=be"));
            w.pastForms.insert(QStringLiteral("be"), {QStringLiteral("was, were"), QStringLiteral("been")});
            return w;
        }() << QStringList() << "verbe" << "be, passé";
        // No forms are known for "walk", so the final s decides.
        QTest::addRow("walks, third person") << "walks" << "She walks." << "en" << "en"
                                             << world({}, {}, QStringLiteral("walks=walk")) << QStringList()
                                             << "*verbe" << "walk, 3rd person";
        // The invented base "kis" makes "kiss" look like base plus s. The double s must still rule
        // out the third person, and with no forms listed the label left is the past.
        QTest::addRow("a form ending in ss is no third person") << "kiss" << "" << "en" << "en"
                                                             << world({}, {}, QStringLiteral("kiss=kis"))
                                                             << QStringList() << "*verbe" << "kis, past";
        QTest::addRow("cats, a plural") << "cats" << "I like cats." << "en" << "fr"
                                        << world(QStringLiteral("nom"), {}, {}, QStringLiteral("cats=cat"))
                                        << QStringList() << "nom" << "pluriel";
        // The lemma equals the word, so this known lemma is no sign of a plural.
        QTest::addRow("water, no plural") << "water" << "I drink water." << "en" << "fr"
                                          << world(QStringLiteral("nom"), {}, {}, QStringLiteral("water=water"))
                                          << QStringList() << "nom" << "-";
        // "is" is spelled as its lemma "i" plus s, like "cats" from "cat", but "i" is tagged a
        // pronoun here, and that must prevent a plural.
        QTest::addRow("is, no plural of i") << "is" << "It is late." << "en" << "fr"
                                            << world(QStringLiteral("nom"), QStringLiteral("i=pron"), {},
                                                     QStringLiteral("is=i"))
                                            << QStringList() << "nom" << "-";
        // The word does not end in s: for a noun, a lemma that differs from it is enough.
        QTest::addRow("children, an irregular plural")
            << "children" << "The children play." << "en" << "fr"
            << world(QStringLiteral("nom"), {}, {}, QStringLiteral("children=child")) << QStringList() << "nom"
            << "pluriel";
        // Present forms are listed with their pronoun, so "are" has to be matched within "you
        // are". The default "is" would not contain it, which is why this row sets the present
        // forms itself.
        QTest::addRow("are, a present form") << "are" << "They are here." << "en" << "fr" << [] {
            FakeWorld w = world({}, {}, QStringLiteral("are=be"));
            w.pastForms.insert(QStringLiteral("be"), {QStringLiteral("was, were"), QStringLiteral("been")});
            w.presentForms.insert(QStringLiteral("be"), {QStringLiteral("I am"), QStringLiteral("you are")});
            return w;
        }() << QStringList() << "verbe" << "be, présent";
        // An infinitive is known for "porte", but the article before it makes it a noun, so the
        // verb must be left aside.
        QTest::addRow("porte after la: no conjugated verb")
            << "porte" << "La porte est ouverte." << "fr" << "fr"
            << world(QStringLiteral("nom"), {}, QStringLiteral("porte=porter")) << QStringList() << "nom" << "-";
        // The same rule when the article is joined by an apostrophe: "L'" has no blank after it.
        QTest::addRow("été after l': no form of être")
            << "été" << "L'été est chaud." << "fr" << "fr"
            << world(QStringLiteral("nom"), {}, QStringLiteral("été=être")) << QStringList() << "nom" << "-";
        // Here "la" follows the subject "Je", so it is an object pronoun and the verb wins over
        // the note's noun. No French forms are given, so the detail is the bare infinitive,
        // without a tense.
        QTest::addRow("porte after je la: a verb")
            << "porte" << "Je la porte." << "fr" << "fr"
            << world(QStringLiteral("nom"), {}, QStringLiteral("porte=porter")) << QStringList() << "verbe"
            << "porter";
        QTest::addRow("English word with nothing known") << "zzz" << "" << "en" << "fr" << world({}) << QStringList()
                                                         << "-" << "-";
        // The world has neither note nor class for "her"; the noun after it decides for the
        // possessive.
        QTest::addRow("English her before a noun") << "her" << "I see her cat." << "en" << "fr"
                                                   << world({}, QStringLiteral("cat=noun")) << QStringList()
                                                   << "déterminant" << "possessif";
        // The gloss carries a stress mark and a second part after ";". Both must be gone from the
        // detail: "дом".
        const auto russian = [](const QString &note) {
            FakeWorld w = world(note);
            w.wikiGloss = QStringLiteral("genitive singular of до́м ; other");
            return w;
        };
        // With no note the nature stays empty, but the inflection is still shown: the two results
        // do not depend on each other.
        QTest::addRow("Russian genitive, French interface") << "дома" << "" << "ru" << "fr" << russian({})
                                                            << QStringList() << "-" << "génitif sg. (дом)";
        QTest::addRow("Russian genitive, English interface") << "дома" << "" << "ru" << "en"
                                                             << russian(QStringLiteral("nom")) << QStringList()
                                                             << "*nom" << "genitive sg. (дом)";
        // Keeps the note at "nom" so that the following rows vary the gloss alone.
        const auto wordList = [](const QString &gloss) {
            FakeWorld w = world(QStringLiteral("nom"));
            w.wikiGloss = gloss;
            return w;
        };
        // Shaped like an inflection, words then "of" then more words, but "member" is no
        // grammatical term. Taking it for one would show the Diet as a base form.
        QTest::addRow("a meaning with of is no inflection")
            << "国会議員" << "" << "ja" << "fr" << wordList(QStringLiteral("member of the National Diet"))
            << QStringList() << "nom" << "-";
        QTest::addRow("first of all is no inflection") << "сначала" << "" << "ru" << "fr"
                                                       << wordList(QStringLiteral("first of all")) << QStringList()
                                                       << "nom" << "-";
        QTest::addRow("Polish inflection terms") << "domu" << "" << "pl" << "fr"
                                                 << wordList(QStringLiteral("genitive singular of dom"))
                                                 << QStringList() << "nom" << "génitif sg. (dom)";
        QTest::addRow("Thai keeps its note") << "บ้าน" << "" << "th" << "fr" << world(QStringLiteral("nom"))
                                             << QStringList() << "nom" << "-";
    }

    void detect()
    {
        QFETCH(QString, word);
        QFETCH(QString, sentence);
        QFETCH(QString, lang);
        QFETCH(QString, ui);
        QFETCH(FakeWorld, world);
        QFETCH(QStringList, glosses);
        QFETCH(QString, nature);
        QFETCH(QString, detail);
        // Has to come before both the detection and the translation of the expected key below, or
        // the two would be in different languages.
        m_platform.defaults->setString(QStringLiteral("uiLang"), ui);
        // The empty fifth argument is the entry text, which bothGenders fills; no row here depends
        // on it.
        const NatureInfo::Nature got = NatureInfo::detect(word, sentence, lang, world.sources(), {}, glosses);
        // "*key": the key through the interface's table; "-": none.
        std::optional<QString> wantNature;
        if (nature.startsWith(u'*'))
            wantNature = Loc::t(nature.mid(1));
        else if (nature != u"-")
            wantNature = nature;
        QCOMPARE(got.nature, wantNature);
        // The comparison is between optionals, so an empty detail would not pass for a missing
        // one.
        QCOMPARE(got.detail, detail == u"-" ? std::nullopt : std::optional<QString>(detail));
    }

    // A French noun's gender and number, an English verb's form: in the
    // reader's language, whatever the interface (the note comes from the
    // word lists in that interface's words).
    void labelsInTheReadersLanguage_data()
    {
        QTest::addColumn<QString>("ui");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("noteKey");
        QTest::addColumn<QString>("lemma"); // "word=lemma", or empty
        QTest::addColumn<QString>("detail");
        // Gender and number are combined differently by language: Russian joins them with a comma
        // and shortens the number, Chinese writes 阴性复数 as one run, and a plural alone is spelled
        // out in full, as in the English row.
        QTest::addRow("ru, feminine") << "ru" << "maison" << "" << "fr" << "nom féminin" << "" << "женский род";
        QTest::addRow("ru, masculine plural")
            << "ru" << "arbres" << "Les arbres." << "fr" << "nom masculin" << "arbres=arbre" << "мужской род, мн. ч.";
        QTest::addRow("pl, masculine") << "pl" << "jardin" << "" << "fr" << "nom masculin" << "" << "męski";
        QTest::addRow("th, feminine") << "th" << "table" << "" << "fr" << "nom féminin" << "" << "เพศหญิง";
        QTest::addRow("ru, English plural")
            << "ru" << "houses" << "The houses." << "en" << "nom" << "houses=house" << "множественное число";
        QTest::addRow("zh, feminine plural")
            << "zh" << "fleurs" << "Les fleurs." << "fr" << "nom féminin" << "fleurs=fleur" << "阴性复数";
        QTest::addRow("en, masculine") << "en" << "jardin" << "" << "fr" << "nom masculin" << "" << "masculine";
        QTest::addRow("fr, feminine") << "fr" << "maison" << "" << "fr" << "nom féminin" << "" << "féminin";
    }
    void labelsInTheReadersLanguage()
    {
        QFETCH(QString, ui);
        QFETCH(QString, word);
        QFETCH(QString, sentence);
        QFETCH(QString, lang);
        QFETCH(QString, noteKey);
        QFETCH(QString, lemma);
        QFETCH(QString, detail);
        m_platform.defaults->setString(QStringLiteral("uiLang"), ui);
        // The lemma column passes through pairs(), so an empty cell leaves the lemma unknown and
        // no plural is expected.
        const FakeWorld w = world(noteKey, {}, {}, lemma);
        const NatureInfo::Nature got = NatureInfo::detect(word, sentence, lang, w.sources());
        // The note also held the gender, so this checks that it was separated from the nature in
        // each interface of the table.
        QCOMPARE(got.nature, std::optional(Loc::t(QStringLiteral("nom"))));
        QCOMPARE(got.detail, std::optional(detail));
    }

    // "n. m. et f.": a noun of both genders, read as the grammar note reads it.
    void bothGenders()
    {
        m_platform.defaults->setString(QStringLiteral("uiLang"), QStringLiteral("fr"));
        // The note says just "nom", so both genders have to come from the entry text, where "n. m.
        // et f." follows the headword.
        const NatureInfo::Nature got =
            NatureInfo::detect(QStringLiteral("élève"), QString(), QStringLiteral("fr"), world(QStringLiteral("nom")).sources(),
                               QStringLiteral("élève n. m. et f. Personne qui reçoit un enseignement."));
        QCOMPARE(got.nature, std::optional(QStringLiteral("nom")));
        QCOMPARE(got.detail, std::optional(QStringLiteral("masculin ou féminin")));
    }

    // The reading the bubble shows decides a Chinese word's nature.
    void chineseReadingShown_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<EntryList>("entries");
        QTest::addColumn<QString>("nature");
        // Fills the pinyin and the senses alone; the characters stay empty because these rows
        // depend on the order of the readings and on their glosses.
        const auto e = [](const char *pinyin, const QStringList &defs) {
            Entry x;
            x.pinyin = QString::fromUtf8(pinyin);
            x.defs = defs;
            return x;
        };
        // The senses of the two readings must not be pooled: "classifier for rinses" belongs to
        // huo4 and would outweigh the conjunction that he2, listed first, gives through "and".
        QTest::addRow("和: he2's and, not huo4's classifier")
            << "和" << EntryList{e("he2", {"and", "together with"}), e("huo4", {"to mix", "classifier for rinses"})}
            << "conjonction";
        // The capital in the pinyin marks the name; the tagger below knows nothing about "China".
        QTest::addRow("a name shown first") << "中国" << EntryList{e("Zhong1 guo2", {"China"})} << "nom propre";
        // The capitalised surname comes first in the list, but the lower-case reading is
        // preferred, and its second sense makes the word a classifier.
        QTest::addRow("a common reading before the name")
            << "张" << EntryList{e("Zhang1", {"surname Zhang"}), e("zhang1", {"to open up", "classifier for flat objects"})}
            << "classificateur";
        // The tagger below knows "I" and "me" as separate words, so the gloss has to be split at
        // its semicolons before it is asked.
        QTest::addRow("a pronoun") << "我" << EntryList{e("wo3", {"I; me; my"})} << "pronom";
    }
    void chineseReadingShown()
    {
        QFETCH(QString, word);
        QFETCH(EntryList, entries);
        QFETCH(QString, nature);
        m_platform.defaults->setString(QStringLiteral("uiLang"), QStringLiteral("fr"));
        NatureSources s;
        // The classes are those of English gloss words: the nature is found through the
        // translation, not by tagging the Chinese word.
        s.wordClass = [](const WordInSentence &in, const QString &) -> std::optional<WordTagger::LexicalClass> {
            const QString &w = in.word;
            if (w == u"and")
                return WordTagger::LexicalClass::Conjunction;
            if (w == u"I" || w == u"me")
                return WordTagger::LexicalClass::Pronoun;
            return std::nullopt;
        };
        QCOMPARE(NatureInfo::detectChinese(word, QString(), entries, s).nature, std::optional(nature));
    }

    // A tagged lexicon's class, its neighbours choosing where it gives
    // two; the reading its sense belongs to.
    void chineseClassTable_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("classes"); // the lexicon's letters; "∅": unknown
        QTest::addColumn<EntryList>("entries");
        QTest::addColumn<QString>("shown"); // "nature · detail · reading", "∅" for none
        const auto e = [](const char *simplified, const char *pinyin, const QStringList &defs) {
            Entry x;
            x.simp = x.trad = QString::fromUtf8(simplified);
            x.pinyin = QString::fromUtf8(pinyin);
            x.defs = defs;
            return x;
        };
        // The reading zhi1 comes twice: its first entry is a mere variant note and its classifier
        // sense is in the third, after zhi3. The detail must therefore come from the entry whose
        // sense fits the class, not from the first one with that reading.
        const EntryList zhi{e("只", "zhi1", {"variant of 隻|只[zhi1]"}), e("只", "zhi3", {"only; merely; just"}),
                            e("只", "zhi1", {"classifier for birds and certain animals, one of a pair"})};
        // Of the two letters the second, q, is chosen because 一 stands before the word. The detail
        // stops at 25 characters; "one" would bring it to 30.
        QTest::addRow("a classifier after a numeral") << "只" << "我有一只猫。" << "dq" << zhi
                                                      << "classificateur · birds and certain animals · zhi1";
        QTest::addRow("a classifier after a digit") << "只" << "3只猫" << "dq" << zhi
                                                    << "classificateur · birds and certain animals · zhi1";
        QTest::addRow("a classifier after a demonstrative, a blank between")
            << "只" << "那 只猫" << "dq" << zhi << "classificateur · birds and certain animals · zhi1";
        QTest::addRow("the same word elsewhere: its usual class") << "只" << "他只喝水。" << "dq" << zhi
                                                                  << "adverbe · ∅ · zhi3";
        // Nothing stands before the word, so the look at the previous character has to cope with
        // index 0. The first letter, d, applies.
        QTest::addRow("at the sentence's start") << "只" << "只有你" << "dq" << zhi << "adverbe · ∅ · zhi3";
        // 𠮷 takes two UTF-16 units, so the unit before 只 is half a character and must not be taken
        // for a numeral or a digit.
        QTest::addRow("after a character beyond the basic plane") << "只" << "𠮷只" << "dq" << zhi
                                                                  << "adverbe · ∅ · zhi3";
        // "classifier used before" is not "classifier for", so the sense names a classifier but
        // leaves no detail to show.
        const EntryList ge{e("个", "ge4", {"(classifier used before a noun that has no specific classifier)",
                                          "(bound form) individual"})};
        QTest::addRow("a classifier by its first sense, with no numeral")
            << "个" << "买个东西" << "q" << ge << "classificateur · ∅ · ge4";
        // The lexicon's single letter is q, but the first sense is tagged a noun, so the
        // neighbours decide: 回 before it leaves "nom", 一 makes it a classifier.
        const EntryList jia{e("家", "jia1", {"home", "family", "classifier for families or businesses"})};
        QTest::addRow("a classifier whose first sense is a noun") << "家" << "我回家" << "q" << jia
                                                                  << "nom · ∅ · jia1";
        QTest::addRow("the same counted") << "家" << "一家公司" << "q" << jia
                                          << "classificateur · families or businesses · jia1";
        // The lexicon outranks the glosses: with n the classifier sense is ignored. With no class
        // known, the next row falls back on the glosses and gets no reading, since no class
        // selected one.
        const EntryList shui{e("水", "shui3", {"water", "classifier for washings of a garment"})};
        QTest::addRow("a noun a gloss calls a classifier") << "水" << "我想喝水。" << "n" << shui
                                                           << "nom · ∅ · shui3";
        QTest::addRow("the gloss decides a word the lexicon does not know")
            << "水" << "我想喝水。" << "∅" << shui << "classificateur · washings of a garment · ∅";
        // The counter belongs to the noun use: after 的 the detail is "cl. 个", while the same entry
        // read as a verb shows none.
        const EntryList gongzuo{e("工作", "gong1 zuo4", {"to work", "job", "CL:個|个[ge4]"})};
        QTest::addRow("a verb used as a noun after 的") << "工作" << "我的工作" << "vn" << gongzuo
                                                        << "nom · cl. 个 · gong1 zuo4";
        QTest::addRow("the same verb") << "工作" << "我在工作" << "vn" << gongzuo << "verbe · ∅ · gong1 zuo4";
        // The subject 我 selects the second letter, v. In the next row no subject precedes, yet the
        // word stays a verb because its one sense starts with "to" and offers no noun.
        const EntryList huijia{e("回家", "hui2 jia1", {"to return home"})};
        QTest::addRow("a noun used as a verb after its subject") << "回家" << "我回家" << "nv" << huijia
                                                                 << "verbe · ∅ · hui2 jia1";
        QTest::addRow("the same noun, glossed only as a verb: the verb")
            << "回家" << "回家的路" << "nv" << huijia << "verbe · ∅ · hui2 jia1";
        // The contrast with the rows above: "dream" is tagged a noun, so the first letter, n,
        // holds when no subject comes before.
        const EntryList meng{e("梦", "meng4", {"dream", "to dream"})};
        QTest::addRow("a noun with a noun's sense, no subject before it") << "梦" << "梦很美" << "nv" << meng
                                                                           << "nom · ∅ · meng4";
        // 很 before the word overrides the lexicon: its one letter is n, and the expected class,
        // adjective, is not among its letters.
        const EntryList re{e("热", "re4", {"to warm up", "hot"})};
        QTest::addRow("a noun after 很 describes") << "热" << "今天很热" << "n" << re << "adjectif · ∅ · re4";
        // Both readings are in the neutral tone, and the first listed is expected. The word also
        // occurs twice running in its sentence.
        const EntryList me{e("么", "me5", {"suffix, used to form interrogative words"}),
                           e("么", "ma5", {"interrogative final particle"})};
        QTest::addRow("a particle takes its neutral reading") << "么" << "什么么" << "u" << me
                                                              << "particule · ∅ · me5";
        // The result contradicts the lexicon's n on purpose: known particles are looked up first.
        // The reading follows, so ma5 is taken although ma2 is listed before it.
        const EntryList ma{e("吗", "ma2", {"(coll.) what?"}), e("吗", "ma5", {"(question particle)"})};
        QTest::addRow("the particle table first, with its reading")
            << "吗" << "你好吗？" << "n" << ma << "particule · question oui / non · ma5";
        // The "-" stands where the usual class would be, so q applies just when the word is
        // counted. The text after "classifier for" has 27 characters and would fit in 28, but the
        // closing "etc" is still dropped.
        const EntryList jian{e("件", "jian4", {"item", "component", "classifier for events, things, clothes etc"})};
        QTest::addRow("no class but a classifier, counted") << "件" << "一件衣服" << "-q" << jian
                                                             << "classificateur · events, things, clothes · jian4";
        // Nature and detail equal those of the counted row; the missing reading is what shows that
        // the glosses decided.
        QTest::addRow("no class but a classifier, alone: the glosses") << "件" << "这是件" << "-q" << jian
                                                                        << "classificateur · events, things, clothes · ∅";
        // The word has no place in the sentence, so there is no neighbour to consult and the first
        // letter is used.
        QTest::addRow("a word absent from its sentence") << "只" << "猫" << "dq" << zhi << "adverbe · ∅ · zhi3";
    }
    void chineseClassTable()
    {
        QFETCH(QString, word);
        QFETCH(QString, sentence);
        QFETCH(QString, classes);
        QFETCH(EntryList, entries);
        QFETCH(QString, shown);
        m_platform.defaults->setString(QStringLiteral("uiLang"), QStringLiteral("fr"));
        NatureSources s;
        // Tags just the English senses the rows need as nouns; verbs are left to their "to", so
        // "to work" needs no entry here.
        s.wordClass = [](const WordInSentence &in, const QString &) -> std::optional<WordTagger::LexicalClass> {
            const QString &w = in.word;
            if (w == u"water" || w == u"home" || w == u"item" || w == u"dream")
                return WordTagger::LexicalClass::Noun;
            return std::nullopt;
        };
        // Answers for the row's word alone: a question about a neighbour gets nullopt, as does a
        // row whose classes are "∅".
        s.chineseClasses = [word, classes](const QString &w) -> std::optional<QString> {
            if (w != word || classes == u"∅")
                return std::nullopt;
            return classes;
        };
        const NatureInfo::Nature n = NatureInfo::detectChinese(word, sentence, entries, s);
        const QString none = QStringLiteral("∅");
        // Joining the three values makes one comparison cover them, and a failure prints them
        // together; "∅" keeps a missing value apart from an empty one.
        QCOMPARE(n.nature.value_or(none) + QStringLiteral(" · ") + n.detail.value_or(none) + QStringLiteral(" · ")
                     + n.reading.value_or(none),
                 shown);
    }

    void nextWordTakesTheWholeWord_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("next");
        QTest::addRow("elle le mange") << "le" << "Elle le mange." << "mange";
        // The word ends in an apostrophe and its neighbour follows with no blank between them.
        QTest::addRow("apostrophe form") << "l'" << "Il l'école" << "école";
        QTest::addRow("at the end") << "le" << "Prends-le" << "";
        QTest::addRow("absent word") << "ce" << "Il mange." << "";
    }
    void nextWordTakesTheWholeWord()
    {
        QFETCH(QString, word);
        QFETCH(QString, sentence);
        QFETCH(QString, next);
        // An absent word is still wrapped and passed on, so nextWord has to accept a word with no
        // place in its sentence.
        const std::optional<WordInSentence> found = NatureInfo::nextWord(WordInSentence::first(word, sentence));
        // A missing neighbour becomes a null string, which compares equal to the empty one in the
        // table.
        QCOMPARE(found ? found->word : QString(), next);
    }

private:
    TestPlatform m_platform;
};

// No window is needed, so the tests run on a QCoreApplication. The include after this is required
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(NatureInfoTest)
#include "tst_natureinfo.moc"
