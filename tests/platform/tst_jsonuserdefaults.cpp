#include "jsonuserdefaults.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

class JsonUserDefaultsTest : public QObject
{
    Q_OBJECT

private slots:
    void everyKindSurvivesARestart()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Orlyn/defaults.json"));
        const QDateTime when(QDate(2026, 3, 1), QTime(9, 30, 15, 250));
        const QVariantMap dict{{QStringLiteral("fiches"), qint64(3)}, {QStringLiteral("ratio"), 0.5}};
        const QVariantList array{QStringLiteral("zh"), qint64(7), true};
        {
            JsonUserDefaults d(path, nullptr);
            d.setBool(QStringLiteral("bool"), false);
            d.setInteger(QStringLiteral("int"), 3);
            d.setInteger(QStringLiteral("big"), 9007199254740993LL); // not exact as a double
            d.setReal(QStringLiteral("real"), 3.0);
            d.setString(QStringLiteral("string"), QStringLiteral("zh-TW ☆ «»"));
            d.setString(QStringLiteral("empty"), QString());
            d.setObject(QStringLiteral("date"), when);
            d.setObject(QStringLiteral("dict"), dict);
            d.setObject(QStringLiteral("array"), array);
        }
        JsonUserDefaults again(path, nullptr);
        auto kind = [&](const char *k) { return UserDefaults::kindOf(again.object(QString::fromLatin1(k))); };
        QCOMPARE(kind("bool"), UserDefaults::Kind::Bool);
        QCOMPARE(again.object(QStringLiteral("bool")).toBool(), false);
        QCOMPARE(kind("int"), UserDefaults::Kind::Integer);
        QCOMPARE(again.object(QStringLiteral("big")).toLongLong(), 9007199254740993LL);
        QCOMPARE(kind("real"), UserDefaults::Kind::Real);
        QCOMPARE(again.object(QStringLiteral("real")).toDouble(), 3.0);
        QCOMPARE(again.object(QStringLiteral("string")).toString(), QStringLiteral("zh-TW ☆ «»"));
        QCOMPARE(kind("empty"), UserDefaults::Kind::String);
        QVERIFY(!again.string(QStringLiteral("empty")).isNull());
        QCOMPARE(kind("date"), UserDefaults::Kind::Date);
        QCOMPARE(again.object(QStringLiteral("date")).toDateTime(), when);
        QCOMPARE(again.object(QStringLiteral("dict")).toMap(), dict);
        QCOMPARE(kind("dict"), UserDefaults::Kind::Dictionary);
        QCOMPARE(UserDefaults::kindOf(again.object(QStringLiteral("dict")).toMap().value(QStringLiteral("fiches"))),
                 UserDefaults::Kind::Integer);
        QCOMPARE(again.object(QStringLiteral("array")).toList(), array);
        QVERIFY(!again.contains(QStringLiteral("absent")));
    }

    void removeIsPersisted()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("defaults.json"));
        {
            JsonUserDefaults d(path, nullptr);
            d.setBool(QStringLiteral("tipsShown1"), true);
            d.remove(QStringLiteral("tipsShown1"));
        }
        QVERIFY(!JsonUserDefaults(path, nullptr).contains(QStringLiteral("tipsShown1")));
    }

    void lenientReads_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<qint64>("integer");
        QTest::addColumn<bool>("boolean");
        QTest::addColumn<QString>("string");
        QTest::addRow("absent") << QVariant() << qint64(0) << false << QString();
        QTest::addRow("integer") << QVariant(qint64(2)) << qint64(2) << true << QStringLiteral("2");
        QTest::addRow("real") << QVariant(1.75) << qint64(1) << true << QStringLiteral("1.75");
        QTest::addRow("numeric string") << QVariant(QStringLiteral("5")) << qint64(5) << true << QStringLiteral("5");
        QTest::addRow("word") << QVariant(QStringLiteral("oui")) << qint64(0) << false << QStringLiteral("oui");
        QTest::addRow("true") << QVariant(true) << qint64(1) << true << QString();
        QTest::addRow("dictionary") << QVariant(QVariantMap{{QStringLiteral("a"), 1}}) << qint64(0) << false
                                    << QString();
    }
    void lenientReads()
    {
        QFETCH(QVariant, stored);
        QTemporaryDir dir;
        JsonUserDefaults d(dir.filePath(QStringLiteral("defaults.json")), nullptr);
        d.setObject(QStringLiteral("k"), stored);
        QTEST(d.integer(QStringLiteral("k")), "integer");
        QTEST(d.boolean(QStringLiteral("k")), "boolean");
        QTEST(d.string(QStringLiteral("k")), "string");
    }

    void unreadableFileIsHandedOverAndStoreStartsEmpty_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addRow("not JSON") << QByteArray("{\"format\": \"orlyn-defaults\", ");
        QTest::addRow("empty file") << QByteArray();
        QTest::addRow("untyped value")
            << QByteArray(R"({"format":"orlyn-defaults","version":1,"values":{"delay":0.5}})");
        QTest::addRow("unknown kind")
            << QByteArray(R"({"format":"orlyn-defaults","version":1,"values":{"delay":{"float":0.5}}})");
    }
    void unreadableFileIsHandedOverAndStoreStartsEmpty()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("defaults.json"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();

        QStringList handed;
        JsonUserDefaults d(path, [&](const QString &p) {
            handed << p;
            return QFile::rename(p, p + QStringLiteral(".aside"));
        });
        QVERIFY(d.keys().isEmpty());
        QCOMPARE(handed, QStringList{path});
        d.setBool(QStringLiteral("enabled"), false);
        QVERIFY(!d.isMemoryOnly());
        QCOMPARE(JsonUserDefaults(path, nullptr).object(QStringLiteral("enabled")), QVariant(false));
    }

    void unreadableFileThatStaysInPlaceIsNeverOverwritten()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("defaults.json"));
        const QByteArray broken("{ this is what the user had");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(broken);
        f.close();

        JsonUserDefaults d(path, [](const QString &) { return false; });
        d.setBool(QStringLiteral("enabled"), false);
        QVERIFY(d.isMemoryOnly());
        QCOMPARE(d.object(QStringLiteral("enabled")), QVariant(false)); // still works in memory
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), broken);
    }

    void concurrentWritersLoseNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("defaults.json"));
        JsonUserDefaults d(path, nullptr);
        QList<QThread *> threads;
        for (int t = 0; t < 4; ++t)
            threads << QThread::create([&d, t] {
                for (int i = 0; i < 25; ++i)
                    d.setInteger(QStringLiteral("t%1.%2").arg(t).arg(i), i);
            });
        for (QThread *t : threads)
            t->start();
        for (QThread *t : threads) {
            t->wait();
            delete t;
        }
        QCOMPARE(JsonUserDefaults(path, nullptr).keys().size(), 100);
    }
};

QTEST_GUILESS_MAIN(JsonUserDefaultsTest)
#include "tst_jsonuserdefaults.moc"
