// The data step that builds the pronunciation lexicons
// (scripts/data/30-wordinfo), run on small inputs through its test hooks.
#include <QtTest>

#include <QProcess>

namespace {
const QString kScript = QStringLiteral(ORLYN_TEST_DATA "/../../scripts/data/30-wordinfo");
// A few GCIDE records (compact, invalid, learned, minute, object, perfect)
// as Debian's dict-gcide writes them.
const QString kGcide = QStringLiteral(ORLYN_TEST_DATA "/wordinfo/gcide");

// The script's output for `args`, with `input` on its standard input.
QString run(const QStringList &args, const QByteArray &input = {})
{
    QTemporaryDir dir;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ORLYN_DATA_OUT"), dir.path());
    env.insert(QStringLiteral("ORLYN_DATA_CACHE"), dir.path());
    p.setProcessEnvironment(env);
    p.start(kScript, args);
    if (!p.waitForStarted(60000))
        return QStringLiteral("not started");
    p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(120000);
    return QString::fromUtf8(p.readAllStandardOutput());
}
// The en-heteronyms.tsv lines of the en-ipa.tsv lines `lexicon`, with the
// en-class.tsv lines `classes` and the GCIDE records of kGcide.
QString heteronyms(const QString &classes, const QString &lexicon)
{
    QTemporaryDir dir;
    QFile classFile(dir.filePath(QStringLiteral("en-class.tsv")));
    if (!classFile.open(QIODevice::WriteOnly) || classFile.write(classes.toUtf8()) < 0)
        return QStringLiteral("no class file");
    classFile.close();
    return run({QStringLiteral("--heteronyms"), classFile.fileName(), kGcide}, lexicon.toUtf8());
}
} // namespace

class LexiconBuildTest : public QObject
{
    Q_OBJECT

private slots:
    // One run of the script for every word of the table.
    void initTestCase()
    {
        QFile fixture(QStringLiteral(ORLYN_TEST_DATA "/wordinfo/cmudict-sample.tsv"));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        const QString out = run({QStringLiteral("--arpabet"), QStringLiteral("ABOUT,WATER,PRONUNCIATION,ASTRAY,THE")},
                                fixture.readAll());
        for (const QString &line : out.split(u'\n', Qt::SkipEmptyParts))
            m_ipa.insert(line.section(u'\t', 0, 0), line.section(u'\t', 1));
    }

    void arpabet_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("ipa");
        QTest::addRow("about") << "ABOUT" << "əˈbaʊt";
        QTest::addRow("water") << "WATER" << "ˈwɔtɚ";
        QTest::addRow("pronunciation") << "PRONUNCIATION" << "pɹoʊˌnʌnsiˈeɪʃən";
        QTest::addRow("the onset that begins a word") << "ASTRAY" << "əˈstɹeɪ";
        QTest::addRow("an unstressed word has no mark") << "THE" << "ðə";
    }
    void arpabet()
    {
        QFETCH(QString, word);
        QFETCH(QString, ipa);
        QCOMPARE(m_ipa.value(word), ipa);
    }

    void frenchWordsAreReadAlone()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("espeak-ng")).isEmpty())
            QSKIP("espeak-ng is not installed");
        const QString out = run({QStringLiteral("--french"), QStringLiteral("chevaux,maison")});
        QCOMPARE(out, QStringLiteral("chevaux\tʃəvo\nmaison\tmɛzɔ̃\n"));
    }

    // A final consonant the spelling keeps silent is not said, in the
    // plural too, where the reader says it; a word spelled alike that says
    // its own keeps it.
    void frenchSilentFinals()
    {
        const QString out = run({QStringLiteral("--french"), QStringLiteral("porcs,parc,persil,fil,respect")});
        QCOMPARE(out, QStringLiteral("porcs\tpɔʁ\nparc\tpaʁk\npersil\tpɛʁsi\nfil\tfil\nrespect\tʁɛspɛ\n"));
    }

    // en-class.tsv from a small WordNet: the class of the most tagged senses
    // first (then the most senses), phrases left out, the exception lists'
    // forms with their base's class.
    void englishClassesFromWordNet()
    {
        QCOMPARE(run({QStringLiteral("--classes"), QStringLiteral(ORLYN_TEST_DATA "/wordinfo/wordnet")}),
                 QStringLiteral("children\tn\ndog\tn,v\nfast\ta,r\ngo\tv\ngoes\tn\nis\tn,v\nleft\tv\nmade\tv\n"
                                "run\tv,n\nwent\tv\n"));
    }

    // en-heteronyms.tsv: a word the reader says one way after "the" and
    // another after "to" keeps its lexicon readings nearest each, the noun's
    // first; a word of one reading, one the reader says alike both ways, or
    // one that is no verb and noun (or adjective) at once has no line. An
    // adjective GCIDE stresses otherwise than its noun has its reading
    // third, where the lexicon holds it.
    void englishHeteronymsFromTheReader()
    {
        const QString classes = QStringLiteral("close\tv,a\ncompact\tn,a,v\nminute\tn,a\nobject\tn,v\nread\tv,n\n"
                                               "separately\tr\nwater\tn,v\n");
        const QString lexicon = QStringLiteral("close\tˈkloʊz\tˈkloʊs\n"
                                               "compact\tˈkɑmpækt\tkəmˈpækt\n"
                                               "minute\tˈmɪnət\n"
                                               "object\tˈɑbdʒɛkt\təbˈdʒɛkt\n"
                                               "read\tˈɹɛd\tˈɹid\n"
                                               "separately\tˈsɛpɚətli\tˈsɛpɹətli\n"
                                               "water\tˈwɔtɚ\n");
        QCOMPARE(heteronyms(classes, lexicon),
                 QStringLiteral("close\tˈkloʊs\tˈkloʊz\ncompact\tˈkɑmpækt\tkəmˈpækt\tkəmˈpækt\n"
                                "object\tˈɑbdʒɛkt\təbˈdʒɛkt\n"));
    }

    // An -ed word the classes make an adjective whose lexicon lists both the
    // participle's reading and one with a syllable of its own: the latter is
    // the adjective's and the noun's, the former the verb's. A verb whose
    // stem ends in /t/ or /d/, a word of one reading, or one no class makes
    // an adjective has no such line.
    void participleAdjectives_data()
    {
        QTest::addColumn<QString>("classes");
        QTest::addColumn<QString>("lexicon");
        QTest::addColumn<QString>("line");
        QTest::addRow("both readings") << "hallowed\ta,v\n" << "hallowed\tˈhæloʊd\tˈhæloʊɪd\n"
                                       << "hallowed\tˈhæloʊɪd\tˈhæloʊd\tˈhæloʊɪd\n";
        QTest::addRow("a voiceless ending") << "crossed\ta\n" << "crossed\tˈkɹɔsəd\tˈkɹɔst\n"
                                            << "crossed\tˈkɹɔsəd\tˈkɹɔst\tˈkɹɔsəd\n";
        QTest::addRow("one reading") << "crooked\ta\n" << "crooked\tˈkɹʊkəd\n" << "";
        QTest::addRow("a stem in t") << "rested\ta\n" << "rested\tˈɹɛstɪd\tˈɹɛstəd\n" << "";
        QTest::addRow("no adjective") << "jogged\tv\n" << "jogged\tˈdʒɑɡd\tˈdʒɑɡɪd\n" << "";
    }
    void participleAdjectives()
    {
        QFETCH(QString, classes);
        QFETCH(QString, lexicon);
        QFETCH(QString, line);
        QCOMPARE(heteronyms(classes, lexicon), line);
    }

    // The adjective's reading from GCIDE's headwords, which put the accent
    // after the stressed syllable of each class ("Com*pact\"", a.;
    // "Com\"pact", n.): the reading stressed there is the adjective's where
    // the word's records are stressed in more than one place. Of two
    // adjectives stressed apart, the one no other class shares ("minute":
    // "Min\"ute", a., n. and v.; "Mi*nute\"", a.). A noun every record
    // stresses otherwise than the adjective takes a reading stressed as
    // the noun, whatever the reader says after "the" ("invalid").
    void stressShiftedAdjectives_data()
    {
        QTest::addColumn<QString>("classes");
        QTest::addColumn<QString>("lexicon");
        QTest::addColumn<QString>("line");
        QTest::addRow("an adjective stressed as the verb")
            << "compact\tn,a,v\n" << "compact\tˈkɑmpækt\tkəmˈpækt\n" << "compact\tˈkɑmpækt\tkəmˈpækt\tkəmˈpækt\n";
        QTest::addRow("two adjectives, one stressed as no other class")
            << "minute\tn,a\n" << "minute\tˈmɪnət\tmaɪˈnut\tmaɪˈnjut\n" << "minute\tˈmɪnət\tˈmɪnət\tmaɪˈnut\n";
        QTest::addRow("the noun stressed apart from the adjective")
            << "invalid\tn,v,a\n" << "invalid\tˈɪnvələd\tˈɪnvəlɪd\tˌɪnˈvæləd\n"
            << "invalid\tˈɪnvəlɪd\tˌɪnˈvæləd\tˌɪnˈvæləd\n";
        QTest::addRow("every record stressed alike") << "perfect\ta,n,v\n" << "perfect\tpɚˈfɛkt\tˈpɝˌfɪkt\n"
                                                     << "perfect\tˈpɝˌfɪkt\tpɚˈfɛkt\n";
        QTest::addRow("an obsolete adjective") << "object\tn,v,a\n" << "object\tˈɑbdʒɛkt\təbˈdʒɛkt\n"
                                               << "object\tˈɑbdʒɛkt\təbˈdʒɛkt\n";
        QTest::addRow("no record in GCIDE") << "rebel\tn,v,a\n" << "rebel\tˈɹɛbəl\tɹɪˈbɛl\n"
                                            << "rebel\tˈɹɛbəl\tɹɪˈbɛl\n";
        QTest::addRow("no adjective among the classes") << "compact\tn,v\n" << "compact\tˈkɑmpækt\tkəmˈpækt\n" << "";
    }
    void stressShiftedAdjectives()
    {
        QFETCH(QString, classes);
        QFETCH(QString, lexicon);
        QFETCH(QString, line);
        QCOMPARE(heteronyms(classes, lexicon), line);
    }

private:
    QHash<QString, QString> m_ipa;
};

QTEST_GUILESS_MAIN(LexiconBuildTest)
#include "tst_lexiconbuild.moc"
