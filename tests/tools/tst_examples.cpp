/*
 * Checks how Examples finds and orders the sentences shown for a word. A store reads the ex- file
 * of one language from its directory and returns the rows that contain one of the given forms, and
 * static functions then work on such rows: rank reorders them, withDefinitionExamples fills up a
 * short list and inScript rewrites Chinese. Two more functions make the list of forms to search
 * for in French and English. Most tests compare plain sentences in order, from fixture files or
 * from a small file written into a temporary directory.
 */
#include "cedict.h"
#include "examples.h"
#include "frenchconjugator.h"
#include "testplatform.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using Known = QHash<QString, QString>;

class ExamplesTest : public QObject
{
    Q_OBJECT

    static QString fixtures() { return QStringLiteral(ORLYN_TEST_DATA "/tools/examples"); }

    // Keeps the order of the rows, so comparing the result checks both which rows were chosen and
    // how they are sorted.
    static QStringList sentences(const QList<ExampleRow> &rows)
    {
        QStringList out;
        for (const ExampleRow &r : rows)
            out << r.sentence;
        return out;
    }

private slots:
    // One table over the column layouts of the files.
    void layouts_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("forms");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QList<Known>>("known");
        // Forms match whole words, so chat is not found inside achat. The second sentence has no
        // translation, hence its empty entry.
        QTest::addRow("fr: whole words, not achat")
            << "fr" << QStringList{"chat"} << QStringList{"Le chat dort sur le lit.", "Ce chat est tout noir."}
            << QList<Known>{{{"en", "The cat sleeps on the bed."}}, {}};
        QTest::addRow("fr: case ignored") << "fr" << QStringList{"CHATS"} << QStringList{"Les chats jouent dehors."}
                                          << QList<Known>{{{"en", "The cats play outside."}}};
        QTest::addRow("fr: hyphenated word whole") << "fr" << QStringList{"peut-être"}
                                                   << QStringList{"Je viendrai peut-être demain."}
                                                   << QList<Known>{{{"en", "I may come tomorrow."}}};
        // The form has the straight apostrophe and the sentence the curly one. They match, and the
        // sentence is returned with its own spelling.
        QTest::addRow("fr: typographic apostrophe") << "fr" << QStringList{"aujourd'hui"}
                                                    << QStringList{"Il fait beau aujourd’hui."}
                                                    << QList<Known>{{{"en", "The weather is nice today."}}};
        QTest::addRow("en: column 1, French in known") << "en" << QStringList{"cats"}
                                                       << QStringList{"The cats play outside."}
                                                       << QList<Known>{{{"fr", "Les chats jouent dehors."}}};
        // An empty column must leave no key at all: a "fr" key with an empty value would make the
        // two hashes differ.
        QTest::addRow("en: empty French column is no translation")
            << "en" << QStringList{"it's"} << QStringList{"It's raining again today."} << QList<Known>{{}};
        // Chinese puts no spaces between words, so the form is looked for anywhere in the
        // sentence.
        QTest::addRow("zh: substring, empty columns left out")
            << "zh" << QStringList{"看书"} << QStringList{"我喜欢看书。", "他在看书呢。"}
            << QList<Known>{{{"en", "I like reading."}}, {{"fr", "Il lit."}}};
        // The line that is just the word itself comes last, behind the full sentences.
        QTest::addRow("zh: short line after the others") << "zh" << QStringList{"书"}
                                                         << QStringList{"我喜欢看书。", "他在看书呢。", "书"}
                                                         << QList<Known>{{{"en", "I like reading."}},
                                                                         {{"fr", "Il lit."}},
                                                                         {{"en", "book"}}};
        QTest::addRow("ja: no translations") << "ja" << QStringList{"本"} << QStringList{"本を読みます。", "本"}
                                             << QList<Known>{{}, {}};
        // With CRLF line ends, the carriage return would otherwise stay on the last column and
        // spoil the comparison.
        QTest::addRow("th: CRLF, no carriage return kept")
            << "th" << QStringList{"แมว"} << QStringList{"ฉันชอบแมวมาก", "แมวนอนหลับอยู่"}
            << QList<Known>{{{"en", "I like cats a lot."}}, {}};
        QTest::addRow("no file") << "ru" << QStringList{"кот"} << QStringList{} << QList<Known>{};
        // The language code is part of the file name; one that holds a path gives an empty list,
        // as a language without a file does.
        QTest::addRow("code naming no file") << "../fr" << QStringList{"chat"} << QStringList{} << QList<Known>{};
        // Every string contains the empty string, so an empty form has to be left out before the
        // search.
        QTest::addRow("only empty forms") << "fr" << QStringList{""} << QStringList{} << QList<Known>{};
    }
    void layouts()
    {
        QFETCH(QString, lang);
        QFETCH(QStringList, forms);
        QFETCH(QStringList, expected);
        QFETCH(QList<Known>, known);
        Examples store(fixtures());
        const QList<ExampleRow> rows = store.rows(forms, lang, 30);
        // Leaves the slot when the lists differ, so in the loop below rows is as long as expected.
        // A new data row needs as many known entries as sentences, or known.at(i) goes out of
        // range.
        QCOMPARE(sentences(rows), expected);
        for (int i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows.at(i).known, known.at(i));
            QCOMPARE(rows.at(i).lang, lang);
        }
    }

    void frShortThreshold()
    {
        // The directory is deleted when this object goes out of scope, so each test starts from
        // its own file.
        QTemporaryDir dir;
        // The store finds its data by this name: ex-, the language code and .tsv.
        QFile f(dir.filePath(QStringLiteral("ex-fr.tsv")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // 11 characters: short; 12: main.
        f.write("Un chat ici\ten\nDeux chat ici\ten\n");
        // Writes out what QFile still holds in its buffer; the store opens the file by itself and
        // might otherwise find it empty.
        f.close();
        Examples store(dir.path());
        // With room for one row the longer sentence wins, although the short one stands first in
        // the file.
        QCOMPARE(sentences(store.rows({QStringLiteral("chat")}, QStringLiteral("fr"), 1)),
                 QStringList{QStringLiteral("Deux chat ici")});
        // With room for both, the short one is added behind the main one.
        QCOMPARE(sentences(store.rows({QStringLiteral("chat")}, QStringLiteral("fr"), 30)),
                 (QStringList{QStringLiteral("Deux chat ici"), QStringLiteral("Un chat ici")}));
    }

    void walkStopsAfterFiveTimesTheLimit()
    {
        QTemporaryDir dir;
        QFile f(dir.filePath(QStringLiteral("ex-fr.tsv")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // 150 is five times the limit of 30 used below, so these lines alone use up the walk.
        for (int i = 0; i < 150; ++i)
            f.write(QStringLiteral("Le chat numéro %1 dort.\t\n").arg(i).toUtf8());
        // A new form after the 150th main row would win a place if it were read.
        f.write("Les chats dorment tous ici.\t\n");
        f.close();
        Examples store(dir.path());
        // The sentence with chats is main row 151, one past the 5 × 30 = 150 that are read, so it
        // cannot be among the 30 returned.
        const QList<ExampleRow> rows = store.rows({QStringLiteral("chat"), QStringLiteral("chats")},
                                                  QStringLiteral("fr"), 30);
        QCOMPARE(rows.size(), 30);
        for (const ExampleRow &r : rows)
            QVERIFY(!r.sentence.contains(QStringLiteral("chats")));
        // One more in the limit moves the end of the walk to 5 × 31 = 155. Row 151 is now read,
        // and its new form earns it a place among the 31.
        const QList<ExampleRow> more = store.rows({QStringLiteral("chat"), QStringLiteral("chats")},
                                                  QStringLiteral("fr"), 31);
        QVERIFY(sentences(more).contains(QStringLiteral("Les chats dorment tous ici.")));
    }

    void rank_data()
    {
        QTest::addColumn<QList<ExampleRow>>("rows");
        QTest::addColumn<QStringList>("forms");
        QTest::addColumn<bool>("wordTest");
        QTest::addColumn<QStringList>("expected");
        // An empty translation gives an empty hash, with no "en" key, as a row from a file would
        // have.
        const auto row = [](const QString &s, const QString &en) {
            return ExampleRow(s, QStringLiteral("fr"), en.isEmpty() ? Known{} : Known{{"en", en}});
        };
        // Three rows are too few to be ranked: they keep their order even though the second has
        // more translation words than the first.
        QTest::addRow("three: file order")
            << QList<ExampleRow>{row("c chat", "x"), row("b chat", "x y z"), row("a chats", "w")} << QStringList{"chat", "chats"}
            << true << QStringList{"c chat", "b chat", "a chats"};
        const QString longOne = QStringLiteral("chat ") + QString(105, u'a'); // 110 characters: minus 2.0
        // Four rows are ranked. The long one is first in the file and has a translation, but its
        // penalty puts it behind even the two rows without one, which keep their order.
        QTest::addRow("length penalty")
            << QList<ExampleRow>{row(longOne, "dog"), row("chat court", "dog"), row("x chat", ""), row("y chat", "")}
            << QStringList{"chat"} << true << QStringList{"chat court", "x chat", "y chat", longOne};
        // After "un chat" the form chat has been seen. "les chats" brings the new form chats and
        // overtakes "deux chat", although it has no translation and stands later in the file.
        QTest::addRow("new form first")
            << QList<ExampleRow>{row("un chat", "x"), row("deux chat", "y"), row("les chats", ""), row("le chat", "")}
            << QStringList{"chat", "chats"} << true << QStringList{"un chat", "les chats", "deux chat", "le chat"};
        // No row contains zz or has a translation, so all score alike and the file order remains.
        QTest::addRow("ties: earlier wins")
            << QList<ExampleRow>{row("a", ""), row("b", ""), row("c", ""), row("d", "")} << QStringList{"zz"}
            << false << QStringList{"a", "b", "c", "d"};
        // Thirteen rows: twelve picked (the new translation words first), the rest in file order.
        QList<ExampleRow> many;
        QStringList order;
        // Makes 14 rows, s0 to s13. The last two alone have a translation, so they have something
        // new to offer and are picked first.
        for (int i = 0; i < 14; ++i)
            many << row(QStringLiteral("s%1").arg(i), i == 12 ? QStringLiteral("foo bar") : i == 13 ? QStringLiteral("baz qux") : QString());
        order << "s12" << "s13";
        // s12 and s13 plus these ten make the twelve picks; among equal rows the earlier one wins,
        // so they run from s0 to s9.
        for (int i = 0; i < 10; ++i)
            order << QStringLiteral("s%1").arg(i);
        // The two rows left over are not dropped but follow in file order.
        order << "s10" << "s11";
        QTest::addRow("twelve picks then file order") << many << QStringList{"zz"} << false << order;
    }
    void rank()
    {
        QFETCH(QList<ExampleRow>, rows);
        QFETCH(QStringList, forms);
        QFETCH(bool, wordTest);
        QFETCH(QStringList, expected);
        // rank takes the forms as a set, so their order and repeats in the data row have no
        // effect.
        QCOMPARE(sentences(Examples::rank(rows, QSet<QString>(forms.cbegin(), forms.cend()), wordTest)), expected);
    }

    void words_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        // The digit and the punctuation give no word, and capitals are lowered.
        QTest::addRow("letters only") << "Le chat, 2 fois!" << QStringList{"le", "chat", "fois"};
        // A word with an apostrophe counts three times over: whole, and each part on its own. The
        // hyphen row below follows the same rule.
        QTest::addRow("apostrophe: whole and parts") << "l'homme" << QStringList{"l'homme", "l", "homme"};
        QTest::addRow("typographic apostrophe") << "it’s" << QStringList{"it's", "it", "s"};
        QTest::addRow("hyphen") << "peut-être" << QStringList{"peut-être", "peut", "être"};
        // Each é is written as e plus a combining accent, five characters in all; they must be
        // composed to the three of été or the word would be cut at the accents.
        QTest::addRow("decomposed") << QString::fromUtf8("e\u0301te\u0301") << QStringList{"été"};
    }
    void words()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        // Compared as sets, so neither order nor repeats are tested here.
        QCOMPARE(Examples::words(text), QSet<QString>(expected.cbegin(), expected.cend()));
    }

    // The word's own dictionary sentences fill in after too few rows.
    void definitionExamples_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("definition");
        QTest::addColumn<QStringList>("expected");
        QStringList twelve;
        for (int i = 1; i <= 12; ++i)
            twelve << QStringLiteral("Definition sentence %1.").arg(i);
        // Of the twelve sentences on offer the first ten are added, in their order.
        QTest::addRow("no rows: at most ten") << QStringList() << twelve << twelve.mid(0, 10);
        // One of the four sentences is already a row, one is a repeat and one is empty, so a
        // single sentence is added: 2 + 1 = 3.
        QTest::addRow("two rows: none twice")
            << QStringList{"It rained all day.", "The rain stopped."}
            << QStringList{"The rain stopped.", "A heavy rain fell.", "A heavy rain fell.", ""}
            << QStringList{"It rained all day.", "The rain stopped.", "A heavy rain fell."};
        // Three rows are enough: the entry's sentence is left out although it is new.
        QTest::addRow("three rows: nothing added")
            << QStringList{"One rain.", "Two rains.", "Three rains."} << QStringList{"A heavy rain fell."}
            << QStringList{"One rain.", "Two rains.", "Three rains."};
        QTest::addRow("no sentence in the entry") << QStringList{"It rained."} << QStringList()
                                                  << QStringList{"It rained."};
    }

    void definitionExamples()
    {
        QFETCH(QStringList, rows);
        QFETCH(QStringList, definition);
        QFETCH(QStringList, expected);
        QList<ExampleRow> given;
        // The translation marks these as the file's rows, since the added ones must have none.
        for (const QString &r : rows)
            given << ExampleRow(r, QStringLiteral("en"), Known{{"fr", "x"}});
        const QList<ExampleRow> out = Examples::withDefinitionExamples(given, definition, QStringLiteral("en"));
        QCOMPARE(sentences(out), expected);
        // The file's rows unchanged; the entry's in the word's language, without translations.
        QCOMPARE(out.mid(0, given.size()), given);
        // When nothing was added, mid starts at the end and gives an empty list, so the loop does
        // not run.
        for (const ExampleRow &r : out.mid(given.size())) {
            QCOMPARE(r.lang, QStringLiteral("en"));
            QVERIFY(r.known.isEmpty());
        }
    }

    // A Chinese word's rows, from the file, in the script the user reads.
    void chineseScript_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("forms");
        // The user's setting: 0 for both scripts, 1 for simplified only, 2 for traditional only.
        QTest::addColumn<qint64>("zhScript");
        QTest::addColumn<QStringList>("expected");
        const QStringList simplified{"我喜欢看书。", "他在看书呢。", "书"};
        QTest::addRow("both scripts: as the file writes them") << "zh" << QStringList{"书"} << qint64(0) << simplified;
        // 欢 and 书 have other traditional forms and change; 他在看书呢 differs in one character, and the
        // rest is the same in both scripts.
        QTest::addRow("traditional only")
            << "zh" << QStringList{"书"} << qint64(2) << QStringList{"我喜歡看書。", "他在看書呢。", "書"};
        QTest::addRow("simplified only") << "zh" << QStringList{"书"} << qint64(1) << simplified;
        // The setting is for Chinese: Japanese rows pass through with their ids even when
        // traditional is asked for.
        QTest::addRow("Japanese rows never rewritten")
            << "ja" << QStringList{"本"} << qint64(2) << QStringList{"本を読みます。", "本"};
    }
    void chineseScript()
    {
        QFETCH(QString, lang);
        QFETCH(QStringList, forms);
        QFETCH(qint64, zhScript);
        QFETCH(QStringList, expected);
        // This slot sets up its own platform before the dictionary is loaded; the other tests here
        // do without one.
        TestPlatform platform;
        platform.install();
        CEDict dict;
        dict.load(QStringLiteral(ORLYN_TEST_DATA "/tools/cedict-script.txt"),
                  QStringLiteral(ORLYN_TEST_DATA "/dictionaries/unihan-lines.tsv"));
        // Checked before use, so that a missing data file fails here and not as wrong characters
        // further down.
        QVERIFY(dict.loaded());
        Examples store(fixtures());
        const QList<ExampleRow> rows = store.rows(forms, lang, 30);
        const QList<ExampleRow> shown = Examples::inScript(rows, lang, zhScript, dict);
        QCOMPARE(sentences(shown), expected);
        // Rewriting must neither drop nor add rows, and equal sizes make at(i) valid for both
        // lists in the loop.
        QCOMPARE(shown.size(), rows.size());
        for (int i = 0; i < rows.size(); ++i) {
            // Language and translations kept; a rewritten row is a new row.
            QCOMPARE(shown.at(i).lang, rows.at(i).lang);
            QCOMPARE(shown.at(i).known, rows.at(i).known);
            // The id stays when the language is not Chinese or both scripts are allowed. With
            // setting 1 it changes too, although these sentences were simplified already and read
            // the same.
            QCOMPARE(shown.at(i).id == rows.at(i).id, lang != u"zh" || zhScript == 0);
        }
        // Back to simplified from traditional rows.
        if (lang == u"zh" && zhScript == 2)
            QCOMPARE(sentences(Examples::inScript(shown, lang, 1, dict)), sentences(rows));
    }

    void frenchForms()
    {
        FrenchConjugator none;
        // With no infinitive, no lemma and an empty conjugator, the forms come from endings alone.
        // heureu and heureuxs are not French words, but a form that stands in no sentence adds no
        // row.
        const QStringList heureux = Examples::frenchForms(QStringLiteral("heureux"), std::nullopt, std::nullopt, none);
        for (const char *f : {"heureux", "heureuse", "heureu", "heureuxs"})
            QVERIFY2(heureux.contains(QString::fromUtf8(f)), f);
        FrenchConjugator conj;
        QFile f(QStringLiteral(ORLYN_TEST_DATA "/tools/conj-fr.json"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(conj.loadData(f.readAll()));
        // Once the infinitive is known, the forms come from the conjugation table of aller, which
        // is how allaient leads to vais. The third argument is then ignored, and no s is put on
        // the word.
        const QStringList allaient = Examples::frenchForms(QStringLiteral("allaient"), QStringLiteral("aller"),
                                                           QStringLiteral("zzz"), conj);
        QVERIFY(allaient.contains(QStringLiteral("vais")));
        QVERIFY(!allaient.contains(QStringLiteral("zzz")));
        QVERIFY(!allaient.contains(QStringLiteral("allaients")));
    }

    void englishForms()
    {
        const QStringList went = Examples::englishForms(QStringLiteral("went"), QStringLiteral("go"), std::nullopt);
        // An exact set, so an extra form fails as well. goes, goed and going follow the spelling
        // rules, and gone is the irregular participle.
        QCOMPARE(QSet<QString>(went.cbegin(), went.cend()),
                 (QSet<QString>{"went", "go", "goes", "goed", "going", "gone"}));
        const QStringList cats = Examples::englishForms(QStringLiteral("cats"), std::nullopt, QStringLiteral("cat"));
        // The s rule is applied to the word as given, which makes catses, and to the base cat,
        // which makes cats again. The set holds cats once, so three forms are expected.
        QCOMPARE(QSet<QString>(cats.cbegin(), cats.cend()), (QSet<QString>{"cats", "catses", "cat", "cats"}));
    }
};

QTEST_GUILESS_MAIN(ExamplesTest)
#include "tst_examples.moc"
