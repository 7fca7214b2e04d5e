#include "mydefs.h"
#include "wordsfixture.h"

#include <QDir>
#include <QTest>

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
        defs.set(QStringLiteral(" word "), QStringLiteral("fr"), QStringLiteral("  def  "));
        QCOMPARE(readAll(path()), QByteArray(R"({"fr|word":"def"})"));
        QCOMPARE(defs.definition(QStringLiteral("word\n"), QStringLiteral("fr")), QStringLiteral("def"));
        QCOMPARE(defs.definition(QStringLiteral("Word"), QStringLiteral("fr")), QString());
        QCOMPARE(defs.definition(QStringLiteral("word"), QStringLiteral("en")), QString());
        defs.set(QStringLiteral("word"), QStringLiteral("fr"), QString());
        QCOMPARE(readAll(path()), QByteArray("{}"));
        MyDefs again(path());
        QVERIFY(again.map().isEmpty());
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
        QCOMPARE(readAll(path()), QByteArray(R"({"fr|a":"b"})"));
    }
};

QTEST_GUILESS_MAIN(TestMyDefs)
#include "tst_mydefs.moc"
