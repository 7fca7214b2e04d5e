// Pronunciation lines of everyday words on the data that scripts/build-data.sh
// builds (data/generated): the French lexicon through the program's own
// lexicon reader, the Japanese and Polish lines of the word lists, and the
// rule that every sign of a line has a card. The data steps' refusals of a
// lexicon no card explains and of a silent recording are run here too.

#include "englishclasstagger.h"
#include "ipainfo.h"
#include "phonetics.h"
#include "pronlexicon.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Both paths are joined from literals at compile time, so ORLYN_BUILT_DATA and ORLYN_TEST_DATA
// must expand to quoted strings. The data steps are found relative to the test data directory, two
// levels up.
const QString kData = QStringLiteral(ORLYN_BUILT_DATA);
const QString kSteps = QStringLiteral(ORLYN_TEST_DATA "/../../scripts/data");

// The signs of `ipa` that no card explains: a sound without a card or a mark
// without a note.
QStringList unexplained(const QString &ipa)
{
    // Signs come out in reading order and a repeated one is listed each time. An empty list means
    // that every sign looked up has its card or note.
    QStringList out;
    for (const IPAInfo::Segment &s : IPAInfo::segments(ipa)) {
        // The base is optional and is dereferenced below, so a segment without one is passed over
        // here, along with its marks.
        if (!s.base)
            continue;
        if (!IPAInfo::symbols().contains(*s.base))
            out << *s.base;
        for (const QString &m : s.mods)
            if (!IPAInfo::modifierNotes().contains(m))
                out << m;
    }
    return out;
}

// Gives the full path of a built file, or ends the whole test program with qFatal when it is
// absent. QVERIFY could not be used here: it returns without a value, and this function returns a
// path, also to the static initialisers in the tests below.
QString dataFile(const QString &name)
{
    const QString path = kData + u'/' + name;
    if (!QFile::exists(path))
        qFatal("%s is missing: run ./scripts/build-data.sh first", qPrintable(path));
    return path;
}

// headword -> IPA column of a word list.
QHash<QString, QString> wordListIpa(const QString &name)
{
    QFile f(dataFile(name));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(f.fileName()));
    QHash<QString, QString> out;
    // A line without a tab is skipped, and a headword listed twice keeps its last line, since
    // insert replaces the earlier value.
    while (!f.atEnd()) {
        // The line is not trimmed, so its newline stays on the last column. The exact comparison
        // in wordLists() therefore needs lists where another column follows the IPA.
        const QList<QByteArray> cols = f.readLine().split('\t');
        if (cols.size() > 1)
            out.insert(QString::fromUtf8(cols.at(0)), QString::fromUtf8(cols.at(1)));
    }
    return out;
}

struct Run
{
    // Stays -1 when the program did not start, ran out of time or crashed. Tests of a refusal ask
    // for a code above 0, so that none of these passes for one.
    int code = -1;
    QString err;
    QString out;
};

// Runs a data step to its end with `input` on its standard input and collects what it printed.
// Failures to start or finish come back as a default Run, so callers check `code` before the
// texts.
Run runStep(const QString &program, const QStringList &args, const QByteArray &input,
            const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    if (!p.waitForStarted(30000))
        return {};
    p.write(input);
    // Without this end of input, a step that reads its standard input to the end would wait until
    // the timeout below.
    p.closeWriteChannel();
    if (!p.waitForFinished(120000))
        return {};
    // The values fill Run in the order of its fields: code, then the error text, then the output.
    // Reordering the fields would silently swap the two texts.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardError()),
            QString::fromUtf8(p.readAllStandardOutput())};
}

} // namespace

// QTest runs each private slot as a test, and a slot named with _data fills the table of rows for
// the slot of the same name. Tables shared between rows are static locals, so the large files are
// read once and not for each row.
class EverydaySoundsTest : public QObject
{
    Q_OBJECT

private slots:
    // Stops the run early when one of these three files is absent. The English files are checked
    // by dataFile() only when englishHomographs() first loads them.
    void initTestCase()
    {
        for (const char *name : {"fr-ipa.tsv", "ja-dict.tsv", "pl-dict.tsv"})
            dataFile(QString::fromUtf8(name));
    }

    void french_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("ipa");
        const std::pair<const char *, const char *> rows[] = {
            {"huit", "ɥit"},           {"lui", "lɥi"},        {"nuit", "nɥi"},       {"cuisine", "kɥizin"},
            {"aujourd'hui", "oʒuʁdɥi"}, {"bruit", "bʁɥi"},     {"nuage", "nɥaʒ"},     {"agneau", "aɲo"},
            {"gagner", "ɡaɲe"},        {"montagne", "mɔ̃taɲ"}, {"panier", "panje"},   {"fils", "fis"},
            {"jeune", "ʒœn"},          {"rythme", "ʁitm"},    {"week-end", "wikɛnd"}, {"absinthe", "absɛ̃t"},
            {"bonjour", "bɔ̃ʒuʁ"},      {"merci", "mɛʁsi"},    {"maison", "mɛzɔ̃"},    {"cruel", "kʁyɛl"},
        };
        // The word is also the row's name, so a single word can be run from the command line.
        for (const auto &[word, ipa] : rows)
            QTest::addRow("%s", word) << QString::fromUtf8(word) << QString::fromUtf8(ipa);
    }
    void french()
    {
        QFETCH(QString, word);
        QFETCH(QString, ipa);
        static PronLexicon lexicon(QStringLiteral("fr"), dataFile(QStringLiteral("fr-ipa.tsv")));
        // A word the lexicon lacks compares as ∅, which no row expects, so a failure message tells
        // a missing word from a wrong transcription.
        QCOMPARE(lexicon.ipa(word).value_or(QStringLiteral("∅")), ipa);
    }

    // English homographs: the reading the word's class in its sentence calls
    // for, both where the sentence does not tell.
    void englishHomographs_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("line");
        const char *rows[][3] = {
            {"read", "I want to read this book.", "/ˈɹid/"},
            {"read", "I have read this book.", "/ˈɹɛd/"},
            {"read", "I read every day.", "/ˈɹid/, /ˈɹɛd/"},
            {"record", "She broke the record.", "/ˈɹɛkɚd/"},
            {"record", "We record the song.", "/ɹəˈkɔɹd/"},
            {"live", "I live in Paris.", "/ˈlɪv/"},
            {"live", "A live concert.", "/ˈlaɪv/"},
            {"wind", "The wind is cold.", "/ˈwɪnd/"},
            {"lead", "They lead the team.", "/ˈlid/"},
            {"lead", "The lead in the pipe is heavy.", "/ˈlɛd/"},
            {"tear", "A tear fell.", "/ˈtɪɹ/"},
            {"tear", "Do not tear the paper.", "/ˈtɛɹ/"},
            {"the", "The house.", "/ðə/"},
            {"water", "I drink water.", "/ˈwɔtɚ/"},
        };
        for (const auto &r : rows)
            QTest::addRow("%s in «%s»", r[0], r[1]) << QString::fromUtf8(r[0]) << QString::fromUtf8(r[1])
                                                   << QString::fromUtf8(r[2]);
    }
    void englishHomographs()
    {
        QFETCH(QString, word);
        QFETCH(QString, sentence);
        QFETCH(QString, line);
        // Being static, the lexicons and the tagger can be used in the lambdas below without a
        // capture, and they outlive each row's Sources.
        static PronLexicon lexicon(QStringLiteral("en"), dataFile(QStringLiteral("en-ipa.tsv")));
        static PronLexicon heteronyms(QStringLiteral("en-heteronyms"), dataFile(QStringLiteral("en-heteronyms.tsv")));
        static const EnglishClassTagger tagger(nullptr, dataFile(QStringLiteral("en-class.tsv")));
        Phonetics::Sources s;
        s.englishReadings = [](const QString &w) { return lexicon.readings(w); };
        s.englishByClass = [](const QString &w) { return heteronyms.readings(w); };
        s.englishClass = [](const WordInSentence &w) { return tagger.lexicalClass(w, QStringLiteral("en")); };
        const std::optional<Phonetics::Line> got = Phonetics::lines(word, QStringLiteral("en"), QString(), s, sentence);
        QVERIFY(got && got->ipa);
        QCOMPARE(*got->ipa, line);
    }

    // Words the reader says in English phonemes are left out, not shown so.
    void frenchHasNoEnglishVoice()
    {
        PronLexicon lexicon(QStringLiteral("fr"), dataFile(QStringLiteral("fr-ipa.tsv")));
        // The result must hold no value at all: an empty string would fail the comparison too.
        for (const char *word : {"bookmaker", "saloon", "pudding"})
            QCOMPARE(lexicon.ipa(QString::fromUtf8(word)), std::nullopt);
    }

    void wordLists_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("ipa");
        const std::tuple<const char *, const char *, const char *> rows[] = {
            {"ja-dict.tsv", "学校", "ɡakkoː"},     {"ja-dict.tsv", "ありがとう", "aɾiɡatoː"},
            {"ja-dict.tsv", "日本", "nihoɴ"},       {"pl-dict.tsv", "chleb", "xlɛp"},
            {"pl-dict.tsv", "cześć", "tʃɛɕtɕ"},    {"pl-dict.tsv", "żłobić", "ˈʒwɔbʲitɕ"},
            {"pl-dict.tsv", "Alicja", "aˈlʲitsʲja"}, {"pl-dict.tsv", "Agnieszka", "aɡʲˈɲɛʃka"},
        };
        for (const auto &[list, word, ipa] : rows)
            QTest::addRow("%s %s", list, word) << QString::fromUtf8(list) << QString::fromUtf8(word)
                                               << QString::fromUtf8(ipa);
    }
    void wordLists()
    {
        QFETCH(QString, list);
        QFETCH(QString, word);
        QFETCH(QString, ipa);
        // Keyed by file name, so each list is parsed for its first row and reused by the later
        // ones.
        static QHash<QString, QHash<QString, QString>> lists;
        if (!lists.contains(list))
            lists.insert(list, wordListIpa(list));
        QCOMPARE(lists.value(list).value(word, QStringLiteral("∅")), ipa);
        // Reached only when the comparison above held, so checking the row's expected IPA also
        // checks the built one.
        QVERIFY2(unexplained(ipa).isEmpty(), qPrintable(unexplained(ipa).join(u' ')));
    }

    // Every line a learner can open has a card for each of its signs, and no
    // line holds the English words a reader speaks for a sign it cannot read.
    void everyLineExplained_data()
    {
        QTest::addColumn<QString>("list");
        for (const char *name : {"fr-ipa.tsv", "ja-dict.tsv", "pl-dict.tsv"})
            QTest::addRow("%s", name) << QString::fromUtf8(name);
    }
    void everyLineExplained()
    {
        QFETCH(QString, list);
        QFile f(dataFile(list));
        QVERIFY(f.open(QIODevice::ReadOnly));
        int lines = 0;
        QStringList bad;
        while (!f.atEnd()) {
            // Trimming also removes a trailing tab. A headword with an empty IPA column, as "ぐゎー"
            // in japaneseBroadened(), is left with one column and is skipped below without being
            // counted.
            const QList<QByteArray> cols = f.readLine().trimmed().split('\t');
            if (cols.size() < 2 || cols.at(1).isEmpty())
                continue;
            ++lines;
            const QString ipa = QString::fromUtf8(cols.at(1));
            // Five examples are enough for the message, and once they are found the size test
            // spares the rest of the file the lookup. An opening parenthesis betrays a language
            // switch such as "(en)…(ja)".
            if (bad.size() < 5 && (!unexplained(ipa).isEmpty() || ipa.contains(u'(')))
                bad << QString::fromUtf8(cols.at(0)) + QStringLiteral(" /") + ipa + u'/';
        }
        // An empty or cut-off list would have no bad line and pass, hence this floor on the number
        // of lines with IPA.
        QVERIFY2(lines > 30000, qPrintable(QString::number(lines)));
        QVERIFY2(bad.isEmpty(), qPrintable(bad.join(QStringLiteral("; "))));
    }

    // The lexicon steps fail on a sign no card explains rather than ship it.
    void stepsRefuseUnexplainedSigns_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QStringList>("args");
        QTest::addRow("French lexicon") << QStringLiteral("30-wordinfo") << QStringList{QStringLiteral("--check-french")};
        QTest::addRow("Polish list") << QStringLiteral("20-wordlists")
                                     << QStringList{QStringLiteral("--broad"), QStringLiteral("pl")};
    }
    void stepsRefuseUnexplainedSigns()
    {
        QFETCH(QString, step);
        QFETCH(QStringList, args);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Output and cache are pointed at a directory that is deleted when the test returns, to
        // keep the run apart from the built data.
        QTemporaryDir out;
        env.insert(QStringLiteral("ORLYN_DATA_OUT"), out.path());
        env.insert(QStringLiteral("ORLYN_DATA_CACHE"), out.path());
        const QString program = kSteps + u'/' + step;
        // The accepted run comes first: it shows that the step works in this environment, so the
        // failure below comes from the added "bob" line alone.
        const Run good = runStep(program, args, "maison\tmɛzɔ̃\n", env);
        QVERIFY2(good.code == 0, qPrintable(good.err));
        const Run bad = runStep(program, args, "maison\tmɛzɔ̃\nbob\tbɒb\n", env);
        QVERIFY2(bad.code > 0, qPrintable(bad.err));
        // The message must name both the headword and the sign, so that whoever builds the data
        // can find the entry.
        QVERIFY2(bad.err.contains(u"bob") && bad.err.contains(u"ɒ"), qPrintable(bad.err));
    }

    // The Japanese list turns the narrow transcription broad and drops a
    // line where the reader switched to English for a sign.
    void japaneseBroadened()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        QTemporaryDir out;
        env.insert(QStringLiteral("ORLYN_DATA_OUT"), out.path());
        const Run r = runStep(kSteps + QStringLiteral("/20-wordlists"), {QStringLiteral("--broad"), QStringLiteral("ja")},
                              "学校\tɡäkkˈo̞ɯᵝ\nぐゎー\tkˈɯᵝ (en)dʒˈapəniːz(ja)lˈe̞tə\n", env);
        QVERIFY2(r.code == 0, qPrintable(r.err));
        // In the first line the stress mark and the fine diacritics go and o̞ɯᵝ becomes the long
        // oː. In the second, the headword stays and only its IPA column is emptied.
        QCOMPARE(r.out, QStringLiteral("学校\tɡakkoː\nぐゎー\t\n"));
    }

    // A recording that comes out silent fails the sound step.
    void soundStepRefusesSilence()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // An espeak-ng that writes a second of silence, whatever it is asked.
        QFile fake(dir.filePath(QStringLiteral("espeak-ng")));
        QVERIFY(fake.open(QIODevice::WriteOnly));
        // The loop picks the argument after -w as the output file. Python then writes 44100 zero
        // bytes there: at 2 bytes a sample and one channel that is 22050 samples, one second at
        // 22050 Hz.
        fake.write("#!/bin/sh\n"
                   "while [ $# -gt 0 ]; do [ \"$1\" = -w ] && out=$2; shift; done\n"
                   "exec python3 -c 'import sys, wave\n"
                   "w = wave.open(sys.argv[1], \"wb\"); w.setnchannels(1); w.setsampwidth(2); w.setframerate(22050)\n"
                   "w.writeframes(bytes(44100)); w.close()' \"$out\"\n");
        // Closing writes out the buffered script, and Linux refuses to execute a file that is
        // still open for writing.
        fake.close();
        QVERIFY(fake.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The directory goes in front so that the fake is found before an installed espeak-ng. The
        // rest of PATH stays, since the fake itself needs python3.
        env.insert(QStringLiteral("PATH"), dir.path() + u':' + env.value(QStringLiteral("PATH")));
        env.insert(QStringLiteral("ORLYN_DATA_OUT"), dir.filePath(QStringLiteral("out")));
        const Run r = runStep(kSteps + QStringLiteral("/40-ipasounds"), {}, {}, env);
        QVERIFY2(r.code > 0, qPrintable(r.err));
        // Asking for the word "silent" keeps a failure of another kind, such as a missing tool,
        // from passing as the refusal.
        QVERIFY2(r.err.contains(u"silent"), qPrintable(r.err));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("out/ipa_00.wav"))));
    }
};

// Supplies main(). The .moc include after it is needed because the Q_OBJECT class is declared in
// this source file and not in a header.
QTEST_MAIN(EverydaySoundsTest)
#include "tst_everydaysounds.moc"
