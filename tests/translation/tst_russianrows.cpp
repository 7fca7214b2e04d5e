/*
 * Checks the first Russian translation that English and French words get from the built word
 * lists, with the translation service switched off. The setup points the data folder at the built
 * lists, loads the dictionary and installs the test environment once, and the data rows then share
 * that state. Each data row carries a word, its language and the answers accepted for it. The test
 * sends the word through the row-filling call, waits for candidates to arrive, and compares the
 * first one with those answers.
 */
#include "ai/aitestenv.h"
#include "builtdata.h"
#include "cedict.h"
#include "glosstranslation.h"
#include "onlineservices.h"
#include "recordingrows.h"

#include <QTest>

// An English or French word's Russian row where no translation server
// answers, on the lists the data build makes, through the call that fills
// the bubble's rows: everyday words get their everyday Russian first, not
// "—" (train, bread, wallet) nor another sense's word (castle: башня, a
// tower).
class RussianRowsTest : public QObject
{
    Q_OBJECT

    AITestEnv env;
    CEDict dict;

    // The word is passed as its own context, so no sentence can steer the choice of sense. Filling
    // may finish after the call returns, so this runs the event loop until a candidate shows up or
    // ten seconds pass. A timeout only logs what the row held and returns an empty list, which the
    // caller has to check.
    QStringList chips(const QString &word, const QString &lang)
    {
        RecordingRows rows;
        translateWithSystem(word, lang, word, [&rows] { return &rows; }, QStringList{QStringLiteral("ru")}, dict);
        const QString ru = QStringLiteral("ru");
        if (!QTest::qWaitFor([&] { return !rows.candidates(ru).isEmpty(); }, 10000))
            qWarning() << "the row showed only" << rows.shown.value(ru);
        return rows.candidates(ru);
    }

    // Answers are split at "|": "кошелёк|бумажник" becomes two accepted words, while "хлеб" stays
    // a list of one. The language goes into the row's name, so a failure shows which list of words
    // it belongs to.
    static void addRows(const char *lang, std::initializer_list<std::pair<const char *, const char *>> rows)
    {
        for (const auto &[word, answers] : rows)
            QTest::addRow("%s %s", lang, word) << QString::fromUtf8(word) << QString::fromLatin1(lang)
                                               << QString::fromUtf8(answers).split(u'|');
    }

private slots:
    void initTestCase()
    {
        REQUIRE_BUILT_DATA("tr-en-ru.tsv", "tr-fr-ru.tsv", "fr-dict.tsv", "ru-dict.tsv", "cedict.txt");
        qputenv("ORLYN_DATA_DIR", BuiltData::folder().toUtf8());
        dict.load(BuiltData::path(QStringLiteral("cedict.txt")), QString());
        env.install();
        env.reset();
        // No translation server is asked: the lists' answer alone.
        OnlineServices::setOn(OnlineService::Translation, false);
    }

    void everydayWordsFirstRussian_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("answers"); // any of them first
        addRows("en", {
                          {"train", "поезд"},        {"bread", "хлеб"},       {"wallet", "кошелёк|бумажник"},
                          {"castle", "замок"},       {"kitchen", "кухня"},    {"cheese", "сыр"},
                          {"spoon", "ложка"},        {"knife", "нож"},        {"chair", "стул"},
                          {"bottle", "бутылка"},     {"newspaper", "газета"}, {"bridge", "мост"},
                          {"cow", "корова"},         {"horse", "лошадь|конь"}, {"ship", "корабль|судно"},
                          {"hospital", "больница|госпиталь"}, {"doctor", "врач|доктор"},
                          {"teacher", "учитель|учительница|преподаватель"}, {"sister", "сестра"},
                          {"church", "церковь"},     {"mountain", "гора"},    {"river", "река"},
                          {"ticket", "билет"},       {"shop", "магазин"},     {"egg", "яйцо"},
                          {"sugar", "сахар"},        {"street", "улица"},     {"window", "окно"},
                      });
        addRows("fr", {
                          {"pain", "хлеб"},          {"eau", "вода"},         {"soupe", "суп"},
                          {"château", "замок"},      {"portefeuille", "бумажник|кошелёк"},
                          {"billet", "билет"},       {"vache", "корова"},     {"fromage", "сыр"},
                          {"gare", "вокзал"},        {"fenêtre", "окно"},     {"cuillère", "ложка"},
                          {"fourchette", "вилка"},   {"église", "церковь"},   {"pomme", "яблоко"},
                          {"rivière", "река"},       {"boulangerie", "булочная|пекарня"},
                      });
    }
    void everydayWordsFirstRussian()
    {
        QFETCH(QString, word);
        QFETCH(QString, lang);
        QFETCH(QStringList, answers);
        const QStringList shown = chips(word, lang);
        // Must come before first(), which may not be called on an empty list; a failed check
        // leaves the function here.
        QVERIFY2(!shown.isEmpty(), qPrintable(word));
        // Only the leading candidate counts: for castle, "башня" followed by "замок" fails, and
        // the message prints the whole row in order.
        QVERIFY2(answers.contains(shown.first()), qPrintable(word + QStringLiteral(": ") + shown.join(u';')));
    }
};

QTEST_GUILESS_MAIN(RussianRowsTest)
#include "tst_russianrows.moc"
