// Everyday words in their sentences, answered by the program's own classes
// over the data that scripts/build-data.sh builds (data/generated) and the
// desktop's dictionaries: part of speech and its detail (dictionary form,
// infinitive, tense, plural), place or not, amounts. A learner meets these
// words in a first week; each row is the answer the bubble must give.

#include "bubblepath.h"
#include "baseform.h"
#include "bubbleviews.h"
#include "cedict.h"
#include "dictddictionaries.h"
#include "englishclasstagger.h"
#include "englishconjugator.h"
#include "extras/extrastestenv.h"
#include "frenchconjugator.h"
#include "hoverlookup.h"
#include "hoverservices.h"
#include "hunspelltagger.h"
#include "languagewordtagger.h"
#include "money.h"
#include "natureinfo.h"
#include "ocrpasses.h"
#include "naturesources.h"
#include "placedetect.h"
#include "russianmorphtagger.h"
#include "tooltabsview.h"
#include "translationmodel.h"
#include "units.h"

#include <QFile>
#include <QtTest>

namespace {

const QString kData = QStringLiteral(ORLYN_BUILT_DATA);

QString spaced(QString s)
{
    s.replace(QChar(0x00A0), u' ');
    s.replace(QChar(0x202F), u' ');
    return s;
}

// The words of a bubble's sense lines, in lower case.
QStringList glossWords(const QString &senses)
{
    static const QRegularExpression wordSplit(QStringLiteral("[^\\p{L}]+"),
                                              QRegularExpression::UseUnicodePropertiesOption);
    return senses.toLower().split(wordSplit);
}

// The columns of a table of words in their sentences and their natures.
void natureColumns()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("nature");
    QTest::addColumn<QString>("detail");
}

void row(const char *word, const char *sentence, const char *nature, const char *detail)
{
    QTest::addRow("%s in «%s»", word, sentence) << QString::fromUtf8(word) << QString::fromUtf8(sentence)
                                              << QString::fromUtf8(nature) << QString::fromUtf8(detail);
}

// A table of forms and the headword the bubble shows for each in its
// sentence, with a gloss among its senses ("": none checked).
void headwordColumns()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("headword");
    QTest::addColumn<QString>("gloss");
}

void headwordRow(const char *word, const char *sentence, const char *headword, const char *gloss = "")
{
    QTest::addRow("%s in «%s»", word, sentence) << QString::fromUtf8(word) << QString::fromUtf8(sentence)
                                               << QString::fromUtf8(headword) << QString::fromUtf8(gloss);
}

// A rest on the row's form read as `lang` shows the row's headword and gloss.
void verifyHeadwordShown(const QString &lang)
{
    QFETCH(QString, word);
    QFETCH(QString, sentence);
    QFETCH(QString, headword);
    QFETCH(QString, gloss);
    const BubbleShown shown = BubblePath::rest(sentence, word, 0, BubblePath::reading(lang));
    const QString senses = shown.senses.join(QStringLiteral(" ¶ "));
    const QString told = shown.describe() + QStringLiteral(" — ") + senses;
    QVERIFY2(shown.lang() == lang, qPrintable(told));
    QVERIFY2(shown.headword() == headword, qPrintable(told));
    if (!gloss.isEmpty())
        QVERIFY2(glossWords(senses).contains(gloss), qPrintable(told));
}

// A rest on the row's inflected form read as `lang` shows its dictionary
// form's senses, among them the row's gloss and never its wrong one, and
// tells which dictionary form it is: as the headword, or on the header or
// the sense line beside the form as read.
void verifyDictionaryFormShown(const QString &lang)
{
    QFETCH(QString, word);
    QFETCH(QString, sentence);
    QFETCH(QString, lemma);
    QFETCH(QString, gloss);
    QFETCH(QString, wrong);
    const BubbleShown shown = BubblePath::rest(sentence, word, 0, BubblePath::reading(lang));
    const QString senses = shown.senses.join(QStringLiteral(" ¶ "));
    const QString header = shown.result && shown.result->def ? shown.result->def->header : QString();
    const QString told = shown.describe() + QStringLiteral(" — ") + header + QStringLiteral(" — ") + senses;
    QVERIFY2(shown.result && OcrPasses::isDictionaryWord(*shown.result), qPrintable(told));
    QVERIFY2(shown.lang() == lang, qPrintable(told));
    const QStringList words = glossWords(senses);
    QVERIFY2(words.contains(gloss), qPrintable(told));
    if (!wrong.isEmpty())
        QVERIFY2(!words.contains(wrong), qPrintable(told));
    QVERIFY2(shown.headword() == lemma || header.contains(lemma) || senses.contains(lemma), qPrintable(told));
}

QString shown(const NatureInfo::Nature &n)
{
    return n.nature.value_or(QStringLiteral("∅")) + QStringLiteral(" · ") + n.detail.value_or(QStringLiteral("∅"));
}

// The grammar notes the bubble's tool tabs hold for what a rest showed: the
// word view the program makes of the read, over the model it makes for it.
QStringList grammarNotes(const BubbleShown &shown)
{
    const HoverResult &r = *shown.result;
    const auto model = TranslationModel::create();
    model->context = r.context;
    model->lang = r.lang;
    model->headword = r.text;
    const std::unique_ptr<QWidget> view(BubbleViews::wordView({})(model, r));
    const ToolTabsView *tabs = view ? view->findChild<ToolTabsView *>(QStringLiteral("toolTabs")) : nullptr;
    return tabs ? tabs->tabs().input().grammar : QStringList();
}

} // namespace

class EverydayWordsTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<ExtrasTestEnv> env;
    NatureSources sources;

    void checkNature(const NatureInfo::Nature &got, const QString &nature, const QString &detail)
    {
        QVERIFY2(got.nature == std::optional(nature), qPrintable(shown(got)));
        if (detail == u"-")
            QVERIFY2(!got.detail, qPrintable(shown(got)));
        else if (!detail.isEmpty())
            QVERIFY2(got.detail && got.detail->startsWith(detail), qPrintable(shown(got)));
    }

    // The current row of a natureColumns() table in `lang`, as the bubble
    // of a rest on the word in its sentence shows it; a word's row name may
    // follow a comma ("left, a noun").
    void checkRow(const QString &lang)
    {
        QFETCH(QString, word);
        QFETCH(QString, sentence);
        QFETCH(QString, nature);
        QFETCH(QString, detail);
        const BubbleShown shown = BubblePath::rest(sentence, word.section(u',', 0, 0), 0, BubblePath::reading(lang));
        QVERIFY2(shown.lang() == lang, qPrintable(shown.describe()));
        checkNature(NatureInfo::Nature{shown.nature, shown.detail}, nature, detail);
    }

    // The same asked of the part-of-speech detection directly, with the
    // word as written.
    void checkDetection(const QString &lang)
    {
        QFETCH(QString, word);
        QFETCH(QString, sentence);
        QFETCH(QString, nature);
        QFETCH(QString, detail);
        checkNature(NatureInfo::detect(word.section(u',', 0, 0), sentence, lang, sources), nature, detail);
    }

private slots:
    void initTestCase()
    {
        // CI builds the data before the tests: missing data is a fault here.
        for (const char *name : {"en-class.tsv", "conj-fr.json", "cedict.txt", "unihan.tsv", "places.tsv",
                                 "countries.tsv", "ru-morph.tsv", "ru-morph-paradigms.tsv", "ru-morph-usual.tsv"}) {
            const QString path = kData + u'/' + QString::fromLatin1(name);
            if (!QFile::exists(path))
                QFAIL(qPrintable(QStringLiteral("the built data is missing (%1): run ./scripts/build-data.sh before "
                                                "the tests")
                                     .arg(path)));
        }
        for (const char *path : {"/usr/share/hunspell/en_US.dic", "/usr/share/hunspell/fr.dic",
                                 "/usr/share/wordnet/verb.exc"})
            if (!QFile::exists(QString::fromLatin1(path)))
                QFAIL(qPrintable(QStringLiteral("a desktop dictionary is missing: %1 (scripts/install-deps.sh)")
                                     .arg(QString::fromLatin1(path))));
        env = std::make_unique<ExtrasTestEnv>();
        // The services the program installs at start, on the real data.
        const QString missing = BubblePath::install(kData);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        sources = NatureSourcesInstalled::make();
    }

    // Nature in the French interface; detail "-": none, "": not checked, else
    // the detail's beginning.
    void english_data()
    {
        natureColumns();
        row("is", "She is happy.", "verbe", "be, présent 3e p.");
        row("are", "They are here.", "verbe", "be, présent");
        row("am", "I am tired.", "verbe", "be, présent");
        row("does", "He does his homework.", "verbe", "do, présent 3e p.");
        row("goes", "She goes to school every day.", "verbe", "go, présent 3e p.");
        row("left", "He left early.", "verbe", "leave, passé");
        row("will", "I will call you.", "verbe", "-");
        row("walking", "I am walking home.", "verbe", "walk, -ing");
        row("played", "We played football yesterday.", "verbe", "play, passé");
        row("made", "She made a cake.", "verbe", "make, passé");
        row("taken", "I have taken the bus.", "verbe", "take, passé");
        row("very", "It is very cold.", "adverbe", "-");
        row("read", "I read every day.", "verbe", "-");
        row("return", "I will return tomorrow.", "verbe", "-");
        row("report", "The report is ready.", "nom", "-");
        row("has", "She has a dog.", "verbe", "have, présent 3e p.");
        row("went", "We went home.", "verbe", "go, passé");
        row("running", "She is running.", "verbe", "run, -ing");
        row("lives", "He lives in London.", "verbe", "live, présent 3e p.");
        row("stopped", "The bus stopped.", "verbe", "stop, passé");
        row("content", "She was quite content.", "adjectif", "");
        row("compact", "It is light and compact.", "adjectif", "");
        row("left", "He was tired and left early.", "verbe", "");
        // Joined to a verb the sentence conjugates, another verb; joined to
        // a participle that describes, another that describes.
        row("closed", "The door opened and closed again.", "verbe", "");
        row("opened", "She closed and opened the window.", "verbe", "");
        row("dried", "We washed and dried the dishes.", "verbe", "");
        row("painted", "They cleaned and painted the room.", "verbe", "");
        row("bored", "He was tired and bored.", "adjectif", "");
        row("worried", "She looked tired and worried.", "adjectif", "");
        row("relaxed", "He seemed calm and relaxed.", "adjectif", "");
        row("crowded", "The room felt warm and crowded.", "adjectif", "");
        row("scared", "The child was cold and scared of the dark.", "adjectif", "");
        row("worried, before an adjunct", "She looked tired and worried after the long trip.", "adjectif", "");
        row("moved, before its way", "He was tired and moved to the sofa.", "verbe", "");
        row("crowded", "The shop was clean and crowded with tourists.", "adjectif", "");
        row("pleased", "He was surprised and pleased by the news.", "adjectif", "");
        row("closed, before its object, a possessive", "I was tired and closed my eyes.", "verbe", "");
        row("covered", "The road was wet and covered in leaves.", "adjectif", "");
        row("missed", "He was late and missed the bus.", "verbe", "");
        row("relaxed", "She was calm and relaxed during the exam.", "adjectif", "");
        row("dried, before its noun", "Put the washed and dried cups away.", "adjectif", "");
        row("closed, before its object", "He was angry and closed the door.", "verbe", "");
        row("cleaned, before its object", "She felt restless and cleaned her room.", "verbe", "");
        row("tasted", "The soup smelled good and tasted great.", "verbe", "");
        // After a verb's object, a form joined by "and" before an object
        // of its own is the subject's next verb.
        row("washed", "He painted the fence and washed his car.", "verbe", "wash, passé");
        row("filled", "She cooked the dinner and filled the glasses.", "verbe", "");
        row("closed, after a verb's object", "They locked the door and closed the windows.", "verbe", "");
        row("dried, after a possessive's noun", "She washed her hands and dried her face.", "verbe", "");
        row("baked", "We bought some flour and baked a cake.", "verbe", "");
        row("parked", "He fixed the old bike and parked it outside.", "verbe", "");
        row("painted, after a pronoun object", "I cleaned it and painted the walls.", "verbe", "");
        row("baked, before its noun", "We ate the soup and baked apples.", "adjectif", "");
        row("books", "The books are on the table.", "nom", "pluriel");
        row("children", "The children are playing.", "nom", "pluriel");
        row("cats", "I like cats.", "nom", "pluriel");
        row("news", "The news is good.", "nom", "-");
        row("left, a noun", "Turn to the left.", "nom", "-");
        row("house", "The house is big.", "nom", "-");
        row("happy", "She is happy.", "adjectif", "-");
        row("quickly", "He runs quickly.", "adverbe", "-");
        row("was", "It was late.", "verbe", "be, passé");
        row("bought", "I bought some bread.", "verbe", "buy, passé");
        row("eating", "They are eating lunch.", "verbe", "eat, -ing");
        row("knows", "She knows the answer.", "verbe", "know, présent 3e p.");
        row("cities", "Big cities are noisy.", "nom", "pluriel");
        row("friend", "My friend is here.", "nom", "-");
        row("always", "He always smiles.", "adverbe", "-");
        row("the", "The house is big.", "article", "");
        row("and", "You and me.", "conjonction", "");
        // Words whose neighbours decide.
        row("book", "I want to book a table.", "verbe", "-");
        row("book", "I read a good book.", "nom", "-");
        row("light", "Turn on the light.", "nom", "-");
        row("light", "The box is light.", "adjectif", "-");
        row("women", "Three women came in.", "nom", "pluriel");
        row("men", "Two men are waiting.", "nom", "pluriel");
        row("early", "He left early.", "adverbe", "-");
        row("early", "It is early.", "adjectif", "-");
        row("close", "Please close the door.", "verbe", "-");
        row("Close", "Close the window.", "verbe", "-");
        row("a", "I have a dog.", "article", "indéfini");
        // Everyday words of a first month.
        row("water", "I drink water every day.", "nom", "-");
        row("dogs", "The dogs are barking.", "nom", "pluriel");
        row("feet", "My feet are cold.", "nom", "pluriel");
        row("people", "Many people live here.", "nom", "");
        row("ate", "We ate pizza.", "verbe", "eat, passé");
        row("drank", "She drank some milk.", "verbe", "drink, passé");
        row("came", "They came home late.", "verbe", "come, passé");
        row("saw", "I saw a bird.", "verbe", "see, passé");
        row("gave", "He gave me a book.", "verbe", "give, passé");
        row("said", "She said hello.", "verbe", "say, passé");
        row("thought", "I thought so.", "verbe", "think, passé");
        row("wants", "She wants a cat.", "verbe", "want, présent 3e p.");
        row("likes", "He likes music.", "verbe", "like, présent 3e p.");
        row("need", "I need help.", "verbe", "-");
        row("eat", "We eat at noon.", "verbe", "-");
        row("good", "This is a good idea.", "adjectif", "-");
        row("big", "They have a big house.", "adjectif", "-");
        row("small", "The room is small.", "adjectif", "-");
        row("slowly", "Please speak slowly.", "adverbe", "-");
        row("now", "I am busy now.", "adverbe", "-");
        row("with", "Come with me.", "préposition", "-");
        row("in", "The cat is in the box.", "préposition", "-");
        row("she", "She is my sister.", "pronom", "");
        row("my", "This is my car.", "déterminant", "");
        row("but", "I am tired but happy.", "conjonction", "");
        row("morning", "Good morning, everyone.", "nom", "-");
        row("three", "Three women came in.", "nombre", "-");
        row("twenty", "I am twenty years old.", "nombre", "-");
        row("years", "I am twenty years old.", "nom", "pluriel");
        row("how", "Hello, how are you?", "adverbe", "interrogatif");
        row("Where", "Where is the station?", "adverbe", "interrogatif");
        row("Why", "Why not?", "adverbe", "interrogatif");
        row("best", "She is my best friend.", "adjectif", "-");
        row("broken", "The chair is broken.", "adjectif", "-");
        row("tired", "She is tired.", "adjectif", "-");
        row("born", "I was born in Paris.", "adjectif", "-");
        row("running", "She is running.", "verbe", "run, -ing");
        row("were", "They were at home.", "verbe", "be, passé");
        row("went", "We went to the beach.", "verbe", "go, passé");
        row("took", "I took the bus.", "verbe", "take, passé");
        row("bus", "I took the bus.", "nom", "-");
        row("finished", "I finished my work.", "verbe", "finish, passé");
        row("rains", "It rains a lot.", "verbe", "rain, présent 3e p.");
        row("doing", "What are you doing?", "verbe", "do, -ing");
        row("speak", "Do you speak English?", "verbe", "-");
        row("live", "I live in London.", "verbe", "-");
        row("work", "I work in an office.", "verbe", "-");
        row("office", "I work in an office.", "nom", "-");
        row("beautiful", "It is a beautiful day.", "adjectif", "-");
        row("under", "The cat is under the table.", "préposition", "-");
        row("nothing", "I see nothing.", "pronom", "");
        row("this", "I know this city.", "déterminant", "démonstratif");
        row("her", "I see her.", "pronom", "");
        row("Come", "Come here!", "verbe", "-");
        row("Tell", "Tell me the truth.", "verbe", "-");
        row("Water", "Water the plants.", "verbe", "-");
        row("watch", "I watch TV every evening.", "verbe", "-");
        row("watch", "My watch is broken.", "nom", "-");
        row("fly", "Birds fly.", "verbe", "-");
        row("fly", "A fly is on the wall.", "nom", "-");
        row("cold", "It is cold today.", "adjectif", "-");
        row("cold", "I have a cold.", "nom", "-");
        row("light", "A light rain fell.", "adjectif", "-");
        row("eyes", "She has blue eyes.", "nom", "pluriel");
        row("mice", "Three mice ran away.", "nom", "pluriel");
        row("teeth", "Brush your teeth.", "nom", "pluriel");
        row("bought", "She bought a dress.", "verbe", "buy, passé");
        row("slept", "I slept well.", "verbe", "sleep, passé");
        row("early", "I get up early.", "adverbe", "-");
        row("fast", "He runs fast.", "adverbe", "-");
        row("fast", "A fast car.", "adjectif", "-");
        row("hard", "She works hard.", "adverbe", "-");
        row("hard", "The test is hard.", "adjectif", "-");
        row("Open", "Open the door.", "verbe", "-");
        row("open", "The shop is open.", "adjectif", "-");
        row("cook", "I like to cook.", "verbe", "-");
        row("cook", "The cook is busy.", "nom", "-");
        row("go", "Let's go!", "verbe", "-");
        row("lives", "Cats have nine lives.", "nom", "pluriel");
        row("studies", "She studies French.", "verbe", "study, présent 3e p.");
        row("saw", "I saw him yesterday.", "verbe", "see, passé");
        row("hands", "Wash your hands before eating.", "nom", "pluriel");
        row("Wash", "Wash your hands before eating.", "verbe", "-");
        row("If", "If it rains, I stay home.", "conjonction", "subordination");
    }
    void english()
    {
        checkRow(QStringLiteral("en"));
    }

    // The words of the closed classes the bubble names from the one table of
    // them: prepositions of place, time and manner, the quantifiers that
    // open a noun phrase, the conjunctions that join a clause or a
    // comparison; "once" is the adverb it mostly is.
    void englishClosedClasses_data()
    {
        natureColumns();
        row("above", "The lamp hangs above the table.", "préposition", "");
        row("below", "The shop is below our flat.", "préposition", "");
        row("beneath", "The ground beneath our feet was wet.", "préposition", "");
        row("beside", "She sat beside her mother.", "préposition", "");
        row("beyond", "The farm lies beyond the river.", "préposition", "");
        row("despite", "We went out despite the rain.", "préposition", "");
        row("except", "Everyone came except my brother.", "préposition", "");
        row("inside", "The keys are inside the drawer.", "préposition", "");
        row("throughout", "It rained throughout the night.", "préposition", "");
        row("till", "The shop stays open till noon.", "préposition", "");
        row("underneath", "The cat hid underneath the bed.", "préposition", "");
        row("unlike", "He is quiet, unlike his sister.", "préposition", "");
        row("via", "We flew to Rome via Paris.", "préposition", "");
        row("per", "The eggs cost two dollars per box.", "préposition", "");
        row("since", "We have been friends since we met.", "conjonction", "subordination");
        row("some", "I bought some apples.", "déterminant", "");
        row("many", "Many people came to the party.", "déterminant", "");
        row("several", "She read several books.", "déterminant", "");
        row("both", "Both windows were open.", "déterminant", "");
        row("another", "Can I have another cup?", "déterminant", "");
        row("no", "There is no milk.", "déterminant", "");
        row("neither", "Neither answer is right.", "déterminant", "");
        row("than", "She is taller than her brother.", "conjonction", "");
        row("whereas", "He likes tea, whereas she likes coffee.", "conjonction", "");
        row("when", "Call me when you arrive.", "conjonction", "");
        row("once", "I go there once a week.", "adverbe", "");
    }
    void englishClosedClasses()
    {
        checkRow(QStringLiteral("en"));
    }

    // A noun phrase opened by a determiner keeps its noun to the end, over
    // the adjectives and nouns before it; a month or a day of the week,
    // capitalised, is a noun. The verb after its subject stays a verb.
    void englishNounPhrases_data()
    {
        natureColumns();
        row("rose", "He gave her a red rose.", "nom", "-");
        row("ring", "She wears a gold ring.", "nom", "-");
        row("watch", "I bought a new watch.", "nom", "-");
        row("smile", "She has a nice smile.", "nom", "-");
        row("drink", "I would like a cold drink.", "nom", "-");
        row("hug", "Give me a big hug.", "nom", "-");
        row("stop", "Wait at the bus stop.", "nom", "-");
        row("call", "I got a phone call.", "nom", "-");
        row("present", "This is a birthday present.", "nom", "-");
        row("break", "Let's take a short break.", "nom", "-");
        row("kiss", "She gave him a quick kiss.", "nom", "-");
        row("cut", "He has a small cut.", "nom", "-");
        row("walk", "We took a long walk.", "nom", "-");
        row("March", "We met in March.", "nom", "-");
        row("May", "My birthday is in May.", "nom", "-");
        row("August", "School starts in August.", "nom", "-");
        row("Monday", "See you on Monday.", "nom", "-");
        row("Sunday", "The shop is closed on Sunday.", "nom", "-");
        row("March, opening", "March is a cold month.", "nom", "-");
        // The verb after its subject.
        row("stops", "The red bus stops here.", "verbe", "stop");
        row("barks", "The old dog barks.", "verbe", "bark");
        row("rose", "The sun rose early.", "verbe", "rise, passé");
        row("march", "We march in the parade.", "verbe", "-");
        row("May, a question", "May I come in?", "verbe", "");
        row("left", "The tall man left early.", "verbe", "leave, passé");
    }
    void englishNounPhrases()
    {
        checkRow(QStringLiteral("en"));
    }

    // The dictionary form of a word: an inflection gives it, a prefix never.
    void englishLemma_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("lemma");
        QTest::addRow("read") << "read" << "I read every day." << "read";
        QTest::addRow("return") << "return" << "I will return." << "return";
        QTest::addRow("report") << "report" << "The report is ready." << "report";
        QTest::addRow("has") << "has" << "She has a dog." << "have";
        QTest::addRow("is") << "is" << "She is here." << "be";
        QTest::addRow("cats") << "cats" << "I like cats." << "cat";
        QTest::addRow("children") << "children" << "The children play." << "child";
        QTest::addRow("went") << "went" << "We went home." << "go";
        QTest::addRow("studies") << "studies" << "She studies hard." << "study";
        QTest::addRow("happier") << "happier" << "I am happier now." << "happy";
    }
    void englishLemma()
    {
        QFETCH(QString, word);
        QFETCH(QString, sentence);
        QFETCH(QString, lemma);
        QCOMPARE(HoverServices::get()->tagger->lemma(word, sentence, QStringLiteral("en")), std::optional(lemma));
    }

    // A form read through its dictionary form in WordNet: the senses of the
    // form's own class come first ("went" is a verb; "go" begins with an
    // adjective sense).
    void englishFormEntry_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("firstGroup");
        QTest::addRow("went") << "went" << "We went home." << "verb";
        QTest::addRow("goes") << "goes" << "She goes to school." << "verb";
        QTest::addRow("feet") << "feet" << "My feet are cold." << "noun";
    }
    void englishFormEntry()
    {
        QFETCH(QString, word);
        QFETCH(QString, sentence);
        QFETCH(QString, firstGroup);
        if (!QFile::exists(QStringLiteral("/usr/share/dictd/wn.index")))
            QFAIL("the WordNet dictd data is missing (scripts/install-deps.sh)");
        const auto before = SystemDictionaries::installed();
        SystemDictionaries::install(std::make_shared<DictdDictionaries>());
        Snapshot snapshot;
        snapshot.en = true;
        const std::optional<HoverResult> r =
            HoverLookup::resultForWord(word, sentence, QStringLiteral("en"), CEDict::shared(), snapshot);
        SystemDictionaries::install(before);
        QVERIFY(r && r->html);
        const qsizetype label = r->html->indexOf(QStringLiteral("<p><i>"));
        QVERIFY2(label >= 0, qPrintable(*r->html));
        QVERIFY2(r->html->mid(label + 6).startsWith(firstGroup + QStringLiteral("</i>")), qPrintable(r->html->left(300)));
    }

    // A sentence's first word, capitalised by the sentence alone: read,
    // shown and kept in its dictionary case, its class and the senses that
    // lead agreeing (English: the group of its class first); a name's own
    // capital stays.
    void sentenceCapital_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("word");     // as written
        QTest::addColumn<QString>("headword"); // as the bubble shows and keeps it; "" unchecked
        QTest::addColumn<QString>("nature");
        QTest::addColumn<QString>("firstGroup"); // English: the senses' first class; "" unchecked
        QTest::addRow("Mark") << "en" << "Mark your answers." << "Mark" << "mark" << "verbe" << "verb";
        QTest::addRow("Watch") << "en" << "Watch the road." << "Watch" << "watch" << "verbe" << "verb";
        QTest::addRow("Check") << "en" << "Check your spelling." << "Check" << "check" << "verbe" << "verb";
        QTest::addRow("Rain") << "en" << "Rain fell all night." << "Rain" << "rain" << "nom" << "noun";
        QTest::addRow("Rose") << "fr" << "Rose est une couleur." << "Rose" << "rose" << "nom" << "";
        QTest::addRow("Pierre") << "fr" << "Pierre après pierre, il bâtit un mur." << "Pierre" << "pierre" << "nom"
                                << "";
        // Before a verb, the subject; the first of a noun repeated across a
        // preposition, a noun: never the verb a form of it could also be.
        QTest::addRow("Marine, before est") << "fr" << "Marine est ma sœur." << "Marine" << "" << "nom" << "";
        QTest::addRow("Pierre, before a") << "fr" << "Pierre a faim." << "Pierre" << "" << "nom" << "";
        QTest::addRow("Rose, before a verb") << "fr" << "Rose dort encore." << "Rose" << "" << "nom" << "";
        QTest::addRow("Marche après marche")
            << "fr" << "Marche après marche, il monta l'escalier." << "Marche" << "marche" << "nom" << "";
        QTest::addRow("Goutte à goutte")
            << "fr" << "Goutte à goutte, le vase se remplit." << "Goutte" << "goutte" << "nom" << "";
        QTest::addRow("Porte après porte")
            << "fr" << "Porte après porte, il frappait." << "Porte" << "porte" << "nom" << "";
        // An order stays a verb; a form whose own entry has no verb sense
        // shows its infinitive's entry, the verb's senses.
        QTest::addRow("Viens, an order") << "fr" << "Viens manger avec nous." << "Viens" << "" << "verbe" << "";
        QTest::addRow("Marche, an order") << "fr" << "Marche plus vite." << "Marche" << "marcher" << "verbe" << "";
        QTest::addRow("Danse, an order") << "fr" << "Danse avec moi." << "Danse" << "danse" << "verbe" << "";
        QTest::addRow("Bill, before a verb") << "en" << "Bill paid for dinner." << "Bill" << "" << "nom" << "";
        QTest::addRow("Will, before is") << "en" << "Will is my brother." << "Will" << "" << "nom" << "";
        QTest::addRow("May, before was") << "en" << "May was warm this year." << "May" << "" << "nom" << "";
        QTest::addRow("Will, a question") << "en" << "Will you come tomorrow?" << "Will" << "will" << "verbe" << "";
        QTest::addRow("Watch, an order") << "en" << "Watch your step." << "Watch" << "watch" << "verbe" << "verb";
        QTest::addRow("Maison") << "fr" << "Maison à vendre." << "Maison" << "maison" << "nom" << "";
        QTest::addRow("a name inside the sentence")
            << "en" << "I met Mark yesterday." << "Mark" << "Mark" << "" << "";
        QTest::addRow("a month keeps its class") << "en" << "March is a cold month." << "March" << "" << "nom"
                                                 << "noun";
        QTest::addRow("a name no dictionary lists lower-case")
            << "fr" << "Marseille est au sud." << "Marseille" << "Marseille" << "" << "";
        // Polish and Russian: the same rule, on their word lists.
        QTest::addRow("Pies") << "pl" << "Pies szczeka na listonosza." << "Pies" << "pies" << "" << "";
        QTest::addRow("Książka") << "pl" << "Książka leży na stole." << "Książka" << "książka" << "" << "";
        QTest::addRow("Lato") << "pl" << "Lato było bardzo gorące." << "Lato" << "lato" << "" << "";
        QTest::addRow("Dom") << "pl" << "Dom stoi przy drodze." << "Dom" << "dom" << "" << "";
        QTest::addRow("a Polish city") << "pl" << "Warszawa jest stolicą." << "Warszawa" << "Warszawa" << "" << "";
        QTest::addRow("a Polish name inside the sentence")
            << "pl" << "Wczoraj przyszła Róża z kwiatami." << "Róża" << "Róża" << "" << "";
        QTest::addRow("Кошка") << "ru" << "Кошка спит на диване." << "Кошка" << "кошка" << "" << "";
        QTest::addRow("Мама") << "ru" << "Мама готовит ужин." << "Мама" << "мама" << "" << "";
        QTest::addRow("a Russian city") << "ru" << "Москва очень большая." << "Москва" << "Москва" << "" << "";
    }
    void sentenceCapital()
    {
        QFETCH(QString, lang);
        QFETCH(QString, sentence);
        QFETCH(QString, word);
        QFETCH(QString, headword);
        QFETCH(QString, nature);
        QFETCH(QString, firstGroup);
        const auto before = SystemDictionaries::installed();
        SystemDictionaries::install(std::make_shared<DictdDictionaries>());
        const BubbleShown shown = BubblePath::rest(sentence, word, 0, BubblePath::reading(lang));
        SystemDictionaries::install(before);
        QVERIFY2(shown.lang() == lang, qPrintable(shown.describe()));
        if (!headword.isEmpty())
            QCOMPARE(shown.headword(), headword);
        if (!nature.isEmpty())
            QVERIFY2(shown.nature == std::optional(nature), qPrintable(shown.describe()));
        if (!firstGroup.isEmpty()) {
            QVERIFY2(shown.result->html, qPrintable(shown.describe()));
            const QString &html = *shown.result->html;
            const qsizetype label = html.indexOf(QStringLiteral("<p><i>"));
            QVERIFY2(label >= 0 && html.mid(label + 6).startsWith(firstGroup + QStringLiteral("</i>")),
                     qPrintable(html.left(300)));
        }
    }

    // After a determiner or a number, a form the lexicon also has as a noun
    // is that noun: the bubble's badge, its conjugation and the base form
    // its translation rows look up never make it a form of a verb; after a
    // subject the same form stays the verb's.
    void aFormAfterADeterminerIsTheNoun_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("verb"); // the infinitive read, "" for none: the noun
        const auto add = [](const char *word, const char *sentence, const char *verb) {
            QTest::addRow("%s in «%s»", word, sentence)
                << QString::fromUtf8(word) << QString::fromUtf8(sentence) << QString::fromUtf8(verb);
        };
        add("bus", "Ils prennent le bus.", "");
        add("bus", "Nous attendons le bus du matin.", "");
        add("as", "Il a gardé les as pour la fin.", "");
        add("mine", "La mine de crayon est cassée.", "");
        add("vis", "Il serre la vis avec soin.", "");
        add("lit", "Le lit est trop petit.", "");
        add("marche", "Il descend une marche.", "");
        // Nouns that are also forms of an -er verb, after a determiner, an
        // adjective before them or as the subject.
        add("soupe", "Je mange une soupe chaude.", "");
        add("soupe", "La soupe est froide.", "");
        add("soupe", "Ma grand-mère prépare une bonne soupe.", "");
        add("porte", "La porte est ouverte.", "");
        add("danse", "Leur danse est lente.", "");
        add("pêche", "Elle mange une pêche.", "");
        add("tache", "Il y a une tache sur sa chemise.", "");
        add("lutte", "La lutte continue.", "");
        add("coupe", "Cette coupe est pleine.", "");
        add("boucle", "Elle porte une grosse boucle.", "");
        add("visite", "Nous avons fait une longue visite.", "");
        add("chasse", "La chasse est ouverte.", "");
        add("ferme", "Ils ont une petite ferme.", "");
        add("note", "Elle a eu une bonne note.", "");
        add("garde", "La garde change à midi.", "");
        add("as", "Tu les as vus ?", "avoir");
        add("lit", "Elle lit un roman.", "lire");
        add("marche", "Il marche vite.", "marcher");
        add("porte", "Il la porte sur son dos.", "porter");
        add("soupe", "Ce soir, il soupe tard.", "souper");
        add("danse", "Elle danse très bien.", "danser");
        add("garde", "Il garde la maison.", "garder");
    }
    void aFormAfterADeterminerIsTheNoun()
    {
        QFETCH(QString, word);
        QFETCH(QString, sentence);
        QFETCH(QString, verb);
        const BubbleShown shown = BubblePath::rest(sentence, word);
        QVERIFY2(shown.lang() == u"fr", qPrintable(shown.describe()));
        const QString conjugated = shown.result->conj ? shown.result->conj->infinitive : QString();
        if (verb.isEmpty()) {
            QVERIFY2(shown.nature == std::optional(QStringLiteral("nom")), qPrintable(shown.describe()));
            QVERIFY2(conjugated.isEmpty(), qPrintable(conjugated));
            QCOMPARE(baseForm(word, QStringLiteral("fr"), sentence), word);
            QCOMPARE(shown.headword(), word);
        } else {
            QCOMPARE(conjugated, verb);
        }
    }

    // An inflected word shows a definition, on the accessible text's read and
    // on the pixels' alike (a read the pixels do not take as a dictionary
    // word gives no bubble): its own entry, or where the dictionaries have
    // none for it or only name its dictionary form, the entry of that form,
    // the form as read kept beside it.
    void inflectedFormsShowADefinition_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("sentence");
        const auto add = [](const char *lang, const char *word, const char *sentence) {
            QTest::addRow("%s: %s in «%s»", lang, word, sentence)
                << QString::fromLatin1(lang) << QString::fromUtf8(word) << QString::fromUtf8(sentence);
        };
        add("en", "opened", "She opened the window.");
        add("en", "wanted", "They wanted more time.");
        add("en", "helped", "He helped his sister.");
        add("en", "looked", "We looked at the sky.");
        add("en", "cleaned", "I cleaned the kitchen.");
        add("en", "finishes", "The film finishes late.");
        add("en", "listening", "She is listening to music.");
        add("en", "apples", "The apples are red.");
        add("en", "boxes", "Put the boxes here.");
        add("en", "carried", "He carried the bag.");
        add("en", "explained", "She explained the rules.");
        add("en", "climbed", "We climbed the hill.");
        add("en", "believed", "Nobody believed him.");
        add("en", "entered", "They entered the room.");
        add("en", "counted", "I counted the coins.");
        add("en", "delivered", "The postman delivered a letter.");
        add("fr", "mangeons", "Nous mangeons ensemble.");
        add("fr", "finissait", "Le film finissait tard.");
        add("fr", "voitures", "Les voitures sont rouges.");
        add("fr", "parlerons", "Nous parlerons demain.");
        add("fr", "petites", "Les petites maisons sont belles.");
        add("fr", "ouvrait", "Elle ouvrait la fenêtre.");
        add("ru", "делает", "Он делает уроки.");
        add("ru", "собаки", "Собаки лают.");
        add("ru", "школе", "Мы учимся в школе.");
        add("ru", "городе", "Мы живём в городе.");
        add("ru", "читала", "Она читала письмо.");
        add("ru", "друзьями", "Я гуляю с друзьями.");
        add("ru", "столы", "Новые столы стоят там.");
        add("ru", "говорит", "Она говорит быстро.");
        add("ru", "окно", "Открой окно.");
        add("pl", "czytaliśmy", "Wczoraj czytaliśmy książki.");
        add("pl", "byliśmy", "Wczoraj byliśmy w kinie.");
        add("pl", "widzieliśmy", "Widzieliśmy góry.");
        add("pl", "czytałam", "Czytałam gazetę.");
        add("pl", "mieliśmy", "Mieliśmy psa.");
        add("ja", "食べた", "昨日パンを食べた。");
        add("ja", "行きました", "学校に行きました。");
        add("ja", "読んで", "本を読んでいます。");
        add("ja", "飲みたい", "水を飲みたい。");
        add("ja", "書かない", "手紙を書かない。");
    }
    void inflectedFormsShowADefinition()
    {
        QFETCH(QString, lang);
        QFETCH(QString, word);
        QFETCH(QString, sentence);
        if (!QFile::exists(QStringLiteral("/usr/share/dictd/wn.index")))
            QFAIL("the WordNet dictd data is missing (scripts/install-deps.sh)");
        // The desktop's dictionaries, as the program reads them.
        const auto before = SystemDictionaries::installed();
        SystemDictionaries::install(std::make_shared<DictdDictionaries>());
        const BubbleShown shown = BubblePath::rest(sentence, word, 0, BubblePath::reading(lang));
        SystemDictionaries::install(before);
        QVERIFY2(shown.result, qPrintable(sentence));
        QVERIFY2(shown.lang() == lang, qPrintable(shown.describe()));
        QVERIFY2(OcrPasses::isDictionaryWord(*shown.result), qPrintable(shown.describe()));
        QVERIFY2(!shown.senses.isEmpty(), qPrintable(shown.describe()));
        // Which form was read stays told.
        QVERIFY2(shown.result->text == word || shown.result->written.compare(word, Qt::CaseInsensitive) == 0
                     || (shown.result->def && shown.result->def->header.contains(word)),
                 qPrintable(shown.describe()));
    }

    // An inflected Russian or Polish word whose dictionary form the
    // Russian-English and Polish-English lists themselves leave out (they
    // are small, and the Polish one lacks most perfective verbs) shows that
    // form's senses: the word lists gain them through the other languages'
    // pairs, and the bubble the dictionary form's entry, naming which form
    // it is.
    void dictionaryFormsTheSmallListsLacked_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("lemma");
        QTest::addColumn<QString>("gloss");
        QTest::addColumn<QString>("wrong"); // a gloss that must not be shown; "": none
        const auto add = [](const char *lang, const char *word, const char *sentence, const char *lemma,
                            const char *gloss) {
            QTest::addRow("%s: %s in «%s»", lang, word, sentence)
                << QString::fromLatin1(lang) << QString::fromUtf8(word) << QString::fromUtf8(sentence)
                << QString::fromUtf8(lemma) << QString::fromUtf8(gloss) << QString();
        };
        add("ru", "улице", "Дети играют на улице.", "улица", "street");
        add("ru", "площади", "Мы встретились на площади.", "площадь", "square");
        add("ru", "почте", "Она работает на почте.", "почта", "post");
        add("ru", "хлеба", "Купи хлеба, пожалуйста.", "хлеб", "bread");
        add("ru", "подушку", "Дай мне подушку.", "подушка", "pillow");
        add("ru", "ложкой", "Ешь суп ложкой.", "ложка", "spoon");
        add("ru", "тарелки", "Тарелки стоят в шкафу.", "тарелка", "plate");
        add("ru", "чашку", "Она взяла чашку.", "чашка", "cup");
        add("ru", "стакане", "В стакане вода.", "стакан", "glass");
        add("ru", "сумке", "Ключи в сумке.", "сумка", "bag");
        add("ru", "поезде", "Мы едем в поезде.", "поезд", "train");
        add("ru", "рынке", "Мама купила яблоки на рынке.", "рынок", "market");
        add("ru", "зонтом", "Он вышел с зонтом.", "зонт", "umbrella");
        add("ru", "куртку", "Надень куртку.", "куртка", "jacket");
        add("ru", "конверте", "Письмо в конверте.", "конверт", "envelope");
        add("ru", "ключом", "Открой дверь ключом.", "ключ", "key");
        add("ru", "стене", "Картина висит на стене.", "стена", "wall");
        add("ru", "крыше", "Кошка сидит на крыше.", "крыша", "roof");
        add("ru", "кровати", "Книга лежит на кровати.", "кровать", "bed");
        add("ru", "холодильнике", "Молоко в холодильнике.", "холодильник", "refrigerator");
        add("ru", "письма", "Я читаю письма.", "письмо", "letter");
        add("ru", "звонит", "Телефон звонит.", "звонить", "ring");
        add("ru", "готовит", "Папа готовит ужин.", "готовить", "cook");
        add("ru", "помогает", "Сын помогает отцу.", "помогать", "help");
        add("ru", "танцуют", "Они танцуют вместе.", "танцевать", "dance");
        add("ru", "спит", "Ребёнок спит.", "спать", "sleep");
        add("pl", "kupiłam", "Kupiłam nowe buty.", "kupić", "buy");
        add("pl", "zrobiłeś", "Co zrobiłeś wczoraj?", "zrobić", "do");
        add("pl", "przeczytaliśmy", "Przeczytaliśmy tę książkę.", "przeczytać", "read");
        add("pl", "wypiła", "Wypiła herbatę.", "wypić", "drink");
        add("pl", "zapomniałem", "Zapomniałem kluczy.", "zapomnieć", "forget");
        add("pl", "otworzyła", "Otworzyła okno.", "otworzyć", "open");
        add("pl", "zapłaciliśmy", "Zapłaciliśmy rachunek.", "zapłacić", "pay");
        add("pl", "sprzedał", "Sprzedał stary samochód.", "sprzedać", "sell");
        add("pl", "zjadłam", "Zjadłam śniadanie.", "zjeść", "eat");
        add("pl", "usłyszałem", "Usłyszałem hałas.", "usłyszeć", "hear");
        add("pl", "znaleźliśmy", "Znaleźliśmy kota.", "znaleźć", "find");
        add("pl", "wybrałam", "Wybrałam czerwoną sukienkę.", "wybrać", "choose");
        add("pl", "zmieniła", "Zmieniła zdanie.", "zmienić", "change");
        add("pl", "przyniosłeś", "Przyniosłeś chleb?", "przynieść", "bring");
        add("pl", "zrozumiałam", "Zrozumiałam wszystko.", "zrozumieć", "understand");
        add("pl", "kupię", "Jutro kupię mleko.", "kupić", "buy");
        add("pl", "zrobimy", "Zrobimy to razem w przyszłym tygodniu.", "zrobić", "do");
        add("pl", "przeczytam", "Przeczytam list wieczorem.", "przeczytać", "read");
        add("pl", "zapłacą", "Oni zapłacą jutro.", "zapłacić", "pay");
        add("pl", "sprzedamy", "Sprzedamy dom w przyszłym roku.", "sprzedać", "sell");
        add("pl", "otworzę", "Otworzę drzwi.", "otworzyć", "open");
        // The past of pójść and iść with a person's ending.
        add("pl", "poszłyśmy", "Poszłyśmy na spacer.", "pójść", "go");
        add("pl", "szedłem", "Szedłem powoli.", "iść", "go");
    }
    void dictionaryFormsTheSmallListsLacked()
    {
        QFETCH(QString, lang);
        verifyDictionaryFormShown(lang);
    }

    // An everyday Russian word that neither the English-Russian list nor the
    // French and Polish pairs gloss well enough (each gives it through one
    // translation of many senses) shows its dictionary form's English
    // senses, which the other pairs into Russian agree on; a sense that only
    // some of them share, by chance or within one language family, is not
    // shown (Polish miecz and German Schwert are also a boat's centreboard).
    void russianWordsThroughOtherPairs_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("lemma");
        QTest::addColumn<QString>("gloss");
        QTest::addColumn<QString>("wrong"); // a gloss that must not be shown; "": none
        const auto add = [](const char *word, const char *sentence, const char *lemma, const char *gloss,
                            const char *wrong = "") {
            QTest::addRow("%s in «%s»", word, sentence) << QString::fromUtf8(word) << QString::fromUtf8(sentence)
                                                       << QString::fromUtf8(lemma) << QString::fromUtf8(gloss)
                                                       << QString::fromUtf8(wrong);
        };
        add("коды", "Введите коды из письма.", "код", "code");
        add("мечом", "Рыцарь ударил мечом.", "меч", "sword", "centreboard");
        add("ряду", "Мы сидели в первом ряду.", "ряд", "row", "turn");
        add("котлеты", "На ужин были котлеты с пюре.", "котлета", "cutlet");
        add("кувшине", "Молоко стоит в кувшине.", "кувшин", "jug");
        add("насморка", "Он лечится от насморка.", "насморк", "cold");
        add("парике", "Актриса вышла на сцену в парике.", "парик", "wig");
        add("пикника", "После пикника мы устали.", "пикник", "picnic");
        add("стада", "Корова отстала от стада.", "стадо", "herd");
        add("щитом", "Воин закрылся щитом.", "щит", "shield");
        add("ожоги", "Ожоги заживают медленно.", "ожог", "burn");
        add("укуса", "После укуса комара осталось пятно.", "укус", "bite");
        add("термосе", "Чай в термосе ещё горячий.", "термос", "flask");
        add("тостере", "Хлеб подрумянился в тостере.", "тостер", "toaster");
        add("мишени", "Стрела попала в центр мишени.", "мишень", "target");
        add("родинку", "Врач осмотрел родинку.", "родинка", "mole");
        add("шипы", "У розы острые шипы.", "шип", "thorn");
        add("листву", "Ветер шевелит листву.", "листва", "foliage");
        add("уволили", "Его уволили с работы.", "уволить", "dismiss");
        add("ползает", "Ребёнок ползает по полу.", "ползать", "crawl");
        add("хромает", "Собака хромает на одну лапу.", "хромать", "limp");
        add("ржавые", "В доске торчат ржавые гвозди.", "ржавый", "rusty");
    }
    void russianWordsThroughOtherPairs() { verifyDictionaryFormShown(QStringLiteral("ru")); }

    // A Polish perfective verb that no pair glosses shows the senses of the
    // imperfective its suffix makes, and says whose they are; a perfective
    // glossed itself keeps its own, and one whose imperfective is made
    // another way (by dropping a prefix) or is not in the list borrows none.
    void polishPerfectiveThroughItsImperfective_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("lemma");
        QTest::addColumn<QString>("partner"); // "": it borrows no other verb's senses
        QTest::addColumn<QString>("gloss");   // among the senses shown; "": none checked
        QTest::addColumn<QString>("wrong");   // a gloss that must not be shown; "": none
        const auto add = [](const char *word, const char *sentence, const char *lemma, const char *partner,
                            const char *gloss, const char *wrong = "") {
            QTest::addRow("%s in «%s»", word, sentence)
                << QString::fromUtf8(word) << QString::fromUtf8(sentence) << QString::fromUtf8(lemma)
                << QString::fromUtf8(partner) << QString::fromUtf8(gloss) << QString::fromUtf8(wrong);
        };
        add("podszedł", "Podszedł do okna.", "podejść", "podchodzić", "approach");
        add("przejść", "Musimy przejść przez most.", "przejść", "przechodzić", "pass");
        add("obeszliśmy", "Obeszliśmy jezioro.", "obejść", "obchodzić", "walk");
        // A prefix's z is written s before ch.
        add("zeszliśmy", "Zeszliśmy do piwnicy.", "zejść", "schodzić", "descend");
        add("zaczęła", "Lekcja zaczęła się o ósmej.", "zacząć", "zaczynać", "start");
        add("rozpoczął", "Rozpoczął nową pracę.", "rozpocząć", "rozpoczynać", "begin");
        add("dotknęła", "Dotknęła mojej ręki.", "dotknąć", "dotykać", "touch");
        add("przeprosił", "Przeprosił za spóźnienie.", "przeprosić", "przepraszać", "apologize", "iron");
        add("zgodziła", "Mama zgodziła się na wycieczkę.", "zgodzić", "zgadzać", "agree");
        add("pozwolił", "Ojciec pozwolił mi wyjść.", "pozwolić", "pozwalać", "allow");
        add("postanowiłem", "Postanowiłem zostać w domu.", "postanowić", "postanawiać", "resolve");
        add("włączył", "Włączył telewizor.", "włączyć", "włączać", "turn");
        add("wyjechali", "Wyjechali do Niemiec.", "wyjechać", "wyjeżdżać", "leave");
        add("ubrała", "Ubrała dziecko.", "ubrać", "ubierać", "dress");
        add("wysłałam", "Wysłałam list do babci.", "wysłać", "wysyłać", "send");
        add("przypomniała", "Przypomniała mi o spotkaniu.", "przypomnieć", "przypominać", "remind");
        add("wynajęli", "Wynajęli mieszkanie.", "wynająć", "wynajmować", "rent");
        add("wypadł", "Telefon wypadł mi z kieszeni.", "wypaść", "wypadać", "fall");
        add("obiecał", "Obiecał nam prezent.", "obiecać", "obiecywać", "promise");
        add("zatrzymał", "Policjant zatrzymał samochód.", "zatrzymać", "zatrzymywać", "stop");
        add("wygraliśmy", "Wygraliśmy mecz.", "wygrać", "wygrywać", "win");
        add("przegrali", "Przegrali finał.", "przegrać", "przegrywać", "lose");
        add("wstałem", "Wstałem wcześnie.", "wstać", "wstawać", "rise");
        add("oddał", "Oddał mi książkę.", "oddać", "oddawać", "return");
        add("przygotowała", "Przygotowała obiad.", "przygotować", "przygotowywać", "prepare");
        add("ukrył", "Ukrył pieniądze.", "ukryć", "ukrywać", "conceal");
        add("pożyczyłem", "Pożyczyłem rower od brata.", "pożyczyć", "pożyczać", "borrow");
        add("wydała", "Wydała wszystkie pieniądze.", "wydać", "wydawać", "spend");
        add("spotkaliśmy", "Spotkaliśmy się w parku.", "spotkać", "spotykać", "meet");
        add("puścił", "Puścił jej rękę.", "puścić", "puszczać", "release");
        add("naprawił", "Naprawił rower.", "naprawić", "naprawiać", "repair");
        add("wybaczyła", "Wybaczyła mu wszystko.", "wybaczyć", "wybaczać", "forgive");
        add("opuściła", "Opuściła głowę.", "opuścić", "opuszczać", "lower");
        add("rozwiązał", "Rozwiązał zadanie.", "rozwiązać", "rozwiązywać", "solve");
        // Glossed itself: its own senses, not its imperfective's.
        add("odpowiedział", "Odpowiedział na list.", "odpowiedzieć", "", "answer", "correspond");
        add("zamówiła", "Zamówiła pizzę.", "zamówić", "", "order");
        add("zobaczyłem", "Zobaczyłem morze.", "zobaczyć", "", "see");
        // Its imperfective drops a prefix (kończyć) or is not listed
        // (przystawiać; przystawać is another verb's, dosiadać too).
        add("skończyła", "Skończyła pracę.", "skończyć", "", "");
        add("przystawił", "Przystawił krzesło do stołu.", "przystawić", "", "", "stop");
        add("dosiedział", "Dosiedział do końca filmu.", "dosiedzieć", "", "", "mount");
    }
    void polishPerfectiveThroughItsImperfective()
    {
        QFETCH(QString, word);
        QFETCH(QString, sentence);
        QFETCH(QString, lemma);
        QFETCH(QString, partner);
        QFETCH(QString, gloss);
        QFETCH(QString, wrong);
        const BubbleShown shown = BubblePath::rest(sentence, word, 0, BubblePath::reading(QStringLiteral("pl")));
        const QString senses = shown.senses.join(QStringLiteral(" ¶ "));
        const QString told = shown.describe() + QStringLiteral(" — ") + senses;
        const QStringList words = glossWords(senses);
        if (!gloss.isEmpty()) {
            QVERIFY2(shown.result && OcrPasses::isDictionaryWord(*shown.result), qPrintable(told));
            QVERIFY2(shown.headword() == lemma, qPrintable(told));
            QVERIFY2(words.contains(gloss), qPrintable(told));
        }
        if (!wrong.isEmpty())
            QVERIFY2(!words.contains(wrong), qPrintable(told));
        // Whose senses they are is told: "perfective of" its imperfective.
        if (partner.isEmpty()) {
            QVERIFY2(!senses.contains(QStringLiteral("perfective of")), qPrintable(told));
        } else {
            QVERIFY2(senses.contains(QStringLiteral("perfective of ") + partner), qPrintable(told));
            QVERIFY2(senses.contains(QStringLiteral("→ ") + partner), qPrintable(told));
        }
    }

    // A Polish past form stands under its verb: the -szedł, -szła … forms
    // of the -jść verbs (przeszedł: przejść, wszedł: wejść), with a
    // person's ending too, and a past form spelt as an adjective (podeszła:
    // podejść, not podeszły). Only words before that make it an adjective
    // (a form of być, a determiner, a preposition) give the adjective.
    void polishPastFormUnderItsVerb_data()
    {
        headwordColumns();
        headwordRow("przeszedł", "Przeszedł przez ulicę.", "przejść");
        headwordRow("przeszła", "Burza przeszła bokiem.", "przejść");
        headwordRow("przeszli", "Przeszli na drugą stronę.", "przejść");
        headwordRow("przeszedłem", "Przeszedłem cały park.", "przejść");
        headwordRow("weszliśmy", "Weszliśmy na szczyt.", "wejść", "enter");
        headwordRow("wszedł", "Wszedł do pokoju bez pukania.", "wejść", "enter");
        headwordRow("wyszłam", "Wyszłam z domu rano.", "wyjść", "exit");
        headwordRow("doszli", "Doszli do rzeki przed zmrokiem.", "dojść", "reach");
        headwordRow("doszłam", "Doszłam do wniosku, że masz rację.", "dojść", "reach");
        headwordRow("odszedł", "Odszedł bez słowa.", "odejść");
        headwordRow("odeszła", "Odeszła z pracy w maju.", "odejść");
        headwordRow("nadeszła", "Nadeszła zima.", "nadejść");
        headwordRow("nadszedł", "Nadszedł czas.", "nadejść");
        headwordRow("podeszła", "Podeszła do okna.", "podejść");
        headwordRow("podeszli", "Podeszli bliżej.", "podejść");
        headwordRow("obeszła", "Obeszła dom dookoła.", "obejść");
        headwordRow("rozeszli", "Goście rozeszli się do domów.", "rozejść");
        headwordRow("rozszedł", "Tłum się rozszedł.", "rozejść");
        headwordRow("zaszła", "W planie zaszła zmiana.", "zajść", "happen");
        headwordRow("zaszedł", "Zaszedł do sąsiada.", "zajść");
        headwordRow("uszedł", "Uszedł z życiem.", "ujść");
        headwordRow("naszedł", "Naszedł mnie smutek.", "najść");
        headwordRow("przyszła", "Przyszła wiosna.", "przyjść");
        headwordRow("przyszli", "Przyszli wszyscy goście.", "przyjść");
        headwordRow("dojrzała", "Gruszka już dojrzała.", "dojrzeć");
        headwordRow("upadła", "Szklanka upadła na podłogę.", "upaść");
        // The words before make it the adjective.
        headwordRow("przyszła", "Moja przyszła żona jest lekarką.", "przyszły", "future");
        headwordRow("przyszły", "W przyszły wtorek jadę do Krakowa.", "przyszły", "future");
        headwordRow("dorosła", "Ona jest już dorosła.", "dorosły", "adult");
        headwordRow("dojrzała", "Ta gruszka jest dojrzała.", "dojrzały", "ripe");
        headwordRow("zeszły", "Cały zeszły tydzień padało.", "zeszły", "last");
        headwordRow("podeszłym", "Dziadek jest w podeszłym wieku.", "podeszły", "advanced");
        // Opening its clause, the adjective where the clause's verb comes
        // after its noun; the verb where none does.
        headwordRow("przyszli", "Przyszli sąsiedzi będą mieszkać obok.", "przyszły", "future");
        headwordRow("dojrzała", "Dojrzała gruszka spadła z drzewa.", "dojrzały", "ripe");
        headwordRow("zeszła", "Zeszła zima była mroźna.", "zeszły", "last");
        headwordRow("przyszła", "Przyszła teściowa odwiedzi nas jutro.", "przyszły", "future");
        headwordRow("przyszła", "Mówią, że przyszła synowa Piotra jest miła.", "przyszły", "future");
        headwordRow("przyszła", "Przyszła poczta.", "przyjść");
        headwordRow("przyszła", "Przyszła mama i zrobiła obiad.", "przyjść");
        headwordRow("doszła", "Doszła wiadomość, że jest chory.", "dojść");
        headwordRow("przyszła", "Wiem, że przyszła wiosna.", "przyjść");
        headwordRow("zeszła", "Zeszła po schodach powoli.", "zejść");
        headwordRow("przyszła", "Odeszli, zanim przyszła burza.", "przyjść");
    }
    void polishPastFormUnderItsVerb() { verifyHeadwordShown(QStringLiteral("pl")); }

    // A Russian form shows the entry of the word a reader means: a noun the
    // list defines only in the plural (its singular a rare word of its own)
    // stands under its plural, and of a form's readings the one whose
    // dictionary form the list defines wins; the corpus's usual reading of
    // a form is never traded for another word's.
    void russianFormUnderTheWordMeant_data()
    {
        headwordColumns();
        headwordRow("сливок", "Купи банку сливок.", "сливки", "cream");
        headwordRow("сливками", "Кофе со сливками.", "сливки", "cream");
        headwordRow("деньгами", "Он помог нам деньгами.", "деньги", "money");
        headwordRow("деньгах", "Счастье не в деньгах.", "деньги", "money");
        headwordRow("деньгам", "Он равнодушен к деньгам.", "деньги", "money");
        headwordRow("доспехах", "Рыцарь стоял в доспехах.", "доспехи", "armour");
        headwordRow("боеприпасов", "У солдат не осталось боеприпасов.", "боеприпасы", "ammunition");
        headwordRow("опилками", "Пол посыпан опилками.", "опилки", "sawdust");
        headwordRow("санях", "Дети катались на санях.", "сани", "sleigh");
        headwordRow("крестинах", "Мы были на крестинах.", "крестины", "baptism");
        // Nouns the dictionary itself gives in the plural.
        headwordRow("суток", "Это длилось трое суток.", "сутки", "day");
        headwordRow("брюк", "У меня нет чёрных брюк.", "брюки", "trousers");
        headwordRow("ножницами", "Режь бумагу ножницами.", "ножницы", "scissors");
        headwordRow("обоев", "Купили два рулона обоев.", "обои", "wallpaper");
        // A form the list defines keeps its word, and the corpus's usual
        // reading keeps its own (цвета: цвет, not цветы).
        headwordRow("вену", "Укол сделали в вену.", "вена", "vein");
        headwordRow("цвета", "Я люблю все цвета радуги.", "цвет", "colour");
        headwordRow("вены", "На руках видны вены.", "вена", "vein");
    }
    void russianFormUnderTheWordMeant() { verifyHeadwordShown(QStringLiteral("ru")); }

    void french_data()
    {
        natureColumns();
        row("porte", "La porte est ouverte.", "nom", "féminin");
        row("porte", "Je la porte.", "verbe", "porter");
        row("la", "Je la porte.", "pronom", "");
        row("la", "La porte est ouverte.", "article", "");
        row("livres", "Les livres sont là.", "nom", "masculin");
        row("sont", "Les livres sont là.", "verbe", "être");
        row("avions", "Les avions volent.", "nom", "masculin");
        row("volent", "Les avions volent.", "verbe", "voler");
        row("avions", "Nous avions faim.", "verbe", "avoir");
        row("été", "L'été est chaud.", "nom", "masculin");
        row("est", "L'été est chaud.", "verbe", "être");
        row("chaud", "L'été est chaud.", "adjectif", "-");
        row("belle", "Elle est belle.", "adjectif", "-");
        row("belle", "Une belle maison.", "adjectif", "-");
        row("rouge", "Le ciel est rouge.", "adjectif", "-");
        row("vite", "Il court vite.", "adverbe", "-");
        row("dans", "Le chat est dans la maison.", "préposition", "-");
        row("mange", "Je mange une pomme.", "verbe", "manger");
        row("pomme", "Je mange une pomme.", "nom", "féminin");
        row("souvent", "Il pleut souvent.", "adverbe", "-");
        row("allons", "Nous allons au marché.", "verbe", "aller");
        row("fait", "Il fait beau.", "verbe", "faire");
        row("maisons", "Les maisons sont grandes.", "nom", "féminin");
        row("petit", "Un petit chat.", "adjectif", "-");
        row("avec", "Je viens avec toi.", "préposition", "-");
        // Forms judged as written, not as the entry shown for them.
        row("suis", "Je suis content.", "verbe", "être");
        row("ai", "J'ai un chien.", "verbe", "avoir");
        row("avons", "Nous avons un chat.", "verbe", "avoir");
        row("mangé", "J'ai mangé une pomme.", "verbe", "manger");
        row("sont", "Les livres sont sur la table.", "verbe", "être");
        row("livres", "Les livres sont sur la table.", "nom", "masculin");
        row("veux", "Je veux du pain.", "verbe", "vouloir");
        // The gender of a noun.
        row("maison", "La maison est grande.", "nom", "féminin");
        row("nuit", "La nuit tombe.", "nom", "féminin");
        row("faim", "J'ai faim.", "nom", "féminin");
        row("pain", "Je veux du pain.", "nom", "masculin");
        row("voiture", "Ma voiture est rouge.", "nom", "féminin");
        row("chien", "Le chien dort.", "nom", "masculin");
        row("eau", "Je bois de l'eau.", "nom", "féminin");
        row("école", "Les enfants vont à l'école.", "nom", "féminin");
        row("ville", "La ville est belle.", "nom", "féminin");
        row("jour", "Bonne journée, à un autre jour !", "nom", "masculin");
        row("fromage", "Le fromage est bon.", "nom", "masculin");
        row("famille", "Ma famille habite ici.", "nom", "féminin");
        row("fenêtre", "Ouvre la fenêtre, s'il te plaît.", "nom", "féminin");
        // Words whose neighbours decide.
        row("son", "Le son est trop fort.", "nom", "");
        row("son", "Il aime son chat.", "déterminant", "possessif");
        row("Suis", "Suis-moi !", "verbe", "suivre");
        row("Que", "Que veux-tu ?", "pronom", "interrogatif");
        row("plu", "Il a plu hier soir.", "verbe", "pleuvoir");
        row("plu", "Ce film m'a plu.", "verbe", "plaire");
        row("allions", "Nous allions à la plage.", "verbe", "aller");
        row("chat", "Le chat dort. My sister and I always talk about our favourite books and films at home.", "nom",
            "masculin");
        // Everyday words of a first month.
        row("bois", "Je bois de l'eau.", "verbe", "boire");
        row("parle", "Il parle français.", "verbe", "parler");
        row("peux", "Je peux venir ?", "verbe", "pouvoir");
        row("sais", "Je ne sais pas.", "verbe", "savoir");
        row("viens", "Je viens demain.", "verbe", "venir");
        row("prends", "Je prends le train.", "verbe", "prendre");
        row("fais", "Qu'est-ce que tu fais ?", "verbe", "faire");
        row("aime", "J'aime le chocolat.", "verbe", "aimer");
        row("vu", "J'ai vu un film.", "verbe", "voir");
        row("très", "Il fait très froid.", "adverbe", "-");
        row("et", "Toi et moi.", "conjonction", "");
        row("pour", "C'est pour toi.", "préposition", "-");
        row("vingt", "J'ai vingt ans.", "nombre", "-");
        row("ne", "Je ne comprends pas.", "adverbe", "négation");
        row("pas", "Je ne comprends pas.", "adverbe", "négation");
        row("pas", "Il fait un pas.", "nom", "masculin");
        row("comprends", "Je ne comprends pas.", "verbe", "comprendre");
        row("bus", "J'ai pris le bus.", "nom", "");
        row("pris", "J'ai pris le bus.", "verbe", "prendre");
        row("intéressant", "Ce livre est intéressant.", "adjectif", "-");
        row("maintenant", "Il est maintenant parti.", "adverbe", "-");
        row("bu", "J'ai bu un café.", "verbe", "boire");
        row("café", "J'ai bu un café.", "nom", "masculin");
        row("allé", "Je suis allé au cinéma.", "verbe", "aller");
        row("vont", "Ils vont à la plage.", "verbe", "aller");
        row("plage", "Ils vont à la plage.", "nom", "féminin");
        row("faites", "Que faites-vous ?", "verbe", "faire");
        row("voudrais", "Je voudrais un café.", "verbe", "vouloir");
        row("faut", "Il faut partir.", "verbe", "falloir");
        row("pleut", "Il pleut beaucoup.", "verbe", "pleuvoir");
        row("beaucoup", "Il pleut beaucoup.", "adverbe", "-");
        row("mère", "Ma mère est médecin.", "nom", "féminin");
        row("frère", "Mon frère est grand.", "nom", "masculin");
        row("sur", "Le livre est sur la table.", "préposition", "-");
        row("cette", "Je connais cette ville.", "déterminant", "démonstratif");
        row("Qui", "Qui est-ce ?", "pronom", "interrogatif");
        row("du", "Je bois du lait.", "article", "contracté");
        row("la", "Je la vois.", "pronom", "COD");
        row("lui", "Je lui parle.", "pronom", "COI");
        row("Dis", "Dis-moi la vérité.", "verbe", "dire");
        row("vérité", "Dis-moi la vérité.", "nom", "féminin");
        row("garçons", "Les garçons jouent.", "nom", "masculin");
        row("jouent", "Les garçons jouent.", "verbe", "jouer");
        row("chevaux", "Les chevaux courent.", "nom", "masculin");
        row("heureux", "Je suis heureux.", "adjectif", "-");
        row("fait", "J'ai fait mes devoirs.", "verbe", "faire, Passé composé");
        row("fait, a present", "Il fait beau.", "verbe", "faire, Présent");
        row("parti", "Il est parti ce matin.", "verbe", "partir, Passé composé");
        row("vrai", "Oui, c'est vrai.", "adjectif", "-");
        row("Oui", "Oui, c'est vrai.", "adverbe", "-");
        row("Non", "Non, merci.", "adverbe", "-");
        row("S'il", "S'il vous plaît.", "conjonction", "subordination");
        row("se", "Il se lave.", "pronom", "réfléchi");
        row("étais", "J'étais fatigué.", "verbe", "être, Imparfait");
        row("avait", "Il avait un chien.", "verbe", "avoir, Imparfait");
        row("robe", "Une robe noire.", "nom", "féminin");
        row("noire", "Une robe noire.", "adjectif", "-");
        row("mots", "Les mots sont difficiles.", "nom", "masculin");
        row("difficiles", "Les mots sont difficiles.", "adjectif", "-");
        row("écris", "J'écris une lettre.", "verbe", "écrire");
        row("lettre", "J'écris une lettre.", "nom", "féminin");
        row("dors", "Je dors bien.", "verbe", "dormir");
        row("ferme", "Je ferme la porte.", "verbe", "fermer");
        row("peur", "J'ai eu peur.", "nom", "féminin");
        row("car", "Je reste car il pleut.", "conjonction", "coordination");
        row("trois", "Il y a trois personnes.", "nombre", "-");
        row("personnes", "Il y a trois personnes.", "nom", "féminin");
        // Nouns the French word list gives the wrong gender or none, or
        // leaves out: the grammar lexicon's gender.
        row("année", "Bonne année !", "nom", "féminin");
        row("matin", "Je pars demain matin.", "nom", "masculin");
        row("pied", "J'ai mal au pied.", "nom", "masculin");
        row("œil", "Il ferme un œil.", "nom", "masculin");
        row("œuf", "Je mange un œuf.", "nom", "masculin");
        row("affiche", "Regarde cette affiche.", "nom", "féminin");
        row("bague", "Elle porte une bague.", "nom", "féminin");
        row("cahier", "Ouvrez votre cahier.", "nom", "masculin");
        row("bonnet", "Mets ton bonnet.", "nom", "masculin");
        row("baignoire", "La baignoire est pleine.", "nom", "féminin");
        row("brosse", "Où est ma brosse à dents ?", "nom", "féminin");
        row("caisse", "Payez à la caisse.", "nom", "féminin");
        row("bulletin", "Voici ton bulletin de notes.", "nom", "masculin");
    }
    void french()
    {
        checkRow(QStringLiteral("fr"));
    }

    // After a preposition no conjugated verb stands: the noun of the same
    // spelling is the word read. An infinitive, a present participle after
    // « en » and a verb after the pronoun « en » stay verbs.
    void frenchAfterPreposition_data()
    {
        natureColumns();
        row("voiture", "Je vais à l'école en voiture.", "nom", "féminin");
        row("place", "Nous mangeons sur place.", "nom", "féminin");
        row("sucre", "Un café sans sucre, s'il vous plaît.", "nom", "masculin");
        row("danse", "Elle prend des cours de danse.", "nom", "féminin");
        row("cuisine", "J'ai un livre de cuisine.", "nom", "féminin");
        row("pêche", "Il a une canne à pêche.", "nom", "féminin");
        row("voyage", "Mon père est en voyage.", "nom", "masculin");
        row("marche", "Le train est en marche.", "nom", "féminin");
        row("été", "En été, il fait chaud.", "nom", "masculin");
        row("travail", "Je vais au travail à pied.", "nom", "masculin");
        row("plaisir", "Avec plaisir !", "nom", "masculin");
        // Verbs still.
        row("manger", "Je viens de manger.", "verbe", "");
        row("mangeant", "Il lit en mangeant.", "verbe", "manger");
        row("veux", "J'en veux encore.", "verbe", "vouloir");
        row("parle", "On en parle demain.", "verbe", "parler");
        row("avez", "En avez-vous ?", "verbe", "avoir");
        row("a", "Mon frère en a trois.", "verbe", "avoir");
        row("parle", "Tout le monde en parle.", "verbe", "parler");
        row("travaille", "Il travaille à Paris.", "verbe", "travailler");
    }
    void frenchAfterPreposition()
    {
        checkRow(QStringLiteral("fr"));
    }

    // The pronunciation line the bubble shows under the word.
    // A word that stands twice in one sentence, a word of another class
    // each time: the bubble of a rest on each says what that one is.
    void aWordTwiceInItsSentence_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("occurrence");
        natureColumns();
        const auto twice = [](const char *lang, const char *word, const char *sentence, const char *first,
                              const char *firstDetail, const char *second, const char *secondDetail) {
            for (int occurrence : {0, 1}) {
                QTest::addRow("%s (%d) in «%s»", word, occurrence + 1, sentence)
                    << QString::fromLatin1(lang) << QString::fromUtf8(word) << occurrence
                    << QString::fromUtf8(word) << QString::fromUtf8(sentence)
                    << QString::fromUtf8(occurrence ? second : first)
                    << QString::fromUtf8(occurrence ? secondDetail : firstDetail);
            }
        };
        twice("fr", "porte", "Il porte un sac, mais la porte est fermée.", "verbe", "porter", "nom", "féminin");
        twice("fr", "sens", "Je sens que le sens de la phrase est clair.", "verbe", "sentir", "nom", "masculin");
        twice("fr", "été", "Il a été malade pendant l'été.", "verbe", "être", "nom", "masculin");
        twice("fr", "leur", "Je leur donne leur livre.", "pronom", "", "déterminant", "possessif");
        twice("en", "saw", "I saw a saw in the shed.", "verbe", "see, passé", "nom", "");
        // The second one keeps all the sentence before it: right after the
        // same subject pronoun, nous and vous are the reflexive's object.
        twice("fr", "nous", "Nous nous levons tôt.", "pronom", "personnel", "pronom", "réfléchi");
        twice("fr", "vous", "Vous vous couchez tard.", "pronom", "personnel", "pronom", "réfléchi");
        twice("fr", "porte", "La porte porte un numéro.", "nom", "féminin", "verbe", "porter");
        twice("fr", "ferme", "Il ferme la ferme le soir.", "verbe", "fermer", "nom", "");
        twice("en", "can", "I can open the can.", "verbe", "", "nom", "");
        twice("en", "watch", "I watch my watch.", "verbe", "", "nom", "");
        twice("en", "can", "They can can fruit.", "verbe", "", "verbe", "");
        twice("en", "had", "I had had enough.", "verbe", "have", "verbe", "have");
        twice("en", "ship", "The ship will ship today.", "nom", "", "verbe", "");
        twice("en", "left", "She left the left door open.", "verbe", "leave", "adjectif", "");
        // Negatives: another pronoun, or a comma between, is no reflexive.
        twice("fr", "vous", "Vous, vous restez ici.", "pronom", "personnel", "pronom", "personnel");
        twice("fr", "nous", "Nous vous voyons, et vous nous voyez.", "pronom", "personnel", "pronom", "personnel");
    }
    void aWordTwiceInItsSentence()
    {
        QFETCH(QString, lang);
        QFETCH(QString, word);
        QFETCH(int, occurrence);
        QFETCH(QString, sentence);
        QFETCH(QString, nature);
        QFETCH(QString, detail);
        const BubbleShown shown = BubblePath::rest(sentence, word, occurrence, BubblePath::reading(lang));
        QVERIFY2(shown.lang() == lang, qPrintable(shown.describe()));
        checkNature(NatureInfo::Nature{shown.nature, shown.detail}, nature, detail);
    }

    // Right after a preposition a word of several classes is the noun the
    // preposition governs, and says the noun's sound (a bowl of tears, a
    // pipe of lead); an infinitive's "to" and a gerund keep their verb.
    void englishAfterPreposition_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("line");
        const char *rows[][3] = {
            {"tears", "She filled a bowl of tears.", "/ˈtɪɹz/"},
            {"tears", "The little boy was in tears.", "/ˈtɪɹz/"},
            {"lead", "It is a pipe of lead.", "/ˈlɛd/"},
            {"lead", "The old roof was made of lead.", "/ˈlɛd/"},
            {"wind", "We walked home in wind and rain.", "/ˈwɪnd/"},
            {"use", "The old lift is still in use.", "/ˈjus/"},
            {"tears", "She wiped her face with tears.", "/ˈtɪɹz/"},
            // Negatives: the verb after its subject, a modal or "to".
            {"lead", "They lead the team.", "/ˈlid/"},
            {"tears", "He tears the letter in two.", "/ˈtɛɹz/"},
            {"use", "I use it every day.", "/ˈjuz/"},
            {"wind", "Don't forget to wind the clock.", "/ˈwaɪnd/"},
            {"tear", "Do not tear the paper.", "/ˈtɛɹ/"},
        };
        for (const auto &r : rows)
            QTest::addRow("%s in «%s»", r[0], r[1]) << QString::fromUtf8(r[0]) << QString::fromUtf8(r[1])
                                                   << QString::fromUtf8(r[2]);
    }
    void englishAfterPreposition()
    {
        QFETCH(QString, word);
        QFETCH(QString, sentence);
        QFETCH(QString, line);
        const BubbleShown shown = BubblePath::rest(sentence, word);
        QVERIFY2(shown.lang() == u"en", qPrintable(shown.describe()));
        QCOMPARE(shown.ipa(), line);
    }

    // Words said one way as a noun or an adjective and another as a verb:
    // the bubble says the reading of the class the sentence gives them.
    void englishHeteronyms_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("line");
        const char *rows[][3] = {
            {"record", "He bought a record.", "/ˈɹɛkɚd/"},
            {"record", "I want to record it.", "/ɹəˈkɔɹd/"},
            {"object", "It is an object.", "/ˈɑbdʒɛkt/"},
            {"object", "They object to it.", "/əbˈdʒɛkt/"},
            {"refuse", "Take out the refuse.", "/ˈɹɛˌfjuz/"},
            {"refuse", "I refuse to go.", "/ɹəˈfjuz/"},
            {"conduct", "His conduct was bad.", "/ˈkɑndəkt/"},
            {"conduct", "We conduct tests.", "/kɑˈndʌkt/"},
            {"present", "She gave me a present.", "/ˈpɹɛzənt/"},
            {"present", "They will present the prize.", "/pɹiˈzɛnt/"},
            {"desert", "The desert is hot.", "/ˈdɛzɚt/"},
            {"desert", "Do not desert me.", "/dɪˈzɝt/"},
            {"permit", "You need a permit.", "/ˈpɝˌmɪt/"},
            {"permit", "They do not permit dogs.", "/pɚˈmɪt/"},
            {"produce", "The produce is fresh.", "/ˈpɹoʊdus/"},
            {"produce", "Cows produce milk.", "/pɹəˈdus/"},
            {"suspect", "The police found the suspect.", "/ˈsʌˌspɛkt/"},
            {"suspect", "I suspect he lied.", "/səˈspɛkt/"},
            {"update", "I read the update.", "/ˈʌpˌdeɪt/"},
            {"update", "Please update the page.", "/əpˈdeɪt/"},
            {"project", "The project is late.", "/ˈpɹɑdʒɛkt/"},
            {"perfect", "It was a perfect day.", "/ˈpɝˌfɪkt/"},
            {"separate", "We sleep in separate rooms.", "/ˈsɛpɹət/"},
            {"close", "The shop is close.", "/ˈkloʊs/"},
            {"close", "Please close the window.", "/ˈkloʊz/"},
            {"estimate", "Give me an estimate.", "/ˈɛstəmət/"},
            // Both readings stressed alike: the stress tells nothing.
            {"estimate", "We estimate the cost.", "/ˈɛstəˌmeɪt/"},
            {"graduate", "She will graduate next year.", "/ˈɡɹædʒuˌeɪt/"},
            {"moderate", "The risk is moderate.", "/ˈmɑdɚət/"},
            {"abuse", "They reported the abuse.", "/əˈbjus/"},
            {"abuse", "Do not abuse your power.", "/əˈbjuz/"},
            {"dove", "A white dove flew away.", "/ˈdʌv/"},
            {"live", "We watched a live show.", "/ˈlaɪv/"},
            {"live", "They live in a flat.", "/ˈlɪv/"},
            // An -s form says its base word's reading with its ending.
            {"records", "These records are old.", "/ˈɹɛkɚdz/"},
            {"presents", "The children opened their presents.", "/ˈpɹɛzənts/"},
            {"objects", "She objects to the plan.", "/əbˈdʒɛkts/"},
        };
        for (const auto &r : rows)
            QTest::addRow("%s in «%s»", r[0], r[1]) << QString::fromUtf8(r[0]) << QString::fromUtf8(r[1])
                                                   << QString::fromUtf8(r[2]);
    }
    void englishHeteronyms()
    {
        englishAfterPreposition();
    }

    // Adjectives said otherwise than the noun of the same spelling: the
    // bubble says the adjective's reading where the sentence makes the word
    // an adjective, the noun's (and the verb's) elsewhere; adjectives said
    // as their noun keep it.
    void englishAdjectiveReadings_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("line");
        const char *rows[][3] = {
            {"content", "She seemed content with the result.", "/kənˈtɛnt/"},
            {"content", "They were content to wait.", "/kənˈtɛnt/"},
            {"content", "He felt quite content.", "/kənˈtɛnt/"},
            {"content", "The content of the box was old.", "/ˈkɑntɛnt/"},
            {"content", "Read the table of content first.", "/ˈkɑntɛnt/"},
            {"minute", "The differences are minute.", "/maɪˈnut/"},
            {"minute", "There were minute cracks in the glass.", "/maɪˈnut/"},
            {"minute", "Wait a minute.", "/ˈmɪnət/"},
            {"minute", "The bus comes in one minute.", "/ˈmɪnət/"},
            {"invalid", "The ticket is invalid.", "/ˌɪnˈvæləd/"},
            {"invalid", "You entered an invalid password.", "/ˌɪnˈvæləd/"},
            {"invalid", "He cared for the invalid for years.", "/ˈɪnvəlɪd/"},
            {"compact", "The car is small and compact.", "/kəmˈpækt/"},
            {"compact", "She opened her compact and looked in the mirror.", "/ˈkɑmpækt/"},
            // The same, in sentences of their own, and an adjective no list
            // named: GCIDE's headwords stress each class.
            {"content", "The cat looked content by the fire.", "/kənˈtɛnt/"},
            {"content", "She checked the content of the box.", "/ˈkɑntɛnt/"},
            {"invalid", "He showed an invalid ticket.", "/ˌɪnˈvæləd/"},
            {"invalid", "The invalid stayed in bed all winter.", "/ˈɪnvəlɪd/"},
            {"invalid", "An invalid ticket went to the nurse.", "/ˌɪnˈvæləd/"},
            {"invalid", "The nurse went to the invalid in bed.", "/ˈɪnvəlɪd/"},
            {"compact", "They bought a compact camera.", "/kəmˈpækt/"},
            {"compact", "The two towns signed a compact.", "/ˈkɑmpækt/"},
            {"minute", "The doctor found a minute trace of blood.", "/maɪˈnut/"},
            {"minute", "Give me a minute.", "/ˈmɪnət/"},
            {"supine", "The patient lay supine on the table.", "/səˈpaɪn/"},
            {"learned", "She is a learned woman.", "/ˈlɝnɪd/"},
            {"learned", "We learned a new song.", "/ˈlɝnd/"},
            // Adjectives made on an -ed form, said with a syllable of their
            // own where the lexicon lists both readings; the verb says the
            // participle's.
            {"aged", "They opened a bottle of aged wine.", "/ˈeɪdʒɪd/"},
            {"aged", "He cared for his aged mother.", "/ˈeɪdʒɪd/"},
            {"aged", "My father has aged a lot this year.", "/ˈeɪdʒd/"},
            {"beloved", "She sold her beloved piano.", "/bɪˈlʌvəd/"},
            {"legged", "He sat on a three legged stool.", "/ˈlɛɡəd/"},
            // One reading in the lexicon: it is said whatever the class.
            {"crooked", "The old man had a crooked smile.", "/ˈkɹʊkəd/"},
            {"wicked", "The wicked witch laughed.", "/ˈwɪkəd/"},
            {"ragged", "The boy wore ragged clothes.", "/ˈɹæɡəd/"},
            {"blessed", "It was a blessed day.", "/ˈblɛst/"},
            // Heteronyms of a noun and a verb keep the noun's reading as
            // adjectives: no reading of their own.
            {"rebel", "The rebel army marched north.", "/ˈɹɛbəl/"},
            {"desert", "The desert wind was hot.", "/ˈdɛzɚt/"},
            {"project", "The project manager called.", "/ˈpɹɑdʒɛkt/"},
            // Said as the noun.
            {"present", "Everyone was present at the meeting.", "/ˈpɹɛzənt/"},
            {"present", "All the pupils were present.", "/ˈpɹɛzənt/"},
            {"perfect", "The weather was perfect.", "/ˈpɝˌfɪkt/"},
            {"absent", "Two pupils were absent today.", "/ˈæbsənt/"},
            {"abstract", "The idea is too abstract.", "/ˈæbˌstɹækt/"},
            {"compound", "It is a compound word.", "/ˈkɑmpaʊnd/"},
            {"converse", "The converse statement is false.", "/ˈkɑnvɚs/"},
            {"perfect", "Her answer was perfect.", "/ˈpɝˌfɪkt/"},
            {"separate", "Keep the two piles separate.", "/ˈsɛpɹət/"},
            {"deliberate", "It was a deliberate choice.", "/dɪˈlɪbɚət/"},
            {"close", "The station is very close.", "/ˈkloʊs/"},
        };
        for (const auto &r : rows)
            QTest::addRow("%s in «%s»", r[0], r[1]) << QString::fromUtf8(r[0]) << QString::fromUtf8(r[1])
                                                   << QString::fromUtf8(r[2]);
    }
    void englishAdjectiveReadings()
    {
        englishAfterPreposition();
    }

    // French nouns whose final consonant the spelling keeps silent: the
    // bubble's line does not sound it, in the singular or the plural; their
    // neighbours in spelling that sound theirs keep it.
    void frenchSilentFinals_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("line");
        const char *rows[][3] = {
            {"porc", "Il mange du porc.", "/pɔʁ/"},
            {"porcs", "Les porcs sont dans la ferme.", "/pɔʁ/"},
            {"persil", "Ajoute un peu de persil.", "/pɛʁsi/"},
            {"sourcils", "Elle fronce les sourcils.", "/suʁsi/"},
            {"nombril", "Le bébé montre son nombril.", "/nɔ̃bʁi/"},
            {"baril", "Le prix du baril monte.", "/baʁi/"},
            {"chenil", "Le chien dort au chenil.", "/ʃəni/"},
            {"joug", "Le peuple a brisé le joug.", "/ʒu/"},
            {"almanach", "Il lit un vieil almanach.", "/almana/"},
            {"aspect", "Cet aspect est important.", "/aspɛ/"},
            {"respect", "Il parle avec respect.", "/ʁɛspɛ/"},
            {"suspect", "La police arrête le suspect.", "/syspɛ/"},
            // Sounded finals stay.
            {"parc", "Nous allons au parc.", "/paʁk/"},
            {"fil", "Il coupe le fil.", "/fil/"},
            {"avril", "Il pleut en avril.", "/avʁil/"},
            {"sac", "Mon sac est lourd.", "/sak/"},
        };
        for (const auto &r : rows)
            QTest::addRow("%s in «%s»", r[0], r[1]) << QString::fromUtf8(r[0]) << QString::fromUtf8(r[1])
                                                   << QString::fromUtf8(r[2]);
    }
    void frenchSilentFinals()
    {
        QFETCH(QString, word);
        QFETCH(QString, sentence);
        QFETCH(QString, line);
        const BubbleShown shown = BubblePath::rest(sentence, word, 0, BubblePath::reading(QStringLiteral("fr")));
        QVERIFY2(shown.lang() == u"fr", qPrintable(shown.describe()));
        QCOMPARE(shown.ipa(), line);
    }

    // Short everyday sentences whose every word both spell-checkers know
    // are read in their own language, either way: function words vote.
    void shortSentenceLanguage_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("lang");
        const char *rows[][3] = {
            {"I made a cake.", "made", "en"},      {"I made a cake.", "cake", "en"},
            {"I have a dog.", "dog", "en"},        {"She is nice.", "nice", "en"},
            {"We are late.", "late", "en"},        {"It is a rose.", "rose", "en"},
            {"He sent a message.", "message", "en"}, {"The menu is long.", "menu", "en"},
            {"They ate bananas.", "bananas", "en"}, {"This is my taxi.", "taxi", "en"},
            {"Il a un chat.", "chat", "fr"},       {"Elle mange une pomme.", "pomme", "fr"},
            {"Le menu est long.", "menu", "fr"},   {"Je prends le taxi.", "taxi", "fr"},
            {"Une rose rouge.", "rose", "fr"},     {"Le message est court.", "message", "fr"},
            {"Il est important.", "important", "fr"}, {"Nous avons faim.", "faim", "fr"},
            {"Tu as un piano.", "piano", "fr"},    {"Elle adore le sport.", "sport", "fr"},
        };
        for (const auto &r : rows)
            QTest::addRow("%s in «%s»", r[1], r[0]) << QString::fromUtf8(r[0]) << QString::fromUtf8(r[1])
                                                   << QString::fromUtf8(r[2]);
    }
    void shortSentenceLanguage()
    {
        QFETCH(QString, sentence);
        QFETCH(QString, word);
        const BubbleShown shown = BubblePath::rest(sentence, word);
        QVERIFY2(shown.result, qPrintable(sentence));
        QTEST(shown.lang(), "lang");
    }

    // A form that opens its dictionary form keeps, as written, its own
    // pronunciation and the note of its form (yeux: œil, /jø/, pluriel).
    void formAsWritten_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("detail");
        const char *rows[][4] = {
            {"Elle a les yeux bleus.", "yeux", "/jø/", "masculin pluriel"},
            {"J'ai mal aux yeux.", "yeux", "/jø/", "masculin pluriel"},
            {"Les chevaux courent.", "chevaux", "/ʃəvo/", "masculin pluriel"},
            {"Les journaux sont là.", "journaux", "/ʒuʁno/", "masculin pluriel"},
            // Negatives: a singular says no plural.
            {"Il ferme un œil.", "œil", "/œj/", "masculin"},
            {"Le cheval court.", "cheval", "/ʃəval/", "masculin"},
        };
        for (const auto &r : rows)
            QTest::addRow("%s in «%s»", r[1], r[0]) << QString::fromUtf8(r[0]) << QString::fromUtf8(r[1])
                                                   << QString::fromUtf8(r[2]) << QString::fromUtf8(r[3]);
    }
    void formAsWritten()
    {
        QFETCH(QString, sentence);
        QFETCH(QString, word);
        QFETCH(QString, detail);
        const BubbleShown shown = BubblePath::rest(sentence, word);
        QVERIFY2(shown.lang() == u"fr", qPrintable(shown.describe()));
        QTEST(shown.ipa(), "line");
        QCOMPARE(shown.detail.value_or(QString()), detail);
    }

    // After a numeral a word is the noun counted, though it is also written
    // as a verb's form: «Il pèse 3 livres.» (the unit line stays).
    void frenchAfterNumeral_data()
    {
        natureColumns();
        row("livres", "Il pèse 3 livres.", "nom", "");
        row("livres", "J'ai acheté deux livres.", "nom", "masculin");
        row("marches", "Il y a 10 marches.", "nom", "féminin");
        row("portes", "La maison a trois portes.", "nom", "féminin");
        row("montres", "Il a 2 montres.", "nom", "féminin");
        // Negatives: a verb after its subject stays one.
        row("livres", "Tu livres les colis.", "verbe", "livrer");
        row("marches", "Tu marches vite.", "verbe", "marcher");
    }
    void frenchAfterNumeral()
    {
        checkRow(QStringLiteral("fr"));
    }

    // Every French determiner makes the next word a noun, in the bubble
    // (the tagger's class and dictionary form) and in the part of speech
    // alike: the indefinites and « leur » were determiners to one and not
    // to the other.
    void frenchAfterEveryDeterminer_data()
    {
        natureColumns();
        row("porte", "Chaque porte grince.", "nom", "");
        row("marches", "Quelques marches manquent.", "nom", "");
        row("montres", "Plusieurs montres avancent.", "nom", "");
        row("danse", "Leur danse est lente.", "nom", "");
        row("visite", "Chaque visite compte.", "nom", "");
        row("pêches", "Certaines pêches sont mûres.", "nom", "");
        row("porte", "Leur porte est verte.", "nom", "");
        // Negatives: after a subject, « leur » is the object and a verb
        // follows.
        row("porte", "Je leur porte un gâteau.", "verbe", "porter");
    }
    void frenchAfterEveryDeterminer()
    {
        checkRow(QStringLiteral("fr"));
        checkDetection(QStringLiteral("fr"));
        QFETCH(QString, word);
        QFETCH(QString, sentence);
        QFETCH(QString, nature);
        const BubbleShown shown = BubblePath::rest(sentence, word, 0, BubblePath::reading(QStringLiteral("fr")));
        const QString noun = shown.headword().toLower();
        if (nature == u"nom")
            QVERIFY2(!noun.endsWith(u"er"), qPrintable(shown.describe()));
    }

    // After a subject noun phrase at the clause's start, a form the
    // lexicon has as a verb of its person is the verb, not an adjective or
    // a noun; where the verb comes next, or in a heading, it is not.
    void frenchVerbAfterSubject_data()
    {
        natureColumns();
        row("ferme", "La boulangerie ferme le lundi.", "verbe", "fermer");
        row("part", "Le bateau part à sept heures.", "verbe", "partir");
        row("souffle", "Le vent souffle fort ce soir.", "verbe", "souffler");
        row("danse", "Ma voisine danse très bien.", "verbe", "danser");
        row("passe", "Chaque matin, le bus passe devant l'école.", "verbe", "passer");
        row("marche", "La vieille horloge marche encore.", "verbe", "marcher");
        row("double", "Le loyer double chaque année.", "verbe", "doubler");
        row("ferment", "Les musées ferment tard.", "verbe", "fermer");
        row("ferme", "Le musée ferme.", "verbe", "fermer");
        row("rose", "La robe rose est jolie.", "adjectif", "");
    }
    void frenchVerbAfterSubject()
    {
        checkRow(QStringLiteral("fr"));
    }

    // An order opening its sentence (a form the lexicon gives as an
    // imperative, before its object's determiner, a joined pronoun, an
    // adverb or the sentence's end) is the verb, and the senses shown are
    // the verb's; the same form after a determiner is the noun, with the
    // noun's senses. `gloss` is a word of the first sense line, `wrong` one
    // it must not hold.
    void frenchOrders_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("nature");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("gloss");
        QTest::addColumn<QString>("wrong");
        const auto order = [](const char *word, const char *sentence, const char *detail, const char *gloss,
                              const char *wrong) {
            QTest::addRow("%s in «%s»", word, sentence)
                << QString::fromUtf8(word) << QString::fromUtf8(sentence) << QStringLiteral("verbe")
                << QString::fromUtf8(detail) << QString::fromUtf8(gloss) << QString::fromUtf8(wrong);
        };
        const auto noun = [](const char *word, const char *sentence, const char *gloss, const char *wrong) {
            QTest::addRow("%s in «%s»", word, sentence)
                << QString::fromUtf8(word) << QString::fromUtf8(sentence) << QStringLiteral("nom") << QString()
                << QString::fromUtf8(gloss) << QString::fromUtf8(wrong);
        };
        order("Ouvre", "Ouvre la porte.", "ouvrir", "open", "");
        order("Range", "Range ta chambre.", "ranger", "tidy", "");
        order("Lave", "Lave tes mains avant de manger.", "laver", "wash", "");
        order("Montre", "Montre-moi ton dessin.", "montrer", "show", "watch");
        order("Regarde", "Regarde ce film avec nous.", "regarder", "look", "");
        order("Finis", "Finis ton assiette.", "finir", "finish", "");
        order("Prends", "Prends le train de midi.", "prendre", "take", "");
        order("Ferme", "Ferme la fenêtre, il fait froid.", "fermer", "close", "firm");
        order("Porte", "Porte ce sac jusqu'à la voiture.", "porter", "carry", "door");
        order("Marche", "Marche plus lentement.", "marcher", "walk", "stair");
        order("Fermez", "Fermez vos livres.", "fermer", "close", "firm");
        order("Marchez", "Marchez lentement !", "marcher", "walk", "stair");
        noun("porte", "La porte est ouverte.", "door", "carry");
        noun("marche", "Une marche de plus et nous sommes en haut.", "step", "walk");
        noun("montre", "Ma montre est en retard.", "watch", "show");
    }
    void frenchOrders()
    {
        QFETCH(QString, word);
        QFETCH(QString, sentence);
        QFETCH(QString, nature);
        QFETCH(QString, detail);
        QFETCH(QString, gloss);
        QFETCH(QString, wrong);
        const BubbleShown shown = BubblePath::rest(sentence, word, 0, BubblePath::reading(QStringLiteral("fr")));
        const QString told = shown.describe() + QStringLiteral(" — ") + shown.senses.join(QStringLiteral(" ¶ "));
        QVERIFY2(shown.lang() == u"fr", qPrintable(told));
        checkNature(NatureInfo::Nature{shown.nature, shown.detail}, nature, detail);
        QVERIFY2(!shown.senses.isEmpty(), qPrintable(told));
        const QStringList first = glossWords(shown.senses.first());
        QVERIFY2(first.contains(gloss), qPrintable(told));
        if (!wrong.isEmpty())
            QVERIFY2(!first.contains(wrong), qPrintable(told));
    }

    // A short line whose words both spell-checkers know ("Dessert menu",
    // a sign, a heading): the reader's preferred Latin language decides,
    // else the interface's, not French always.
    void shortLineLanguage_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("preferred");
        QTest::addColumn<QString>("interface");
        QTest::addColumn<QString>("lang");
        const auto row = [](const char *line, const char *word, const char *preferred, const char *ui,
                            const char *lang) {
            QTest::addRow("%s in «%s», preferred «%s», interface %s", word, line, preferred, ui)
                << QString::fromUtf8(line) << QString::fromUtf8(word) << QString::fromUtf8(preferred)
                << QString::fromUtf8(ui) << QString::fromUtf8(lang);
        };
        for (const char *line : {"Dessert menu", "Central station", "Double page", "Grand finale"}) {
            const QString first = QString::fromUtf8(line).section(u' ', 1, 1);
            const QByteArray word = first.toUtf8();
            row(line, word.constData(), "", "en", "en");
            row(line, word.constData(), "", "ru", "en");
            row(line, word.constData(), "en", "fr", "en");
            row(line, word.constData(), "", "fr", "fr");
            row(line, word.constData(), "fr", "en", "fr");
        }
    }
    void shortLineLanguage()
    {
        QFETCH(QString, line);
        QFETCH(QString, word);
        QFETCH(QString, preferred);
        QFETCH(QString, interface);
        Settings::shared().uiLang.set(interface);
        Snapshot snapshot = BubblePath::reading();
        snapshot.prefLatin = preferred;
        const BubbleShown shown = BubblePath::rest(line, word, 0, snapshot);
        Settings::shared().uiLang.set(QStringLiteral("auto"));
        QVERIFY2(shown.result, qPrintable(line));
        QTEST(shown.lang(), "lang");
    }

    // A French heading of an adjective and a noun that is also a verb's
    // form: the noun, its own dictionary form.
    void frenchHeadingNoun_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("word");
        for (const char *line : {"Petite cuisine", "Belle montre", "Nouvelle danse", "Grande marche",
                                 "Bonne visite", "Vieille porte"})
            QTest::addRow("%s", line) << QString::fromUtf8(line) << QString::fromUtf8(line).section(u' ', 1, 1);
    }
    void frenchHeadingNoun()
    {
        QFETCH(QString, line);
        QFETCH(QString, word);
        Snapshot snapshot = BubblePath::reading();
        snapshot.prefLatin = QStringLiteral("fr");
        const BubbleShown shown = BubblePath::rest(line, word, 0, snapshot);
        QVERIFY2(shown.lang() == u"fr", qPrintable(shown.describe()));
        QVERIFY2(shown.headword().compare(word, Qt::CaseInsensitive) == 0, qPrintable(shown.describe()));
        QVERIFY2(shown.nature == std::optional<QString>(QStringLiteral("nom")), qPrintable(shown.describe()));
    }

    // A short line with Polish letters whose words the Polish lexicon
    // knows is Polish, with Polish read, though a word of it is also
    // English or French.
    void shortPolishLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("lang");
        const auto row = [](const char *line, const char *word, const char *lang) {
            QTest::addRow("%s in «%s»", word, line) << QString::fromUtf8(line) << QString::fromUtf8(word)
                                                    << QString::fromUtf8(lang);
        };
        row("Duży most.", "most", "pl");
        row("Piękny park.", "park", "pl");
        row("Zły pan.", "pan", "pl");
        row("Ten list jest ważny.", "list", "pl");
        row("Mały film.", "film", "pl");
        row("Stary las, ładny widok.", "las", "pl");
        // Negatives: an English line with a Polish name stays English.
        row("Łódź is a big city.", "big", "en");
        row("The most famous park in Kraków.", "most", "en");
    }
    void shortPolishLine()
    {
        QFETCH(QString, line);
        QFETCH(QString, word);
        const BubbleShown shown = BubblePath::rest(line, word, 0, BubblePath::reading(QStringLiteral("pl")));
        QVERIFY2(shown.result, qPrintable(line));
        QTEST(shown.lang(), "lang");
    }

    void poundsAfterNumeral()
    {
        const BubbleShown shown = BubblePath::rest(QStringLiteral("Il pèse 3 livres."), QStringLiteral("livres"));
        QVERIFY2(!shown.conversions.isEmpty(), qPrintable(shown.describe()));
        QCOMPARE(spaced(shown.conversions.first()), QStringLiteral("📏 3 lb ≈ 1,36 kg"));
    }

    void sounds_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("line");
        const char *rows[][3] = {
            {"sœur", "Ma sœur est là.", "/sœʁ/"},
            {"cœur", "Il a bon cœur.", "/kœʁ/"},
            {"œuf", "Je mange un œuf.", "/œf/"},
            {"œil", "Il ferme un œil.", "/œj/"},
            {"bœuf", "Le bœuf est dans le pré.", "/bœf/"},
            {"vœu", "Fais un vœu !", "/vø/"},
            {"nœud", "Fais un nœud.", "/nø/"},
            {"oignon", "Coupe un oignon.", "/ɔɲɔ̃/"},
            {"oignons", "J'aime les oignons.", "/ɔɲɔ̃/"},
            {"maison", "La maison est grande.", "/mɛzɔ̃/"},
            {"as", "Tu as un chat ?", "/a/"},
            {"as", "C'est un as du volant.", "/as/"},
            {"as", "Tu l'as vu hier ?", "/a/"},
            {"y", "Il y a un chat.", "/i/"},
            {"y", "J'y vais demain.", "/i/"},
            {"close", "Please close the door.", "/ˈkloʊz/"},
            {"close", "The shop is close to the station.", "/ˈkloʊs/"},
            {"read", "I read it yesterday.", "/ˈɹɛd/"},
            {"read", "I read a book last night.", "/ˈɹɛd/"},
            {"read", "I read every day.", "/ˈɹid/, /ˈɹɛd/"},
            {"water", "I drink water.", "/ˈwɔtɚ/"},
        };
        for (const auto &r : rows)
            QTest::addRow("%s in «%s»", r[0], r[1]) << QString::fromUtf8(r[0]) << QString::fromUtf8(r[1])
                                                   << QString::fromUtf8(r[2]);
    }
    void sounds()
    {
        QFETCH(QString, word);
        QFETCH(QString, sentence);
        QFETCH(QString, line);
        const BubbleShown shown = BubblePath::rest(sentence, word);
        QVERIFY2(shown.result, qPrintable(sentence));
        QCOMPARE(shown.ipa(), line);
    }

    // An article or a pronoun shows no entry of the noun it is also written
    // as (the unit, the element): as "the", its badge says what it is.
    void noOtherWordsSenses_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("otherWord");
        QTest::addRow("a") << "a" << "I have a dog." << "unit of length";
        QTest::addRow("an") << "an" << "I ate an apple." << "nursing";
        QTest::addRow("I") << "I" << "I am tired." << "iodine";
        QTest::addRow("it") << "it" << "I like it." << "information technology";
    }
    void noOtherWordsSenses()
    {
        QFETCH(QString, word);
        QFETCH(QString, sentence);
        QFETCH(QString, otherWord);
        const BubbleShown shown = BubblePath::rest(sentence, word);
        QVERIFY2(shown.result, qPrintable(sentence));
        const QString listed = shown.senses.join(u'|');
        QVERIFY2(!listed.contains(otherWord, Qt::CaseInsensitive), qPrintable(listed));
        QVERIFY2(shown.nature, qPrintable(shown.describe()));
    }

    // The grammar note of a verb read in one of its forms describes that
    // form, not the dictionary form the bubble shows as its headword, and
    // says each line once: a form read as two persons of one tense (je
    // paye, il paye) has that tense explained once.
    void grammarNote_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("explains");
        const QString present = QStringLiteral("→ Indicatif Présent : action actuelle, habitude ou vérité générale.");
        const QString firstOrThird = QStringLiteral("indicatif présent, 1re pers. du singulier (je) ou indicatif "
                                                    "présent, 3e pers. du singulier (il/elle/on)");
        QTest::addRow("paye, je") << "paye" << "Je paye le loyer." << "Verbe « payer » — " + firstOrThird << present;
        QTest::addRow("paye, il") << "paye" << "Il paye l'addition." << "Verbe « payer » — " + firstOrThird << present;
        QTest::addRow("paie") << "paie" << "Elle paie en liquide." << "Verbe « payer » — " + firstOrThird << present;
        QTest::addRow("parle") << "parle" << "Il parle lentement." << "Verbe « parler » — " + firstOrThird << present;
        QTest::addRow("mangeons") << "mangeons" << "Nous mangeons ensemble."
                                  << "Verbe « manger » — indicatif présent, 1re pers. du pluriel (nous)" << present;
        QTest::addRow("went") << "went" << "We went home."
                              << "Verbe « to go » — prétérit (passé simple) : action passée terminée."
                              << "→ Verbe irrégulier : go – went – gone.";
    }
    void grammarNote()
    {
        QFETCH(QString, word);
        QFETCH(QString, sentence);
        QFETCH(QString, first);
        QFETCH(QString, explains);
        const BubbleShown shown = BubblePath::rest(sentence, word);
        QVERIFY2(shown.result, qPrintable(sentence));
        const QStringList notes = grammarNotes(shown);
        const QString all = notes.join(u'|');
        QVERIFY2(!notes.isEmpty() && notes.first().startsWith(first), qPrintable(all));
        QVERIFY2(notes.contains(explains), qPrintable(all));
        QVERIFY2(QSet<QString>(notes.cbegin(), notes.cend()).size() == notes.size(), qPrintable(all));
    }

    // A noun of both genders: the label and the grammar note read the same.
    void frenchBothGenders()
    {
        const QString definition = QStringLiteral("élève n. m. et f. Personne qui reçoit un enseignement.");
        const NatureInfo::Nature got =
            NatureInfo::detect(QStringLiteral("élève"), QStringLiteral("L'élève lit."), QStringLiteral("fr"), sources,
                               definition);
        checkNature(got, QStringLiteral("nom"), QStringLiteral("masculin ou féminin"));
    }

    // Russian: the class, and the dictionary form of an inflected word.
    void russian_data()
    {
        natureColumns();
        row("и", "Мама и папа дома.", "conjonction", "-");
        row("книги", "Я читаю книги.", "nom", "книга");
        row("читал", "Он читал газету.", "verbe", "читать");
        row("газету", "Он читал газету.", "nom", "газета");
        row("в", "Мы живём в Москве.", "préposition", "-");
        row("живём", "Мы живём в Москве.", "verbe", "жить");
        row("мы", "Мы живём в Москве.", "pronom", "-");
        row("большой", "У нас большой дом.", "adjectif", "-");
        row("красивая", "Это красивая девушка.", "adjectif", "красивый");
        row("быстро", "Он быстро бегает.", "adverbe", "-");
        row("бегает", "Он быстро бегает.", "verbe", "бегать");
        row("не", "Я не знаю.", "particule", "-");
        row("знаю", "Я не знаю.", "verbe", "знать");
        row("еще", "Дай еще чаю.", "adverbe", "ещё");
        row("детей", "У них трое детей.", "nom", "ребёнок");
        row("шла", "Она шла домой.", "verbe", "идти");
    }
    void russian()
    {
        checkRow(QStringLiteral("ru"));
    }

    // Polish: the word list's classes, through Hunspell's dictionary form
    // for an inflected word.
    void polish_data()
    {
        natureColumns();
        row("woda", "Woda jest zimna.", "nom", "");
        row("i", "Mama i tata są w domu.", "conjonction", "");
        row("w", "Mama i tata są w domu.", "préposition", "");
        row("czytać", "Lubię czytać książki.", "verbe", "");
        row("czytam", "Często czytam książki.", "verbe", "czytać");
        row("książki", "Często czytam książki.", "nom", "książka");
        row("zimna", "Woda jest zimna.", "adjectif", "zimny");
    }
    void polish()
    {
        checkDetection(QStringLiteral("pl"));
    }

    // Polish forms alone and in their sentences: the bubble's first sense is
    // the everyday one, the dictionary form's where the word is an inflected
    // form (wody is also an obsolete headword, "spa"; domu, roku and dnia
    // words of their own in Hunspell's list). A headword that is also a form
    // of another word but an everyday word itself leads with its own sense
    // (obecnie, of obecny; może, of móc; muzyk, of muzyka).
    void polishFirstSense_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("first");
        const auto add = [](const char *word, const char *sentence, const char *first) {
            QTest::addRow("%s in «%s»", word, sentence)
                << QString::fromUtf8(word) << QString::fromUtf8(sentence) << QString::fromUtf8(first);
        };
        add("wody", "wody", "→ woda · nom — water");
        add("wody", "Nie ma wody.", "→ woda · nom — water");
        add("wody", "Nie ma wody w kranie.", "→ woda · nom — water");
        add("wody", "Piję szklankę wody.", "→ woda · nom — water");
        add("Wody", "Wody", "→ woda · nom — water");
        add("domu", "domu", "nom — house ; home");
        add("domu", "Mama i tata są w domu.", "nom — house ; home");
        add("roku", "W tym roku.", "nom — year");
        add("dnia", "dnia", "nom — daytime ; day");
        add("ręce", "ręce", "nom — hand ; arm");
        add("ręce", "Myję ręce.", "nom — hand ; arm");
        add("dzieci", "dzieci", "nom — child");
        add("dzieci", "Dzieci bawią się.", "nom — child");
        add("ludzie", "ludzie", "nom — man ; human");
        add("ludzie", "Ludzie mówią.", "nom — man ; human");
        add("woda", "woda", "nom — water");
        add("obecnie", "obecnie", "adverbe — nowadays ; now ; currently");
        add("Obecnie", "Obecnie mieszkam w Krakowie.", "adverbe — nowadays ; now ; currently");
        add("Może", "Może jutro.", "particule — maybe ; perhaps");
        add("muzyk", "Mój brat to muzyk.", "nom — musician");
    }
    void polishFirstSense()
    {
        QFETCH(QString, word);
        QFETCH(QString, sentence);
        QFETCH(QString, first);
        Snapshot snapshot;
        snapshot.pl = true;
        const std::optional<HoverResult> r =
            HoverLookup::resultForWord(word, sentence, QStringLiteral("pl"), CEDict::shared(), snapshot);
        QVERIFY(r && r->def && !r->def->senses.isEmpty());
        QVERIFY2(r->def->senses.first() == first, qPrintable(r->def->senses.join(u'\n')));
    }

    // Russian dictionary forms of words the dictionary's corpus list lacks:
    // a stem and one of its paradigms' endings (ё written е or not).
    void russianLemma_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("lemma");
        QTest::addRow("вертолетами") << "вертолетами" << "вертолёт";
        QTest::addRow("вертолётами") << "вертолётами" << "вертолёт";
        QTest::addRow("подоконниках") << "подоконниках" << "подоконник";
        QTest::addRow("прочитавшая") << "прочитавшая" << "прочитать";
        QTest::addRow("переписывающимися") << "переписывающимися" << "переписываться";
        QTest::addRow("наилучший") << "наилучший" << "хороший";
    }
    void russianLemma()
    {
        QFETCH(QString, word);
        QFETCH(QString, lemma);
        QCOMPARE(HoverServices::get()->tagger->lemma(word, word, QStringLiteral("ru")), std::optional(lemma));
    }

    void chinese_data()
    {
        natureColumns();
        row("和", "我和你", "conjonction", "-");
        row("很", "我很好", "adverbe", "-");
        row("非常", "非常好", "adverbe", "-");
        row("我", "我是学生", "pronom", "-");
        row("但是", "但是我不去", "conjonction", "-");
        row("因为", "因为下雨", "conjonction", "-");
        row("中国", "我爱中国", "nom propre", "-");
        row("本", "一本书", "classificateur", "books, periodicals, files");
        row("书", "我买了一本书。", "nom", "cl. 本");
        row("了", "我吃了", "particule", "");
        row("吃", "我吃饭", "verbe", "-");
        row("他", "他是老师", "pronom", "-");
        row("北京", "我住在北京", "nom propre", "-");
        row("张", "一张纸", "classificateur", "");
        row("的", "我的书", "particule", "");
    }
    void chinese()
    {
        QFETCH(QString, word);
        QFETCH(QString, sentence);
        QFETCH(QString, nature);
        QFETCH(QString, detail);
        const NatureInfo::Nature got =
            NatureInfo::detectChinese(word, sentence, CEDict::shared().lookup(word), sources);
        checkNature(got, nature, detail);
        if (detail != u"-" && !detail.isEmpty() && nature == u"classificateur")
            QCOMPARE(got.detail, std::optional(detail));
    }

    void places_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<bool>("place");
        QTest::addRow("安宁, peaceful") << QString::fromUtf8("安宁") << "zh" << QString::fromUtf8("心里很安宁") << false;
        QTest::addRow("太平") << QString::fromUtf8("太平") << "zh" << QString::fromUtf8("天下太平") << false;
        QTest::addRow("北京") << QString::fromUtf8("北京") << "zh" << QString::fromUtf8("我住在北京") << true;
        QTest::addRow("上海") << QString::fromUtf8("上海") << "zh" << QString::fromUtf8("上海很大") << true;
        QTest::addRow("Of course") << "Of" << "en" << "Of course." << false;
        QTest::addRow("Male") << "Male" << "en" << "Male and female." << false;
        QTest::addRow("Sale") << "Sale" << "en" << "Sale ends today." << false;
        QTest::addRow("Reading") << "Reading" << "en" << "Reading is fun." << false;
        QTest::addRow("Nice") << "Nice" << "en" << "Nice to meet you." << false;
        QTest::addRow("Orange") << "Orange" << "en" << "Orange is my favourite colour." << false;
        QTest::addRow("Paris") << "Paris" << "en" << "I live in Paris." << true;
        QTest::addRow("London, first") << "London" << "en" << "London is big." << true;
        QTest::addRow("Nice inside a sentence") << "Nice" << "en" << "We stayed in Nice last summer." << true;
        QTest::addRow("Reading inside a sentence") << "Reading" << "en" << "I grew up in Reading." << true;
    }
    void places()
    {
        QFETCH(QString, word);
        QFETCH(QString, lang);
        QFETCH(QString, sentence);
        QFETCH(bool, place);
        const EntryList entries = lang == u"zh" ? CEDict::shared().lookup(word) : EntryList{};
        QCOMPARE(PlaceDetect::isPlace(word, lang, QString(), entries, sentence), place);
    }

    // The map button of a rest in a sentence: a month or a day of the week
    // is no town of the same name; a landmark the dictionary names as one
    // is a place.
    void placesInSentences_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<bool>("place");
        const auto add = [](const char *word, const char *sentence, bool place) {
            QTest::addRow("%s in «%s»", word, sentence)
                << QString::fromUtf8(word) << QString::fromUtf8(sentence) << place;
        };
        add("March", "We met in March.", false);
        add("March", "Spring begins in March.", false);
        add("May", "We moved here in May.", false);
        add("Monday", "The museum is closed on Monday.", false);
        add("August", "It is hot in August.", false);
        add("长城", "我们去了长城。", true);
        add("长城", "长城很长。", true);
        add("天安门", "我们在天安门照了相。", true);
        add("长江", "长江很长。", true);
        add("北京", "我们明天去北京。", true);
        add("Paris", "We met in Paris.", true);
        add("London", "She works in London.", true);
        // A language is no place, though its name is a capitalised proper
        // name; a common noun for a country is none either.
        add("英语", "我会说英语。", false);
        add("法语", "他在学法语。", false);
        add("日语", "日语很难。", false);
        add("德语", "她会说德语。", false);
        add("異国", "異国の文化が好きです。", false);
        add("母国", "母国に帰ります。", false);
        add("外国", "外国に行きたい。", false);
        add("祖国", "祖国を愛する。", false);
        add("法国", "我想去法国。", true);
        add("中国", "我住在中国。", true);
        add("東京", "東京に行きます。", true);
        add("京都", "京都は古い町です。", true);
        add("日本", "日本に住んでいます。", true);
        add("中国", "中国に行きました。", true);
    }
    void placesInSentences()
    {
        QFETCH(QString, word);
        QFETCH(QString, sentence);
        const BubbleShown shown = BubblePath::rest(sentence, word);
        QVERIFY2(shown.result && shown.headword() == word, qPrintable(shown.describe()));
        QTEST(shown.place, "place");
    }

    // The first line of a text's amounts begins with the amount read.
    void amounts_data()
    {
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("start");
        QTest::addRow("€ 39, no-break space") << "USD" << QString::fromUtf8("Prix : €\u00a039") << "💱 39 EUR ≈ ";
        QTest::addRow("£ 12, no-break space") << "EUR" << QString::fromUtf8("£\u00a012 only") << "💱 12 GBP ≈ ";
        QTest::addRow("€39") << "USD" << QString::fromUtf8("€39") << "💱 39 EUR ≈ ";
        QTest::addRow("$3.5 million") << "EUR" << "It cost $3.5 million." << "💱 3 500 000 USD ≈ ";
        QTest::addRow("3,5 millions d'euros") << "USD" << "Il a gagné 3,5 millions d'euros." << "💱 3 500 000 EUR ≈ ";
        QTest::addRow("2 milliards de dollars") << "EUR" << "2 milliards de dollars" << "💱 2 000 000 000 USD ≈ ";
        QTest::addRow("5万美元") << "EUR" << QString::fromUtf8("他赚了5万美元") << "💱 50 000 USD ≈ ";
        QTest::addRow("3亿人民币") << "EUR" << QString::fromUtf8("投资3亿人民币") << "💱 300 000 000 CNY ≈ ";
        QTest::addRow("300元") << "EUR" << QString::fromUtf8("这个300元") << "💱 300 CNY ≈ ";
    }
    void amounts()
    {
        QFETCH(QString, home);
        QFETCH(QString, text);
        QFETCH(QString, start);
        env->reset({{"currency", home}});
        env->setRates({{"USD", 1.25}, {"CNY", 8.0}, {"TWD", 35.0}, {"JPY", 160.0}, {"GBP", 0.8}, {"CAD", 1.5}});
        const QStringList lines = Money::detect(text);
        QVERIFY2(!lines.isEmpty(), qPrintable(text));
        QVERIFY2(spaced(lines.first()).startsWith(start), qPrintable(lines.first()));
    }

    void lengths_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("start");
        QTest::addRow("5 ft 11 in, scanned") << "He is 5 ft 11 in tall." << "" << "📏 5 ft 11 in = 1,8 m";
        QTest::addRow("5 ft 11 in, ft read") << "He is 5 ft 11 in tall." << "ft" << "📏 5 ft 11 in = 1,8 m";
        QTest::addRow("5 feet 11 inches") << "She is 5 feet 11 inches tall." << "" << "📏 5 ft 11 in = 1,8 m";
        QTest::addRow("3 miles") << "We walked 3 miles." << "" << "📏 3 mile = 4,83 km";
    }
    void lengths()
    {
        QFETCH(QString, text);
        QFETCH(QString, word);
        QFETCH(QString, start);
        env->reset({{"unitSystem", 1}});
        const QStringList lines =
            word.isEmpty() ? Units::scan(text, QStringLiteral("en")) : Units::conversions(word, QStringLiteral("en"), text);
        QVERIFY2(!lines.isEmpty(), qPrintable(text));
        QVERIFY2(spaced(lines.first()).startsWith(start), qPrintable(lines.join(u'|')));
        // One length: neither half converted on its own.
        const QString all = spaced(lines.join(u'|'));
        QVERIFY2(!all.contains(QStringLiteral("📏 5 ft =")) && !all.contains(QStringLiteral("📏 11 in")), qPrintable(all));
    }
};

QTEST_MAIN(EverydayWordsTest)
#include "tst_everydaywords.moc"
