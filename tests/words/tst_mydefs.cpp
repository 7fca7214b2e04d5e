/*
 * Checks a store of the user's own definitions, kept as one flat JSON object whose keys join
 * language and word, as in "fr|word". Each test opens MyDefs on a file, sets definitions, then
 * compares the exact bytes written or reads them back through a second MyDefs on the same path.
 * The failure cases cover a full disk, where the definition waits in memory, and a file of the
 * wrong shape, which is moved aside before new data is saved.
 */
#include "mydefs.h"
#include "smalldisk.h"
#include "wordsfixture.h"

#include <QDir>
#include <QTest>
#include <QTimer>

using WordsFixture::readAll;
using WordsFixture::writeFile;

class TestMyDefs : public QObject
{
    Q_OBJECT

    QString path() const { return Platform::get().dataDir + QStringLiteral("/mes-definitions.json"); }

private slots:
    void theFileHoldsExactlyTheDefinitions()
    {
        WordsSetup setup;
        MyDefs defs(path());
        // Both the word and the definition are trimmed before they are stored. Lookups trim the
        // word too, so "word\n" finds it, but case counts and "Word" does not.
        defs.set(QStringLiteral(" word "), QStringLiteral("fr"), QStringLiteral("  def  "));
        QCOMPARE(readAll(path()), QByteArray(R"({"fr|word":"def"})"));
        QCOMPARE(defs.definition(QStringLiteral("word\n"), QStringLiteral("fr")), QStringLiteral("def"));
        QCOMPARE(defs.definition(QStringLiteral("Word"), QStringLiteral("fr")), QString());
        QCOMPARE(defs.definition(QStringLiteral("word"), QStringLiteral("en")), QString());
        // An empty definition removes the entry. The file stays, holding an empty object.
        defs.set(QStringLiteral("word"), QStringLiteral("fr"), QString());
        QCOMPARE(readAll(path()), QByteArray("{}"));
        MyDefs again(path());
        QVERIFY(again.map().isEmpty());
    }

    // A definition given on a full disk waits in memory; the program's quit
    // writes it once space has come back.
    void aDefinitionGivenOnAFullDiskIsWrittenAtQuit()
    {
        SmallDisk disk(128);
        if (!disk.mounted())
            QSKIP(qPrintable(disk.skipReason()));
        WordsSetup setup;
        const QString file = disk.filePath(QStringLiteral("mes-definitions.json"));
        MyDefs defs(file);
        disk.fill();
        defs.set(QStringLiteral("chat"), QStringLiteral("fr"), QStringLiteral("un félin"));
        QVERIFY(!defs.lastSaveSucceeded());
        // The first write failed, so not even an empty or partial file may be left under the final
        // name.
        QVERIFY(!QFile::exists(file));
        disk.release();
        // Quit has to be called from inside the running loop, hence the zero timer.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
        QCoreApplication::exec();
        QVERIFY(defs.lastSaveSucceeded());
        QCOMPARE(readAll(file), QByteArray(R"({"fr|chat":"un félin"})"));
    }

    void twoLanguagesAreIndependent()
    {
        WordsSetup setup;
        MyDefs defs(path());
        defs.set(QStringLiteral("chat"), QStringLiteral("fr"), QStringLiteral("un félin"));
        defs.set(QStringLiteral("chat"), QStringLiteral("en"), QStringLiteral("talk"));
        MyDefs again(path());
        QCOMPARE(again.definition(QStringLiteral("chat"), QStringLiteral("fr")), QStringLiteral("un félin"));
        QCOMPARE(again.definition(QStringLiteral("chat"), QStringLiteral("en")), QStringLiteral("talk"));
    }

    void aFileOfAnotherShapeIsSetAside_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addRow("an array") << QByteArray(R"(["a","b"])");
        // The outer shape is right here, but a single value that is not a string is enough to
        // reject the whole file.
        QTest::addRow("a number as a value") << QByteArray(R"({"fr|a":3})");
    }
    void aFileOfAnotherShapeIsSetAside()
    {
        QFETCH(QByteArray, content);
        WordsSetup setup;
        QVERIFY(writeFile(path(), content));
        MyDefs defs(path());
        QVERIFY(defs.map().isEmpty());
        defs.set(QStringLiteral("a"), QStringLiteral("fr"), QStringLiteral("b"));
        const QStringList aside
            = QDir(Platform::get().dataDir).entryList({QStringLiteral("mes-definitions.broken-*")}, QDir::Files);
        QCOMPARE(aside.size(), 1);
        QCOMPARE(readAll(Platform::get().dataDir + u'/' + aside.first()), content);
        // The new file holds only the new definition; nothing from the rejected content is merged
        // into it.
        QCOMPARE(readAll(path()), QByteArray(R"({"fr|a":"b"})"));
    }
};

QTEST_GUILESS_MAIN(TestMyDefs)
#include "tst_mydefs.moc"
