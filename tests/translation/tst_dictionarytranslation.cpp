#include "ai/aitestenv.h"
#include "builtdata.h"
#include "cedict.h"
#include "fakelibretranslate.h"
#include "glossprompt.h"
#include "heldport.h"
#include "glosstranslation.h"
#include "recordingrows.h"
#include "translationrows.h"
#include "translator.h"

#include <QTest>

// The word's translation row in a reader's language where no translation
// server answers, on the lists the data build makes from the desktop's
// bilingual dictionaries, through the call that fills the bubble's rows.
namespace {

} // namespace

class DictionaryTranslationTest : public QObject
{
    Q_OBJECT

    AITestEnv env;
    // Used only by the test that points the server setting at it; init sets an address that
    // refuses instead.
    FakeLibreTranslate server;
    CEDict dict;
    RecordingRows rows;

    // Hands out the address of the member. init assigns new content to that same object, so the
    // pointer stays good from one row to the next.
    std::function<TranslationRows *()> model()
    {
        return [this] { return &rows; };
    }
    // How many chat requests the AI test server has received since it was last reset.
    int aiRequests() const { return env.server.requestsTo("/ds/chat/completions").size(); }

private slots:
    void initTestCase()
    {
        REQUIRE_BUILT_DATA("tr-en-fr.tsv", "tr-en-ru.tsv", "tr-ja-fr.tsv", "tr-ja-ru.tsv", "tr-pl-fr.tsv",
                           "tr-pl-ru.tsv", "tr-fr-ru.tsv", "tr-ru-fr.tsv", "ja-dict.tsv", "ru-dict.tsv", "cedict.txt");
        // The same folder that the Chinese dictionary is loaded from on the next line.
        qputenv("ORLYN_DATA_DIR", BuiltData::folder().toUtf8());
        dict.load(BuiltData::path(QStringLiteral("cedict.txt")), QString());
        env.install();
        // Set on the shared Translator, so it holds for every test that follows.
        Translator::shared().setWatchdogMs(3000);
    }
    // Runs before each data row, not just once per test function.
    void init()
    {
        env.reset();
        // Comes after the reset, so that the address is in place when the row starts. With it the
        // translations can only come from the dictionaries.
        env.platform.defaults->setString(Translator::kServerKey, HeldPort::refusing().base());
        // The cache outlives a row; without this, what one row stored could serve the next.
        GlossPrompt::Cache::shared().clear();
        rows = RecordingRows();
    }

    // One row per word: its language, the target, the translation that has to come first and the
    // source the row has to name.
    void everydayWords_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("source");
        const QString enFr = QStringLiteral("FreeDict eng-fra");
        const QString enRu = QStringLiteral("FreeDict eng-rus");
        // The first entry spells out std::pair so that the list's type can be deduced; the others
        // then convert to it. Both halves become plain character pointers, so words of any length
        // fit.
        for (const auto &[w, t] : {std::pair{"school", "école"}, {"book", "livre"}, {"house", "maison"},
                                   {"water", "eau"}, {"cat", "chat"}, {"dog", "chien"}, {"day", "jour"},
                                   {"man", "homme"}, {"see", "voir"}, {"big", "grand"}})
            QTest::addRow("en→fr %s", w) << QString::fromUtf8(w) << "en" << "fr" << QString::fromUtf8(t) << enFr;
        for (const auto &[w, t] : {std::pair{"school", "школа"}, {"book", "книга"}, {"water", "вода"},
                                   {"dog", "собака"}, {"man", "человек"}, {"big", "большой"}})
            QTest::addRow("en→ru %s", w) << QString::fromUtf8(w) << "en" << "ru" << QString::fromUtf8(t) << enRu;
        for (const auto &[w, t] : {std::pair{"本", "livre"}, {"学校", "école"}, {"水", "eau"}, {"食べる", "manger"},
                                   {"犬", "chien"}, {"猫", "chat"}, {"家", "maison"}, {"日", "jour"}})
            QTest::addRow("ja→fr %s", w) << QString::fromUtf8(w) << "ja" << "fr" << QString::fromUtf8(t)
                                         << "FreeDict jpn-fra";
        for (const auto &[w, t] : {std::pair{"本", "книга"}, {"学校", "школа"}, {"水", "вода"}, {"犬", "собака"},
                                   {"日", "день"}, {"大きい", "большой"}})
            QTest::addRow("ja→ru %s", w) << QString::fromUtf8(w) << "ja" << "ru" << QString::fromUtf8(t)
                                         << "FreeDict jpn-rus";
        for (const auto &[w, t] : {std::pair{"książka", "livre"}, {"dom", "maison"}, {"woda", "eau"},
                                   {"szkoła", "école"}, {"pies", "chien"}, {"kot", "chat"}, {"dzień", "jour"},
                                   {"jeść", "manger"}, {"dobry", "bon"}})
            QTest::addRow("pl→fr %s", w) << QString::fromUtf8(w) << "pl" << "fr" << QString::fromUtf8(t)
                                         << "FreeDict pol-fra";
        for (const auto &[w, t] : {std::pair{"książka", "книга"}, {"dom", "дом"}, {"woda", "вода"},
                                   {"szkoła", "школа"}, {"pies", "собака"}, {"dzień", "день"}, {"duży", "большой"}})
            QTest::addRow("pl→ru %s", w) << QString::fromUtf8(w) << "pl" << "ru" << QString::fromUtf8(t)
                                         << "FreeDict pol-rus";
        // Russian to French and, below, French to Russian name the same dictionary: one pair
        // serves both directions.
        for (const auto &[w, t] : {std::pair{"книга", "livre"}, {"дом", "maison"}, {"школа", "école"},
                                   {"собака", "chien"}, {"день", "jour"}, {"большой", "grand"}, {"хороший", "bon"}})
            QTest::addRow("ru→fr %s", w) << QString::fromUtf8(w) << "ru" << "fr" << QString::fromUtf8(t)
                                         << "FreeDict fra-rus";
        for (const auto &[w, t] : {std::pair{"livre", "книга"}, {"maison", "дом"}, {"école", "школа"},
                                   {"chien", "собака"}, {"jour", "день"}, {"homme", "человек"}, {"manger", "есть"},
                                   {"grand", "большой"}, {"bon", "хороший"}})
            QTest::addRow("fr→ru %s", w) << QString::fromUtf8(w) << "fr" << "ru" << QString::fromUtf8(t)
                                         << "FreeDict fra-rus";
        // No pair, or a pair without the word: through its English gloss,
        // and the row says so.
        const QString throughFr = QStringLiteral("FreeDict eng-fra, par l'anglais");
        // The row names the English-French dictionary, which supplied the French, and adds that
        // the way went through English.
        QTest::addRow("ru→fr вода, missing from the pair") << "вода" << "ru" << "fr" << "eau" << throughFr;
        // The French-Russian pair lacks eau: its list gives it what the
        // word's English and Polish translations agree on.
        QTest::addRow("fr→ru eau, built through English and Polish") << "eau" << "fr" << "ru" << "вода"
                                                                    << "FreeDict fra-rus";
    }
    // Each language into French and into Russian: the first translation is
    // the everyday one, and the row names its dictionary.
    void everydayWords()
    {
        QFETCH(QString, word);
        QFETCH(QString, lang);
        QFETCH(QString, target);
        // The word is passed as its own sentence too, so no context can sway which translation
        // comes first.
        translateWithSystem(word, lang, word, model(), QStringList{target}, dict);
        // The rows may be filled after the call returns, so the test waits for a first candidate
        // before it looks at the order.
        QTRY_VERIFY_WITH_TIMEOUT(!rows.candidates(target).isEmpty(), 10000);
        QTEST(rows.candidates(target).first(), "first");
        // The row offers three translations at most.
        QVERIFY(rows.candidates(target).size() <= 3);
        QTEST(rows.source(target), "source");
    }

    // The translation server answers: its translation leads and the row no
    // longer names the dictionary. It fails: the dictionary's stay. Either
    // way the row is settled once the AI, asked after both, is.
    void serverAnswersOrFails_data()
    {
        QTest::addColumn<bool>("answers");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("source");
        QTest::addRow("answers") << true << "bâtiment scolaire" << "";
        // With the server silent, the dictionary's word stays first and the row goes on naming its
        // source.
        QTest::addRow("fails") << false << "école" << "FreeDict eng-fra";
    }
    void serverAnswersOrFails()
    {
        QFETCH(bool, answers);
        // Resets again after init, this time with an AI provider chosen; the key, the reply and
        // the server address below are set after it for that reason.
        env.reset({{"aiProvider", 3}});
        env.secrets->set("deepseek", "k");
        // The AI fails on purpose: it adds no translation of its own, and its request is the sign
        // that the earlier sources are done.
        env.server.reply("/ds/chat/completions", 500, "{}");
        env.platform.defaults->setString(Translator::kServerKey, server.base());
        // The word alone has its translation; the sentence none that
        // places it.
        server.translation = [](const FakeLibreTranslate::Request &r) {
            // Anything but the bare word, the sentence included, comes back as "?", so only the
            // word's own translation can lead the row.
            return r.text == QLatin1String("school") ? QStringLiteral("bâtiment scolaire") : QStringLiteral("?");
        };
        // Captures `answers` by value, because the function is stored in a member that outlives
        // this test function.
        server.delayMs = [answers](const QString &) { return answers ? 0 : FakeLibreTranslate::kSilent; };
        // In the failing row the server never replies, and the short timeout ends that wait after
        // 300 ms instead of 3 seconds.
        Translator::shared().setWatchdogMs(answers ? 3000 : 300);
        const QString sentence = QStringLiteral("They walk to school every day.");
        translateWithSystem("school", "en", sentence, model(), QStringList{"fr"}, dict);
        QTRY_VERIFY_WITH_TIMEOUT(aiRequests() >= 1, 20000);
        // Entry 0 is the text the row started with, so entry 1 is the first update: the
        // dictionary's word is on show in both rows, even where the server's takes the lead
        // afterwards.
        QCOMPARE(rows.shown.value("fr").value(1), QStringLiteral("① école"));
        QTEST(rows.candidates("fr").value(0), "first");
        QTEST(rows.source("fr"), "source");
        // "—" marks a word with no translation, and the AI's failure must not put it over one that
        // was found.
        QVERIFY(rows.text("fr") != QStringLiteral("—"));
        // Neither the server object nor the Translator is reset by init, so both get their usual
        // values back here.
        server.delayMs = [](const QString &) { return 0; };
        Translator::shared().setWatchdogMs(3000);
    }

    // No dictionary has the word, nor does a server: "—".
    void noSourceHasTheWord()
    {
        translateWithSystem("zxqv", "en", "zxqv", model(), QStringList{"fr"}, dict);
        // Two texts, the starting one and then the final one: nothing else may be shown in
        // between.
        QTRY_COMPARE_WITH_TIMEOUT(rows.shown.value("fr").size(), 2, 10000);
        QCOMPARE(rows.line("fr")->text, QStringLiteral("—"));
        // With no translation the row names no source.
        QCOMPARE(rows.source("fr"), QString());
    }
};

QTEST_MAIN(DictionaryTranslationTest)
#include "tst_dictionarytranslation.moc"
