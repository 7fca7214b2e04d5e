// Russian classes and dictionary forms from the three tables the data step
// writes, here small ones written by each case: the corpus's usual readings,
// a stem and one of its paradigm's endings, ё read as е, and tables that are
// missing or damaged answering nothing; the built tables in a folder of
// their own, cut short while they are in use.

#include "builtdata.h"
#include "russianmorphtagger.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using C = WordTagger::LexicalClass;

const char *kParadigms = "0\t|а|n |и|n |е|n |у|n |ой|n\n"
                         "1\t|ать|v |ал|v |ала|v |аю|v |ает|v\n"
                         "2\t|ий|a |ая|a наи|ейший|a\n"
                         "3\t|ёт|n |ета|n\n"
                         "4\t|ереть|v |и|v\n"
                         "5\t|и|o |ех|o\n";
const char *kStems = "кни\t0:книг\n"
                     "книг\t0:книг\n"
                     "пил\t3:пил\n"
                     "тр\t4:т,5:тр\n"
                     "хорош\t2:хорош\n"
                     "чит\t1:чит\n"
                     "шк\t9:шк\n";
const char *kUsual = "еще\tещё\tr\n"
                     "и\tи\tc\n"
                     "стали\tстать\tv\n";

bool write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

class RussianMorphTaggerTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    QString tables(const QByteArray &paradigms, const QByteArray &stems, const QByteArray &usual)
    {
        static int n = 0;
        const QString folder = dir.path() + u'/' + QString::number(++n);
        QDir().mkpath(folder);
        if (!paradigms.isNull())
            write(folder + QStringLiteral("/ru-morph-paradigms.tsv"), paradigms);
        if (!stems.isNull())
            write(folder + QStringLiteral("/ru-morph.tsv"), stems);
        if (!usual.isNull())
            write(folder + QStringLiteral("/ru-morph-usual.tsv"), usual);
        return folder;
    }

private slots:
    void readings_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("lemma"); // empty: no reading
        QTest::addColumn<int>("wordClass");
        QTest::addRow("the corpus's usual reading") << "стали" << "стать" << int(C::Verb);
        QTest::addRow("a conjunction") << "и" << "и" << int(C::Conjunction);
        QTest::addRow("ё in the word, е in the table") << "ещё" << "ещё" << int(C::Adverb);
        QTest::addRow("capitals") << "Книги" << "книга" << int(C::Noun);
        QTest::addRow("stem and ending") << "книгой" << "книга" << int(C::Noun);
        QTest::addRow("a dictionary form") << "книга" << "книга" << int(C::Noun);
        QTest::addRow("its own dictionary form before another word's form") << "три" << "три" << int(C::Other);
        QTest::addRow("another word's form") << "трех" << "три" << int(C::Other);
        QTest::addRow("verb form") << "читала" << "читать" << int(C::Verb);
        QTest::addRow("paradigm prefix") << "наихорошейший" << "хороший" << int(C::Adjective);
        QTest::addRow("ё in the ending, е in the text") << "пилет" << "пилёт" << int(C::Noun);
        QTest::addRow("an ending its paradigm lacks") << "книгами" << "" << 0;
        QTest::addRow("a paradigm the table lacks") << "шка" << "" << 0;
        QTest::addRow("unknown word") << "абракадабра" << "" << 0;
        QTest::addRow("blank") << "  " << "" << 0;
    }
    void readings()
    {
        QFETCH(QString, word);
        QFETCH(QString, lemma);
        QFETCH(int, wordClass);
        const RussianMorphTagger tagger(nullptr, tables(kParadigms, kStems, kUsual));
        const std::optional<RussianMorphTagger::Reading> r = tagger.reading(word);
        QCOMPARE(r.has_value(), !lemma.isEmpty());
        if (r) {
            QCOMPARE(r->lemma, lemma);
            QCOMPARE(int(r->lexicalClass), wordClass);
            QCOMPARE(tagger.lemma(word, word, QStringLiteral("ru")), std::optional(lemma));
            QCOMPARE(tagger.lexicalClass(word, word, QStringLiteral("ru")), std::optional(C(wordClass)));
        }
        // Another language is never read in the Russian tables.
        QCOMPARE(tagger.lemma(word, word, QStringLiteral("pl")), std::nullopt);
    }

    // A missing or damaged table answers nothing rather than wrong.
    void brokenTables_data()
    {
        QTest::addColumn<QByteArray>("paradigms");
        QTest::addColumn<QByteArray>("stems");
        QTest::addColumn<QByteArray>("usual");
        QTest::addRow("no paradigms") << QByteArray() << QByteArray(kStems) << QByteArray(kUsual);
        QTest::addRow("no stems") << QByteArray(kParadigms) << QByteArray() << QByteArray(kUsual);
        QTest::addRow("no usual readings") << QByteArray(kParadigms) << QByteArray(kStems) << QByteArray();
        QTest::addRow("paradigms out of order")
            << QByteArray("1\t|а|n\n0\t|ы|n\n") << QByteArray(kStems) << QByteArray(kUsual);
        QTest::addRow("empty paradigm file") << QByteArray("") << QByteArray(kStems) << QByteArray(kUsual);
    }
    void brokenTables()
    {
        QFETCH(QByteArray, paradigms);
        QFETCH(QByteArray, stems);
        QFETCH(QByteArray, usual);
        const RussianMorphTagger tagger(nullptr, tables(paradigms, stems, usual));
        QVERIFY(!tagger.load());
        QCOMPARE(tagger.reading(QStringLiteral("книги")), std::nullopt);
        QCOMPARE(tagger.lemma(QStringLiteral("книги"), QString(), QStringLiteral("ru")), std::nullopt);
    }

    // Lines the search meets in damaged stems and usual tables are skipped.
    void damagedLines()
    {
        const RussianMorphTagger tagger(nullptr, tables(kParadigms, "книг\t0:книг,x:y,:,5\nчит\n",
                                                        "и\tи\n стали\tстать\tq\n"));
        QCOMPARE(tagger.reading(QStringLiteral("книги"))->lemma, QStringLiteral("книга"));
        QCOMPARE(tagger.reading(QStringLiteral("читала")), std::nullopt);
        QCOMPARE(tagger.reading(QStringLiteral("и")), std::nullopt);
        // A form cut short is no form; the others of its paradigm still are,
        // unless it is the dictionary form.
        const RussianMorphTagger cut(nullptr, tables("0\t|а|n |и |ы|n\n1\t|о |е|n\n", "книг\t0:книг\nокн\t1:окн\n",
                                                     "и\tи\tc\n"));
        QCOMPARE(cut.reading(QStringLiteral("книгы"))->lemma, QStringLiteral("книга"));
        QCOMPARE(cut.reading(QStringLiteral("книги")), std::nullopt);
        QCOMPARE(cut.reading(QStringLiteral("окне")), std::nullopt);
    }

    // The dictionary form given is one the Russian word list beside the
    // tables defines: a noun's plural form stands under its plural where
    // the list defines that and not the singular, and of a form's readings
    // the first whose word the list defines wins, unless the corpus's usual
    // reading names another word.
    void lemmaTheListDefines_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("lemma");
        QTest::addColumn<QString>("withoutList");
        QTest::addRow("a plural form, its plural listed") << u"денег"_qs << u"деньги"_qs << u"деньга"_qs;
        QTest::addRow("another plural form") << u"деньгами"_qs << u"деньги"_qs << u"деньга"_qs;
        QTest::addRow("a singular form stays") << u"деньге"_qs << u"деньга"_qs << u"деньга"_qs;
        QTest::addRow("the reading whose word is listed") << u"сливок"_qs << u"сливки"_qs << u"сливка"_qs;
        QTest::addRow("the usual reading's word, unlisted") << u"коды"_qs << u"код"_qs << u"код"_qs;
        QTest::addRow("another form of that word") << u"кодами"_qs << u"кода"_qs << u"код"_qs;
    }
    void lemmaTheListDefines()
    {
        QFETCH(QString, word);
        QFETCH(QString, lemma);
        QFETCH(QString, withoutList);
        const QString folder = tables("0\t|ьга|n |ьги|n |ьге|n |ьги|m |ег|m |ьгами|m\n"
                                      "1\t|ка|n |ки|n |ок|m\n"
                                      "2\t|ки|m |ок|m\n"
                                      "3\t||n |а|n |ы|m |ами|m\n"
                                      "4\t|а|n |ы|n |ы|m |ами|m\n",
                                      "ден\t0:ден\nкод\t3:код,4:код\nслив\t1:слив,2:слив\n",
                                      "коды\tкод\tn\n");
        const RussianMorphTagger unlisted(nullptr, folder);
        QCOMPARE(unlisted.lemma(word, word, QStringLiteral("ru")), std::optional(withoutList));
        QVERIFY(write(folder + QStringLiteral("/ru-dict.tsv"),
                      "деньги\t\t\t\t|money\nкода\t\t\t\t|coda\nсливки\t\t\t\t|cream\n"));
        const RussianMorphTagger tagger(nullptr, folder);
        QCOMPARE(tagger.lemma(word, word, QStringLiteral("ru")), std::optional(lemma));
        // The reading itself is the dictionary's, list or not.
        QCOMPARE(tagger.reading(word)->lemma, withoutList);
    }

    // The built tables copied to a folder of their own, as $ORLYN_DATA_DIR
    // may name one, then cut short while the program runs (a copy over them,
    // a full disk): read whole from such a folder, they answer as before and
    // the program goes on.
    void tablesCutShortInAFolderOfTheirOwn_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("lemma");
        QTest::addRow("читала") << u"читала"_qs << u"читать"_qs;
        QTest::addRow("книги") << u"книги"_qs << u"книга"_qs;
        QTest::addRow("говорил") << u"говорил"_qs << u"говорить"_qs;
        QTest::addRow("городе") << u"городе"_qs << u"город"_qs;
        QTest::addRow("новая") << u"новая"_qs << u"новый"_qs;
        QTest::addRow("окна") << u"окна"_qs << u"окно"_qs;
    }
    void tablesCutShortInAFolderOfTheirOwn()
    {
        QFETCH(QString, word);
        QFETCH(QString, lemma);
        REQUIRE_BUILT_DATA(u"ru-morph.tsv"_qs, u"ru-morph-usual.tsv"_qs, u"ru-morph-paradigms.tsv"_qs);
        QTemporaryDir own;
        for (const QString name : {u"ru-morph.tsv"_qs, u"ru-morph-usual.tsv"_qs, u"ru-morph-paradigms.tsv"_qs})
            QVERIFY(QFile::copy(BuiltData::path(name), own.filePath(name)));
        const RussianMorphTagger tagger(nullptr, own.path());
        QVERIFY(tagger.load());
        QVERIFY(QFile::resize(own.filePath(u"ru-morph.tsv"_qs), 100));
        QVERIFY(QFile::resize(own.filePath(u"ru-morph-usual.tsv"_qs), 0));
        const std::optional<RussianMorphTagger::Reading> r = tagger.reading(word);
        QVERIFY(r);
        QCOMPARE(r->lemma, lemma);
    }
};

QTEST_GUILESS_MAIN(RussianMorphTaggerTest)
#include "tst_russianmorphtagger.moc"
