/*
 * Checks how saved words become CSV or Anki text, and what the learner is asked and told around
 * the writing. Many tests call WordStore::exportWords with a FakeExportDesktop, whose fields
 * answer the dialogs and whose lists record what was asked and opened, then read the files back
 * from the test platform's data folder. The others call exportText or exportCell to look at a line
 * or a cell with no dialog. WordsSetup or TestPlatform must be set up first in a test, since the
 * data folder, the interface language, the alerts and the toasts are reached through the platform.
 */
#include "exportdesktop.h"
#include "loc.h"
#include "usage.h"
#include "wordsfixture.h"

#include <QLocale>
#include <QTest>

using namespace WordsFixture;

namespace {

// Answers the dialogs as told and records what was shown.
struct FakeExportDesktop : ExportDesktop
{
    // An empty answer is what a dismissed dialog gives. It is also the default, so a test that
    // leaves the field unset gets the cancelled path.
    QString folder;
    QString file;
    int raised = 0;
    QStringList asked;
    QStringList opened;
    void raise() override { ++raised; }
    QString chooseFolder(const QString &acceptLabel) override
    {
        // Both dialogs write to one list, with a prefix to tell them apart, so a test can check
        // which was shown, in what order and with what wording. A save dialog leaves
        // "file:Orlyn-Mots-2026-01-31.csv|CSV (*.csv)", for example.
        asked << QStringLiteral("folder:") + acceptLabel;
        return folder;
    }
    QString chooseSaveFile(const QString &proposedName, const QString &filter) override
    {
        asked << QStringLiteral("file:") + proposedName + u'|' + filter;
        return file;
    }
    void openFolder(const QString &path) override { opened << path; }
};

// Two words chosen to strain the file formats. The first has a line feed and a quote in the word,
// a tab and a Windows line end in its context, and texts that open with =, +, @ and -. The second
// has a language code with no name of its own, but a reading and both Chinese forms.
QList<SavedWord> sample()
{
    QList<SavedWord> out;
    SavedWord a = SavedWord::make(QStringLiteral("a\nb\"c"), QStringLiteral("ja"), QStringLiteral("=SUM(A1:A9)"),
                                  QStringLiteral("tab\there\r\nend"));
    // Half an hour before midnight, local time: a date cell written in UTC would say 2026-01-31 in
    // a zone half an hour or more behind UTC.
    a.date = RefDate::fromDateTime(QDateTime(QDate(2026, 1, 30), QTime(23, 30)));
    a.translations = {{"fr", "+33 6"}, {"choisie", "@cmd"}, {"en", "-minus"}};
    a.senses = QList<Sense>{{QStringLiteral("premier"), QStringLiteral("phrase un"), QString(), 0, {}, {}},
                            {QStringLiteral("second"), QStringLiteral("phrase deux"), QString(), 0, {}, {}}};
    SavedWord b = SavedWord::make(QStringLiteral("书"), QStringLiteral("xx"), QStringLiteral("book"), QString(),
                                  QStringLiteral("shū"));
    b.simp = QStringLiteral("书");
    b.trad = QStringLiteral("書");
    b.date = RefDate::fromDateTime(QDateTime(QDate(2025, 3, 3), QTime(8, 0)));
    out << a << b;
    return out;
}

// No sample word holds a translation under zh-Hans, zh-Hant or th, so the request also covers keys
// with nothing stored for them.
const QStringList kColumns{"word", "lang", "pinyin", "simp", "trad", "definition", "fr", "en", "zh-Hans",
                           "zh-Hant", "th", "context", "senses", "date", "choisie"};

} // namespace

class WordExportTest : public QObject
{
    Q_OBJECT

private slots:
    // The pronunciations of French and English words come from the
    // lexicons the build makes, as in the bubble.
    void initTestCase() { qputenv("ORLYN_DATA_DIR", QByteArray(ORLYN_BUILT_DATA)); }

    void goldenFiles_data()
    {
        QTest::addColumn<bool>("anki");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<QString>("golden");
        QTest::addRow("CSV") << false << false << "export.csv";
        QTest::addRow("Anki") << true << false << "export.txt";
        // Exporting no word is not an error: a file is still written, and is compared with a
        // golden file of its own.
        QTest::addRow("CSV of no word") << false << true << "export-empty.csv";
        QTest::addRow("Anki of no word") << true << true << "export-empty.txt";
    }
    void goldenFiles()
    {
        QFETCH(bool, anki);
        QFETCH(bool, empty);
        QFETCH(QString, golden);
        WordsSetup s;
        // Date cells keep Gregorian dates and ASCII digits in any locale.
        QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
        FakeExportDesktop desktop;
        // The path has no suffix, and the result must name this very path: what the dialog returns
        // is used as it stands, with no .csv or .txt added.
        desktop.file = Platform::get().dataDir + QStringLiteral("/out/export");
        const auto r = WordStore::exportWords(empty ? QList<SavedWord>() : sample(), kColumns, anki, false, desktop);
        // The default locale belongs to the whole process. It is put back before the checks
        // because a failed QCOMPARE returns at once and would leave the Arabic locale to the tests
        // that follow.
        QLocale::setDefault(QLocale::c());
        QCOMPARE(r.written, QStringList{desktop.file});
        QCOMPARE(readAll(desktop.file), readAll(fixture(QStringLiteral("export/") + golden)));
        // The suffix and the filter follow the format. The day in the name is the same whenever
        // the test runs, so it has to come from the test platform and not from the machine's date.
        QCOMPARE(desktop.asked, QStringList{QStringLiteral("file:Orlyn-Mots-2026-01-31.") + (anki ? "txt|Anki (*.txt)" : "csv|CSV (*.csv)")});
        QVERIFY(desktop.opened.isEmpty()); // only when asked
        QCOMPARE(desktop.raised, 1);
    }

    void perLanguage_data()
    {
        QTest::addColumn<QStringList>("langs");
        QTest::addColumn<QStringList>("files");
        // Two Chinese words share one file, and the word whose code is outside the seven gets no
        // file and no complaint.
        QTest::addRow("Chinese and a code outside the seven") << QStringList{"xx", "zh", "zh"}
                                                             << QStringList{"Orlyn-chinois-2026-01-31.csv"};
        // The words come in as Polish, French, Japanese and the files as French, Japanese, Polish:
        // the order of the languages decides, not that of the words.
        QTest::addRow("in the fixed order") << QStringList{"pl", "fr", "ja"}
                                            << QStringList{"Orlyn-français-2026-01-31.csv", "Orlyn-japonais-2026-01-31.csv",
                                                           "Orlyn-polonais-2026-01-31.csv"};
        QTest::addRow("none of the seven: nothing, folder still shown") << QStringList{"xx"} << QStringList{};
    }
    void perLanguage()
    {
        QFETCH(QStringList, langs);
        QFETCH(QStringList, files);
        WordsSetup s;
        const QString folder = Platform::get().dataDir + QStringLiteral("/exports");
        QDir().mkpath(folder);
        // Puts a file where the Chinese export will go, so the byte comparison below shows that an
        // export replaces an older one of the same day and does not add to it.
        QVERIFY(writeFile(folder + QStringLiteral("/Orlyn-chinois-2026-01-31.csv"), "earlier export"));
        QList<SavedWord> list;
        for (const QString &l : langs)
            list << SavedWord::make(l + QStringLiteral("-word"), l, QString(), QString());
        FakeExportDesktop desktop;
        desktop.folder = folder;
        // The answer has to be queued beforehand, because the question is put while exportWords is
        // still running.
        s.platform->alerts->queueAnswer(1); // "Ouvrir le dossier"
        const auto r = WordStore::exportWords(list, {"word"}, false, true, desktop);
        QCOMPARE(desktop.asked, QStringList{"folder:Exporter ici"});
        QCOMPARE(desktop.opened, QStringList{folder});
        QStringList written;
        for (const QString &p : r.written)
            written << QFileInfo(p).fileName();
        QCOMPARE(written, files);
        // The three leading bytes are the UTF-8 byte order mark, by which spreadsheets recognise
        // the encoding. Two identical words give two rows: the export does not merge duplicates.
        if (langs.contains("zh"))
            QCOMPARE(readAll(folder + QStringLiteral("/Orlyn-chinois-2026-01-31.csv")),
                     QByteArray("\xEF\xBB\xBF\"Mot\"\n\"zh-word\"\n\"zh-word\"\n"));
        QVERIFY(s.platform->toasts->shown().isEmpty());
    }

    // The files are named in the interface language, whatever it is.
    void namesInTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("ui");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("perLanguage");
        QTest::addColumn<QString>("oneFile");
        // The word is English and the interface French, so a name built from the word's own
        // language would fail here.
        QTest::addRow("French") << "fr" << "en" << "Orlyn-anglais-2026-01-31.csv" << "Orlyn-Mots-2026-01-31.csv";
        QTest::addRow("English") << "en" << "en" << "Orlyn-English-2026-01-31.csv" << "Orlyn-Words-2026-01-31.csv";
        QTest::addRow("Russian") << "ru" << "ru" << "Orlyn-русский-2026-01-31.csv" << "Orlyn-Слова-2026-01-31.csv";
        QTest::addRow("simplified Chinese") << "zh" << "pl" << "Orlyn-波兰语-2026-01-31.csv"
                                            << "Orlyn-单词-2026-01-31.csv";
    }
    void namesInTheInterfaceLanguage()
    {
        QFETCH(QString, ui);
        QFETCH(QString, lang);
        QFETCH(QString, perLanguage);
        QFETCH(QString, oneFile);
        WordsSetup s;
        // Set after WordsSetup, which provides the platform being changed, and before the export,
        // which reads the language for its file names.
        Platform::get().defaults->setObject(QStringLiteral("uiLang"), ui);
        const QString folder = Platform::get().dataDir + QStringLiteral("/named");
        QDir().mkpath(folder);
        const QList<SavedWord> words{SavedWord::make(QStringLiteral("w"), lang, QString(), QString())};
        FakeExportDesktop desktop;
        desktop.folder = folder;
        const auto r = WordStore::exportWords(words, {"word"}, false, true, desktop);
        // The same desktop serves both exports. The first asks for a folder alone, so the file can
        // be set now, and the last entry in asked is then the save dialog's.
        desktop.file = folder + QStringLiteral("/one.csv");
        WordStore::exportWords(words, {"word"}, false, false, desktop);
        QCOMPARE(r.written.size(), 1);
        QCOMPARE(QFileInfo(r.written.first()).fileName(), perLanguage);
        QCOMPARE(desktop.asked.constLast(), QStringLiteral("file:") + oneFile + QStringLiteral("|CSV (*.csv)"));
    }

    // The reading column says pinyin over Chinese words alone.
    void readingHeading_data()
    {
        QTest::addColumn<QString>("ui");
        QTest::addColumn<QStringList>("langs");
        QTest::addColumn<QString>("heading");
        QTest::addRow("Chinese") << "fr" << QStringList{"zh", "zh"} << "Pinyin";
        QTest::addRow("Chinese, in Chinese") << "zh" << QStringList{"zh"} << "拼音";
        QTest::addRow("French") << "fr" << QStringList{"fr"} << "Prononciation";
        QTest::addRow("Japanese, in English") << "en" << QStringList{"ja"} << "Pronunciation";
        // One word of another language is enough to lose the Chinese heading: the column then
        // mixes pinyin with other readings and takes the general name.
        QTest::addRow("English and Chinese") << "ru" << QStringList{"en", "zh"} << "Произношение";
    }
    void readingHeading()
    {
        QFETCH(QString, ui);
        QFETCH(QStringList, langs);
        QFETCH(QString, heading);
        WordsSetup s;
        Platform::get().defaults->setObject(QStringLiteral("uiLang"), ui);
        QList<SavedWord> words;
        for (const QString &l : langs)
            words << SavedWord::make(QStringLiteral("w"), l, QString(), QString(), QStringLiteral("r"));
        const QString text = WordStore::exportText(words, {"word", "pinyin"}, false);
        // Takes the first line, then its second field. From "Mot";"Pinyin" this gives "Pinyin"
        // with its quotes, which is why the expected heading is wrapped in them.
        QCOMPARE(text.section(u'\n', 0, 0).section(u';', 1, 1), u'"' + heading + u'"');
    }

    void cancelledOrFailed_data()
    {
        QTest::addColumn<bool>("perLanguage");
        QTest::addColumn<bool>("cancel");
        QTest::addRow("save dialog cancelled") << false << true;
        QTest::addRow("folder chooser cancelled") << true << true;
        QTest::addRow("file cannot be written") << false << false;
        QTest::addRow("folder cannot be written") << true << false;
    }
    void cancelledOrFailed()
    {
        QFETCH(bool, perLanguage);
        QFETCH(bool, cancel);
        WordsSetup s;
        // A plain file where a folder should be: nothing can be written under it.
        const QString blocker = Platform::get().dataDir + QStringLiteral("/blocker");
        QVERIFY(writeFile(blocker, "x"));
        FakeExportDesktop desktop;
        // When cancelling, both fields stay empty, and the fake returns that as a dismissed
        // dialog. Otherwise the paths lead below a plain file, where no folder can be made.
        if (!cancel) {
            desktop.folder = blocker + QStringLiteral("/sub");
            desktop.file = blocker + QStringLiteral("/sub/words.csv");
        }
        const auto r = WordStore::exportWords({SavedWord::make("w", "fr", "d", "c")}, {"word"}, false, perLanguage, desktop);
        // The use is counted in all four cases, so it records that an export was asked for, not
        // that one succeeded.
        QCOMPARE(Usage::count(QStringLiteral("export")), 1);
        QCOMPARE(r.cancelled, cancel);
        QVERIFY(r.written.isEmpty());
        QVERIFY(desktop.opened.isEmpty()); // never shown as if all went well
        QVERIFY(s.platform->alerts->shown().isEmpty());
        // Cancelling is not a failure: it gives no failed entry and no toast. A write that fails
        // gives one of each, as the single word makes a single file.
        QCOMPARE(r.failed.size(), cancel ? 0 : 1);
        const auto toasts = s.platform->toasts->shown();
        QCOMPARE(toasts.size(), cancel ? 0 : 1);
        // The toast gives the file's name without its folder: the generated name when there is a
        // file per language, the name from the dialog otherwise.
        if (!cancel)
            QCOMPARE(toasts.first().text, QStringLiteral("⚠️ Exporter — erreur : ")
                                              + (perLanguage ? QStringLiteral("Orlyn-français-2026-01-31.csv")
                                                             : QStringLiteral("words.csv")));
    }

    // After the files are written, a message says where they are, and its
    // button opens the chosen folder itself (never its parent).
    void theWrittenFilesAreTold_data()
    {
        QTest::addColumn<bool>("perLanguage");
        QTest::addColumn<int>("answer");
        QTest::addRow("one file per language, folder opened") << true << 1;
        QTest::addRow("one file per language, OK") << true << 0;
        QTest::addRow("one file, folder opened") << false << 1;
    }
    void theWrittenFilesAreTold()
    {
        QFETCH(bool, perLanguage);
        QFETCH(int, answer);
        WordsSetup s;
        // The space in the folder's name must come through unchanged, both in the message and in
        // the path that is opened.
        const QString folder = Platform::get().dataDir + QStringLiteral("/mes exports");
        QVERIFY(QDir().mkpath(folder));
        FakeExportDesktop desktop;
        desktop.folder = folder;
        desktop.file = folder + QStringLiteral("/mots.csv");
        s.platform->alerts->queueAnswer(answer);
        const QList<SavedWord> words{SavedWord::make(QStringLiteral("chat"), QStringLiteral("fr"), QString(), QString()),
                                     SavedWord::make(QStringLiteral("书"), QStringLiteral("zh"), QString(), QString())};
        const auto r = WordStore::exportWords(words, {"word"}, false, perLanguage, desktop);
        // One French and one Chinese word: two files when split by language, one when not.
        QCOMPARE(r.written.size(), perLanguage ? 2 : 1);
        const auto alerts = s.platform->alerts->shown();
        QCOMPARE(alerts.size(), 1);
        for (const QString &path : r.written)
            QVERIFY2(alerts.first().text.contains(path), qPrintable(alerts.first().text));
        // The answer is a position in this list, 0 for OK and 1 for the folder, so changing the
        // order of the buttons would change what a click does. The extra parentheses keep the
        // preprocessor from splitting the macro's argument at the comma.
        QCOMPARE(alerts.first().buttons, (QStringList{"OK", "Ouvrir le dossier"}));
        QCOMPARE(desktop.opened, answer == 1 ? QStringList{folder} : QStringList{});
    }

    // The default columns written are what the bubble showed: no column that
    // is empty in the file, English glosses under English only and without
    // their mark, the dictionary's glosses without its markup.
    void theFileHoldsWhatTheLearnerSaw()
    {
        WordsSetup s;
        // The measure words carry dictionary markup that the file must not show.
        // "CL:家[jia1],個|个[ge4]" becomes "cl. 家 / 个": the bracketed readings go, and of a
        // traditional and simplified pair the form after the bar stays.
        SavedWord library = SavedWord::make(QStringLiteral("图书馆"), QStringLiteral("zh"),
                                            QStringLiteral("library; CL:家[jia1],個|个[ge4]"),
                                            QStringLiteral("我在图书馆看书。"), QStringLiteral("tú shū guǎn"));
        library.translations = {{"fr", "bibliothèque"}, {"zh-Hant", "圖書館"}};
        SavedWord hair = SavedWord::make(QStringLiteral("cheveu"), QStringLiteral("fr"), QStringLiteral("poil du crâne"),
                                         QStringLiteral("Un cheveu blanc."));
        // The gloss is stored under French but marked as English. It has to end up as "hair" in
        // the English column, and the French column, left with nothing, disappears from this
        // word's file.
        hair.translations = {{"fr", "hair (en)"}, {"zh-Hans", "头发"}};
        // Nine columns are asked for and six are written in both files. Emptiness is judged file
        // by file: the Chinese file keeps 繁 and drops 简, the French one does the opposite.
        const QStringList columns{"word", "pinyin", "definition", "fr", "en", "zh-Hans", "zh-Hant", "th", "context"};
        FakeExportDesktop desktop;
        desktop.folder = Platform::get().dataDir + QStringLiteral("/out");
        QVERIFY(QDir().mkpath(desktop.folder));
        const auto r = WordStore::exportWords({library, hair}, columns, false, true, desktop);
        QCOMPARE(r.written.size(), 2);
        const QByteArray chinese = readAll(desktop.folder + QStringLiteral("/Orlyn-chinois-2026-01-31.csv"));
        QCOMPARE(chinese, QByteArray("\xEF\xBB\xBF\"Mot\";\"Pinyin\";\"Définition\";\"Traduction FR\";\"Traduction 繁\";"
                                     "\"Phrase\"\n\"图书馆\";\"tú shū guǎn\";\"library; cl. 家 / 个\";\"bibliothèque\";"
                                     "\"圖書館\";\"我在图书馆看书。\"\n"));
        // The word was made without a reading, so the IPA in its row comes from the lexicon set up
        // in initTestCase.
        const QByteArray french = readAll(desktop.folder + QStringLiteral("/Orlyn-français-2026-01-31.csv"));
        QCOMPARE(french, QByteArray("\xEF\xBB\xBF\"Mot\";\"Prononciation\";\"Définition\";\"Traduction EN\";\"Traduction 简\";"
                                    "\"Phrase\"\n\"cheveu\";\"/ʃəvø/\";\"poil du crâne\";\"hair\";\"头发\";"
                                    "\"Un cheveu blanc.\"\n"));
    }

    // A Russian or a Polish reader's translations, kept with the words they
    // read, are written in a column of their own, named in the interface
    // language, beside the columns files already hold; an Anki note holds
    // them too.
    void theReadersOwnTranslationIsExported_data()
    {
        QTest::addColumn<QString>("ui");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("translation");
        QTest::addRow("Russian reader, English word") << "ru" << u"Перевод RU"_qs << "ru" << "train" << "en" << u"поезд"_qs;
        QTest::addRow("Russian reader, French word") << "ru" << u"Перевод RU"_qs << "ru" << u"château"_qs << "fr"
                                                     << u"замок"_qs;
        QTest::addRow("Polish reader, English word") << "pl" << u"Tłumaczenie PL"_qs << "pl" << "bread" << "en"
                                                     << u"chleb"_qs;
        QTest::addRow("Polish reader, Russian word") << "pl" << u"Tłumaczenie PL"_qs << "pl" << u"собака"_qs << "ru"
                                                     << u"pies"_qs;
    }
    void theReadersOwnTranslationIsExported()
    {
        QFETCH(QString, ui);
        QFETCH(QString, heading);
        QFETCH(QString, key);
        QFETCH(QString, word);
        QFETCH(QString, lang);
        QFETCH(QString, translation);
        WordsSetup s;
        Platform::get().defaults->setObject(QStringLiteral("uiLang"), ui);
        SavedWord w = SavedWord::make(word, lang, QStringLiteral("a sense"), QStringLiteral("A sentence."));
        // The French entry is there to show that the reader's own language is added beside it and
        // does not take its place.
        w.translations = {{key, translation}, {"fr", "sens"}};
        const QStringList columns{"word", "definition", "fr", "en", "zh-Hans", "zh-Hant", "th", "ru", "pl", "context"};
        FakeExportDesktop desktop;
        desktop.file = Platform::get().dataDir + QStringLiteral("/out/readers.csv");
        QVERIFY(QDir().mkpath(QFileInfo(desktop.file).path()));
        const auto r = WordStore::exportWords({w}, columns, false, false, desktop);
        QCOMPARE(r.written, QStringList{desktop.file});
        // Drops the three bytes of the byte order mark before decoding, or the first heading would
        // not begin with its quote. Splitting on line feeds and semicolons works because no text
        // in this test contains either.
        const QStringList lines = QString::fromUtf8(readAll(desktop.file).mid(3)).split(u'\n');
        const QStringList header = lines.value(0).split(u';');
        const QStringList row = lines.value(1).split(u';');
        // The column is found by its heading, and the same position is then read in the word's
        // row, so the test does not depend on where the column stands.
        const qsizetype at = header.indexOf(u'"' + heading + u'"');
        QVERIFY2(at >= 0, qPrintable(lines.value(0)));
        QCOMPARE(row.value(at), u'"' + translation + u'"');
        // The French column is still there, before it; the other reader's
        // language, which no word holds, is not.
        QVERIFY(header.indexOf(u'"' + Loc::t(QStringLiteral("Traduction FR")) + u'"') < at);
        // Ten columns are asked for and five have content: word, definition, French, the reader's
        // language and context.
        QCOMPARE(header.size(), 5);
        // The card text.
        const QString anki = WordStore::exportText({w}, WordStore::filledColumns({w}, columns), true);
        // Looks for a whole field equal to the translation, so one that was merged with other text
        // in a field would not pass.
        QVERIFY2(anki.split(u'\t').contains(translation), qPrintable(anki));
    }

    // One definition cell of each export: an Anki note stays on one line
    // whatever breaks the text holds, and a CSV cell never starts what a
    // spreadsheet reads as a formula.
    void exportedCell_data()
    {
        QTest::addColumn<QString>("definition");
        QTest::addColumn<QString>("anki");
        QTest::addColumn<QString>("csv");
        QTest::addRow("a carriage return") << "un\rdeux" << "un deux" << "\"un\rdeux\"";
        // In Anki the pair becomes one space, not two. In CSV the line feed alone is replaced and
        // the carriage return stays, which gives "un\r deux".
        QTest::addRow("a Windows line end") << "un\r\ndeux" << "un deux" << "\"un\r deux\"";
        QTest::addRow("a tab") << "un\tdeux" << "un deux" << "\"un\tdeux\"";
        // The apostrophe is for spreadsheets alone; the Anki text keeps the definition as it was
        // typed.
        QTest::addRow("a leading equals sign") << "=1+1" << "=1+1" << "\"'=1+1\"";
        // A tab or a carriage return before the equals sign does not hide it: the cell still gets
        // the apostrophe, placed before that character.
        QTest::addRow("a leading tab") << "\t=1+1" << " =1+1" << "\"'\t=1+1\"";
        QTest::addRow("a leading carriage return") << "\r=1+1" << " =1+1" << "\"'\r=1+1\"";
        // The line feed has already become a space, so the cell opens with a space and needs no
        // apostrophe. Changing the order of the two steps would change this result.
        QTest::addRow("a leading line feed") << "\n=1+1" << " =1+1" << "\" =1+1\"";
        QTest::addRow("a minus inside") << "pré-vu" << "pré-vu" << "\"pré-vu\"";
    }
    void exportedCell()
    {
        QFETCH(QString, definition);
        QFETCH(QString, anki);
        QFETCH(QString, csv);
        TestPlatform p;
        p.install();
        const QList<SavedWord> words{SavedWord::make(QStringLiteral("mot"), QStringLiteral("fr"), definition, QString())};
        const QStringList columns{QStringLiteral("definition")};
        // Anki text has no heading line: the one note and its line feed are the whole output.
        QCOMPARE(WordStore::exportText(words, columns, true), anki + u'\n');
        const QStringList rows = WordStore::exportText(words, columns, false).split(u'\n');
        // Row 0 is the heading. Line feeds inside a cell are turned into spaces, so splitting on
        // them cannot cut the definition in two.
        QCOMPARE(rows.value(1), csv);
    }

    // The reading column of a French or English word holds the IPA its
    // bubble shows; a word of another language keeps its own reading.
    void pronunciationCell_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("cell");
        QTest::addRow("French") << "cheveux" << "fr" << "/ʃəvø/";
        QTest::addRow("English") << "library" << "en" << "/ˈlaɪbɹɛˌɹi/";
        QTest::addRow("Chinese") << "书" << "zh" << "shū";
        // A word the lexicon does not know gives an empty cell, not an error or the word itself.
        QTest::addRow("unknown French") << "zzxqv" << "fr" << "";
    }
    void pronunciationCell()
    {
        QFETCH(QString, word);
        QFETCH(QString, lang);
        QFETCH(QString, cell);
        TestPlatform p;
        p.install();
        // The reading is given to the Chinese word alone, so whatever the French and English cells
        // hold was looked up.
        const SavedWord w = SavedWord::make(word, lang, QStringLiteral("sens"), QString(),
                                            lang == u"zh" ? QStringLiteral("shū") : QString());
        QCOMPARE(WordStore::exportCell(w, QStringLiteral("pinyin")), cell);
    }

    // The language cells, like the headings and the file names, are in the
    // interface language, in the spreadsheet and in Anki's text alike.
    void languageCellInTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("ui");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("cell");
        QTest::addRow("English word, French") << "fr" << "en" << "anglais";
        QTest::addRow("English word, English") << "en" << "en" << "English";
        QTest::addRow("Chinese word, Russian") << "ru" << "zh" << "китайский";
        QTest::addRow("French word, Chinese") << "zh" << "fr" << "法语";
        // Traditional Chinese has its own wording and does not borrow the simplified one: the name
        // ends in 文 here and in 语 in the row above.
        QTest::addRow("Russian word, traditional Chinese") << "zh-Hant" << "ru" << "俄文";
        // With no name to show, the code itself is written, so the cell is not left empty.
        QTest::addRow("unknown code, English") << "en" << "xx" << "xx";
    }
    void languageCellInTheInterfaceLanguage()
    {
        QFETCH(QString, ui);
        QFETCH(QString, lang);
        QFETCH(QString, cell);
        WordsSetup s;
        Platform::get().defaults->setObject(QStringLiteral("uiLang"), ui);
        const QList<SavedWord> words{SavedWord::make(QStringLiteral("w"), lang, QString(), QString())};
        // The Anki text opens directly with the word, while the CSV has a heading first, hence the
        // second line taken in the next check.
        QCOMPARE(WordStore::exportText(words, {"word", "lang"}, true), QStringLiteral("w\t") + cell + u'\n');
        QCOMPARE(WordStore::exportText(words, {"word", "lang"}, false).section(u'\n', 1, 1),
                 QStringLiteral("\"w\";\"") + cell + u'"');
    }

    void cells_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("cell");
        // Each sense is followed by its phrase in French quotation marks, and a bar separates one
        // sense from the next.
        QTest::addRow("senses") << "senses" << "premier (« phrase un ») | second (« phrase deux »)";
        QTest::addRow("lang name") << "lang" << "japonais";
        // exportCell gives the bare text. The quotes and the apostrophe seen in exportedCell
        // belong to the CSV as a whole, so they are not expected here.
        QTest::addRow("chosen translation") << "choisie" << "@cmd";
        QTest::addRow("missing translation") << "th" << "";
        // The sample's time is 23:30, so this row fails if the day is taken in UTC on a machine
        // set to a zone behind it.
        QTest::addRow("date in local time") << "date" << "2026-01-30";
    }
    void cells()
    {
        QFETCH(QString, key);
        QFETCH(QString, cell);
        TestPlatform p;
        p.install();
        QCOMPARE(WordStore::exportCell(sample().first(), key), cell);
    }
};

QTEST_GUILESS_MAIN(WordExportTest)
#include "tst_wordexport.moc"
