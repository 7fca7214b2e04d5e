/*
 * Checks a store of kept passages from the call that adds one down to the JSON bytes on disk,
 * including files that are broken, unreadable or cannot be written. A test that uses a store
 * creates WordsSetup first, because the data directory, clock and toasts are reached through the
 * platform, and then opens a KnowledgeStore on a path. It acts on the store and compares the items
 * in memory, the file, or both. Delayed notices and retries are brought on by advancing the
 * platform's clock by hand, so no test waits in real time.
 */
#include "datasafety.h"
#include "failingreads.h"
#include "knowledgestore.h"
#include "smalldisk.h"
#include "wordsfixture.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

using WordsFixture::readAll;
using WordsFixture::writeFile;

namespace {
// Reads what reached the disk, not what a store holds in memory, so the full-disk test can tell
// the two apart. A file that does not decode gives an empty list, the same as a file with no
// passages.
QStringList textsOf(const QString &file)
{
    QStringList out;
    // value_or returns its list by value, so the loop's range stays alive after the temporary
    // optional from decode is gone.
    for (const Passage &p : PassageFile::decode(readAll(file)).value_or(QList<Passage>()))
        out << p.text;
    return out;
}
} // namespace

class TestKnowledgeStore : public QObject
{
    Q_OBJECT

    QString path() const { return Platform::get().dataDir + QStringLiteral("/savoir.json"); }
    // Lists the directory afresh on each call, so a test can compare the state before and after an
    // add. Call first() on the result only once its size has been checked.
    QStringList asideFiles() const
    {
        return QDir(Platform::get().dataDir).entryList({QStringLiteral("savoir.broken-*")}, QDir::Files);
    }

private slots:
    void normalisingACategory_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addRow("two words, hash, trailing space") << QStringLiteral("#Deux Mots ") << QStringLiteral("deux-mots");
        QTest::addRow("accents kept, lower case") << QStringLiteral("Été") << QStringLiteral("été");
        // Nothing is left once hashes and spaces are stripped, so the result is the empty
        // category, not a hyphen.
        QTest::addRow("only hashes and spaces") << QStringLiteral(" # ## ") << QString();
        // Only leading hashes are dropped: "#c#d" loses the first and keeps the second.
        QTest::addRow("inner hash stays") << QStringLiteral("#c#d") << QStringLiteral("c#d");
    }
    void normalisingACategory()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QCOMPARE(KnowledgeStore::normalizeCategory(typed), stored);
    }

    void addingTrimsTextAndNormalisesTheCategory()
    {
        WordsSetup setup;
        KnowledgeStore store(path());
        store.add(QStringLiteral("  texte \n"), QStringLiteral("#Deux Mots "), QStringLiteral("Firefox"),
                  QStringLiteral("Page"));
        QCOMPARE(store.items().size(), 1);
        QCOMPARE(store.items().first().text, QStringLiteral("texte"));
        QCOMPARE(store.items().first().category, QStringLiteral("deux-mots"));
        QCOMPARE(store.items().first().app, QStringLiteral("Firefox"));
        QCOMPARE(store.items().first().title, QStringLiteral("Page"));
    }

    void theSameTextAgainOnlyChangesCategoryAndDate()
    {
        WordsSetup setup;
        KnowledgeStore store(path());
        store.add(QStringLiteral("texte"), QStringLiteral("cuisine"), QStringLiteral("A"), QStringLiteral("T"));
        const Passage first = store.items().first();
        // The clock counts milliseconds while a passage's date counts seconds, so advancing by
        // 5000 must move the date by 5.0.
        setup.platform->clock->advance(5000);
        // The spaces around the text are trimmed before it is compared, so this counts as the same
        // passage. The new app and title are ignored: the passage keeps the id, app and title of
        // its first add.
        store.add(QStringLiteral(" texte "), QStringLiteral("sport"), QStringLiteral("B"), QStringLiteral("U"));
        QCOMPARE(store.items().size(), 1);
        const Passage again = store.items().first();
        QCOMPARE(again.id, first.id);
        QCOMPARE(again.app, QStringLiteral("A"));
        QCOMPARE(again.title, QStringLiteral("T"));
        QCOMPARE(again.category, QStringLiteral("sport"));
        QCOMPARE(again.date, first.date + 5.0);
    }

    void aBlankTextChangesNothing()
    {
        WordsSetup setup;
        KnowledgeStore store(path());
        store.add(QStringLiteral(" \n\t "), QStringLiteral("sport"), {}, {});
        QVERIFY(store.items().isEmpty());
        // A blank add must stop before any write; otherwise a file holding no passages would
        // appear here.
        QVERIFY(!QFile::exists(path()));
    }

    void categoriesNewestFirstWithoutEmptyOrRepeats()
    {
        WordsSetup setup;
        KnowledgeStore store(path());
        // Read from the newest, these give sport, cuisine, an empty one to skip, and sport again,
        // which is already listed. The expected list is therefore sport, cuisine.
        const QStringList categories{QStringLiteral("sport"), QString(), QStringLiteral("cuisine"), QStringLiteral("sport")};
        for (qsizetype i = 0; i < categories.size(); ++i) {
            // The number keeps the texts distinct; a repeated text would update the existing
            // passage instead of adding one. The clock step after it gives each passage its own
            // date.
            store.add(QStringLiteral("passage numéro %1").arg(i), categories.at(i), {}, {});
            setup.platform->clock->advance(1000);
        }
        QCOMPARE(store.categories(), (QStringList{QStringLiteral("sport"), QStringLiteral("cuisine")}));
    }

    void passageContaining_data()
    {
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("found"); // index in `kept`, -1 for none
        const QString twoLines = QStringLiteral("Le  chat\n dort sur   le tapis");
        // Case is ignored and each run of spaces or line breaks counts as one space, so the
        // passage compares as "le chat dort sur le tapis", which contains "chat dort sur".
        QTest::addRow("query inside a passage over two lines")
            << QStringList{twoLines} << QStringLiteral("CHAT DORT SUR") << 0;
        // The match works in the other direction too: the query may contain the whole passage.
        QTest::addRow("a longer sentence holds the passage")
            << QStringList{twoLines} << QStringLiteral("Hier, le chat\tdort sur le tapis rouge.") << 0;
        // Even an identical text is not found at this length: five characters are too few for a
        // query, and the next row shows the same for a passage.
        QTest::addRow("a query of five characters") << QStringList{QStringLiteral("abcde")} << QStringLiteral("abcde")
                                                    << -1;
        QTest::addRow("a passage of five characters is never returned")
            << QStringList{QStringLiteral("abcde")} << QStringLiteral("xx abcde yy") << -1;
        // Each letter is an e followed by a combining accent, so QString::size() gives 10 for what
        // a reader sees as 5. The length limit has to count graphemes, or this query would pass
        // it.
        QTest::addRow("five characters of five graphemes each made of two code units")
            << QStringList{QStringLiteral("e\u0301e\u0301e\u0301e\u0301e\u0301")}
            << QStringLiteral("e\u0301e\u0301e\u0301e\u0301e\u0301") << -1;
        // Both passages match and the second equals the query exactly, yet the earlier one is
        // returned: the search takes the first match, not the closest.
        QTest::addRow("the first kept wins")
            << QStringList{QStringLiteral("un deux trois"), QStringLiteral("deux trois")} << QStringLiteral("deux trois")
            << 0;
        QTest::addRow("nothing matches") << QStringList{QStringLiteral("un deux trois")} << QStringLiteral("quatre cinq")
                                         << -1;
    }
    void passageContaining()
    {
        QFETCH(QStringList, kept);
        QFETCH(QString, query);
        QFETCH(int, found);
        WordsSetup setup;
        KnowledgeStore store(path());
        for (const QString &t : kept)
            store.add(t, {}, {}, {});
        const std::optional<Passage> p = store.passageContaining(query);
        if (found < 0) {
            QVERIFY(!p);
        } else {
            QVERIFY(p);
            // The passage comes back with its inner spaces and line breaks as kept; collapsing
            // them serves the comparison only.
            QCOMPARE(p->text, kept.at(found).trimmed());
        }
    }

    void idsRoundTripUpperCase()
    {
        WordsSetup setup;
        QUuid id;
        {
            // The inner block destroys this store before the file is examined and opened again, so
            // the id read later can only come from disk.
            KnowledgeStore store(path());
            store.add(QStringLiteral("un passage"), QStringLiteral("x"), {}, {});
            id = store.items().first().id;
        }
        const QJsonObject o = QJsonDocument::fromJson(readAll(path())).array().first().toObject();
        const QString written = o.value(u"id").toString();
        // QUuid's own toString() gives lower case within braces by default, so the writer has to
        // convert; this pattern fails if it stops doing so.
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"))
                    .match(written)
                    .hasMatch());
        // All six keys are written even though app and title are empty here. Reading depends on
        // it: a record without a title makes the file count as broken.
        QCOMPARE(o.keys().size(), 6);
        KnowledgeStore again(path());
        QCOMPARE(again.items().first().id, id);
        // The file is compact JSON, with no line break and no space after a key's colon.
        QVERIFY(!readAll(path()).contains('\n') && !readAll(path()).contains("\": "));
    }

    // Only the hyphenated 36-character form is an id; the other forms a UUID
    // parser accepts are refused.
    void idForms_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("read");
        QTest::addRow("upper case") << "6F9619FF-8B86-D011-B42D-00C04FC964FF" << true;
        QTest::addRow("lower case") << "6f9619ff-8b86-d011-b42d-00c04fc964ff" << true;
        QTest::addRow("braced") << "{6F9619FF-8B86-D011-B42D-00C04FC964FF}" << false;
        QTest::addRow("not a UUID") << "6F9619FF-8B86-D011-B42D-00C04FC964FG" << false;
        // Well formed but still refused. QUuid::fromString also returns the nil value for text it
        // cannot parse, so nil cannot serve as a real id.
        QTest::addRow("nil") << "00000000-0000-0000-0000-000000000000" << false;
    }
    void idForms()
    {
        QFETCH(QString, id);
        QFETCH(bool, read);
        const QByteArray bytes = QJsonDocument(QJsonArray{QJsonObject{{"id", id}, {"text", "t"}, {"category", ""},
                                                                      {"app", ""}, {"title", ""}, {"date", 3}}})
                                     .toJson();
        // One refused id makes the whole decode return no list, rather than a list without that
        // record.
        const std::optional<QList<Passage>> items = PassageFile::decode(bytes);
        QCOMPARE(items.has_value(), read);
        if (read)
            QCOMPARE(items->first().id, QUuid::fromString(id));
    }

    void aBrokenFileIsSetAsideAndNeverOverwritten()
    {
        WordsSetup setup;
        // The first record has no title and the second is complete. The store must not load the
        // good half, since its next save would then drop the other record for good.
        const QByteArray content = R"([{"id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","text":"gardé","category":"",)"
                                   R"("app":"","date":3},{"id":"6F9619FF-8B86-D011-B42D-00C04FC964F0","text":"b",)"
                                   R"("category":"","app":"","title":"","date":4}])";
        QVERIFY(writeFile(path(), content));
        KnowledgeStore store(path());
        QVERIFY(store.items().isEmpty());
        QCOMPARE(asideFiles().size(), 1);
        QCOMPARE(readAll(Platform::get().dataDir + u'/' + asideFiles().first()), content);
        store.add(QStringLiteral("nouveau passage"), {}, {}, {});
        // The add writes to the usual path, so the copy set aside must still hold the original
        // bytes.
        QCOMPARE(readAll(Platform::get().dataDir + u'/' + asideFiles().first()), content);
        // The notice is held back for a delay, so no toast can be expected until the clock has
        // passed it.
        setup.platform->clock->advance(DataSafety::kNoticeDelayMs + 1);
        QCOMPARE(setup.platform->toasts->shown().size(), 1);
        QVERIFY(setup.platform->toasts->shown().first().text.contains(asideFiles().first()));
    }

    // A read that fails is met by root too: the file stays as it was.
    void anUnreadableFileIsNeverWrittenOver()
    {
        WordsSetup setup;
        // An empty array is valid content, so the failed read is the only thing that can keep the
        // store from saving here.
        const QByteArray content = R"([])";
        QVERIFY(writeFile(path(), content));
        {
            // The block ends the failing reads before the test itself reads the file back.
            const FailingReads failing;
            KnowledgeStore store(path());
            store.add(QStringLiteral("nouveau passage"), {}, {}, {});
            QVERIFY(!store.lastSaveSucceeded());
        }
        QCOMPARE(readAll(path()), content);
        setup.platform->clock->advance(DataSafety::kNoticeDelayMs + 1);
        QCOMPARE(setup.platform->toasts->shown().size(), 1);
    }

    // On a full disk a passage stays in memory, the user is told once, and
    // the write is tried again: after a while, and when the program quits.
    void aPassageKeptOnAFullDiskIsSavedLater()
    {
        // Declared before the setup and the store, so it is destroyed after them and the store
        // never outlives its disk.
        SmallDisk disk(128);
        if (!disk.mounted())
            QSKIP(qPrintable(disk.skipReason()));
        WordsSetup setup;
        const QString file = disk.filePath(QStringLiteral("savoir.json"));
        KnowledgeStore store(file);
        store.add(QStringLiteral("avant le disque plein"), {}, {}, {});
        QVERIFY(store.lastSaveSucceeded());
        disk.fill();
        store.add(QStringLiteral("pendant le disque plein"), QStringLiteral("sport"), {}, {});
        QVERIFY(!store.lastSaveSucceeded());
        // A second failed write, needed to show below that two failures in a row give a single
        // toast.
        store.add(QStringLiteral("encore pendant"), {}, {}, {});
        // The failed writes must leave the previous file whole and decodable, not cut short.
        QCOMPARE(textsOf(file), QStringList{QStringLiteral("avant le disque plein")});
        setup.platform->clock->advance(DataSafety::kNoticeDelayMs);
        QCOMPARE(setup.platform->toasts->shown().size(), 1); // once, not at every failed write
        QVERIFY(setup.platform->toasts->shown().first().text.contains(QStringLiteral("passages")));

        // Space comes back: the timer's try writes every waiting change.
        disk.release();
        setup.platform->clock->advance(JournalFile::kRetryDelayMs);
        QVERIFY(store.lastSaveSucceeded());
        QCOMPARE(textsOf(file), (QStringList{QStringLiteral("avant le disque plein"),
                                             QStringLiteral("pendant le disque plein"), QStringLiteral("encore pendant")}));
        // Hidden files are listed as well, so a temporary file left behind by a failed write would
        // show up here.
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"savoir.json"});

        // Full again, then the program quits with space back: the quit writes.
        disk.fill();
        store.add(QStringLiteral("le dernier passage"), {}, {}, {});
        QVERIFY(!store.lastSaveSucceeded());
        disk.release();
        // The zero timer calls quit once exec is running; quit has no effect before the loop has
        // started. The clock is not advanced between the release and the quit, so the retry timer
        // cannot be what saves the passage.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
        QCoreApplication::exec();
        QVERIFY(store.lastSaveSucceeded());
        QCOMPARE(textsOf(file).last(), QStringLiteral("le dernier passage"));
        setup.platform->clock->advance(DataSafety::kNoticeDelayMs);
        QCOMPARE(setup.platform->toasts->shown().size(), 2); // a new failure after a success is told again
    }

    void deletingAndPuttingBack()
    {
        WordsSetup setup;
        KnowledgeStore store(path());
        store.add(QStringLiteral("premier passage"), {}, {}, {});
        store.add(QStringLiteral("deuxième passage"), {}, {}, {});
        store.add(QStringLiteral("troisième passage"), {}, {}, {});
        const QList<Passage> before = store.items();
        // The removed value carries enough for restore to put the passage back in its old place:
        // the list compared below must match in order as well as content.
        const KnowledgeStore::Removed removed = store.remove(before.at(1).id);
        QCOMPARE(store.items().size(), 2);
        // The search compares UTF-8 bytes, which works because the JSON writer leaves accented
        // letters unescaped.
        QVERIFY(!readAll(path()).contains("deuxième"));
        store.restore(removed);
        QCOMPARE(store.items(), before);
        QVERIFY(readAll(path()).contains("deuxième"));
        // Putting back twice does not double it.
        store.restore(removed);
        QCOMPARE(store.items().size(), 3);
        // An unknown id still rewrites the file.
        QFile::remove(path());
        // The file was deleted just before, so its return proves that remove saves even when no
        // passage has the id.
        store.remove(QUuid::createUuid());
        QVERIFY(QFile::exists(path()));
    }

    void sortingNewestFirstIsStable()
    {
        // Dates 1, 2, 1: b comes first, and a must stay ahead of c because they tie. An unstable
        // sort could swap them.
        QList<Passage> list{{QUuid::createUuid(), QStringLiteral("a"), {}, {}, {}, 1},
                            {QUuid::createUuid(), QStringLiteral("b"), {}, {}, {}, 2},
                            {QUuid::createUuid(), QStringLiteral("c"), {}, {}, {}, 1}};
        KnowledgeStore::sortNewestFirst(list);
        QCOMPARE(list.at(0).text, QStringLiteral("b"));
        QCOMPARE(list.at(1).text, QStringLiteral("a"));
        QCOMPARE(list.at(2).text, QStringLiteral("c"));
    }
};

// Creates a QCoreApplication without a GUI, which the quit test needs for qApp and its event loop.
QTEST_GUILESS_MAIN(TestKnowledgeStore)
#include "tst_knowledgestore.moc"
