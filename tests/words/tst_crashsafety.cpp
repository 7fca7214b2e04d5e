#include "savedword.h"
#include "wordsfixture.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

// A program killed at any moment while it keeps words leaves a file that
// reads, holding every change it had acknowledged.
class CrashSafetyTest : public QObject
{
    Q_OBJECT

private slots:
    void killedAtRandomMomentsLosesNothing()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("mots.json"));
        // A killed child never removes its own temporary folders: they go
        // inside ours, which this test removes.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("tmp")));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TMPDIR"), dir.filePath(QStringLiteral("tmp")));
        const quint32 seed = QRandomGenerator::global()->generate();
        qInfo("seed %u", seed);
        QRandomGenerator random(seed);
        QHash<QString, qint64> acknowledged; // word -> stars at least
        int runsWithAcks = 0;

        for (int run = 0; run < 200; ++run) {
            QProcess child;
            child.setProcessEnvironment(env);
            child.start(QStringLiteral(ORLYN_CRASH_CHILD), {path, QString::number(run)});
            QVERIFY2(child.waitForStarted(30000), qPrintable(child.errorString()));
            // Kill at a random moment: one run in ten while it starts, the
            // others amid its saves, once it has acknowledged the first.
            if (random.bounded(10) != 0) {
                QVERIFY(child.waitForReadyRead(30000));
                QTest::qSleep(int(random.bounded(20)));
            }
            child.kill(); // SIGKILL
            QVERIFY(child.waitForFinished(30000));
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);

            const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
            // The last piece is unfinished (or empty): only whole lines count.
            for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
                const QList<QByteArray> f = lines.at(i).split(' ');
                const QString w = QString::fromUtf8(f.at(1));
                acknowledged[w] = std::max(acknowledged.value(w, 1), f.at(0) == "B" ? f.at(2).toLongLong() : 1);
            }
            if (lines.size() > 1)
                ++runsWithAcks;

            if (acknowledged.isEmpty() && !QFileInfo::exists(path))
                continue;
            const auto words = SavedWordFile::decode(WordsFixture::readAll(path));
            QVERIFY2(words.has_value(), qPrintable(QStringLiteral("unreadable after run %1").arg(run)));
            QHash<QString, qint64> stars;
            for (const SavedWord &w : *words)
                stars.insert(w.word, w.hitCount());
            for (auto it = acknowledged.begin(); it != acknowledged.end(); ++it) {
                QVERIFY2(stars.contains(it.key()), qPrintable(it.key() + QStringLiteral(" lost in run %1").arg(run)));
                QVERIFY2(stars.value(it.key()) >= it.value(), qPrintable(it.key()));
            }
        }
        QVERIFY(QDir(dir.path()).entryList({QStringLiteral("*.broken-*")}).isEmpty());
        // The kills did land amid work, not only before it.
        QVERIFY(runsWithAcks >= 100);
    }
};

QTEST_GUILESS_MAIN(CrashSafetyTest)
#include "tst_crashsafety.moc"
