#include "ai/aitestenv.h"
#include "baseform.h"
#include "bilingual.h"
#include "bubblepath.h"
#include "builtdata.h"
#include "glosses.h"
#include "glosstranslation.h"
#include "heldport.h"
#include "recordingrows.h"
#include "translator.h"
#include "wordtranslations.h"

#include <QScopeGuard>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// The class a list gives `candidate` among the translations of `headword`
// (of `lang`, read in `sentence`: its dictionary form's first) into
// `target`: the bilingual lists' for French, Russian and Polish, the
// English-Chinese list's group for Chinese; empty where it gives none.
QString listedClass(const QString &lang, const QString &headword, const QString &sentence, const QString &target,
                    const QString &candidate)
{
    if (target.startsWith(QLatin1String("zh"))) {
        const std::optional<WikiDict::Entry> e = Bilingual::enZh().lookup(headword.toLower());
        for (const WikiDict::Sense &sense : e ? e->senses : QList<WikiDict::Sense>{})
            if (Glosses::splitGlosses(sense.glosses).contains(candidate))
                return sense.pos;
        return {};
    }
    for (const QString &key : {baseForm(headword, lang, sentence), headword}) {
        const WordTranslations::Found found = WordTranslations::shared().lookup(lang, target, {key.toLower()});
        if (const qsizetype at = found.translations.indexOf(candidate); at >= 0)
            return found.classes.value(at);
    }
    return {};
}

// A bubble's rows as the bubble holds them: the steps still running when a
// row's check is over find them closed, as a bubble gone, and stop.
struct HeldRows
{
    RecordingRows rows;
    bool open = true;
};

std::function<TranslationRows *()> modelOf(const std::shared_ptr<HeldRows> &held)
{
    return [held]() -> TranslationRows * { return held->open ? &held->rows : nullptr; };
}

} // namespace

// An English word whose one spelling is a verb, a noun or an adjective
// (watch, light, spring …) rested on in a sentence: each translation row of
// its bubble leads with a translation of the class the sentence gives it,
// on the lists the data build makes, through the call that fills the rows,
// with no translation server and no AI: the dictionaries' answer alone.
class SentenceClassRowsTest : public QObject
{
    Q_OBJECT

    AITestEnv env;

private slots:
    void initTestCase()
    {
        REQUIRE_BUILT_DATA("tr-en-fr.tsv", "tr-en-ru.tsv", "tr-en-pl.tsv", "en-zh.tsv", "cedict.txt");
        env.install();
        env.reset();
        // Nothing listens there: every server request fails at once.
        env.platform.defaults->setString(Translator::kServerKey, HeldPort::refusing().base());
        const QString missing = BubblePath::install(BuiltData::folder());
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
    }

    void firstTranslationIsOfTheSentencesClass_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("wordClass"); // as the lists name it
        QTest::addColumn<QString>("first");
        const auto row = [](const char *target, const char *sentence, const char *word, const char *wordClass,
                            const char *first) {
            QTest::addRow("%s %s in «%s»", target, word, sentence)
                << QString::fromUtf8(sentence) << QString::fromUtf8(word) << QString::fromLatin1(target)
                << QString::fromLatin1(wordClass) << QString::fromUtf8(first);
        };
        row("fr", "Watch the road.", "Watch", "verb", "regarder");
        row("fr", "My watch is slow.", "watch", "noun", "montre");
        row("fr", "Light the candle.", "Light", "verb", "allumer");
        row("fr", "The light is too bright.", "light", "noun", "lumière");
        row("fr", "Spring is here.", "Spring", "noun", "printemps");
        row("fr", "She wore a red dress.", "dress", "noun", "robe");
        row("fr", "Please close the door.", "close", "verb", "fermer");
        row("fr", "The children play in the garden.", "play", "verb", "jouer");
        row("fr", "We saw a play last night.", "play", "noun", "pièce de théâtre");
        row("fr", "She has a gold ring.", "ring", "noun", "anneau");
        row("fr", "A fly landed on the table.", "fly", "noun", "mouche");
        row("fr", "Birds fly south in winter.", "fly", "verb", "voler");
        row("fr", "You can park the car here.", "park", "verb", "garer");
        row("fr", "We walked in the park.", "park", "noun", "parc");
        row("fr", "I read a good book.", "book", "noun", "livre");
        row("fr", "We fish in the lake.", "fish", "verb", "pêcher");
        row("fr", "The fish is fresh.", "fish", "noun", "poisson");
        row("fr", "Dry your hands.", "Dry", "verb", "sécher");
        row("fr", "The towel is dry.", "dry", "adjective", "sec");
        row("fr", "The cook made soup.", "cook", "noun", "cuisinier");
        row("ru", "Spring is here.", "Spring", "noun", "весна");
        row("ru", "Watch the road.", "Watch", "verb", "смотреть");
        row("ru", "Please close the door.", "close", "verb", "закрыть");
        row("ru", "The children play in the garden.", "play", "verb", "играть");
        row("ru", "The towel is clean.", "clean", "adjective", "чистый");
        row("pl", "Spring is here.", "Spring", "noun", "wiosna");
        row("pl", "She wore a red dress.", "dress", "noun", "sukienka");
        row("pl", "You can park the car here.", "park", "verb", "parkować");
        row("pl", "We walked in the park.", "park", "noun", "park");
        row("pl", "A fly landed on the table.", "fly", "noun", "mucha");
        row("pl", "Birds fly south in winter.", "fly", "verb", "latać");
        row("pl", "The fish is fresh.", "fish", "noun", "ryba");
        row("pl", "Iron your shirt.", "Iron", "verb", "prasować");
        row("zh-Hans", "Light the candle.", "Light", "verb", "点");
        row("zh-Hans", "Spring is here.", "Spring", "noun", "春");
        row("zh-Hans", "Watch the road.", "Watch", "verb", "看");
        row("zh-Hans", "My watch is slow.", "watch", "noun", "表");
        row("zh-Hans", "She wore a red dress.", "dress", "noun", "服装");
        // The traditional row writes the same characters in its script, a
        // character both scripts share as it is (春, not its old variant 旾).
        row("zh-Hant", "Spring is here.", "Spring", "noun", "春");
        row("zh-Hant", "My watch is slow.", "watch", "noun", "錶");
        // A French form of a verb and a noun: the verb's dictionary form or
        // the noun itself, as the sentence reads it.
        row("ru", "Elle ferme la porte.", "ferme", "verb", "закрыть");
        // A noun the French-Russian pair lacks, given through its English and
        // Polish translations: the noun, not dress's verb одеваться.
        row("ru", "Elle porte une robe rouge.", "robe", "noun", "платье");
        row("ru", "Ils habitent une ferme.", "ferme", "noun", "ферма");
        row("pl", "Elle ferme la porte.", "ferme", "verb", "zamykać");
        row("pl", "Ils habitent une ferme.", "ferme", "noun", "gospodarstwo");
        // A French noun that is also a form of a verb (soupe: souper), after
        // its determiner, an adjective before it, or as the subject: the
        // noun's translation, never the verb's noun (souper: ужин).
        row("ru", "Je mange une soupe chaude.", "soupe", "noun", "суп");
        row("ru", "La soupe est froide.", "soupe", "noun", "суп");
        row("ru", "Ma grand-mère prépare une bonne soupe.", "soupe", "noun", "суп");
        row("ru", "La porte est ouverte.", "porte", "noun", "дверь");
        row("ru", "Leur danse est lente.", "danse", "noun", "танец");
        row("ru", "Elle mange une pêche.", "pêche", "noun", "персик");
        row("ru", "Il y a une tache sur sa chemise.", "tache", "noun", "пятно");
        row("ru", "La lutte continue.", "lutte", "noun", "борьба");
        row("ru", "Cette plante pousse vite.", "plante", "noun", "растение");
        row("ru", "La chasse est ouverte.", "chasse", "noun", "охота");
        row("ru", "Ils ont une petite ferme.", "ferme", "noun", "ферма");
    }
    void firstTranslationIsOfTheSentencesClass()
    {
        QFETCH(QString, sentence);
        QFETCH(QString, word);
        QFETCH(QString, target);
        QFETCH(QString, wordClass);
        // The rest the bubble is made from: its headword and its sentence.
        const BubbleShown shown = BubblePath::rest(sentence, word);
        QVERIFY2(shown.result, qPrintable(shown.describe()));
        const HoverResult &r = *shown.result;
        const auto held = std::make_shared<HeldRows>();
        const auto closed = qScopeGuard([held] { held->open = false; });
        const RecordingRows &rows = held->rows;
        translateWithSystem(r.text, r.lang, r.context, modelOf(held), QStringList{target});
        QTRY_VERIFY_WITH_TIMEOUT(!rows.candidates(target).isEmpty(), 20000);
        const QString first = rows.candidates(target).first();
        QVERIFY2(listedClass(r.lang, r.text, r.context, target == u"zh-Hant" ? QStringLiteral("zh-Hans") : target,
                             target == u"zh-Hant" ? CEDict::shared().convertScript(first, CEDict::Script::Simplified)
                                                  : first)
                     == wordClass,
                 qPrintable(rows.candidates(target).join(u'|')));
        QTEST(first, "first");
    }

    // A word the lists translate only in another class than its sentence
    // gives it leads with none of those: the row has no dictionary
    // translation rather than another sense's. Light, the verb, has only the
    // noun свет in the English-Russian list.
    void noTranslationOfAnotherClassLeads_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("word");
        QTest::addRow("light, the verb") << "Light the candle." << "Light";
    }
    void noTranslationOfAnotherClassLeads()
    {
        QFETCH(QString, sentence);
        QFETCH(QString, word);
        const BubbleShown shown = BubblePath::rest(sentence, word);
        QVERIFY2(shown.result, qPrintable(shown.describe()));
        const auto held = std::make_shared<HeldRows>();
        const auto closed = qScopeGuard([held] { held->open = false; });
        const RecordingRows &rows = held->rows;
        translateWithSystem(shown.result->text, shown.result->lang, shown.result->context, modelOf(held),
                            QStringList{QStringLiteral("ru")});
        // The row settles once the server has failed: "—", nothing else.
        QTRY_VERIFY_WITH_TIMEOUT(rows.text(QStringLiteral("ru")) != QStringLiteral("…"), 20000);
        QCOMPARE(rows.candidates(QStringLiteral("ru")), QStringList());
    }
};

QTEST_MAIN(SentenceClassRowsTest)
#include "tst_sentenceclassrows.moc"
