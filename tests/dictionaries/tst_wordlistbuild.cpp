// The data step that builds the word lists (scripts/data/20-wordlists), run
// on a small dictd database of three entries.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kScript = QStringLiteral(ORLYN_TEST_DATA "/../../scripts/data/20-wordlists");
const QString kDictd = QStringLiteral(ORLYN_TEST_DATA "/dictionaries/wordlists/dictd");

QString readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

} // namespace

class WordListBuildTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_out;

    // Runs the step for the French list (or `name`); true when it exits cleanly.
    bool build(const QString &name = QStringLiteral("fr-dict.tsv"))
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ORLYN_DATA_OUT"), m_out.path());
        env.insert(QStringLiteral("ORLYN_DICTD_DIR"), kDictd);
        p.setProcessEnvironment(env);
        p.start(QStringLiteral("python3"), {kScript, name});
        if (!p.waitForFinished(120000))
            return false;
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            qWarning().noquote() << p.readAllStandardError();
        return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }
    QString list() const { return m_out.filePath(QStringLiteral("fr-dict.tsv")); }

private slots:
    void initTestCase()
    {
        QVERIFY(QFileInfo::exists(kScript));
        QVERIFY(m_out.isValid());
    }

    // A sense without a part of speech is kept, with an empty label; a
    // headword without any sense is not written.
    void sensesWithoutPartOfSpeech()
    {
        QVERIFY(build());
        QCOMPARE(readAll(list()), QStringLiteral("Monsieur\tməsjø\t\t\t|Mr ; sir\n"
                                                 "maison\tmɛzɔ̃\t\tf\tnoun|house\n"));
    }

    // The English-French pair gives its translations no class: each takes
    // the one its own French article gives it (maison, a noun).
    void translationsCarryTheirClass()
    {
        QVERIFY(build(QStringLiteral("tr-en-fr.tsv")));
        QCOMPARE(readAll(m_out.filePath(QStringLiteral("tr-en-fr.tsv"))), QStringLiteral("house\tnoun|maison\n"));
    }

    // A list written by an older build of the step is made again, even when
    // it is newer than the step and its sources; a current one is kept.
    void olderListsRebuilt()
    {
        QVERIFY(build());
        write(list(), "stale\t\t\t\tnoun|old\n");
        QVERIFY(build());
        QCOMPARE(readAll(list()).section(u'\n', 0, 0), QStringLiteral("stale\t\t\t\tnoun|old"));

        write(list() + QStringLiteral(".version"), "1\n");
        QVERIFY(build());
        QVERIFY(readAll(list()).startsWith(QStringLiteral("Monsieur\t")));
    }
};

QTEST_GUILESS_MAIN(WordListBuildTest)
#include "tst_wordlistbuild.moc"
