/*
 * Checks the dictionary forms and word classes a HunspellTagger gives for a word, alone or within
 * its sentence, mostly through tables of rows. The table cases make a tagger without naming a
 * folder, so their answers depend on the dictionaries and lists installed on the machine, while
 * the cases after them name folders of their own. An absent answer is turned into an empty string
 * or -1, so that a row can expect it. The last two cases concern loading: exception lists are read
 * at the first question, and one tagger asked from two threads answers in one language while
 * another language still loads.
 */
#include "hunspelltagger.h"

#include "irregularforms.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

// Reads the desktop's installed Hunspell dictionaries (hunspell-fr, -pl, -ru,
// -en-us), as the program does.
class HunspellTaggerTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with its _data slot by name and runs it once per row, so the two have
    // to be renamed together.
    void lemma_data();
    void lemma();
    void lemmaInSentence_data();
    void lemmaInSentence();
    void lemmasInSentence_data();
    void lemmasInSentence();
    void lexicalClass_data();
    void lexicalClass();
    void lexicalClassInSentence_data();
    void lexicalClassInSentence();
    void missingDictionary();
    void irregularFormsReadAtFirstQuestion();
    void aLoadingDictionaryHoldsUpNoOtherLanguage();
};

void HunspellTaggerTest::lemma_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("lemma"); // empty: none

    QTest::addRow("fr plural noun") << "fr" << "maisons" << "maison";
    QTest::addRow("fr irregular plural") << "fr" << "chevaux" << "cheval";
    QTest::addRow("fr imperfect of aller") << "fr" << "allaient" << "aller";
    QTest::addRow("fr participle") << "fr" << u"mangée"_qs << "manger";
    // The capital is dropped along with the plural: the lemma is the dictionary's lower-case
    // headword.
    QTest::addRow("fr capital at a sentence start") << "fr" << "Maisons" << "maison";
    QTest::addRow("fr lemma as it stands") << "fr" << "maison" << "maison";
    QTest::addRow("pl genitive, iso-8859-2 dictionary") << "pl" << "wody" << "woda";
    QTest::addRow("pl locative plural") << "pl" << "domach" << "dom";
    // Both kota and kot can come out as stems; the one that differs from the word asked is wanted.
    QTest::addRow("pl: the stem that is not the word") << "pl" << "kota" << "kot";
    // The letters have to survive the way into the dictionary's encoding and back: ż and ą take
    // one byte each in ISO-8859-2 and two in UTF-8.
    QTest::addRow("pl non-ascii letters") << "pl" << u"książki"_qs << u"książka"_qs;
    QTest::addRow("ru genitive") << "ru" << u"воды"_qs << u"вода"_qs;
    QTest::addRow("ru plural") << "ru" << u"книги"_qs << u"книга"_qs;
    QTest::addRow("en plural") << "en" << "houses" << "house";
    // The opposite of kota above: read, return and report could be taken apart as re- with ad,
    // turn and port, but an English word that is itself a headword stays whole.
    QTest::addRow("en a headword keeps itself, no re- of ad") << "en" << "read" << "read";
    QTest::addRow("en no re- of turn") << "en" << "return" << "return";
    QTest::addRow("en no re- of port") << "en" << "report" << "report";
    // Only the plural ending comes off: building is a headword, and going on to build would be a
    // step too far.
    QTest::addRow("en plural of an -ing noun") << "en" << "buildings" << "building";
    QTest::addRow("en comparative") << "en" << "happier" << "happy";
    QTest::addRow("en -ies") << "en" << "studies" << "study";
    QTest::addRow("unknown word") << "fr" << "xqzwv" << "";
    QTest::addRow("Japanese is not Hunspell's") << "ja" << u"食べた"_qs << "";
    QTest::addRow("empty") << "fr" << "" << "";
}

void HunspellTaggerTest::lemma()
{
    QFETCH(QString, lang);
    QFETCH(QString, word);
    QFETCH(QString, lemma);
    const HunspellTagger tagger;
    // The word serves as its own sentence, so no neighbour can help to choose among its stems.
    const auto got = tagger.lemma(word, word, lang);
    QCOMPARE(got.value_or(QString()), lemma);
}

// The sentence chooses among a form's stems; forms no affix rule gives come
// from the irregular lists (WordNet's for English).
void HunspellTaggerTest::lemmaInSentence_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("lemma");

    QTest::addRow("fr être after je") << "fr" << "Je suis content." << "suis" << u"être"_qs;
    QTest::addRow("fr être alone") << "fr" << "suis" << "suis" << u"être"_qs;
    // The same form is asked for again two rows down: nous before avions calls for the verb and
    // gives avoir, les calls for the noun and gives avion.
    QTest::addRow("fr avoir after nous") << "fr" << "Nous avions faim." << "avions" << "avoir";
    // The typographic apostrophe has to part j from the word just as a straight one would.
    QTest::addRow("fr avoir after j'") << "fr" << u"Hier j’avions"_qs << "avions" << "avoir";
    QTest::addRow("fr noun after les") << "fr" << "Les avions volent." << "avions" << "avion";
    // After il, est is the verb être; after l' in the next row it is the noun, which is its own
    // lemma.
    QTest::addRow("fr être in est") << "fr" << "Il est tard." << "est" << u"être"_qs;
    QTest::addRow("fr the noun est after l'") << "fr" << u"Vers l’est du pays."_qs << "est" << "est";
    QTest::addRow("fr yeux") << "fr" << "Elle a les yeux bleus." << "yeux" << u"œil"_qs;
    QTest::addRow("fr cieux") << "fr" << "Les cieux" << "cieux" << "ciel";
    // A noun that is also a form of a verb, past a determiner and the
    // adjectives before it: the noun, no form of souper, noter or boucler.
    QTest::addRow("fr soupe after une bonne") << "fr" << "Elle prépare une bonne soupe." << "soupe" << "soupe";
    QTest::addRow("fr note after une bonne") << "fr" << "Il a eu une bonne note." << "note" << "note";
    QTest::addRow("fr boucle after two adjectives") << "fr" << "Une jolie petite boucle brille." << "boucle"
                                                    << "boucle";
    QTest::addRow("en went") << "en" << "She went home." << "went" << "go";
    QTest::addRow("en children") << "en" << "The children play." << "children" << "child";
    QTest::addRow("en was") << "en" << "It was late." << "was" << "be";
    // Taking off a plural -s would turn has into ha and is into i, so the irregular verb has to
    // win over the affix rules.
    QTest::addRow("en has, no plural of ha") << "en" << "She has a dog." << "has" << "have";
    QTest::addRow("en is, no plural of i") << "en" << "It is late." << "is" << "be";
    QTest::addRow("en feet") << "en" << "My feet hurt." << "feet" << "foot";
    QTest::addRow("en saw the verb") << "en" << "I saw it." << "saw" << "see";
    QTest::addRow("en a saw is a saw") << "en" << "He bought a saw." << "saw" << "saw";
    // An ordinary plural must still get its answer from the dictionary, although irregular forms
    // are looked for as well.
    QTest::addRow("en regular plural still Hunspell's") << "en" << "Two houses" << "houses" << "house";
    // Dzieci, like Ludzie below, opens its sentence: the capital must not keep the irregular form
    // from being found.
    QTest::addRow("pl dzieci") << "pl" << u"Dzieci bawią się."_qs << "Dzieci" << "dziecko";
    QTest::addRow("pl poszedł") << "pl" << u"On poszedł do domu."_qs << u"poszedł"_qs << u"pójść"_qs;
    QTest::addRow("pl ludzie") << "pl" << "Ludzie mówią." << "Ludzie" << u"człowiek"_qs;
    // A past form with a person's ending is its third person's form.
    QTest::addRow("pl wyszliśmy") << "pl" << u"Wyszliśmy z kina."_qs << u"Wyszliśmy"_qs << u"wyjść"_qs;
    // Without the ending -m, szłam is szła, a third person of iść. In the same way przyszedłeś is
    // przyszedł with -eś, weszłyście is weszły with -ście and poszłaś is poszła with -ś.
    QTest::addRow("pl szłam") << "pl" << u"Szłam wolno."_qs << u"Szłam"_qs << u"iść"_qs;
    QTest::addRow("pl przyszedłeś") << "pl" << u"Kiedy przyszedłeś?"_qs << u"przyszedłeś"_qs << u"przyjść"_qs;
    QTest::addRow("pl weszłyście") << "pl" << u"Weszłyście do sklepu."_qs << u"Weszłyście"_qs << u"wejść"_qs;
    QTest::addRow("pl poszłaś") << "pl" << u"Gdzie poszłaś?"_qs << u"poszłaś"_qs << u"pójść"_qs;
    // The -szedł forms of the -jść verbs the dictionary lists as words of
    // their own, and past forms spelt as adjectives, are their verbs' unless
    // the words before make them adjectives.
    QTest::addRow("pl zszedłem") << "pl" << u"Zszedłem na dół."_qs << u"Zszedłem"_qs << u"zejść"_qs;
    QTest::addRow("pl wzeszło") << "pl" << u"Słońce wzeszło."_qs << u"wzeszło"_qs << u"wzejść"_qs;
    QTest::addRow("pl zeszłyście") << "pl" << u"Zeszłyście za późno."_qs << u"Zeszłyście"_qs << u"zejść"_qs;
    // After its subject alone, zgniła is the past of zgnić; after jest in the next row it is an
    // adjective, whose lemma is the masculine zgniły.
    QTest::addRow("pl zgniła the verb") << "pl" << u"Marchewka zgniła."_qs << u"zgniła"_qs << u"zgnić"_qs;
    QTest::addRow("pl zgniła the adjective") << "pl" << u"Ta marchewka jest zgniła."_qs << u"zgniła"_qs << u"zgniły"_qs;
    // Also the past plural of stać; the preposition ze before it calls for the noun.
    QTest::addRow("pl stali a noun's form too") << "pl" << u"Nóż ze stali."_qs << u"stali"_qs << u"stal"_qs;
    // A form in -ą is a verb's third person plural after its subject, a
    // noun's instrumental after a preposition or an instrumental that agrees
    // with it.
    QTest::addRow("pl szyją the verb") << "pl" << u"Krawcowe szyją płaszcze."_qs << u"szyją"_qs << u"szyć"_qs;
    // Here z does not stand right before the word: długą comes between, an instrumental in -ą that
    // agrees with szyją. In the row for z wiedzą the preposition is the direct neighbour.
    QTest::addRow("pl szyją the noun") << "pl" << u"Łabędź z długą szyją."_qs << u"szyją"_qs << u"szyja"_qs;
    QTest::addRow("pl wiedzą the verb") << "pl" << u"Oni dobrze wiedzą."_qs << u"wiedzą"_qs << u"wiedzieć"_qs;
    QTest::addRow("pl wiedzą the noun") << "pl" << u"Pracuje z wiedzą."_qs << u"wiedzą"_qs << u"wiedza"_qs;
    // The present of verbs no affix rule gives, unless a determiner before
    // calls for the noun spelt so.
    QTest::addRow("pl mają") << "pl" << u"Sąsiedzi mają psa."_qs << u"mają"_qs << u"mieć"_qs;
    // Also "we have", a form of mieć; the determiner nasze leaves only the plural of mama.
    QTest::addRow("pl mamy the noun") << "pl" << u"Nasze mamy gotują obiad."_qs << u"mamy"_qs << "mama";
    QTest::addRow("pl idą") << "pl" << u"Dzieci idą do szkoły."_qs << u"idą"_qs << u"iść"_qs;
    QTest::addRow("pl śpią") << "pl" << u"Koty śpią na kanapie."_qs << u"śpią"_qs << u"spać"_qs;
    // людей, шёл and детьми have other roots than their lemmas, so taking off endings cannot lead
    // there; воды, the last Russian row, is regular.
    QTest::addRow("ru людей") << "ru" << u"Много людей."_qs << u"людей"_qs << u"человек"_qs;
    QTest::addRow("ru шёл") << "ru" << u"Он шёл домой."_qs << u"шёл"_qs << u"идти"_qs;
    QTest::addRow("ru детьми") << "ru" << u"С детьми."_qs << u"детьми"_qs << u"ребёнок"_qs;
    QTest::addRow("ru regular still Hunspell's") << "ru" << u"Нет воды."_qs << u"воды"_qs << u"вода"_qs;
    // Every determiner and number makes the next word a noun, in the
    // dictionary form as in the class; an adjective that opens a noun
    // phrase too; a subject noun phrase makes it a verb.
    QTest::addRow("fr noun after chaque") << "fr" << "Chaque porte grince." << "porte" << "porte";
    QTest::addRow("fr noun after quelques") << "fr" << "Quelques marches manquent." << "marches" << "marche";
    QTest::addRow("fr noun after plusieurs") << "fr" << "Plusieurs montres." << "montres" << "montre";
    QTest::addRow("fr noun after a number") << "fr" << "Trois visites" << "visites" << "visite";
    QTest::addRow("fr noun in a heading") << "fr" << "Petite cuisine" << "cuisine" << "cuisine";
    QTest::addRow("fr noun after det and adjective") << "fr" << "Une grande danse" << "danse" << "danse";
    // Le vent is already a whole subject, so souffle is its verb. In the row before, une grande
    // still waits for its noun, so danse is that noun.
    QTest::addRow("fr verb after a subject noun") << "fr" << u"Le vent souffle fort."_qs << "souffle" << "souffler";
}

// The tagger gets the word and the sentence but no position, so each sentence in the table holds
// its word just once, in the role the row is about.
void HunspellTaggerTest::lemmaInSentence()
{
    QFETCH(QString, lang);
    QFETCH(QString, sentence);
    QFETCH(QString, word);
    QFETCH(QString, lemma);
    const HunspellTagger tagger;
    QCOMPARE(tagger.lemma(word, sentence, lang).value_or(QString()), lemma);
}

// Every dictionary form of a Polish form, the likeliest first: the caller
// takes the first its word list holds (patrzą: patrzyć, which the list
// lacks, and patrzeć). The other languages give their one lemma.
void HunspellTaggerTest::lemmasInSentence_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("lemmas");
    QTest::addRow("pl patrzą, two verbs") << "pl" << u"Oni patrzą w okno."_qs << u"patrzą"_qs
                                         << QStringList{u"patrzyć"_qs, u"patrzeć"_qs};
    // The order is part of what is checked, as lists compare element by element: after the subject
    // Robotnicy both verbs come before the noun kopia, which still stays in the list.
    QTest::addRow("pl kopią, verbs before the noun") << "pl" << u"Robotnicy kopią rów."_qs << u"kopią"_qs
                                                   << QStringList{u"kopić"_qs, u"kopać"_qs, u"kopia"_qs};
    QTest::addRow("pl ręką, the noun alone") << "pl" << u"Pisze lewą ręką."_qs << u"ręką"_qs
                                            << QStringList{u"ręka"_qs};
    QTest::addRow("fr one lemma") << "fr" << "Les chats dorment." << "chats" << QStringList{"chat"};
    // An unknown word gives an empty list, not a list holding the word itself.
    QTest::addRow("fr unknown") << "fr" << "Un xqzwv." << "xqzwv" << QStringList();
}

void HunspellTaggerTest::lemmasInSentence()
{
    QFETCH(QString, lang);
    QFETCH(QString, sentence);
    QFETCH(QString, word);
    QFETCH(QStringList, lemmas);
    const HunspellTagger tagger;
    QCOMPARE(tagger.lemmas(word, sentence, lang), lemmas);
}

void HunspellTaggerTest::lexicalClass_data()
{
    using C = WordTagger::LexicalClass;
    QTest::addColumn<QString>("word");
    // An int rather than the enum, so that the same column can also stand for no answer.
    QTest::addColumn<int>("cls"); // -1: none
    QTest::addRow("noun") << "maisons" << int(C::Noun);
    QTest::addRow("verb") << "allaient" << int(C::Verb);
    QTest::addRow("preposition") << "pour" << int(C::Preposition);
    // porte is a noun and a form of porter; with nothing around it to decide, the answer has to be
    // absent, not a guess.
    QTest::addRow("noun and verb stay open") << "porte" << -1;
    QTest::addRow("unknown") << "xqzwv" << -1;
}

void HunspellTaggerTest::lexicalClass()
{
    QFETCH(QString, word);
    QFETCH(int, cls);
    const HunspellTagger tagger;
    const auto got = tagger.lexicalClass(word, word, QStringLiteral("fr"));
    QCOMPARE(got ? int(*got) : -1, cls);
    QVERIFY(!tagger.lexicalClass(word, word, QStringLiteral("pl"))); // no classes in the Polish dictionary
}

// The words around choose among a French form's classes.
void HunspellTaggerTest::lexicalClassInSentence_data()
{
    using C = WordTagger::LexicalClass;
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("cls"); // -1: none
    QTest::addRow("a noun after la") << "La porte est ouverte." << "porte" << int(C::Noun);
    // Looking one word back is not enough: la is an article in the row above, but after je it is
    // an object pronoun, and the word that follows is the verb.
    QTest::addRow("a verb after je la") << "Je la porte." << "porte" << int(C::Verb);
    QTest::addRow("a verb after a subject") << "Il porte un sac." << "porte" << int(C::Verb);
    QTest::addRow("a noun after les") << "Les avions volent." << "avions" << int(C::Noun);
    QTest::addRow("a verb after nous") << "Nous avions faim." << "avions" << int(C::Verb);
    // Also the participle of être; the article joined by the apostrophe makes it the noun.
    QTest::addRow("a noun after l'") << "L'été est chaud." << "été" << int(C::Noun);
    QTest::addRow("a noun after les, livrer aside") << "Les livres sont là." << "livres" << int(C::Noun);
    QTest::addRow("an adjective after est") << "Elle est belle." << "belle" << int(C::Adjective);
    QTest::addRow("an adjective before a noun") << "Une belle maison." << "belle" << int(C::Adjective);
    // Unlike a noun that is also a verb, a noun that is also an adjective does not stay open when
    // alone: the adjective is the answer, until an article as in the next row makes it the noun.
    QTest::addRow("a noun and adjective alone") << "rouge" << "rouge" << int(C::Adjective);
    QTest::addRow("le rouge is a noun") << "Le rouge lui va bien." << "rouge" << int(C::Noun);
    QTest::addRow("an adverb before its adjective") << "Il court vite." << "vite" << int(C::Adverb);
    QTest::addRow("the preposition, not dan's plural") << "Le chat est dans la maison." << "dans"
                                                       << int(C::Preposition);
    QTest::addRow("still open without a deciding word") << "Porte !" << "Porte" << -1;
    // An order opening its sentence: before its object's determiner, an
    // adverb or a joined pronoun; a compound's first word stays open.
    QTest::addRow("an order before its object") << "Ferme la fenêtre." << "Ferme" << int(C::Verb);
    QTest::addRow("an order before an adverb") << "Marche plus lentement." << "Marche" << int(C::Verb);
    QTest::addRow("an order before its joined pronoun") << "Montre-moi ton dessin." << "Montre" << int(C::Verb);
    QTest::addRow("an order before its joined object") << "Ferme-la doucement." << "Ferme" << int(C::Verb);
    QTest::addRow("a plural order") << "Fermez vos livres." << "Fermez" << int(C::Verb);
    // A hyphen alone marks no order: moi and la after it in the rows above are pronouns, monnaie
    // is not.
    QTest::addRow("a compound's first word") << "Porte-monnaie perdu." << "Porte" << -1;
    QTest::addRow("a noun after chaque") << "Chaque porte grince." << "porte" << int(C::Noun);
    QTest::addRow("a noun after quelques") << "Quelques marches manquent." << "marches" << int(C::Noun);
    QTest::addRow("a noun after plusieurs") << "Plusieurs portes claquent." << "portes" << int(C::Noun);
    QTest::addRow("a noun after leur") << "Leur montre avance." << "montre" << int(C::Noun);
    QTest::addRow("a noun after an opening adjective") << "Belle vue" << "vue" << int(C::Noun);
    QTest::addRow("a noun after det adjective") << "Je mange une bonne soupe." << "soupe" << int(C::Noun);
    QTest::addRow("a noun after det two adjectives") << "Ils ont une belle grande ferme." << "ferme"
                                                     << int(C::Noun);
    // What follows decides: maison comes after belle and is the noun, so belle is an adjective. In
    // the row before, nothing follows ferme, which is therefore the noun that its two adjectives
    // wait for.
    QTest::addRow("an adjective after det adjective before a noun") << "Une grande belle maison." << "belle"
                                                                    << int(C::Adjective);
    QTest::addRow("a verb after a subject noun") << u"Le magasin ferme à midi."_qs << "ferme" << int(C::Verb);
    QTest::addRow("a verb after a plural subject") << "Les prix doublent vite." << "doublent" << int(C::Verb);
    QTest::addRow("a verb after det adjective noun") << "La petite horloge marche encore." << "marche"
                                                     << int(C::Verb);
    // The comma opens a new clause, so the subject is looked for after it: le bus, not le soir.
    QTest::addRow("a verb after a subject in a later clause") << "Le soir, le bus passe tard." << "passe"
                                                             << int(C::Verb);
    // est follows, so the verb of the sentence is still to come and rose cannot be it.
    QTest::addRow("the noun's adjective where the verb comes next") << "La robe rose est belle." << "rose"
                                                                    << int(C::Adjective);
    QTest::addRow("the noun's adjective in a heading") << u"Un café crème"_qs << u"crème"_qs << int(C::Adjective);
    // Le magasin is the object of voit here, so it cannot serve as the subject of ferme as it does
    // in the row where the shop closes at noon.
    QTest::addRow("no verb after an object noun") << "Il voit le magasin ferme." << "ferme" << -1;
    // Les magasins is plural and ferme singular, so the two do not make a subject and its verb,
    // whereas les prix and doublent agree above.
    QTest::addRow("no verb that disagrees in number") << "Les magasins ferme." << "ferme" << -1;
}

void HunspellTaggerTest::lexicalClassInSentence()
{
    QFETCH(QString, sentence);
    QFETCH(QString, word);
    QFETCH(int, cls);
    const HunspellTagger tagger;
    const auto got = tagger.lexicalClass(word, sentence, QStringLiteral("fr"));
    QCOMPARE(got ? int(*got) : -1, cls);
}

// A folder that does not exist is no error when the tagger is made; it shows only as absent
// answers to the questions.
void HunspellTaggerTest::missingDictionary()
{
    const HunspellTagger tagger(QStringLiteral("/nonexistent"));
    QVERIFY(!tagger.lemma(QStringLiteral("maisons"), QString(), QStringLiteral("fr")));
    QVERIFY(!tagger.lexicalClass(QStringLiteral("maisons"), QString(), QStringLiteral("fr")));
}

// The program makes its tagger at start, before its tray icon shows: the
// exception lists are read at the first question, not then.
void HunspellTaggerTest::irregularFormsReadAtFirstQuestion()
{
    QTemporaryDir wordnet;
    QVERIFY(wordnet.isValid());
    // Made while the folder is still empty: an object that read its lists when constructed would
    // find no verb.exc and know nothing of went below.
    const IrregularForms forms(wordnet.path());
    QFile verbs(wordnet.filePath(QStringLiteral("verb.exc")));
    QVERIFY(verbs.open(QIODevice::WriteOnly));
    QVERIFY(verbs.write("went go\nbroke break\n") > 0);
    // Closed before the first question, so that the lines are on disk when the list is read.
    verbs.close();
    QCOMPARE(forms.englishVerb(QStringLiteral("went")), std::optional<QString>(QStringLiteral("go")));
    QCOMPARE(forms.englishVerb(QStringLiteral("broke")), std::optional<QString>(QStringLiteral("break")));
    QCOMPARE(forms.englishNoun(QStringLiteral("children")), std::nullopt); // no noun list there
    // The folder holds nothing but verb.exc, so the French form is known without any list from
    // there.
    QCOMPARE(forms.suppletive(QStringLiteral("fr"), QStringLiteral("yeux")), std::optional<QString>(QStringLiteral("œil")));
}

// A question in one language does not wait while another language's
// dictionary loads (Polish takes half a second): here the Polish word list
// is a pipe, and the load stays under way until the test fills it.
void HunspellTaggerTest::aLoadingDictionaryHoldsUpNoOtherLanguage()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const auto write = [&](const char *name, const QByteArray &bytes) {
        QFile f(folder.filePath(QString::fromLatin1(name)));
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    };
    QVERIFY(write("en_US.aff", "SET UTF-8\n"));
    // The first line of a .dic file is its number of words, here 2; the words follow, one a line.
    QVERIFY(write("en_US.dic", "2\nhouse\nbook\n"));
    QVERIFY(write("pl_PL.aff", "SET UTF-8\n"));
    const QByteArray pipe = QFile::encodeName(folder.filePath(QStringLiteral("pl_PL.dic")));
    // Opening a pipe to read blocks until a writer opens it too, and reading then waits for bytes
    // or for the writer to close: that is what keeps the Polish load under way.
    QCOMPARE(::mkfifo(pipe.constData(), 0600), 0);
    const HunspellTagger tagger(folder.path(), folder.path());

    // The async policy matters: a deferred call would run only at get(), no thread would open the
    // pipe to read, and the open below would block for good.
    std::future<bool> polish =
        std::async(std::launch::async, [&] { return tagger.knows(QStringLiteral("dom"), QStringLiteral("pl")); });
    // Opening the pipe's other end returns once the load has opened it.
    const int feed = ::open(pipe.constData(), O_WRONLY);
    QVERIFY(feed >= 0);
    std::future<bool> english =
        std::async(std::launch::async, [&] { return tagger.knows(QStringLiteral("house"), QStringLiteral("en")); });
    // The limit turns a wait on the Polish load into a failure: the pipe is not fed until this
    // line is over, so without a limit an English question held up by that load would never end.
    const bool answered = english.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    // The Polish load then ends, whatever the outcome, before the tagger goes.
    const QByteArray words("2\ndom\nkot\n");
    const bool fed = ::write(feed, words.constData(), size_t(words.size())) == words.size();
    ::close(feed);
    // Checked only once the pipe is fed and closed: a failed check returns, and the destructor of
    // a future from std::async waits for its thread, which would hang on a load that cannot
    // finish.
    QVERIFY2(answered, "the English question waited for the Polish load");
    QVERIFY(english.get());
    QVERIFY(fed);
    // dom is in the words fed through the pipe, so a true answer also shows that the delayed load
    // ended with a usable dictionary.
    QVERIFY(polish.get());
}

QTEST_GUILESS_MAIN(HunspellTaggerTest)
#include "tst_hunspelltagger.moc"
