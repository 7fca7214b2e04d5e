/*
 * Checks the settings store against real files. A test writes values through one JsonUserDefaults,
 * lets its scope end or calls flush() so that the background write is done, then opens a second
 * store or calls peek() on the same path to see what reached the disk. The load tests put
 * hand-made bytes at the path first and record the calls to the handlers given to the constructor.
 * Two tests use a small disk that can be filled and released, to make writes fail. The order
 * write, finish, reopen matters, since an earlier read could still see the old file.
 */
#include "jsonuserdefaults.h"
#include "smalldisk.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <cmath>
#include <limits>
#include <unistd.h>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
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
            // The inner scope is needed: writing happens in the background, and the end of the
            // store completes it before the second store reads the file.
            JsonUserDefaults d(path, nullptr);
            d.setBool(QStringLiteral("bool"), false);
            d.setInteger(QStringLiteral("int"), 3);
            d.setInteger(QStringLiteral("big"), 9007199254740993LL); // not exact as a double
            // A real without a fraction. The digits alone could be taken for an integer, so this
            // comes back as Real only if the kind is kept beside the value.
            d.setReal(QStringLiteral("real"), 3.0);
            d.setString(QStringLiteral("string"), QStringLiteral("zh-TW ☆ «»"));
            d.setString(QStringLiteral("empty"), QString());
            d.setObject(QStringLiteral("date"), when);
            d.setObject(QStringLiteral("dict"), dict);
            d.setObject(QStringLiteral("array"), array);
        }
        JsonUserDefaults again(path, nullptr);
        // Goes through object() because the typed getters convert: integer() on a stored real
        // would hide that the kind had changed.
        auto kind = [&](const char *k) { return UserDefaults::kindOf(again.object(QString::fromLatin1(k))); };
        QCOMPARE(kind("bool"), UserDefaults::Kind::Bool);
        QCOMPARE(again.object(QStringLiteral("bool")).toBool(), false);
        QCOMPARE(kind("int"), UserDefaults::Kind::Integer);
        // This is 2^53 + 1. A detour through double would round it to 9007199254740992 and fail
        // here.
        QCOMPARE(again.object(QStringLiteral("big")).toLongLong(), 9007199254740993LL);
        QCOMPARE(kind("real"), UserDefaults::Kind::Real);
        QCOMPARE(again.object(QStringLiteral("real")).toDouble(), 3.0);
        QCOMPARE(again.object(QStringLiteral("string")).toString(), QStringLiteral("zh-TW ☆ «»"));
        QCOMPARE(kind("empty"), UserDefaults::Kind::String);
        // A null QString went in, and an empty one that is not null must come out. QCOMPARE could
        // not show this, as it treats null and empty strings as equal.
        QVERIFY(!again.string(QStringLiteral("empty")).isNull());
        QCOMPARE(kind("date"), UserDefaults::Kind::Date);
        QCOMPARE(again.object(QStringLiteral("date")).toDateTime(), when);
        QCOMPARE(again.object(QStringLiteral("dict")).toMap(), dict);
        QCOMPARE(kind("dict"), UserDefaults::Kind::Dictionary);
        // The map comparison above is not enough: QVariant compares numbers by value, so a 3 that
        // had turned into 3.0 would still be equal. The kind of the nested value is therefore
        // checked on its own.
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
            // Set and removed within one store, so the file read afterwards must reflect the last
            // change and not the first.
            d.setBool(QStringLiteral("tipsShown1"), true);
            d.remove(QStringLiteral("tipsShown1"));
        }
        QVERIFY(!JsonUserDefaults(path, nullptr).contains(QStringLiteral("tipsShown1")));
    }

    // Each row stores one value and gives what integer(), boolean() and string() must answer for
    // it. A value with no usable reading gives 0, false or an empty string instead of an error.
    void lenientReads_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<qint64>("integer");
        QTest::addColumn<bool>("boolean");
        QTest::addColumn<QString>("string");
        QTest::addRow("absent") << QVariant() << qint64(0) << false << QString();
        QTest::addRow("integer") << QVariant(qint64(2)) << qint64(2) << true << QStringLiteral("2");
        // The fraction is cut off, not rounded: 1.75 reads as 1.
        QTest::addRow("real") << QVariant(1.75) << qint64(1) << true << QStringLiteral("1.75");
        QTest::addRow("numeric string") << QVariant(QStringLiteral("5")) << qint64(5) << true << QStringLiteral("5");
        // Far outside qint64, where a plain cast from double is undefined in C++, so the integer
        // reading is 0. The boolean reading still sees a real that is not zero.
        QTest::addRow("real beyond the integers") << QVariant(1e300) << qint64(0) << true << QStringLiteral("1e+300");
        // Unlike the real above, text this large reads as false. In these rows text is true only
        // when it has a usable integer reading: "5" has one, "oui" and this string do not.
        QTest::addRow("numeric string beyond the integers")
            << QVariant(QStringLiteral("-1e300")) << qint64(0) << false << QStringLiteral("-1e300");
        // The largest qint64 is 9223372036854775807, which rounds up to exactly this value as a
        // double. A range check of the form value <= max would let 2^63 through although it does
        // not fit, so this row pins the edge.
        QTest::addRow("2^63 exactly") << QVariant(9223372036854775808.0) << qint64(0) << true
                                      << QStringLiteral("9.22337e+18");
        QTest::addRow("word") << QVariant(QStringLiteral("oui")) << qint64(0) << false << QStringLiteral("oui");
        // A boolean reads as the number 1 but has no text form.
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

    // Three ways for a file to be unusable as a whole: JSON that breaks off, no bytes at all, and
    // valid JSON with the right format and version but no "values" object.
    void unreadableFileIsHandedOverAndStoreStartsEmpty_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addRow("not JSON") << QByteArray("{\"format\": \"orlyn-defaults\", ");
        QTest::addRow("empty file") << QByteArray();
        QTest::addRow("no values") << QByteArray(R"({"format":"orlyn-defaults","version":1})");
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
        // The handler's result tells the store whether the path is free again. Here the rename
        // succeeds, so true comes back and the store may write a new file; the next test returns
        // false.
        JsonUserDefaults d(path, [&](const QString &p) {
            handed << p;
            return QFile::rename(p, p + QStringLiteral(".aside"));
        });
        QVERIFY(d.keys().isEmpty());
        // Comparing the whole list checks both the path and that the handler ran exactly once.
        QCOMPARE(handed, QStringList{path});
        d.setBool(QStringLiteral("enabled"), false);
        QVERIFY(!d.isMemoryOnly());
        d.flush(); // the file is written in the background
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

        // Returning false says the file is still there, so the store must keep its changes in
        // memory and leave the path alone.
        JsonUserDefaults d(path, [](const QString &) { return false; });
        d.setBool(QStringLiteral("enabled"), false);
        QVERIFY(d.isMemoryOnly());
        QCOMPARE(d.object(QStringLiteral("enabled")), QVariant(false)); // still works in memory
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), broken);
    }

    // One value the store cannot decode costs that value, never the others.
    void oneBadValueIsDroppedAlone_data()
    {
        QTest::addColumn<QByteArray>("bad");
        // A stored value is an object with its kind as the key, such as {"bool":false}. A bare
        // number has no kind to go by.
        QTest::addRow("untyped value") << QByteArray("0.5");
        QTest::addRow("unknown kind") << QByteArray(R"({"float":0.5})");
        QTest::addRow("not a number, written as null") << QByteArray(R"({"real":null})");
        // The damage is one level down, yet the whole dictionary is dropped, since "delay" must be
        // missing from the keys below.
        QTest::addRow("bad value inside a dictionary") << QByteArray(R"({"dict":{"a":{"real":null}}})");
    }
    void oneBadValueIsDroppedAlone()
    {
        QFETCH(QByteArray, bad);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("defaults.json"));
        // Puts the bad bytes in as the value of "delay", between intact neighbours. With 0.5 the
        // text reads "values":{"delay":0.5,"enabled":{"bool":false},"uiLang":{"string":"en"}},
        // which is valid JSON, so only the decoding of that value can fail.
        const QByteArray content = R"({"format":"orlyn-defaults","version":1,"values":{"delay":)" + bad
                                   + R"(,"enabled":{"bool":false},"uiLang":{"string":"en"}}})";
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();

        int handed = 0;
        JsonUserDefaults d(path, [&](const QString &) {
            ++handed;
            return true;
        });
        QCOMPARE(d.keys(), (QStringList{"enabled", "uiLang"}));
        QCOMPARE(d.object(QStringLiteral("enabled")), QVariant(false));
        // A single bad value does not make the file unreadable: the handler stays uncalled, the
        // file stays in place, and the store goes on writing to it.
        QCOMPARE(handed, 0);
        QVERIFY(!d.isMemoryOnly());
        QVERIFY(QFile::exists(path));
    }

    // The file could not hold them (JSON has no such numbers) and would be
    // unreadable at the next start.
    void nonFiniteNumbersAreRefused_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addRow("not a number") << QVariant(std::nan(""));
        QTest::addRow("infinity") << QVariant(std::numeric_limits<double>::infinity());
        QTest::addRow("minus infinity") << QVariant(-std::numeric_limits<double>::infinity());
        QTest::addRow("inside a dictionary")
            << QVariant(QVariantMap{{QStringLiteral("x"), std::numeric_limits<double>::infinity()}});
        QTest::addRow("inside an array") << QVariant(QVariantList{1.0, std::nan("")});
    }
    void nonFiniteNumbersAreRefused()
    {
        QFETCH(QVariant, value);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("defaults.json"));
        {
            JsonUserDefaults d(path, nullptr);
            // A good value comes first, so that a refusal shows as the old 1.5 still being there.
            // With no earlier value, refused and removed would look the same.
            d.setReal(QStringLiteral("popupScale"), 1.5);
            d.setObject(QStringLiteral("popupScale"), value);
            QCOMPARE(d.object(QStringLiteral("popupScale")), QVariant(1.5));
        }
        int handed = 0;
        // Opening the file again shows that the refused value did not reach the disk either, and
        // that the file still loads without the unreadable handler.
        JsonUserDefaults again(path, [&](const QString &) {
            ++handed;
            return true;
        });
        QCOMPARE(again.object(QStringLiteral("popupScale")), QVariant(1.5));
        QCOMPARE(handed, 0);
    }

    // A file that is there but cannot be opened may well be fine: it stays as
    // it is, the store works in memory, and the user is told once.
    void unopenableFileIsLeftInPlace_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::addRow("a folder in its place") << true;
        if (::geteuid() != 0) // the superuser opens anything
            QTest::addRow("no permission to read") << false;
    }
    void unopenableFileIsLeftInPlace()
    {
        QFETCH(bool, folder);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("defaults.json"));
        const QByteArray kept = R"({"format":"orlyn-defaults","version":1,"values":{"enabled":{"bool":false}}})";
        if (folder) {
            // A folder at the path exists but cannot be opened as a file, which gives the same
            // case without touching permissions.
            QVERIFY(QDir().mkpath(path));
        } else {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(kept);
            f.close();
            // Only reading is denied. The owner may still write, so the old content survives only
            // if the store itself refrains from replacing it.
            QVERIFY(f.setPermissions(QFileDevice::WriteOwner));
        }
        int unreadable = 0;
        QStringList told;
        {
            // The two handlers stand for different cases. The first is for content that was read
            // and made no sense, and must not run here; the second gets the path and the system's
            // error when the file could not be opened.
            JsonUserDefaults d(
                path,
                [&](const QString &) {
                    ++unreadable;
                    return true;
                },
                [&](const QString &p, const QString &error) { told << p + QStringLiteral(": ") + error; });
            QVERIFY(d.keys().isEmpty());
            d.setBool(QStringLiteral("enabled"), true);
            d.setString(QStringLiteral("uiLang"), QStringLiteral("en"));
            QCOMPARE(d.object(QStringLiteral("enabled")), QVariant(true));
            // Even an explicit flush() must not write over the file, and must not report the
            // problem a second time.
            d.flush();
            QVERIFY(d.isMemoryOnly());
        }
        QCOMPARE(unreadable, 0);
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.constFirst().startsWith(path + QStringLiteral(": ")), qPrintable(told.constFirst()));
        QCOMPARE(QFileInfo(path).isDir(), folder);
        if (!folder) {
            QFile f(path);
            // Reading is allowed again only so that the test can compare the content with what it
            // wrote.
            QVERIFY(f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), kept);
        }
        // The listing must hold this one name: no copy moved aside and no half-written file beside
        // it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"defaults.json"});
    }

    void destructionWritesWhatIsPending()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("defaults.json"));
        {
            JsonUserDefaults d(path, nullptr);
            // No flush() on purpose. These changes come faster than they need to be written one by
            // one, and the only promise tested is that the last value, 199, is on disk once the
            // store is gone.
            for (int i = 0; i < 200; ++i)
                d.setInteger(QStringLiteral("n"), i);
        }
        QCOMPARE(JsonUserDefaults(path, nullptr).integer(QStringLiteral("n")), qint64(199));
    }

    void concurrentWritersLoseNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("defaults.json"));
        JsonUserDefaults d(path, nullptr);
        QList<QThread *> threads;
        // Four threads with 25 keys each, from "t0.0" to "t3.24", give 100 distinct keys. No key
        // is shared, so a count below 100 means that one writer's change was lost to another's.
        for (int t = 0; t < 4; ++t)
            threads << QThread::create([&d, t] {
                for (int i = 0; i < 25; ++i)
                    d.setInteger(QStringLiteral("t%1.%2").arg(t).arg(i), i);
            });
        for (QThread *t : threads)
            t->start();
        for (QThread *t : threads) {
            // A QThread must have finished before it is deleted; Qt aborts the program when a
            // running one is destroyed.
            t->wait();
            delete t;
        }
        // The store is still alive when the second one reads, so its destructor cannot be relied
        // on for the write.
        d.flush();
        QCOMPARE(JsonUserDefaults(path, nullptr).keys().size(), 100);
    }

    // A full disk never costs the settings already written: the file keeps
    // its last whole state, and the next write after space came back lands.
    void fullDiskKeepsTheSettingsFile()
    {
        SmallDisk disk(128);
        if (!disk.mounted())
            QSKIP(qPrintable(disk.skipReason()));
        const QString path = disk.filePath(QStringLiteral("Orlyn/defaults.json"));
        const QString before(3000, u'a');
        {
            JsonUserDefaults d(path, nullptr);
            d.setString(QStringLiteral("note"), before);
            d.setInteger(QStringLiteral("kept"), 7);
            // Puts a complete file on disk before space runs out. Without it there would be no
            // earlier state to fall back on.
            d.flush();
            disk.fill();
            // Small enough to sit in a write buffer until the file is
            // committed: the failed last flush is what must be caught.
            d.setString(QStringLiteral("note"), QString(9000, u'b'));
            d.flush();
        }
        {
            // By now both the flush() and the end of the first store have met a full disk. The
            // long note is lost with that store, and the file still has the 3000 letters.
            JsonUserDefaults again(path, nullptr);
            QCOMPARE(again.string(QStringLiteral("note")), before);
            QCOMPARE(again.integer(QStringLiteral("kept")), qint64(7));
        }
        // Hidden files are listed too, so a partial file left by the failed write would show up
        // under any name.
        QCOMPARE(QDir(disk.filePath(QStringLiteral("Orlyn"))).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("defaults.json")});
        disk.release();
        JsonUserDefaults d(path, nullptr);
        d.setString(QStringLiteral("note"), QStringLiteral("after"));
        d.flush();
        QCOMPARE(JsonUserDefaults(path, nullptr).string(QStringLiteral("note")), QStringLiteral("after"));
    }

    // Settings changed on a full disk stay in memory: the user is told once
    // per run of failures, the write is tried again after a while, and
    // flush() (called at quit) and the store's end try once more.
    void settingsChangedOnAFullDiskAreWrittenLater()
    {
        SmallDisk disk(128);
        if (!disk.mounted())
            QSKIP(qPrintable(disk.skipReason()));
        const QString path = disk.filePath(QStringLiteral("Orlyn/defaults.json"));
        // Called on the store's writer thread.
        std::atomic<int> told{0};
        // Once false it stays false, because each call combines the new result with the old one.
        // It is checked at the end, since a check inside the writer thread could not leave the
        // test function.
        std::atomic<bool> saidWhy{true};
        const auto tell = [&told, &saidWhy](const QString &, const QString &error) {
            saidWhy = saidWhy && error.contains(QStringLiteral("space"), Qt::CaseInsensitive);
            ++told;
        };
        // Reads the file through peek() while the store is running, because opening a second store
        // would clear files set aside, perhaps one being written. With no readable file it gives
        // an invalid QVariant.
        const auto note = [&path] { return JsonUserDefaults::peek(path).value_or(QVariantMap()).value("note"); };
        {
            JsonUserDefaults d(path, nullptr, {}, tell);
            // Short enough for the retry to happen well within the time QTRY_COMPARE waits.
            d.setRetryDelay(std::chrono::milliseconds(50));
            d.setString(QStringLiteral("note"), QStringLiteral("avant"));
            d.flush();
            disk.fill();
            d.setString(QStringLiteral("note"), QString(9000, u'b'));
            d.flush();
            // A second failure in the same run: told stays at 1, and this newer value replaces the
            // one still waiting, so the retry has to write the c's and not the b's.
            d.setString(QStringLiteral("note"), QString(9000, u'c'));
            d.flush();
            QCOMPARE(told.load(), 1);
            QCOMPARE(note(), QVariant(QStringLiteral("avant")));
            // Space comes back: the retry writes without any new change.
            disk.release();
            QTRY_COMPARE(note(), QVariant(QString(9000, u'c')));
            // A new run of failures is told again.
            disk.fill();
            // The successful retry ended the first run of failures, so this failure counts as new
            // and brings told to 2.
            d.setString(QStringLiteral("note"), QString(9000, u'd'));
            d.flush();
            QCOMPARE(told.load(), 2);
            // Space is back before the scope ends, so the closing store can write the d's that the
            // loop below starts from.
            disk.release();
        }
        // The first pass has flush() write the pending value after space returns; the second
        // leaves that to the destructor.
        for (const bool byFlush : {true, false}) {
            JsonUserDefaults d(path, nullptr, {}, tell);
            disk.fill();
            d.setString(QStringLiteral("note"), QString(9000, byFlush ? u'e' : u'f'));
            d.flush();
            QCOMPARE(note(), QVariant(QString(9000, u'd')));
            disk.release();
            if (byFlush) {
                d.flush();
                QCOMPARE(note(), QVariant(QString(9000, u'e')));
                // Restores the d's, so that the second pass can make the same check on its full
                // disk.
                d.setString(QStringLiteral("note"), QString(9000, u'd'));
                d.flush();
            }
        }
        // The f's were pending when the last store closed, and no flush() followed the return of
        // space.
        QCOMPARE(note(), QVariant(QString(9000, u'f')));
        QVERIFY(saidWhy);
        QCOMPARE(QDir(disk.filePath(QStringLiteral("Orlyn"))).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("defaults.json")});
    }

    // A write cut short by a crash leaves a file aside; the next start
    // removes it and leaves the user's own files alone.
    void filesLeftAsideByACrashAreRemovedAtStart()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("defaults.json"));
        {
            JsonUserDefaults d(path, nullptr);
            d.setInteger(QStringLiteral("n"), 1);
        }
        // The first two names look like unfinished saves and must go; the third is the user's.
        // "kLmNoP" and "backup" both have six letters, so the length of the ending cannot be what
        // decides.
        for (const QString &name : {QStringLiteral("defaults.json.orlyn-save-1x2y3z4"),
                                    QStringLiteral("defaults.json.kLmNoP"), QStringLiteral("defaults.json.backup")}) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("{");
        }
        // Building the store does the clearing. Reading 1 shows that the real settings file was
        // not taken for a leftover.
        QCOMPARE(JsonUserDefaults(path, nullptr).integer(QStringLiteral("n")), qint64(1));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("defaults.json"), QStringLiteral("defaults.json.backup")}));
    }

    // Another process reading the values while the program writes them must
    // not take away the file the program is about to put in place.
    void peekingLeavesAWriteInProgressAlone()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("defaults.json"));
        {
            JsonUserDefaults d(path, nullptr);
            d.setBool(QStringLiteral("enabled"), false);
        }
        // The same kind of name that the test above expects a starting store to remove, so peek()
        // has to differ from the constructor here.
        const QString aside = dir.filePath(QStringLiteral("defaults.json.orlyn-save-1x2y3z4"));
        QFile f(aside);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        const std::optional<QVariantMap> values = JsonUserDefaults::peek(path);
        QVERIFY(values);
        QCOMPARE(values->value(QStringLiteral("enabled")), QVariant(false));
        QVERIFY(QFile::exists(aside));
        // A missing file gives no value at all, as does the broken one below. A caller can thus
        // tell "nothing readable" from a map that is merely empty.
        QVERIFY(!JsonUserDefaults::peek(dir.filePath(QStringLiteral("none.json"))));
        QFile bad(dir.filePath(QStringLiteral("bad.json")));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("{");
        bad.close();
        QVERIFY(!JsonUserDefaults::peek(bad.fileName()));
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc include after it is
// required because a class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(JsonUserDefaultsTest)
#include "tst_jsonuserdefaults.moc"
